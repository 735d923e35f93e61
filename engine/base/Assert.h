#pragma once
// Checks of programmer errors (a node added to a second parent, a node made its own child), as
// Box2D's b2Assert: active in debug and sanitizer builds (POMELIN_ASSERTS), compiled out in release,
// where the caller's own fallback (log and ignore) stands.

#if defined(POMELIN_ASSERTS)
#define ENGINE_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::engine::assertFailed(#condition, message, __FILE__, __LINE__))
#else
#define ENGINE_ASSERT(condition, message) ((void)sizeof((condition) ? 1 : 0))
#endif

namespace engine {

/// Prints the failed check to stderr and aborts.
[[noreturn]] void assertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine
