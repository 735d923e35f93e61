#pragma once
// The game record: one table of 20000 signed integers that holds the whole state of the game, owned
// by the singleton qwerty. Scenes read and write qwerty::sharedQwerty()->record[N] directly; item ids
// are record indices whose entry is how many of the item the player owns. The whole table is saved
// to the settings store as one text after each change (saveData), and read back once per start.
//
// qwerty also applies the needs clock (countTimeDiff), answers the status predicates, carries the
// catalog lookups (inherited from qwertyCatalog) and resolves worn or previewed ids into sprites.

#include "engine/nodes/Node.h"
#include "game/record/qwertyCatalog.h"

#include <string>

namespace engine {
class Sprite;
}

class qwerty : public engine::Node, public qwertyCatalog {
public:
    static constexpr int kRecordSize = 20000;
    /// Tag of the untinted overlay ("_ext" picture) the resolvers put on a part.
    static constexpr int kOverlayTag = 401;

    /// The single instance, created (loaded or made new) on the first call, never destroyed.
    static qwerty* sharedQwerty();

    ~qwerty() override;
    std::string className() const override { return "qwerty"; }

    // Persistence
    /// Writes the whole record under "saveData" and commits it, together with "thereSave" and the
    /// text's check, in one flush of the settings store. True when the save is on disk; false (and
    /// a log line) when the store refused it: the record stays as it is and the next save tries again.
    bool saveData();
    /// True once a save of this run was refused (the room tells the player).
    static bool aSaveHasFailed();
    /// Reads the record back from "saveData" (field by field, damaged texts included): entries the
    /// text does not give as numbers keep the new player's values, and the result is held to the
    /// ranges of its entries.
    void loadData();

    // Access. Indices are 0..19999: debug and sanitizer builds stop at any other with a message
    // (checkIndex); release builds trust the caller.
    static void checkIndex(int k);
    static int dataGet(int k);
    static void dataSet(int k, int v);
    static void dataIncrement(int k, int n);
    /// Subtracts n, flooring the entry at 0.
    static void dataDecrement(int k, int n);
    /// Marks record[flag] earned (1) when record[k] >= threshold and the flag is still 0.
    static void achievementCheck(int k, int flag, int threshold);
    /// Counts one more of record[k]; unless skip, checks the seven tiers 2, 10, 50, 100, 500, 1000,
    /// 5000 against the flags firstFlag .. firstFlag + 6.
    static void dataAchievement(int k, int firstFlag, int skip);
    /// The lowest achievement index 16629..16963 earned but not yet announced (entry 1), or -1.
    static int achievementPopup();
    /// Credits n coins (n < 0 takes them): the balance stays within 0 .. INT_MAX whatever n is.
    static void creditCoins(int n);
    /// The item tried on when previewItem lies in first..last, otherwise `chosen`: what the pet or
    /// the room shows for a category.
    static int shownItem(int first, int last, int chosen);

    // Needs clock and status
    /// record[k] += delta, clamped to 0..100.
    void editStatus(int k, int delta);
    /// Applies the minutes elapsed since the last update (host minute count) to the needs.
    void countTimeDiff();
    /// The clock step for a given host minute; countTimeDiff passes the host's.
    void countTimeDiffAt(int now);
    bool pomelinHungry();
    bool pomelinSleepy();
    bool pomelinSick();
    bool pomelinBored();

    // Appearance: new, unparented nodes built from the worn ids, or from previewItem when it lies in
    // the category's range. nullptr where there is nothing to show.
    static engine::Sprite* getEyes();
    static engine::Sprite* getHair();
    static engine::Sprite* getHairExtension();
    static engine::Sprite* getClothes();
    static engine::Sprite* getHand();
    static engine::Sprite* getPants();
    static engine::Sprite* getShoes();
    static engine::Sprite* getHat();
    static engine::Sprite* getGlasses();
    static engine::Sprite* getShirt();
    static engine::Sprite* getTops();
    // Room surfaces of the room in currentRoom.
    static engine::Sprite* getBg();
    static engine::Sprite* getBgPattern();
    static engine::Sprite* getFloor();
    static engine::Sprite* getFloorPattern();
    /// The image file of the room's action button.
    static const char* getRoomButton();
    /// A new sprite of the room's title.
    static engine::Sprite* getRoomName();

    int record[kRecordSize];

protected:
    qwerty();
    /// The creation steps that sharedQwerty() runs once: load the saved record, or make the new
    /// player's record and save it; nothing is tried on afterwards. A damaged save (a text that does
    /// not match its check, a key of the wrong type, a store that could not be read) is copied
    /// aside and the last good save loads in its place, else a new player's record starts.
    void createRecord();

private:
    void fillNewRecord();
    void loadSavedText(const std::string& text);
};
