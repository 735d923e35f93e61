#pragma once
// The room's photos: the capture of the room into a picture (the free photo page with its save
// button, and the premium photo from the photo shop, with a funny face and saved at once), the
// photo shop page, the gallery of saved photos with its paged thumbnails and the view of one photo
// with its share button. The numbered files themselves are photoFiles' (game/services).
//
// A capture shows what the player sees of the room and the dressed pet: the page, the room's
// buttons, its title and its bullets are hidden for the moment of the capture, then shown as they
// were. The capture lives until its page closes.

#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"

class HelloWorld;

class PhotoAlbum {
public:
    /// Page ids.
    static constexpr int kPhotoShop = 270;
    static constexpr int kGallery = 272;
    static constexpr int kPhotoView = 274;
    static constexpr int kFreePhoto = 314;
    static constexpr int kPremiumPhoto = 315;
    /// The price of a premium photo once the free one is used.
    static constexpr int kPremiumPrice = 2000;
    /// Thumbnail tags are this plus the photo number.
    static constexpr int kThumbnailTag = 11000;

    explicit PhotoAlbum(HelloWorld& owner) : room(owner) {}
    PhotoAlbum(const PhotoAlbum&) = delete;
    PhotoAlbum& operator=(const PhotoAlbum&) = delete;

    /// Captures the room into the photo and shows it on the page; `premium` puts a funny face in it.
    void capture(bool premium);
    /// Writes the capture as the next numbered photo (the host hears how it went); the save button
    /// dims and cannot be tapped again. Nothing without a capture.
    void save();

    /// The pages' content, built by showMenu once the page has its title.
    void buildShopPage();
    void buildGalleryPage();
    void buildPhotoView();
    void buildSavePage(int id);
    /// A tap on a photo page's button or thumbnail; true when it was one.
    bool elementTapped(engine::Sprite* e);
    /// The page closed: its buttons are forgotten and the capture released.
    void forgetPage();

    engine::RenderTexture* photoTexture() const { return photoTexture_.get(); }
    engine::Sprite* savePhotoButton() const { return savePhotoButton_.get(); }
    engine::Sprite* shareButton() const { return shareButton_.get(); }
    engine::Sprite* takePhotoButton() const { return takePhotoButton_.get(); }
    /// The number of the photo the view shows (or last showed).
    int galleryPhoto() const { return galleryPhoto_; }

private:
    /// The premium photo: paid (or the free one used up) and taken, or the not-enough page.
    void takePremiumPhoto();
    /// A sprite of the page registered as one of its buttons.
    engine::Sprite* addButton(const char* image, float x, float y, int z);

    HelloWorld& room;
    engine::RefPtr<engine::RenderTexture> photoTexture_;
    engine::RefPtr<engine::Sprite> savePhotoButton_;
    engine::RefPtr<engine::Sprite> shareButton_;
    engine::RefPtr<engine::Sprite> takePhotoButton_;
    int galleryPhoto_ = 0;
};
