// The settings store opened on a damaged file: any bytes as the database file. Opening must give a
// working store (the file moved aside when unreadable), whose values can be read, set, flushed and
// read again after reopening.

#include "FuzzInput.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::clearScratchFolder();
    const std::string path = fuzz::writeScratchFile("settings.db", data, size);
    engine::Log::clear();
    bool flushed = false;
    {
        engine::SettingsStore store(path);
        // Keys the game reads, whatever type the damaged file gives them.
        store.getIntegerForKey("record");
        store.getStringForKey("record");
        store.getBoolForKey("music");
        store.getFloatForKey("volume");
        store.get("record");
        store.setIntegerForKey("fuzz int", 42);
        store.setStringForKey("fuzz text", "pomelin");
        flushed = store.flush();
    }
    // A store that could not use the file says so and keeps its values in memory.
    bool inMemory = false;
    for (const std::string& line : engine::Log::lines())
        if (line.find("kept in memory only") != std::string::npos) inMemory = true;
    {
        engine::SettingsStore reopened(path);
        // A flush that reported success is on disk.
        if (flushed && !inMemory && reopened.getIntegerForKey("fuzz int") != 42) std::abort();
    }
    fuzz::clearScratchFolder();
    return 0;
}
