// Until the pet room is in the game, the executable launches the engine demo.

#include "DemoScene.h"
#include "GameApplication.h"

#include "engine/director/Director.h"

#include <cstdlib>

namespace {

// The seed is fixed at construction and used once, at launch. The two foreground and background
// handlers pair up: what one stops the other starts again.
class DemoApplication : public engine::Application {
public:
    explicit DemoApplication(std::optional<long> seed) : seed_(seed) {}

    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->setAnimationInterval(1.0 / 60.0);
        director->runWithScene(DemoLayer::scene());
        // Seeding follows the building of the scene, so numbers drawn from here on repeat for the
        // same seed.
        if (seed_) srand48(*seed_);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance()->startAnimation(); }

private:
    // Empty means leave the generator alone; 0 is a seed like another.
    std::optional<long> seed_;
};

}  // namespace

std::unique_ptr<engine::Application> createGameApplication(const LaunchOptions& options, const std::string&) {
    return std::make_unique<DemoApplication>(options.seed);
}

std::string runningSceneName() { return demoSceneName(); }
