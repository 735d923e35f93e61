#pragma once
// The room's notice that progress is not being saved: once per start, the first time the room sees
// that a save was refused (a full disk, a store that could not be opened on disk), a small line is
// drawn above the room for a few seconds and logged. The rest of the game goes on as it is.

class kavro_stage;

namespace SaveNotice {

/// Watches the record's saves from the room layer (a check twice a second while the room runs).
void watch(kavro_stage& room);

/// The notice's words.
inline constexpr const char* kText = "Your progress cannot be saved right now";
/// Above the room, its menus and its popups.
inline constexpr int kZOrder = 1500;

}  // namespace SaveNotice
