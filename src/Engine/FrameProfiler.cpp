/*
 * Appends one fixed-size record to a binary log at each EndOfFrame phase, and does nothing once
 * the stream has failed.
 */
#include "Engine/FrameProfiler.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "Engine/Time.h"

namespace TW::RH::Engine {

FrameProfiler::FrameProfiler(const std::filesystem::path& file)
    : out_(file, std::ios::binary | std::ios::trunc) {}

void FrameProfiler::RunPhase(FramePhase phase, const Time& time) {
  if (phase != FramePhase::EndOfFrame || !out_) return;
  static_assert(std::endian::native == std::endian::little, "the record is written as it lies in memory");
  std::array<char, kRecordBytes> record{};
  const int64_t frame = time.FrameCount();
  const float seconds = time.UnscaledDeltaTime();
  // Copied field by field, frame in bytes 0..7 and seconds in 8..11, since a struct of both would
  // usually be padded to 16.
  std::memcpy(record.data(), &frame, sizeof frame);
  std::memcpy(record.data() + sizeof frame, &seconds, sizeof seconds);
  out_.write(record.data(), record.size());
  out_.flush();
}

}  // namespace TW::RH::Engine
