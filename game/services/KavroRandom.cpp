// Kavro's random numbers, from the system library's lrand48 generator (seeded elsewhere).

#include "game/services/Kavro.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int kShuffleSwaps = 500;

template <class T>
void swapRandomly(T* values, int n) {
    if (!values || n <= 0) return;
    for (int i = 0; i < kShuffleSwaps; ++i) {
        long first = lrand48() % n;
        long second = lrand48() % n;
        std::swap(values[first], values[second]);
    }
}

}  // namespace

int Kavro::randomKavro(int a, int b) {
    long long span = static_cast<long long>(b) - a + 1;
    if (span <= 0) return a;  // callers pass a <= b; an empty range gives its start
    return static_cast<int>(a + lrand48() % span);
}

float Kavro::randomFloat(float a, float b) {
    return static_cast<float>(randomKavro(static_cast<int>(a * 10000), static_cast<int>(b * 10000))) / 10000.0f;
}

void Kavro::shuffleArray(int* values, int n) { swapRandomly(values, n); }
void Kavro::randArray(int* values, int n) { swapRandomly(values, n); }
void Kavro::randArray(const char** texts, int n) { swapRandomly(texts, n); }
