#pragma once

namespace kelvane::test {

// AddressSanitizer maps terabytes of shadow up front and holds freed memory back in a
// quarantine: limits on address space and checks on memory growth mean nothing there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool SanitizedBuild = true;
#else
inline constexpr bool SanitizedBuild = false;
#endif
#else
inline constexpr bool SanitizedBuild = false;
#endif

} // namespace kelvane::test
