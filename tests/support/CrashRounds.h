#pragma once
// How many times a crash test kills its writer. The normal test run keeps it short; setting
// POMELIN_CRASH_KILLS (a positive number) runs that many kills instead, for a long soak.

#include <cstdlib>

namespace testing_support {

inline int crashKills(int normal) {
    const char* asked = std::getenv("POMELIN_CRASH_KILLS");
    const long kills = asked ? std::strtol(asked, nullptr, 10) : 0;
    return kills > 0 ? static_cast<int>(kills) : normal;
}

}  // namespace testing_support
