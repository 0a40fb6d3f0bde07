// RH_UNDER_ASAN is defined when this build runs under AddressSanitizer: tests that repeat a costly step
// take fewer rounds there, and the soak asks the sanitizer's allocator what the process holds.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RH_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(RH_UNDER_ASAN)
#define RH_UNDER_ASAN 1
#endif
