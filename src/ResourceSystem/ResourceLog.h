// Where the content system writes its messages. Successes go out as Debug (kept only in debug builds),
// failures as Error; tests pass a sink that records them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace TW::RH::Packages::ResourceSystem {

enum class LogLevel { Debug, Info, Error };

class ResourceLog {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // Writes to standard error.
  ResourceLog();
  explicit ResourceLog(Sink sink) : sink_(std::move(sink)) {}

  void Debug(std::string_view message) const {
#ifndef NDEBUG
    sink_(LogLevel::Debug, message);
#else
    (void)message;
#endif
  }
  void Info(std::string_view message) const { sink_(LogLevel::Info, message); }
  void Error(std::string_view message) const { sink_(LogLevel::Error, message); }

 private:
  Sink sink_;
};

}  // namespace TW::RH::Packages::ResourceSystem
