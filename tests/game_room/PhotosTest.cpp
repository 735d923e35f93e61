// Photos of the room: the capture is the room and the dressed pet without the page, saving numbers
// the files and tells the host, a failed write leaves no file under its number, the gallery skips
// missing files and pages its thumbnails, the premium photo is free once, then paid, then refused,
// and the frame takes a picture the host returns.

#include "RoomFixture.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/services/Kavro.h"
#include "game/services/NativeCallbacks.h"
#include "game/services/PhotoFiles.h"
#include "game/services/RoomHooks.h"
#include "game/services/SlidingMenuGrid.h"
#include "support/HeadlessRenderer.h"
#include "support/Picture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace room_test {
namespace {

using testing_support::Picture;

constexpr int kWidth = 480, kHeight = 860;

class Photos : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        attachRenderer(kWidth, kHeight);
        dataDir = testing_support::freshTempDir(testName() + "_photos");
        photoFiles::setFolder(dataDir + "/Pomelin");
        fs::create_directories(dataDir + "/Pomelin");
        HostMethods& host = *HostMethods::getInstance();
        for (const char* method : {"createDir", "failedShot"})
            host.addVoid(method, [this, method] { hostCalls.push_back(method); });
        host.addVoidString("shareImage",
                           [this](const std::string& name) { hostCalls.push_back("shareImage " + name); });
        roomHooks().timerRefreshRoom = [] {
            if (thisScene) thisScene->timerRefreshRoom();
        };
        record()[recordSlot::currentRoom] = HelloWorld::kFamilyRoom;
        record()[recordSlot::coins] = 2500;
        record()[recordSlot::freePhoto] = 1;
        openRoom();
        frames(2);
    }
    void TearDown() override {
        photoFiles::finishWrites();
        for (const char* method : {"createDir", "failedShot"})
            HostMethods::getInstance()->remove(method, HostMethods::kVoid);
        HostMethods::getInstance()->remove("shareImage", HostMethods::kVoidString);
        roomHooks().timerRefreshRoom = nullptr;
        RoomTest::TearDown();
    }

    std::string photo(int n) const { return dataDir + "/Pomelin/Pomelin_" + std::to_string(n) + ".png"; }
    /// Files of the photo folder, whatever their names.
    int filesInFolder() const {
        int n = 0;
        std::error_code error;
        for (fs::directory_iterator it(photoFiles::folder(), error), end; !error && it != end; it.increment(error)) ++n;
        return n;
    }
    /// The camera button's page, its save button tapped, the file written.
    void takeFreePhoto() {
        tap({42, 681});
        frames(10);  // the page has faded in
        ASSERT_NE(room->photos().savePhotoButton(), nullptr);
        tap({240, 54});
        photoFiles::finishWrites();
        backKey();
        frames(2);
    }
    /// Copies of one saved photo under the numbers 1..count, and "saver" at count.
    void keptPhotos(int count) {
        takeFreePhoto();
        for (int n = 2; n <= count; ++n) fs::copy_file(photo(1), photo(n), fs::copy_options::overwrite_existing);
        Kavro::save("saver", count);
    }
    int thumbnails() const {
        int n = 0;
        for (const auto& b : room->overlayButtons) n += b->getTag() >= PhotoAlbum::kThumbnailTag;
        return n;
    }
    void openGallery() {
        room->showMenu(PhotoAlbum::kGallery);
        frames(2);
    }

    std::string dataDir;
    std::vector<std::string> hostCalls;
};

TEST_F(Photos, TheCaptureIsTheRoomAndThePetWithoutThePage) {
    // What the photo must show: the room as it is with the buttons, title and bullets out of sight.
    std::vector<engine::Node*> covering = {
        room->roomButton, room->bottomItem, room->shopButton,      room->cameraButton,
        room->leftArrow,  room->rightArrow, room->wallpaperButton, room->roomDecor().getParts().roomNameSprite};
    for (const auto& bullet : room->pageBullets) covering.push_back(bullet);
    room->petFace().getParts().faceNode->setVisible(false);  // the eyes blink on their own: no face in either
    for (engine::Node* node : covering) node->setVisible(false);
    const std::string before = dataDir + "/room.png";
    director()->stepFrame();
    ASSERT_TRUE(director()->getRenderer()->screenshot(before));
    for (engine::Node* node : covering) node->setVisible(true);
    takeFreePhoto();

    const Picture seen(before);
    const Picture shot(photo(1));
    ASSERT_TRUE(shot.valid()) << "not a PNG a viewer can read";
    const int w = static_cast<int>(Kavro::eWidth()), h = static_cast<int>(Kavro::eHeight());
    ASSERT_EQ(seen.height(), h);
    EXPECT_EQ(shot.width(), static_cast<int>(std::lround(0.95 * w)));
    EXPECT_EQ(shot.height(), static_cast<int>(std::lround(0.7 * h)));
    // The photo's top left is the window's point (0.025 w, 0.8 h) counted from the bottom left;
    // every point of it is what the window showed there (not the page, its title or close button).
    const int left = static_cast<int>(std::lround(0.025 * w)),
              top = shot.height() + static_cast<int>(std::lround(0.1 * h));
    int points = 0, differing = 0;
    for (int y = top - shot.height() + 3; y < top - 1; y += 7) {
        for (int x = left + 2; x < left + shot.width() - 1; x += 7) {
            const Picture::Pixel p = seen.pixel(x, h - y);
            const Picture::Pixel q = shot.pixel(x - left, top - y);
            ++points;
            differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 12;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << points << " points";
}

TEST_F(Photos, SavingNumbersTheFileTellsTheHostAndDimsTheButton) {
    tap({42, 681});
    frames(10);
    EXPECT_EQ(soundCount("sound/sfxScreenshot.mp3"), 1);
    engine::Sprite* save = room->photos().savePhotoButton();
    ASSERT_NE(save, nullptr);
    // After the capture the room is as it was with a page up: arrows hidden, buttons shown, the stage back.
    EXPECT_FALSE(room->leftArrow->isVisible());
    EXPECT_TRUE(room->roomButton->isVisible());
    EXPECT_TRUE(room->menus().page()->isVisible());
    EXPECT_EQ(room->stage->getPosition(), engine::Vec2(0, 0));
    ASSERT_NE(room->photos().photoTexture(), nullptr);
    tap({240, 54});
    EXPECT_EQ(Kavro::loadInt("saver"), 1);  // stored and flushed before the file is written
    EXPECT_EQ(save->getOpacity(), 100);
    tap({240, 54});  // a dimmed button takes no tap
    photoFiles::finishWrites();
    EXPECT_EQ(Kavro::loadInt("saver"), 1);
    EXPECT_EQ(hostCalls, std::vector<std::string>{"createDir"});
    EXPECT_TRUE(Picture(photo(1)).valid());
    EXPECT_EQ(filesInFolder(), 1);  // nothing beside it
    backKey();
    EXPECT_EQ(room->photos().photoTexture(), nullptr);  // released with its page

    // A photo kept from an earlier store is never written over: its number is passed.
    std::ofstream(photo(2)) << "an older photo";
    takeFreePhoto();
    EXPECT_EQ(Kavro::loadInt("saver"), 3);
    EXPECT_TRUE(Picture(photo(3)).valid());
    EXPECT_FALSE(Picture(photo(2)).valid());
}

TEST_F(Photos, AFailedWriteIsReportedAndLeavesNoFileUnderItsNumber) {
    // The folder is a plain file: nothing can be written into it.
    fs::remove_all(dataDir + "/Pomelin");
    std::ofstream(dataDir + "/Pomelin") << "not a folder";
    takeFreePhoto();
    EXPECT_EQ(hostCalls, std::vector<std::string>{"failedShot"});
    EXPECT_EQ(Kavro::loadInt("saver"), 1);  // the number is used up
    fs::remove(dataDir + "/Pomelin");
    fs::create_directories(dataDir + "/Pomelin");
    EXPECT_EQ(filesInFolder(), 0);
    takeFreePhoto();
    EXPECT_EQ(Kavro::loadInt("saver"), 2);
    EXPECT_FALSE(fs::exists(photo(1)));
    EXPECT_TRUE(Picture(photo(2)).valid());
    EXPECT_EQ(hostCalls.back(), "createDir");
}

TEST_F(Photos, TheGallerySkipsMissingFilesAndPagesTheThumbnails) {
    openGallery();
    EXPECT_EQ(thumbnails(), 0);  // "saver" 0: no grid
    EXPECT_EQ(room->menuGrid().grid(), nullptr);
    room->hideMenu();

    keptPhotos(13);
    fs::remove(photo(5));
    openGallery();
    EXPECT_EQ(room->menus().pageCount(), 2);
    EXPECT_EQ(thumbnails(), 12);
    ASSERT_NE(room->menuGrid().grid(), nullptr);
    EXPECT_EQ(room->menuGrid().dots().size(), 1u);  // 16 places a page
    for (const auto& b : room->overlayButtons) {
        if (b->getTag() < PhotoAlbum::kThumbnailTag) continue;
        EXPECT_NE(b->getTag(), PhotoAlbum::kThumbnailTag + 5);
        EXPECT_FLOAT_EQ(b->getScale(), 0.17f);
        EXPECT_NEAR(b->getContentSize().width, 456, 1);  // the photo's size, drawn from a thumbnail
    }
    room->hideMenu();

    keptPhotos(20);
    openGallery();
    EXPECT_EQ(thumbnails(), 20);
    EXPECT_EQ(room->menuGrid().dots().size(), 2u);
    // A thumbnail on the second page opens its photo; share hands its file name to the host; back
    // returns to the second page.
    room->menuGrid().showPage(2);
    engine::Sprite* seventeenth = nullptr;
    for (const auto& b : room->overlayButtons)
        if (b->getTag() == PhotoAlbum::kThumbnailTag + 17) seventeenth = b;
    ASSERT_NE(seventeenth, nullptr);
    ASSERT_TRUE(room->menuElementTapped(seventeenth));
    frames(2);
    EXPECT_EQ(room->menus().current(), PhotoAlbum::kPhotoView);
    EXPECT_EQ(room->photos().galleryPhoto(), 17);
    ASSERT_NE(room->photos().shareButton(), nullptr);
    EXPECT_EQ(spritesShowing(room->menus().page(), photo(17)), 1);
    room->menuElementTapped(room->photos().shareButton());
    EXPECT_EQ(hostCalls.back(), "shareImage Pomelin_17.png");
    room->menuElementTapped(room->menus().backButton());
    frames(2);
    EXPECT_EQ(room->menus().current(), PhotoAlbum::kGallery);
    EXPECT_EQ(room->menuGrid().currentPage(), 2);
}

TEST_F(Photos, ThePremiumPhotoIsFreeOnceThenPaidThenRefused) {
    const auto takePremium = [this] {
        room->menus().setShopMode(true);
        room->showMenu(PhotoAlbum::kPhotoShop);
        frames(2);
        ASSERT_NE(room->photos().takePhotoButton(), nullptr);
        room->menuElementTapped(room->photos().takePhotoButton());
    };
    int* r = record();
    takePremium();
    EXPECT_EQ(r[recordSlot::freePhoto], 0);
    EXPECT_EQ(r[recordSlot::coins], 2500);
    EXPECT_EQ(room->menus().current(), PhotoAlbum::kPremiumPhoto);
    EXPECT_EQ(room->photos().savePhotoButton(), nullptr);  // saved at once
    EXPECT_EQ(Kavro::loadInt("saver"), 1);
    // The funny face is on the pet for a second, long enough to be in the picture.
    const auto funnyFaces = [this] {
        int n = 0;
        for (engine::Node* child : room->petFace().getParts().faceNode->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->imagePath().rfind("face/ex-", 0) == 0) ++n;
        return n;
    };
    EXPECT_EQ(funnyFaces(), 1);
    seconds(1.1f);
    EXPECT_EQ(funnyFaces(), 0);
    backKey();

    takePremium();
    EXPECT_EQ(r[recordSlot::coins], 500);
    EXPECT_EQ(Kavro::loadInt("saver"), 2);
    backKey();

    takePremium();  // 500 coins: refused
    EXPECT_EQ(r[recordSlot::coins], 500);
    EXPECT_EQ(Kavro::loadInt("saver"), 2);
    EXPECT_EQ(soundCount("sound/sfxNotEnoughCoin.mp3"), 1);
    EXPECT_NE(room->purchasePreview().button(PurchasePreview::kNotEnoughBack), nullptr);
    room->menuElementTapped(room->purchasePreview().button(PurchasePreview::kNotEnoughBack));
    EXPECT_EQ(room->menus().current(), PhotoAlbum::kPhotoShop);

    photoFiles::finishWrites();
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"createDir", "createDir"}));
    EXPECT_TRUE(Picture(photo(1)).valid());
    EXPECT_TRUE(Picture(photo(2)).valid());
}

TEST_F(Photos, TheFrameTakesAPictureTheHostReturns) {
    takeFreePhoto();
    Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, photo(1).c_str());
    EXPECT_EQ(Kavro::loadString("imgPhoto"), photo(1));
    seconds(0.6f);
    const engine::Sprite* framed = room->roomDecor().getParts().photoSprite;
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(image(framed), photo(1));
    EXPECT_NEAR(framed->getContentSize().width * framed->getScale(), 113, 0.5);  // cut to the frame
    EXPECT_NEAR(framed->getContentSize().height * framed->getScale(), 134, 0.5);
}

}  // namespace
}  // namespace room_test
