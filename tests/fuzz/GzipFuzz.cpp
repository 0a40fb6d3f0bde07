// The input is a downloaded file taken for gzip; any input also goes through a compress and unpack.
#include <span>

#include "FuzzSupport.h"
#include "ScenicLogic/Utility/CompressionUtility.h"

using TW::RH::ScenicLogic::Utility::CompressionUtility;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  // A small cap, so the fuzzer also meets inputs that inflate past it.
  constexpr size_t kCap = 1 << 20;
  try {
    (void)CompressionUtility::DecompressText(bytes, kCap);
  } catch (const TW::RH::ScenicLogic::Utility::InvalidDataError&) {
  }
  const auto packed = CompressionUtility::CompressBytes(bytes);
  const std::string unpacked = CompressionUtility::DecompressText(packed, kCap);
  TW::RH::Fuzz::Expect(unpacked.size() >= size, "packed bytes unpack whole");
  return 0;
}
