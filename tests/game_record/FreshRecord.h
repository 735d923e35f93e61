#pragma once
// A record made the way the singleton is made, over whatever the settings store holds now, for
// tests of what a start does. Owned by the caller (release()).

#include "game/record/qwerty.h"

class FreshRecord : public qwerty {
public:
    FreshRecord() { createRecord(); }
};
