/*
 * Checks that the log keeps lines in order, strips a trailing line break and stays within
 * kMaxBytes by dropping its oldest lines.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

TEST(Log, KeepsLinesInOrderAndDropsTheOldestPastItsByteBudget) {
    engine::Log::clear();
    engine::log("first %d", 1);
    engine::log("second\n");
    ASSERT_EQ(engine::Log::lines().size(), 2u);
    EXPECT_EQ(engine::Log::lines()[1], "second") << "a trailing line break is not part of the line";

    const std::string save(1024 * 1024, '7');  // a save logs its whole record text
    // Each line is 1 MiB plus 8 bytes, so forty exceed 40 MiB and push "first 1" out.
    for (int i = 0; i < 40; ++i) engine::log("saveStr %s", save.c_str());
    std::size_t bytes = 0;
    for (const auto& line : engine::Log::lines()) bytes += line.size();
    EXPECT_LE(bytes, engine::Log::kMaxBytes);
    EXPECT_EQ(engine::Log::lines().back(), "saveStr " + save) << "the newest line is kept";
    EXPECT_NE(engine::Log::lines().front(), "first 1");
    engine::Log::clear();
}
