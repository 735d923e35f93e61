/*
 * Serves the game's named host calls: install keeps the options, resets the clock and binds each
 * name to a lambda on the one host object. Outcomes leave through replaceable function members. A
 * purchase waits in a queue for the scheduler's next update; a chosen picture is found by polling
 * the chooser process and then takes the same route as a dropped one. Links and shared photos both
 * end in run, which only logs in headless mode. Until install has run, the photo and log paths use
 * the default data folder.
 */
#include "host/DesktopHost.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "engine/storage/SettingsStore.h"
#include "game/services/Host.h"
#include "game/services/NativeCallbacks.h"
#include "host/PurchaseQuestion.h"
#include "host/TestStore.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace host {

// Carries no data: its address is the identity under which the scheduler files the host's calls.
struct DesktopHost::Ticker : engine::Ref {};

namespace {

engine::Scheduler& scheduler() { return *engine::Director::getInstance()->getScheduler(); }

std::string lowerCase(std::string text) {
    // tolower is undefined for the negative values a plain char can hold for non-ASCII bytes,
    // hence unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isWebLink(const std::string& link) {
    std::string lower = lowerCase(link.substr(0, 8));
    return lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
}

/// One line: the name's own line breaks become blanks.
std::string oneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

DesktopHost* DesktopHost::getInstance() {
    // Never deleted, so the registered lambdas that hold this stay valid until the process ends.
    static DesktopHost* host = new DesktopHost();
    return host;
}

DesktopHost::DesktopHost() : ticker_(new Ticker()) {
    purchased = [](const std::string& id) { Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, id.c_str()); };
    pictureChosen = [](const std::string& path) {
        Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, path.c_str());
    };
    confirmPurchase = [](const std::string& productId) {
        return askToBuy(productId, "Buy " + productId + " for " + priceOf(productId) + "?");
    };
    launch = spawnDetached;
}

void DesktopHost::install(const DesktopHostOptions& options) {
    options_ = options;
    // Drops pins left by an earlier install, including a pinned time of day, so only this call's
    // clockMinute counts.
    clock_.unpin();
    if (options.clockMinute) clock_.pinMinute(*options.clockMinute);
    registerMethods();
    makePhotoFolder();
}

void DesktopHost::makePhotoFolder() const {
    // With the error code a file system failure does not throw, and a folder that already exists
    // is no error; a failure is only logged.
    std::error_code error;
    fs::create_directories(photoFolder(), error);
    if (error)
        engine::log("host: cannot make the photo folder \"%s\": %s", photoFolder().c_str(), error.message().c_str());
}

void DesktopHost::registerMethods() {
    HostMethods& methods = *HostMethods::getInstance();
    methods.addInt("getCurrentMinute", [this] { return clock_.currentMinute(); });
    methods.addInt("getTimeHour", [this] { return clock_.hour(); });
    methods.addInt("getTimeMinute", [this] { return clock_.minuteOfHour(); });
    methods.addStringString("getPriceInapp", [](const std::string& id) { return priceOf(id); });
    methods.addVoidString("callBuy", [this](const std::string& id) { callBuy(id); });
    methods.addVoid("changePhoto", [this] { changePhoto(); });
    methods.addVoidString("shareImage", [this](const std::string& name) { shareImage(name); });
    methods.addVoidString("openLink", [this](const std::string& link) { openLink(link); });
    methods.addVoidString("sendAnalyticGames", [this](const std::string& name) { sendAnalyticGames(name); });
    methods.addVoid("createDir", [this] {
        engine::log("host: createDir");
        makePhotoFolder();
    });
    methods.addVoid("failedShot", [this] {
        engine::log("host: failedShot");
        makePhotoFolder();
    });
    methods.addVoid("openAppbrain", [] { engine::log("host: openAppbrain"); });
}

// A declined purchase is only logged; the game gets no callback. A mode other than Decline or Ask
// goes straight to the queue.
void DesktopHost::callBuy(const std::string& productId) {
    StoreMode mode = storeMode();
    engine::log("host: callBuy %s", productId.c_str());
    if (mode == StoreMode::Decline) {
        engine::log("host: purchase of %s declined", productId.c_str());
        return;
    }
    if (mode == StoreMode::Ask) {
        // Headless is tested first, so no question is opened then; it counts as a refusal, as does
        // a missing confirmPurchase.
        bool approved = !options_.headless && confirmPurchase && confirmPurchase(productId);
        if (!approved) {
            engine::log("host: purchase of %s declined", productId.c_str());
            return;
        }
    }
    // The store answers on the main thread, at the next frame, as a phone's store would.
    if (!scheduler().isUpdateScheduled(ticker_)) pendingPurchases_.clear();  // dropped with a reset director
    pendingPurchases_.push_back(productId);
    scheduler().scheduleUpdate(
        ticker_, [this](float) { deliverPurchases(); }, 0, false);
}

void DesktopHost::deliverPurchases() {
    scheduler().unscheduleUpdate(ticker_);
    std::vector<std::string> confirmed;
    // Swapped out before the callbacks run: one that buys again fills a fresh queue and schedules
    // a new update instead of changing the vector under the loop.
    confirmed.swap(pendingPurchases_);
    for (const std::string& productId : confirmed)
        if (purchased) purchased(productId);
}

void DesktopHost::changePhoto() {
    if (options_.headless) {
        engine::log("host: changePhoto (headless: drop a picture or use \"host image\")");
        return;
    }
    if (chooser_ && chooser_->running()) return;
    ArgumentVector command = pictureChooserCommand();
    if (command.empty()) {
        engine::log("host: changePhoto: no file chooser found; drop a picture onto the window");
        return;
    }
    chooser_ = std::make_unique<CapturedProcess>();
    if (!chooser_->start(command)) return;
    // Polled every 0.1 s so that the game keeps running while the chooser is open.
    scheduler().schedule(
        ticker_, "chooser", [this](float) { pollChooser(); }, 0.1f, engine::Scheduler::kRepeatForever, 0, false);
}

void DesktopHost::pollChooser() {
    std::string output;
    bool succeeded = false;
    // False covers a chooser that is still open; true comes once, after the process has ended, so
    // the polling stops here.
    if (!chooser_ || !chooser_->poll(output, succeeded)) return;
    scheduler().unschedule(ticker_, "chooser");
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    // Line ends after the path are stripped by now; an empty result or a failed exit means nothing
    // was picked.
    if (!succeeded || output.empty()) {
        engine::log("host: no picture chosen");
        return;
    }
    dropFile(output);
}

void DesktopHost::dropFile(const std::string& path) {
    if (!looksLikePicture(path)) {
        engine::log("host: \"%s\" is not a picture", path.c_str());
        return;
    }
    // Only a picture the game can show is handed over: one that is damaged, missing or too large
    // to decode leaves the frame as it is.
    SDL_Surface* pixels = engine::Texture::decodeFile(path);
    if (!pixels) {
        engine::log("host: \"%s\" cannot be read as a picture (%s)", path.c_str(), SDL_GetError());
        return;
    }
    // Decoding was only the test; the path is what gets passed on, not the pixels.
    SDL_FreeSurface(pixels);
    if (pictureChosen) pictureChosen(path);
}

std::string DesktopHost::photoPath(const std::string& fileName) const {
    // Only the file name counts: the photo is always one of the game's own.
    return photoFolder() + "/" + fs::path(fileName).filename().string();
}

void DesktopHost::shareImage(const std::string& fileName) {
    std::string path = photoPath(fileName);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        engine::log("host: shareImage: no photo \"%s\"", path.c_str());
        return;
    }
    // The data folder may be relative, as the default "." is, so the opener gets an absolute path.
    run(openerCommand(fs::absolute(path, error).string()));
}

void DesktopHost::openLink(const std::string& link) {
    // An empty link stands for the store page, and a configured store link passes the same check
    // as one from the game.
    std::string target = link.empty() ? storePageLink() : link;
    if (!isWebLink(target)) {
        engine::log("host: openLink refused \"%s\": not a web link", target.c_str());
        return;
    }
    run(openerCommand(target));
}

void DesktopHost::sendAnalyticGames(const std::string& name) {
    std::ofstream out(analyticsPath(), std::ios::app);
    if (!out) {
        engine::log("host: cannot write %s", analyticsPath().c_str());
        return;
    }
    std::time_t now = std::time(nullptr);
    // UTC, to match the Z in the stamp, which takes 20 characters and a terminator.
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    out << stamp << " sendAnalyticGames " << oneLine(name) << '\n';
}

void DesktopHost::run(const ArgumentVector& command) {
    // Joined with blanks for the log only; launch gets the separate arguments, so blanks within
    // one need no quoting.
    std::string shown;
    for (const std::string& argument : command) shown += (shown.empty() ? "" : " ") + argument;
    if (options_.headless) {
        engine::log("host: would run: %s", shown.c_str());
        return;
    }
    engine::log("host: run: %s", shown.c_str());
    if (launch) launch(command);
}

void installDesktopHost(const DesktopHostOptions& options) { DesktopHost::getInstance()->install(options); }

std::string storePageLink() {
    std::string link = engine::SettingsStore::getInstance()->getStringForKey("hostStoreLink");
    return link.empty() ? "https://play.google.com/store/apps/details?id=com.kavro.pomelin" : link;
}

bool looksLikePicture(const std::string& path) {
    // Compared in lower case, so "Cat.JPG" passes; a name without an extension or ending in .gif
    // does not.
    std::string extension = lowerCase(fs::path(path).extension().string());
    for (const char* known : {".png", ".jpg", ".jpeg", ".bmp"})  // what the engine decodes
        if (extension == known) return true;
    return false;
}

}  // namespace host
