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

/// What a failed check does. The default prints the check to stderr and aborts; a test of the
/// release fallback may install one that only counts (the caller's fallback then runs).
using CheckFailureHandler = void (*)(const char* condition, const char* message, const char* file, int line);
/// Installs a handler (nullptr: the default) and returns the one it replaces.
CheckFailureHandler setCheckFailureHandler(CheckFailureHandler handler);

void assertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine
