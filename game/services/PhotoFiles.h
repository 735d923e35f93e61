#pragma once
// The saved photos: numbered files "Pomelin_N.png" in the photo folder (the phone's shared storage;
// on a desktop the data folder's "Pomelin", set by the composition root). The setting "saver" holds
// the number of the last photo written; it only grows, so a number is never used twice, and a
// number whose file exists already (photos kept from an earlier store) is passed over, so a photo
// is never written over another.
//
// A photo is encoded and written on a thread of its own, so the room's frames go on meanwhile; the
// host hears the outcome ("createDir" when the file was written, "failedShot" when it was not) on
// the main thread at the next frame. A failed write leaves no file under its number. Whoever reads
// the folder (the gallery, sharing) calls finishWrites first and finds every photo taken so far.

#include <string>

struct SDL_Surface;

namespace photoFiles {

/// The folder the photos go to (no trailing "/"); "Pomelin" in the working folder until set.
void setFolder(const std::string& folder);
const std::string& folder();

/// The file name and the full path of photo n.
std::string fileName(int n);
std::string pathOf(int n);

/// The number of the last photo written (the setting "saver"), 0 when none.
int lastNumber();

/// Takes the next photo number (stored under "saver" and flushed at once) and starts writing the
/// RGBA32 pixels (taken over and freed) as that photo. Returns the number.
int save(SDL_Surface* rgba);

/// Waits for the photos being written and tells the host each outcome not told yet. Main thread.
void finishWrites();
/// Photos whose writing has not finished.
int writesInProgress();

}  // namespace photoFiles
