// What a milk gives: x = food gain, y = fun gain.

#include "game/record/qwertyCatalog.h"

// The tables keep the layout of the rows they hold.
// clang-format off

engine::Point qwertyCatalog::getFoodStatus(int id) {
    switch (id) {
        case 103: return {10, 0};   // Cream
        case 104: return {15, 0};   // Vanilla
        case 105: return {15, 30};  // Chocolate
        case 106: return {20, 10};  // Strawberry
        case 107: return {23, 23};  // Melon
        case 108: return {30, 10};  // Orange
        case 109: return {17, 0};   // Vegetable
        case 110: return {50, 30};  // Deluxe
        default:  return {99, 99};
    }
}
// clang-format on
