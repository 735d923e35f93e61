#pragma once
// How the host's callbacks reach the room that last refreshed itself (thisScene) without the
// services knowing the room: the composition root (app/Composition.cpp) fills these in once at
// start-up, and each one acts on thisScene when it is set. An empty hook is skipped.

struct RoomHooks {
    /// The purchase confirmation of coin pack 1..4.
    void (*showDonePurchase)(int pack) = nullptr;
    /// Bars, coins and level of the top bar from the record.
    void (*editUI)() = nullptr;
    /// Rebuilds the room (the framed picture among it).
    void (*timerRefreshRoom)() = nullptr;
};

RoomHooks& roomHooks();
