// Photos of the room and the gallery. The photo pages open titled and empty for now: the photo
// shop (270), the gallery (272, 274) and the capture pages (314, 315) show no photo and their
// elements do nothing yet.

#include "game/room/HelloWorld.h"

#include "engine/render/RenderTexture.h"

void HelloWorld::capturePhoto(bool) {}
void HelloWorld::savePhoto() {}

void HelloWorld::buildPhotoShopPage() {}
void HelloWorld::buildGalleryPage(int) {}
void HelloWorld::buildSavePhotoPage(int) {}
bool HelloWorld::photoElementTapped(engine::Sprite*) { return false; }
void HelloWorld::forgetPhotoPage() {
    savePhotoButton = nullptr;
    shareButton = nullptr;
    takePhotoButton = nullptr;
    photoTexture = nullptr;
}
