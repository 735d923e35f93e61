#pragma once
// The room suite's fixture is the shared one (support/RoomTest.h).

#include "support/RoomTest.h"

#include <gtest/gtest.h>

namespace room_test {

using RoomTest = testing_support::RoomTest;

}  // namespace room_test
