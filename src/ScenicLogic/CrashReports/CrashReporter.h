// The crash reporter's sink on this platform: one JSON line per reported failure, appended to
// "CrashReporter.jsonl" in the data folder, so that a failure the game survived is still on record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace TW::RH::ScenicLogic::CrashReports {

class CrashReporter {
 public:
  static constexpr std::string_view kFileName = "CrashReporter.jsonl";

  explicit CrashReporter(std::filesystem::path dataFolder) : file_(dataFolder / kFileName) {}

  // Appends {"time":<ms since 1970 UTC>,"where":...,"message":...} and flushes it to disk. A write
  // that fails is given up silently: reporting must never add a failure of its own.
  void Report(std::string_view where, std::string_view message, int64_t timeMilliseconds) const noexcept;

  [[nodiscard]] const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace TW::RH::ScenicLogic::CrashReports
