// The engine's profiler: a binary log of every frame, written while the game runs. Each record is the
// frame number (int64) and the frame's real duration in seconds (float32), both little-endian, 12 bytes.
#pragma once

#include <filesystem>
#include <fstream>

#include "Engine/FrameService.h"

namespace TW::RH::Engine {

class FrameProfiler final : public IFrameService {
 public:
  static constexpr size_t kRecordBytes = 12;

  // Starts a new log at `file`, replacing an older one; a file that cannot be opened records nothing.
  explicit FrameProfiler(const std::filesystem::path& file);

  // At the end of every frame: appends the frame's record and flushes it.
  void RunPhase(FramePhase phase, const Time& time) override;

 private:
  std::ofstream out_;
};

}  // namespace TW::RH::Engine
