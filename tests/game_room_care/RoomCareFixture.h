#pragma once
// The care suite runs on the shared room fixture (support/RoomTest.h); the tags of the signs and
// things the care actions put on the stage.

#include "support/RoomTest.h"

#include <gtest/gtest.h>

namespace room_care_test {

enum Tag {
    kTagDirt = 156,
    kTagRedFace = 157,
    kTagRunnyNose = 158,
    kTagHungry = 169,
    kTagBottle = 33,
    kTagDarkness = 178,
};

using RoomCareTest = testing_support::RoomTest;

}  // namespace room_care_test
