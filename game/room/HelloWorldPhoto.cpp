// Photos of the room and the gallery: the room's named photo operations forward to PhotoAlbum.

#include "game/room/HelloWorld.h"

void HelloWorld::capturePhoto(bool premium) { photos_.capture(premium); }
void HelloWorld::savePhoto() { photos_.save(); }

void HelloWorld::buildPhotoShopPage() { photos_.buildShopPage(); }
void HelloWorld::buildGalleryPage(int id) {
    if (id == PhotoAlbum::kPhotoView)
        photos_.buildPhotoView();
    else
        photos_.buildGalleryPage();
}
void HelloWorld::buildSavePhotoPage(int id) { photos_.buildSavePage(id); }
bool HelloWorld::photoElementTapped(engine::Sprite* e) { return photos_.elementTapped(e); }
void HelloWorld::forgetPhotoPage() { photos_.forgetPage(); }
