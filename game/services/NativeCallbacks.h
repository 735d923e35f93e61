#pragma once
// The two entry points the host layer calls back, with the names the host binds to. env and cls
// stand for the host's environment and class handles, unused here. Main thread only.

extern "C" {

/// A purchase of productId went through: "2000_coins", "6000_coins", "15000_coins" and "50000_coins"
/// add their coins and show pack 1..4 as bought; any other id adds nothing. The top bar is refreshed
/// and the record saved in every case.
void Java_com_kavro_pomelin_Pomelin_doneBuy(void* env, void* cls, const char* productId);

/// The player picked the picture at path: it is stored under "imgPhoto", the settings are flushed
/// and the room rebuilt.
void Java_com_kavro_pomelin_Pomelin_doneChangeImage(void* env, void* cls, const char* path);
}
