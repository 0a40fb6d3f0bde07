/*
 * Filters log lines by the debug build flag and passes them to one replaceable sink; errors skip
 * the filter.
 */
#include "CoreLogic/Debug.h"

#include <cstdio>
#include <utility>

namespace TW::RH::CoreLogic {

namespace {

#ifdef NDEBUG
bool gIsDebugBuild = false;
#else
bool gIsDebugBuild = true;
#endif

using TW::RH::Common::LogTypeName;

void WriteToStandardError(LogType type, std::string_view message) {
  // A string_view need not end in a null character, so lengths are passed explicitly.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogTypeName(type).size()), LogTypeName(type).data(),
               static_cast<int>(message.size()), message.data());
}

Debug::Sink& CurrentSink() {
  // Created on first use, so logging works even during static initialisation.
  static Debug::Sink sink = WriteToStandardError;
  return sink;
}

}  // namespace

void Debug::Log(std::string_view message) {
  if (IsDebugBuild()) CurrentSink()(LogType::Log, message);
}

void Debug::LogWarning(std::string_view message) {
  if (IsDebugBuild()) CurrentSink()(LogType::Warning, message);
}

void Debug::LogError(std::string_view message) {
  CurrentSink()(LogType::Error, message);
}

void Debug::LogException(const std::exception& e) {
  if (IsDebugBuild()) CurrentSink()(LogType::Exception, e.what());
}

bool Debug::IsDebugBuild() {
  return gIsDebugBuild;
}

void Debug::SetDebugBuild(bool isDebugBuild) {
  gIsDebugBuild = isDebugBuild;
}

Debug::Sink Debug::SetSink(Sink sink) {
  // An empty function would throw when called, so the default writer takes its place.
  Sink old = std::exchange(CurrentSink(), sink ? std::move(sink) : Sink(WriteToStandardError));
  return old;
}

}  // namespace TW::RH::CoreLogic
