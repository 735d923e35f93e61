#pragma once
// The desktop host: answers the host methods the game calls by name ("getCurrentMinute", "callBuy",
// "changePhoto", ...) on a desktop, and calls the game's two native callbacks back on the main
// thread. Nothing leaves the machine: purchases go to a local test store, analytics to a log file.
// In headless (automation) mode no program is ever started; what would run is logged instead.

#include "host/HostClock.h"
#include "host/Processes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct DesktopHostOptions {
    std::string dataDir = ".";  // analytics.log and the photos folder "Pomelin"
    bool headless = false;
    std::optional<long long> clockMinute;
};

class DesktopHost {
public:
    /// The one desktop host of the process.
    static DesktopHost* getInstance();

    /// Takes the options and registers every host method (again, replacing earlier ones).
    void install(const DesktopHostOptions& options);
    const DesktopHostOptions& options() const { return options_; }
    HostClock& clock() { return clock_; }

    // Where the host's answers go; the defaults are the game's native callbacks, the test store's
    // confirmation box and posix_spawnp. Tests replace them.
    std::function<void(const std::string& productId)> purchased;
    std::function<void(const std::string& path)> pictureChosen;
    std::function<bool(const std::string& productId)> confirmPurchase;
    std::function<bool(const ArgumentVector& command)> launch;

    /// The folder of the saved photos: the data folder's "Pomelin". The host makes it when it is
    /// installed and again whenever it hears of a photo ("createDir", "failedShot"), so that a
    /// folder removed meanwhile is back for the next photo.
    std::string photoFolder() const { return options_.dataDir + "/Pomelin"; }
    /// The saved photo of that file name ("Pomelin_3.png"): in the photo folder.
    std::string photoPath(const std::string& fileName) const;
    /// The analytics log file.
    std::string analyticsPath() const { return options_.dataDir + "/analytics.log"; }

    // The host methods themselves (registered under their names by install).
    void callBuy(const std::string& productId);
    void changePhoto();
    void shareImage(const std::string& fileName);
    void openLink(const std::string& link);
    void sendAnalyticGames(const std::string& name);
    /// A picture dropped onto the window (or picked in the file chooser): handed to the game when
    /// it can be decoded, else refused with one log line.
    void dropFile(const std::string& path);

private:
    DesktopHost();
    void registerMethods();
    /// Starts command unless headless (then it is only logged).
    void run(const ArgumentVector& command);
    void makePhotoFolder() const;
    void pollChooser();
    void deliverPurchases();

    DesktopHostOptions options_;
    HostClock clock_;
    std::unique_ptr<CapturedProcess> chooser_;
    std::vector<std::string> pendingPurchases_;
    struct Ticker;
    Ticker* ticker_;  // the scheduler's target for the host's next-frame calls; lives for ever
};

/// Installs the desktop host with these options (the executable calls it at start).
void installDesktopHost(const DesktopHostOptions& options);

/// The store page link: the setting "hostStoreLink", else the game's page.
std::string storePageLink();

/// True for a picture file name the game can show (.png, .jpg, .jpeg, .bmp, .gif, .webp).
bool looksLikePicture(const std::string& path);

}  // namespace host
