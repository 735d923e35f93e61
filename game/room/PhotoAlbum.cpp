/*
 * Draws the room into an off-screen texture, shows it as a framed picture on the open menu page,
 * and builds the photo shop, gallery and single-photo pages around the numbered files kept by
 * photoFiles. Each page builder stores its button in a member. elementTapped compares a tapped
 * sprite with those members, and forgetPage clears them together with the capture, so a capture
 * can be saved only until then. Code that reads the photo folder or hands a photo to the host
 * first calls photoFiles::finishWrites, since a saved photo may still be on its way to disk.
 */
#include "game/room/PhotoAlbum.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/render/PictureFiles.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/services/Kavro.h"
#include "game/services/PhotoFiles.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kClick = "sound/sfxClick.mp3";
constexpr const char* kShutter = "sound/sfxScreenshot.mp3";
constexpr int kCaptureTag = 11;
constexpr int kFunnyFaces = 22;
constexpr float kThumbnailScale = 0.17f;
constexpr int kPhotosPerGridPage = 12;

// Points into the live record, so a write through it takes effect at once but still needs saveData
// to be kept.
int* record() { return qwerty::sharedQwerty()->record; }

/// Fits a photo sprite into the page's frame: 320 wide when it is wider than tall, else 395 high.
void fitPhoto(engine::Sprite* photo) {
    // Only one side is fitted: 640x400 gets 320/640 = 0.5 and shows as 320x200, while 400x790 gets
    // 395/790 = 0.5 and shows as 200x395. A square takes the height rule. An empty size leaves
    // early because it would divide by zero.
    const engine::Size size = photo->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    photo->setScale(size.height < size.width ? 320 / size.width : 395 / size.height);
}

/// The numbers 0..last that have a photo file, in order, found by listing the folder once (a
/// damaged counter costs nothing).
std::vector<int> savedNumbers(int last) {
    namespace fs = std::filesystem;
    std::vector<int> numbers;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing; the list then
    // holds just what was read before the error.
    for (fs::directory_iterator it(photoFiles::folder(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        constexpr std::string_view prefix = "Pomelin_", suffix = ".png";
        // The length test comes first: more than 8 + 4 characters guarantees at least one digit
        // position and keeps the subtractions below from wrapping.
        if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        // Nine digits reach at most 999999999, which fits a 32-bit int, so stoi cannot throw.
        if (digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int n = std::stoi(digits);
        // Rebuilding the name rejects other spellings of the same number, such as extra leading
        // zeros, so no number is listed twice.
        if (n <= last && photoFiles::fileName(n) == name) numbers.push_back(n);
    }
    // Directory iteration has no defined order.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

engine::Sprite* PhotoAlbum::addButton(const char* image, float x, float y, int z) {
    engine::Sprite* button = room.addSpriteTarget(room.menus().page(), image, x, y, z);
    if (button) room.overlayButtons.emplace_back(button);
    return button;
}

void PhotoAlbum::capture(bool premium) {
    engine::Node* page = room.menus().page();
    if (!page) return;

    // What would cover the room is put out of sight, each as it was to be restored after.
    std::vector<std::pair<engine::Node*, bool>> hidden;
    // Visibility is read before it is cleared, so a node that was already hidden stays hidden
    // after the restore.
    const auto hide = [&hidden](engine::Node* node) {
        if (!node) return;
        hidden.emplace_back(node, node->isVisible());
        node->setVisible(false);
    };
    hide(page);
    for (engine::Node* node :
         {static_cast<engine::Node*>(room.roomButton), static_cast<engine::Node*>(room.bottomItem),
          static_cast<engine::Node*>(room.shopButton), static_cast<engine::Node*>(room.cameraButton),
          static_cast<engine::Node*>(room.leftArrow), static_cast<engine::Node*>(room.rightArrow),
          static_cast<engine::Node*>(room.roomDecor().getParts().roomNameSprite),
          static_cast<engine::Node*>(room.wallpaperButton)})
        hide(node);
    for (const auto& bullet : room.pageBullets) hide(bullet);

    const float w = Kavro::eWidth();
    const float h = Kavro::eHeight();
    const engine::Vec2 stageAt = room.stage->getPosition();
    // The texture is 0.95 of the width and 0.7 of the height. With the stage normally at the
    // origin, this shift trims 2.5% from each side, 10% from the bottom and so 20% from the top.
    // At 480x800 that is a shift of (-12, -80) and a 456x560 picture.
    room.stage->setPosition(-0.025f * w, -0.1f * h);
    if (premium) {
        // The funny face must be on the face node before renderNode to get into the picture; its
        // action removes it from the pet a second later.
        if (engine::Node* face = room.petFace().getParts().faceNode) {
            if (engine::Sprite* funny = room.addSpriteTarget(
                    face, Kavro::eChar("face/ex-%d.png", Kavro::randomKavro(1, kFunnyFaces)), 0, 90, 65))
                funny->runAction(
                    engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create(), nullptr));
        }
    }
    photoTexture_ = engine::RenderTexture::create(static_cast<int>(std::lround(0.95f * w)),
                                                  static_cast<int>(std::lround(0.7f * h)));
    if (photoTexture_) {
        photoTexture_->setPosition(0.5f * w, 0.5f * h);
        photoTexture_->renderNode(&room, {0, 0, 0, 255});
    }
    // Stage and visibility are restored before the failure check, so a failed capture also leaves
    // the room as it was.
    room.stage->setPosition(stageAt);
    // Going backwards matters if a node was hidden twice: its second entry says invisible, and the
    // first, applied last, holds the true state.
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) it->first->setVisible(it->second);

    if (!photoTexture_) {
        engine::log("the room could not be captured");
        return;
    }
    if (engine::Sprite* shot = photoTexture_->getSprite()) {
        shot->setPosition(243, 366.5f);
        shot->setTag(kCaptureTag);
        fitPhoto(shot);
        page->addChild(shot, 30);
    }
    room.addSpriteTarget(page, "ui/frame.png", 242, 359, 35);
}

void PhotoAlbum::save() {
    if (!photoTexture_) return;
    photoFiles::save(photoTexture_->readPixels());
    if (savePhotoButton_) savePhotoButton_->setOpacity(100);
}

void PhotoAlbum::buildSavePage(int id) {
    if (id == kPremiumPhoto) {
        room.menus().setShopMode(false);
        capture(true);
        save();
        return;
    }
    if (room.cameraButton) room.cameraButton->setScale(1.0f);
    capture(false);
    savePhotoButton_ = addButton("ui/buttSave.png", 240, 54, 12);
}

void PhotoAlbum::buildShopPage() {
    engine::Node* page = room.menus().page();
    room.addSpriteTarget(page, "menu/photo/premiumphoto-menu.png", 242, 418, 10);
    takePhotoButton_ = addButton("menu/photo/take-a-photo.png", 242, 359, 15);
    const bool free = record()[recordSlot::freePhoto] == 1;
    if (!free) room.addSpriteTarget(page, "menu/smallGold.png", 211, 300, 15);
    room.addBMfontTarget(page, free ? "Free!" : Kavro::eChar("%d", kPremiumPrice), "fonts/fntXX_20.fnt", 260, 300, 20,
                         staCenter);
}

void PhotoAlbum::takePremiumPhoto() {
    int* r = record();
    r[recordSlot::previewItem] = recordSlot::photoItem;
    const bool free = r[recordSlot::freePhoto] != 0;
    // Exactly 2000 coins are enough; 1999 lead to the not-enough page with nothing deducted.
    if (!free && r[recordSlot::coins] < kPremiumPrice) {
        room.showNotEnough();
        return;
    }
    // Paid (or the free photo used up) before it is taken.
    if (free) {
        r[recordSlot::freePhoto] = 0;
    } else {
        qwerty::dataDecrement(recordSlot::coins, kPremiumPrice);
        room.editUI();
    }
    qwerty::sharedQwerty()->saveData();
    room.menus().setShopMode(false);
    // Opening this page runs buildSavePage, which captures and saves at once.
    room.showMenu(kPremiumPhoto);
    Kavro::playSound(kShutter);
}

void PhotoAlbum::buildGalleryPage() {
    photoFiles::finishWrites();  // every photo taken so far is in the folder
    const int last = photoFiles::lastNumber();
    // Rounds up: 12 photos give one page, 13 give (13 + 11) / 12 = 2, none gives 0. It counts up
    // to the last number, so missing files count too.
    room.menus().setPageCount((std::max(last, 0) + kPhotosPerGridPage - 1) / kPhotosPerGridPage);
    room.menuGrid().setLayout({110, 160}, {75, 550}, 4, 4);
    if (last <= 0) return;

    const std::vector<int> numbers = savedNumbers(last);
    std::vector<std::string> paths;
    paths.reserve(numbers.size());
    for (int n : numbers) paths.push_back(photoFiles::pathOf(n));
    // Thumbnails hold only the pixels they show.
    const std::vector<engine::RefPtr<engine::Texture>> textures = engine::decodePictureFiles(paths, kThumbnailScale);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        engine::Sprite* thumbnail = textures[i] ? engine::Sprite::createWithTexture(textures[i]) : nullptr;
        // Textures match numbers by index; a picture that failed to decode is skipped without
        // shifting the tags of the others.
        if (!thumbnail) continue;
        thumbnail->setScale(kThumbnailScale);
        thumbnail->setTag(kThumbnailTag + numbers[i]);
        room.menuGrid().add(thumbnail);
        room.overlayButtons.emplace_back(thumbnail);
    }
    room.createSlideMenu();
}

void PhotoAlbum::buildPhotoView() {
    photoFiles::finishWrites();
    engine::Node* page = room.menus().page();
    const std::string path = photoFiles::pathOf(galleryPhoto_);
    engine::RefPtr<engine::Texture> texture = engine::decodePictureFiles({path}, 1).front();
    if (engine::Sprite* photo = texture ? engine::Sprite::createWithTexture(texture) : nullptr) {
        photo->setPosition(240, 366.5f);
        fitPhoto(photo);
        page->addChild(photo, 20);
    }
    room.addSpriteTarget(page, "ui/frame.png", 239, 359, 35);
    shareButton_ = addButton("ui/buttShare.png", 240, 54, 12);
}

bool PhotoAlbum::elementTapped(engine::Sprite* e) {
    // Unset button members are null, so a null sprite would match one of them below.
    if (!e) return false;
    if (e == savePhotoButton_.get()) {
        Kavro::playSound(kClick);
        // Full opacity marks a capture not yet saved. save drops it to 100, so a second tap clicks
        // but writes nothing.
        if (e->getOpacity() == 255) save();
        return true;
    }
    if (e == shareButton_.get()) {
        Kavro::playSound(kClick);
        photoFiles::finishWrites();
        Kavro::callJavaString("shareImage", photoFiles::fileName(galleryPhoto_).c_str());
        return true;
    }
    if (e == takePhotoButton_.get()) {
        takePremiumPhoto();
        return true;
    }
    if (room.menus().current() == kGallery && e->getTag() >= kThumbnailTag) {
        Kavro::playSound(kClick);
        // Photo 7 carries tag 11007. The number must be set before showMenu, because
        // buildPhotoView reads it.
        galleryPhoto_ = e->getTag() - kThumbnailTag;
        // Back from the photo comes to the same page of thumbnails.
        if (room.menuGrid().grid()) room.menus().pushGridPage(room.menuGrid().currentPage());
        room.showMenu(kPhotoView);
        return true;
    }
    return false;
}

void PhotoAlbum::forgetPage() {
    savePhotoButton_ = nullptr;
    shareButton_ = nullptr;
    takePhotoButton_ = nullptr;
    photoTexture_ = nullptr;
}
