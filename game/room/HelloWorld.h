#pragma once
// HelloWorld: the pet room, the game's home scene. One layer draws a house of five rooms (one on
// screen at a time), the dressed pet in the middle, a top bar with the four need bars, the coins and
// the level, and a bottom bar with the room's action button, its usable item and the shop button.
//
// The state is split by owner into collaborators, each with one header, one source file and private
// state: the pet's face (PetFace), the room's decor (RoomDecor), the care actions and need signs
// (CareActions), the tap-or-drag gesture (DragGesture), the top bar (TopBar), the kitchen's
// notepad (Notepad), the first-run tutorial (Tutorial) and the photos (PhotoAlbum). The room's named
// operations stay here, many as forwards to their owner; the rest of the class is implemented by
// concern in game/room/HelloWorldX.cpp: entry and layout, rooms, bottom item, touches, taps, the
// back key, dressing and limbs, the menus, the notepad, the tutorial, photos and purchases.
//
// Rooms are the values of currentRoom (recordSlot::currentRoom): 43 kitchen, 44 medic room,
// 45 bedroom, 46 family room, 47 bathroom.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/TextFieldDelegate.h"
#include "engine/nodes/Sprite.h"
#include "game/room/CareActions.h"
#include "game/room/DragGesture.h"
#include "game/room/MenuGrid.h"
#include "game/room/MenuNavigation.h"
#include "game/room/Notepad.h"
#include "game/room/PetFace.h"
#include "game/room/PhotoAlbum.h"
#include "game/room/PurchasePreview.h"
#include "game/room/RoomDecor.h"
#include "game/room/TopBar.h"
#include "game/room/Tutorial.h"
#include "game/stage/kavro_stage.h"

#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class Menu;
class MenuItem;
class Node;
class RenderTexture;
class Scene;
class TextFieldTTF;
class Touch;
}  // namespace engine

class SlidingMenuGrid;

class HelloWorld : public kavro_stage, public engine::TextFieldDelegate {
public:
    using NodeList = std::vector<engine::RefPtr<engine::Node>>;

    /// Room ids (the values of currentRoom).
    static constexpr int kKitchen = 43;
    static constexpr int kMedicRoom = 44;
    static constexpr int kBedroom = 45;
    static constexpr int kFamilyRoom = 46;
    static constexpr int kBathroom = 47;
    /// Tag of the room layer in its scene (the foreground hook looks for it).
    static constexpr int kLayerTag = 1;

    /// A new scene holding a new room layer at z 1, tag 1.
    static engine::Scene* scene();
    /// A new room layer (autoreleased), or nullptr when its set-up fails.
    static HelloWorld* create();

    std::string className() const override { return "HelloWorld"; }

    // --- Engine overrides ---------------------------------------------------------------------------
    /// The scene entry: sounds, member defaults, the needs clock, the bars, the pet, the room.
    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    /// A touch the system took away (the window lost focus) uses nothing and leaves nothing running.
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
    /// Closes an open menu; otherwise saves the record and ends the application.
    void keyBackClicked() override;
    /// The four need bars, the level badge, the coin and level labels from the record.
    void editUI() override;

    // --- Operations, in their slot order after kavro_stage's ----------------------------------------
    // Needs refresh
    virtual void timerMinuteRefresh(float dt);
    virtual void funcMinuteRefresh();
    virtual void delayFuncMinuteRefresh(engine::Node* node);
    // Top bar and dressing
    /// One cover for a value 0..100: it hides the top of its bar in proportion to what is missing.
    virtual void editBarTop(engine::Sprite* cover, int value);
    /// Rebuilds every outfit layer.
    virtual void editPomel();
    virtual void editParts(int layer);
    // Face
    virtual void eyeBlink(engine::Node* node);
    virtual void timerEyeBlink(engine::Node* node);
    virtual void eyesFollowMouse(engine::Vec2 point);
    virtual void templateFollowMouse(engine::Sprite* sprite, engine::Vec2 target, float scaleY);
    // Rooms
    virtual void changeRoom(bool toLeft);
    virtual void changeBullet(int room);
    /// Each returns the sprite that takes the bullet's place.
    virtual engine::Sprite* bulletOff(engine::Sprite* bullet);
    virtual engine::Sprite* bulletOn(engine::Sprite* bullet);
    virtual void removeDecorateRoom(engine::Node* node, bool toLeft);
    /// refreshRoom 0.5 s later.
    virtual void timerRefreshRoom();
    virtual void refreshRoom();
    virtual void refreshBottomItem();
    // Coins and purchases
    virtual void getCoins(int n);
    virtual void getCoinsTimer(engine::Node* coin);
    virtual void showDonePurchase(int pack);
    virtual void hideDonePurchase(engine::Ref* sender);
    // Bath
    virtual void loopShower(float dt);
    // Menus
    virtual void showMenu(int id);
    virtual void menuFadeIn();
    virtual void showTitle(const char* title, int back, const char* shopTitle, int shopBack);
    virtual void addRemoveMenu(int id);
    virtual void addManyMenu(const char* prefix, int categoryPage, int firstPage, int lastPage, int firstId);
    virtual void addContentMenu(const char* image, int id, bool showCount, int layout);
    virtual void addContentShop(const char* image, int id);
    virtual void addContentShop_plus(engine::Node* row, int kind, const char* text);
    virtual void addCustomMenu(const char* image, int tag, float x, float y);
    virtual void addColorPallete(int removeId);
    virtual void addContentAchievement(int flag);
    /// Removes the open page; true when one was open.
    virtual bool hideMenu();
    virtual void showPreviewItem(int slot);
    virtual void refreshPreview();
    virtual void showNotEnough();
    virtual void createSlideMenu();
    virtual void addSlideContent(const char* image, int id);
    virtual void hideSlideMenu();
    virtual void menuItemCallback(engine::Ref* sender);
    virtual void refreshPageSlider();
    // Bedroom clock
    virtual void refreshClock();
    virtual void timerRefreshClock(float dt);
    // Notepad
    virtual void showNotepad();
    virtual void refreshNotepad(float dt);
    virtual void hideNotepad();
    virtual void editNotepad(engine::Ref* sender);
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deletedText, std::size_t length) override;
    // Mouth and eyes
    virtual void funcChangeMouth(int type);
    virtual void timerFuncChangeMouth(engine::Node* node);
    virtual void funcChangeEyes(int type);
    virtual void timerFuncChangeEyes(engine::Node* node);
    virtual void scheduleFuncChangeEyes(float dt);
    virtual void funcSetEye();
    // Care
    virtual void actionMilk(int milkId);
    virtual void timerActionMilk(float dt);
    virtual void goSleep(bool lampOff);
    virtual void sleepZZ(float dt);
    virtual void isDirty();
    virtual void isSick();
    virtual void isHungry();
    virtual void timerSoundHungry(engine::Node* node);
    // Pet
    /// zone 23 belly, 24 feet, 25 head.
    virtual void ticklePomel(int zone);
    virtual void expressPomel(int type);
    /// Resumes (true) or pauses (false) the swing of the hands and feet.
    virtual void animationPomelin(bool run);

    // --- Further operations -------------------------------------------------------------------------
    // Scene entry, in its order
    /// Need bars with their covers, coins, level badge.
    void buildTopBar();
    /// Bottom bar, shade, page bullets, arrows, camera and decorate buttons.
    void buildRoomControls();
    /// The pet's anchors, face sprites and shadow; the resting face; blinking starts.
    void buildPet();
    /// Room button, usable item, shop button and their labels.
    void buildBottomButtons();
    // Care actions driven by the touch handler
    /// A potion dropped on the pet (refused ones are not consumed).
    void usePotion(int potionId);
    /// One scrubbing step of the soap at the finger.
    void scrubPomel(engine::Vec2 finger);
    /// Puts a dropped item back at its origin (only after a real drag).
    void resetDraggedItem();
    /// The room's stretch of the touch-ended handler once the element e is known: taps on room
    /// elements, zones and menu elements. True when the tap was handled.
    bool roomElementTapped(engine::Sprite* e);
    /// A tap that landed on no element: tickle zones and top-bar zones.
    void zoneTapped(engine::Vec2 point);
    /// A tap on an element of an open page (close, back, items, previews, photos...). True when
    /// the element belonged to a page.
    bool menuElementTapped(engine::Sprite* e);
    /// The rest of leaving the menus once hideMenu took the page away: the menu state is reset, any
    /// preview undone and the room shown again. The close button and the like go through
    /// keyBackClicked, which calls it.
    void closeMenus();
    // Family-room picture
    /// The framed picture, fitted into the 113 x 134 frame (never nullptr unless no image loads).
    engine::Sprite* makeFramedPhoto();
    /// The bedroom wall clock (clockNode with its hands) and its 2 s refresh.
    void buildClock();
    // Tutorial
    void startTutorial();
    void showTutorial(const char* text);
    void okeTutorial(engine::Ref* sender);
    void okeTutorial_done(engine::Node* node);
    void continueTutorial();
    void continueTutorial_timered(float dt);
    /// The touch gate: false refuses the touch.
    bool tutorialTouch(engine::Sprite* element);
    void animateHandTutorial(engine::Node* hand);
    // Photos
    /// Captures the room into photoTexture and shows it on the page; `premium` adds a funny face.
    void capturePhoto(bool premium);
    /// Writes photoTexture as the next numbered photo and tells the host the outcome.
    void savePhoto();
    /// The photo pages' content, built by showMenu: the photo shop (270), the gallery (272, and
    /// 274 for one photo) and the photo capture pages (314, 315).
    void buildPhotoShopPage();
    void buildGalleryPage(int id);
    void buildSavePhotoPage(int id);
    /// A tap on an element of a photo page; true when it was one.
    bool photoElementTapped(engine::Sprite* e);
    /// The photo pages' own buttons are forgotten when a page closes; the photo texture released.
    void forgetPhotoPage();

    // --- Room members -------------------------------------------------------------------------------
    int roomShown = 0;
    engine::RefPtr<engine::Sprite> roomButton;
    engine::RefPtr<engine::LabelBMFont> roomLabel;
    engine::RefPtr<engine::Sprite> bottomItem;
    engine::RefPtr<engine::LabelBMFont> bottomLabel;
    engine::RefPtr<engine::Sprite> shopButton;
    engine::RefPtr<engine::LabelBMFont> shopLabel;
    engine::RefPtr<engine::Sprite> leftArrow;
    engine::RefPtr<engine::Sprite> rightArrow;
    engine::RefPtr<engine::Sprite> cameraButton;
    engine::RefPtr<engine::Sprite> wallpaperButton;
    /// One bullet per room: family room, bathroom, kitchen, medic room, bedroom.
    engine::RefPtr<engine::Sprite> pageBullets[5];
    engine::RefPtr<engine::Sprite> shade;
    engine::RefPtr<engine::Sprite> petShadow;

    // --- The pet ------------------------------------------------------------------------------------
    engine::RefPtr<engine::Node> leftHandNode;
    engine::RefPtr<engine::Node> rightHandNode;
    engine::RefPtr<engine::Sprite> hairSprite;
    engine::RefPtr<engine::Sprite> hairExtSprite;
    engine::RefPtr<engine::Sprite> hatSprite;
    engine::RefPtr<engine::Sprite> glassesSprite;
    engine::RefPtr<engine::Sprite> clothesSprite;
    engine::RefPtr<engine::Sprite> shirtSprite;
    engine::RefPtr<engine::Sprite> topsSprite;
    engine::RefPtr<engine::Sprite> pantsSprite;
    engine::RefPtr<engine::Sprite> leftHand;
    engine::RefPtr<engine::Sprite> rightHand;
    engine::RefPtr<engine::Sprite> leftShoe;
    engine::RefPtr<engine::Sprite> rightShoe;

    // --- Touches ------------------------------------------------------------------------------------

    // --- Collaborators -------------------------------------------------------------------------------
    /// The touch in progress: tap, drag or swipe, and the item in hand (bottomItem, or in the
    /// bathroom roomButton, the shower head).
    DragGesture& dragGesture() { return dragGesture_; }
    /// The need bars, coins and level badge.
    TopBar& topBar() { return topBar_; }
    /// The pet's face: its parts and its state.
    PetFace& petFace() { return petFace_; }
    /// Walls, floors, the room's title and its furniture.
    RoomDecor& roomDecor() { return roomDecor_; }
    /// Feeding, medicine, washing, sleep and the need signs.
    CareActions& careActions() { return careActions_; }
    /// The kitchen's notepad and its two texts.
    Notepad& notepad() { return notepad_; }
    /// The first-run tutorial: its stage, bubble and hand, and the touch gate.
    Tutorial& tutorial() { return tutorial_; }
    /// Which menu page is up, its kind and the way back.
    MenuNavigation& menus() { return menus_; }
    const MenuNavigation& menus() const { return menus_; }
    /// The page's paged grid and its dots.
    MenuGrid& menuGrid() { return menuGrid_; }
    const MenuGrid& menuGrid() const { return menuGrid_; }
    /// The try-on of an item and the buttons of the preview and not-enough pages.
    PurchasePreview& purchasePreview() { return preview_; }
    /// The capture of the room, the photo pages' buttons and the photo the gallery shows.
    PhotoAlbum& photos() { return photos_; }

protected:
    HelloWorld() = default;
    ~HelloWorld() override;

private:
    /// The page table: builds the content of page id (title, back page, elements) on popup.
    void buildPage(int id);
    /// Builds the colour range first..last of a style page.
    void buildColourPage(int first, int last, int removeId);
    /// A tap on an element of a page that the page's current id decides (items, games, shops).
    void pageItemTapped(int tag);
    /// What a tap on a dressing or decorating item does: wear or use it when owned, else try it on.
    void itemForSlotTapped(int slot, int tag);
    /// A tap on one of the preview's or the not-enough page's buttons.
    void previewButtonTapped(PurchasePreview::Button button);
    /// A buy button of the food or medicine shop.
    void buyUsable(int id);
    /// A buy button of the coin page: asks the host for the pack.
    void buyCoinPack(int id);
    /// The shop rows' price and lock marks of an item at (x, y) of target.
    void addPriceMarks(engine::Node* target, int id, float x, float y);
    /// Marks an item as owned at (x, y) of target; it can no longer be tapped.
    void addOwnedMarks(engine::Node* target, engine::Sprite* item, float x, float y);
    /// Takes a sprite off the page's buttons.
    void unregisterOverlay(engine::Sprite* sprite);
    /// A sprite of the page registered as one of its buttons.
    engine::Sprite* addPageButton(engine::Node* target, const char* image, float x, float y, int z);
    /// The menu state reset and the room shown whole again once the page is gone: no page, no
    /// preview, the pet and the room redrawn, the arrows back.
    void restoreRoomAfterMenus();
    /// Back to the grid page stored last in the history, after a page was rebuilt.
    void restoreGridPage();

    DragGesture dragGesture_;
    TopBar topBar_;
    MenuNavigation menus_;
    MenuGrid menuGrid_;
    PurchasePreview preview_;
    PetFace petFace_{*this};
    RoomDecor roomDecor_{*this};
    CareActions careActions_{*this};
    Notepad notepad_{*this};
    Tutorial tutorial_{*this};
    PhotoAlbum photos_{*this};
};

/// The room layer that refreshed its room last (the host's callbacks reach the room through it).
extern HelloWorld* thisScene;
