// SHA-256 and HMAC-SHA-256 (FIPS 180-4, RFC 2104), for signing and checking small records such as store
// receipts. Not for passwords; keys come from settings, never from code.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TW::RH::Common::Crypto {

using Digest = std::array<uint8_t, 32>;

[[nodiscard]] Digest Sha256(std::string_view bytes);
[[nodiscard]] Digest HmacSha256(std::string_view key, std::string_view message);
// Lower-case hexadecimal, two digits a byte.
[[nodiscard]] std::string ToHex(const Digest& digest);
// Compares two texts in time that depends on their length only, so a forged signature learns nothing
// from how long the check took.
[[nodiscard]] bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace TW::RH::Common::Crypto
