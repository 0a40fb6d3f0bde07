// Packs text or bytes into one gzip stream and unpacks gzip data into UTF-8 text, in memory; decides
// whether a downloaded file is a compressed one. Unpacking stops with a failure past a size cap, so a
// small download cannot inflate into all of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace TW::RH::ScenicLogic::Utility {

// Input that is not a whole, valid gzip stream, or that inflates past the cap.
class InvalidDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CompressionUtility {
 public:
  static constexpr std::string_view CompressionExtension = ".bytes";
  // The default cap on unpacked bytes: 64 MiB.
  static constexpr size_t kDefaultMaxDecompressedBytes = size_t{64} << 20;

  // Whether the text contains ".bytes" anywhere (case-sensitive).
  [[nodiscard]] static bool IsCompressedFile(std::string_view url);
  // Whether the data starts with the gzip magic bytes 1F 8B.
  [[nodiscard]] static bool HasGzipMagic(std::span<const uint8_t> bytes);

  // The gzip stream (default level, no name, time or comment) of the UTF-8 text or the bytes.
  [[nodiscard]] static Engine::Tasks::Task<std::vector<uint8_t>> Compress(std::string_view str);
  [[nodiscard]] static Engine::Tasks::Task<std::vector<uint8_t>> Compress(std::span<const uint8_t> bytes);
  // The text inside a gzip stream (one or more members); bytes that are not UTF-8 become U+FFFD.
  // Fails with InvalidDataError for anything but gzip, damaged data, or more than `maxBytes` unpacked.
  [[nodiscard]] static Engine::Tasks::Task<std::string> Decompress(
      std::vector<uint8_t> bytes, size_t maxBytes = kDefaultMaxDecompressedBytes);

  // The synchronous work of the above.
  [[nodiscard]] static std::vector<uint8_t> CompressBytes(std::span<const uint8_t> bytes);
  [[nodiscard]] static std::string DecompressText(std::span<const uint8_t> bytes,
                                                  size_t maxBytes = kDefaultMaxDecompressedBytes);
  // The bytes inside a gzip stream as they are, with the failures of Decompress.
  [[nodiscard]] static std::string InflateBytes(std::span<const uint8_t> bytes,
                                                size_t maxBytes = kDefaultMaxDecompressedBytes);
  // Whether the text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
  [[nodiscard]] static bool IsValidUtf8(std::string_view text);
};

}  // namespace TW::RH::ScenicLogic::Utility
