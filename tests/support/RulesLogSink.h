// `RulesLogSink` points the lines of the rules layer's `Debug` at a test's own sink for its life, and puts
// back the sink (and the development switch) it found when it ends, also when a failed assertion or an
// exception ends the test early: a sink left behind would write into the finished test's locals.
//
//   std::vector<std::string> errors;
//   const Tests::RulesLogSink sink([&](CoreLogic::LogType type, std::string_view line) {
//     if (type == CoreLogic::LogType::Error) errors.emplace_back(line);
//   });
#pragma once

#include <optional>
#include <utility>

#include "CoreLogic/Debug.h"

namespace TW::RH::Tests {

class RulesLogSink {
 public:
  // `debugBuild`, when given, sets the development switch for the sink's life.
  explicit RulesLogSink(CoreLogic::Debug::Sink sink, std::optional<bool> debugBuild = std::nullopt)
      : previous_(CoreLogic::Debug::SetSink(std::move(sink))),
        wasDebugBuild_(CoreLogic::Debug::IsDebugBuild()) {
    if (debugBuild) CoreLogic::Debug::SetDebugBuild(*debugBuild);
  }
  ~RulesLogSink() {
    CoreLogic::Debug::SetDebugBuild(wasDebugBuild_);
    CoreLogic::Debug::SetSink(std::move(previous_));
  }
  RulesLogSink(const RulesLogSink&) = delete;
  RulesLogSink& operator=(const RulesLogSink&) = delete;

 private:
  CoreLogic::Debug::Sink previous_;
  bool wasDebugBuild_;
};

}  // namespace TW::RH::Tests
