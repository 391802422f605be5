#pragma once

#include <chrono>

namespace e2e {

// How many times longer than on an idle machine the client may take to make progress here: the
// sanitizers slow it several times over, and a loaded machine slows it again. The limits of the
// end-to-end waits are bounds that catch a road that never arrives, never a measure of speed, so
// they are generous and grow with the build's kind.
#if defined(__SANITIZE_THREAD__)
inline constexpr int SLOWDOWN = 5;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr int SLOWDOWN = 3;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr int SLOWDOWN = 5;
#elif __has_feature(address_sanitizer)
inline constexpr int SLOWDOWN = 3;
#else
inline constexpr int SLOWDOWN = 1;
#endif
#else
inline constexpr int SLOWDOWN = 1;
#endif

// A limit on an idle machine's release build, stretched for this build.
template<class Rep, class Period>
constexpr std::chrono::duration<Rep, Period> Patient(std::chrono::duration<Rep, Period> limit)
{
    return limit * SLOWDOWN;
}

} // namespace e2e
