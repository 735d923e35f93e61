// The host wrappers: registered methods by name and descriptor, and the fallbacks of missing ones.
#include "ServicesFixture.h"

#include "game/services/Kavro.h"

TEST_F(ServicesTest, MissingHostMethodsFallBack) {
    Kavro::callJava("changePhoto");
    Kavro::callJavaString("openLink", "x");
    EXPECT_EQ(Kavro::getJavaInt("getTimeHour"), -1);
    EXPECT_EQ(Kavro::getJavaString("getPriceInapp", "2000_coins"), "");
    EXPECT_EQ(Kavro::getTimeNow(), -1);
    EXPECT_TRUE(logged("getCurrentMinute -1"));
    Kavro::callJava(nullptr);
    EXPECT_EQ(Kavro::getJavaInt(nullptr), -1);
}

TEST_F(ServicesTest, HostMethodsAreFoundByNameAndDescriptor) {
    auto& host = *HostMethods::getInstance();
    int appbrain = 0;
    std::string opened;
    host.addVoid("openAppbrain", [&] { ++appbrain; });
    host.addVoidString("openLink", [&](const std::string& url) { opened = url; });
    host.addInt("getCurrentMinute", [] { return 29000000; });
    host.addStringString("getPriceInapp", [](const std::string& id) { return "price of " + id; });

    Kavro::eShutdown();
    EXPECT_EQ(appbrain, 1);
    EXPECT_TRUE(logged("call java"));
    // A null argument reaches the host method as an empty string.
    Kavro::callJavaString("openLink", nullptr);
    EXPECT_EQ(opened, "");
    Kavro::callJavaString("openLink", "https://example.org/app");
    EXPECT_EQ(opened, "https://example.org/app");
    EXPECT_EQ(Kavro::getTimeNow(), 29000000);
    EXPECT_TRUE(logged("getCurrentMinute 29000000"));
    EXPECT_EQ(Kavro::getJavaString("getPriceInapp", "6000_coins"), "price of 6000_coins");

    // The same name under another descriptor is another method: missing here.
    EXPECT_EQ(Kavro::getJavaInt("getPriceInapp"), -1);
    // openLink is registered as taking a string, so this call without an argument does not find
    // it, just as openAppbrain is not found as a string method.
    Kavro::callJava("openLink");
    EXPECT_EQ(Kavro::getJavaString("openAppbrain", ""), "");

    // Removing also needs the descriptor, and the wrapper falls back to -1 again.
    host.remove("getCurrentMinute", HostMethods::kInt);
    EXPECT_EQ(Kavro::getTimeNow(), -1);
}
