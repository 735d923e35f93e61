// The usable item in the middle of the bottom bar: the selected milk in the kitchen, the selected
// potion in the medic room, the lamp in the bedroom, the soap in the bathroom, nothing in the family
// room. It bounces when the pet needs it.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/label/LabelBMFont.h"
#include "game/record/RecordSlots.h"
#include "game/record/TintIndex.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

namespace {

struct Milk {
    int id;
    const char* image;
    const char* label;
};

constexpr Milk kMilks[] = {
    {103, "menu/milk/menuCream.png", "Cream x%d"},         {104, "menu/milk/menuVanilla.png", "Vanilla x%d"},
    {105, "menu/milk/menuChocolate.png", "Chocolate x%d"}, {106, "menu/milk/menuStrawberry.png", "Strawberry x%d"},
    {107, "menu/milk/menuMelon.png", "Melon x%d"},         {108, "menu/milk/menuOrange.png", "Orange x%d"},
    {109, "menu/milk/menuVegetable.png", "Vegetable x%d"}, {110, "menu/milk/menuDeluxe.png", "Deluxe x%d"},
};

const Milk* findMilk(int id) {
    for (const Milk& milk : kMilks)
        if (milk.id == id) return &milk;
    return nullptr;
}

/// The selection in record[slot] when it names an owned item of first..last (the selectable range
/// is anyFirst..last); otherwise the lowest owned id of pickFirst..last, stored, or -1.
int resolveSelection(int* record, int slot, int anyFirst, int pickFirst, int last) {
    const int selected = record[slot];
    // An id outside the range (a damaged save) is no selection, and is never used as an index.
    if (selected >= anyFirst && selected <= last && record[selected] >= 1) return selected;
    int picked = -1;
    for (int id = pickFirst; id <= last; ++id) {
        if (record[id] > 0) {
            picked = id;
            break;
        }
    }
    record[slot] = picked;
    return picked;
}

/// The colour id of a range: the one tried on when previewItem lies in first..last, else the chosen.
int colourOf(const int* record, int chosenSlot, int first, int last) {
    return qwerty::shownItem(first, last, record[chosenSlot]);
}

}  // namespace

void HelloWorld::refreshBottomItem() {
    if (!bottomItem) return;
    qwerty* pet = qwerty::sharedQwerty();
    int* record = pet->record;
    bottomItem->removeAllChildren();
    bool bounce = false;

    const auto showItem = [this](const char* image) {
        bottomItem->setVisible(true);
        bottomItem->initWithFile(image);
        bottomItem->setAnchorPoint(engine::Vec2(0.5f, 0));
    };
    const auto label = [this](const std::string& text) {
        if (bottomLabel) bottomLabel->setString(text);
    };

    switch (record[recordSlot::currentRoom]) {
    case kKitchen: {
        dragGesture_.setItemDraggable(true);
        const int milk = resolveSelection(record, recordSlot::selectedMilk, 103, 104, 110);
        if (const Milk* m = findMilk(milk)) {
            showItem(m->image);
            label(Kavro::eChar(m->label, record[milk]));
            bounce = pet->pomelinHungry();
        } else {
            label("No Milk");
            bottomItem->setVisible(false);
            if (pet->pomelinHungry()) Kavro::bounceSprite(roomButton);
        }
        break;
    }
    case kBedroom: {
        dragGesture_.setItemDraggable(false);
        const int colour = colourOf(record, recordSlot::lampColour, 16560, 16609);
        showItem("menu/items/lamp.png");
        addSpriteTarget(bottomItem, "menu/items/lamp_ext.png", 40.5f, 52.5f, 5);
        label("Lamp");
        bottomItem->setColor(qwerty::getColorOmi(tintIndex(colour, 16560)));
        bounce = pet->pomelinSleepy() && record[recordSlot::sleepState] < 1;
        break;
    }
    case kBathroom: {
        dragGesture_.setItemDraggable(true);
        const int colour = colourOf(record, recordSlot::soapColour, 202, 251);
        showItem("menu/items/soap.png");
        addSpriteTarget(bottomItem, "menu/items/soap_ext.png", 46, 34, 5);
        label("Soap");
        bottomItem->setColor(qwerty::getColorOmi(tintIndex(colour, 202)));
        bounce = record[recordSlot::dirtClock] >= 0;
        break;
    }
    case kMedicRoom: {
        dragGesture_.setItemDraggable(true);
        const int potion = resolveSelection(record, recordSlot::selectedPotion, 171, 171, 180);
        if (potion < 0) {
            label("No Medicine");
            bottomItem->setVisible(false);
        } else {
            showItem(Kavro::eChar("menu/potion/menuPotion_%d.png", potion - 170));
            label(Kavro::eChar("%s x%d", qwerty::getItemName(potion).c_str(), record[potion]));
        }
        break;
    }
    case kFamilyRoom:
    default:
        bottomItem->setVisible(false);
        label("");
        break;
    }

    if (bounce && bottomItem->isVisible()) {
        Kavro::bounceSprite(bottomItem);
    } else {
        bottomItem->stopAllActions();
        bottomItem->setScale(1.0f);
    }
}
