// Kavro's settings-store calls, and arrays kept as "KEY_length" plus "KEY_0", "KEY_1", ...

#include "game/services/Kavro.h"

#include "engine/storage/SettingsStore.h"

#include <algorithm>

namespace {

// Reads and writes single values and whole arrays in the settings store. Single values go straight
// through, while arrays pass through saveArray and loadArray, which take the element access as a
// lambda and so serve both int and bool. The stored length decides how many entries a load reads.
// Nothing here flushes the store, so a caller that needs the data kept at once must flush it.
engine::SettingsStore& store() { return *engine::SettingsStore::getInstance(); }

std::string lengthKey(const std::string& key) { return key + "_length"; }
std::string entryKey(const std::string& key, int i) { return key + "_" + std::to_string(i); }

template <class T, class Write>
void saveArray(const std::string& key, const T* values, int count, Write write) {
    // A null array or negative count is stored as an empty array.
    if (!values || count < 0) count = 0;
    // Saving {7, 9} under "best" writes best_length = 2, best_0 = 7 and best_1 = 9. Saving {5}
    // afterwards leaves best_1 in the store, but the length of 1 keeps loads from reaching it.
    store().setIntegerForKey(lengthKey(key), count);
    for (int i = 0; i < count; ++i) write(entryKey(key, i), values[i]);
}

template <class T, class Read>
int loadArray(const std::string& key, T* out, int capacity, Read read) {
    if (!out) return 0;
    // With room for 4, a stored length of 10 loads 4 entries and one of -2 loads none. The inner
    // max is needed because clamp requires its upper bound not to lie below the lower one.
    int count = std::clamp(store().getIntegerForKey(lengthKey(key)), 0, std::max(capacity, 0));
    for (int i = 0; i < count; ++i) out[i] = read(entryKey(key, i));
    return count;
}

// The largest 32-bit int, so the clamp leaves a stored length that is not negative as it is.
constexpr int kUnbounded = 0x7fffffff;

}  // namespace

void Kavro::save(const std::string& key, bool value) { store().setBoolForKey(key, value); }
void Kavro::save(const std::string& key, int value) { store().setIntegerForKey(key, value); }
void Kavro::save(const std::string& key, float value) { store().setFloatForKey(key, value); }
void Kavro::save(const std::string& key, const std::string& value) { store().setStringForKey(key, value); }
// Without this overload a string literal would pick the bool one, since pointer to bool is a
// better match than building a std::string.
void Kavro::save(const std::string& key, const char* value) { store().setStringForKey(key, value ? value : ""); }

bool Kavro::loadBool(const std::string& key) { return store().getBoolForKey(key); }
int Kavro::loadInt(const std::string& key) { return store().getIntegerForKey(key); }
float Kavro::loadFloat(const std::string& key) { return store().getFloatForKey(key); }
std::string Kavro::loadString(const std::string& key) { return store().getStringForKey(key); }

void Kavro::save(const std::string& key, const int* values, int count) {
    saveArray(key, values, count, [](const std::string& k, int v) { store().setIntegerForKey(k, v); });
}

void Kavro::save(const std::string& key, const bool* values, int count) {
    saveArray(key, values, count, [](const std::string& k, bool v) { store().setBoolForKey(k, v); });
}

// No bound is applied here: out must have room for the stored length.
int Kavro::loadArrInt(const std::string& key, int* out) { return loadArrInt(key, out, kUnbounded); }
int Kavro::loadArrBool(const std::string& key, bool* out) { return loadArrBool(key, out, kUnbounded); }

int Kavro::loadArrInt(const std::string& key, int* out, int capacity) {
    return loadArray(key, out, capacity, [](const std::string& k) { return store().getIntegerForKey(k); });
}

int Kavro::loadArrBool(const std::string& key, bool* out, int capacity) {
    return loadArray(key, out, capacity, [](const std::string& k) { return store().getBoolForKey(k); });
}
