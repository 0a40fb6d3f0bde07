// The optional log file in the app's data folder: off unless "enablelog.txt" exists when the app starts;
// when on, every message that reaches the engine log is appended to "LogFile" with a UTC time stamp, its
// type and a cut stack text. The file is moved to "LogFile.old" at every start and whenever it has grown
// to 400000 bytes.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Signal.h"
#include "Engine/Log.h"

namespace TW::RH::ScenicLogic {

// What the log header says about the device.
struct DeviceDescription {
  std::string operatingSystem;
  std::string model;
  std::string processor;
  int64_t memoryMb = 0;

  // From uname, /proc/cpuinfo and /proc/meminfo; unknown parts stay empty or 0.
  [[nodiscard]] static DeviceDescription ReadFromSystem();
};

class LogManager {
 public:
  static constexpr int64_t kMaxFileSize = 400000;
  static constexpr size_t kStackLength = 500;
  static constexpr std::string_view kSwitchFile = "enablelog.txt";
  static constexpr std::string_view kProfilerSwitchFile = "profilerlog.txt";
  static constexpr std::string_view kLogFile = "LogFile";
  static constexpr std::string_view kOldLogFile = "LogFile.old";
  static constexpr std::string_view kProfilerFile = "Profiler";

  struct Environment {
    std::filesystem::path dataFolder;
    DeviceDescription device;
    std::function<std::chrono::system_clock::time_point()> now = [] {
      return std::chrono::system_clock::now();
    };
    // The call stack of the code writing an Exception entry.
    std::function<std::string()> currentStack = [] { return Engine::Log::CurrentStackText(2); };
    bool inEditor = false;
    // Starts the engine's profiler with its binary log at the given file; none where there is no profiler.
    std::function<void(const std::filesystem::path&)> startProfiler;
  };

  // At start-up: outside the editor only errors and exceptions are logged at all; with the switch file
  // present every message is logged and the file log starts. With "profilerlog.txt" present the profiler
  // starts, logging to "Profiler". Returns the file log, or none when it is off.
  [[nodiscard]] static std::unique_ptr<LogManager> Init(Engine::Log& log, Environment environment);

  // Lets every message through and starts the file log: the previous "LogFile" becomes "LogFile.old" and a
  // new one begins with its header. Failures to open, write or move files throw std::filesystem errors.
  LogManager(Engine::Log& log, Environment environment);
  // Stops recording (the engine log itself stays as it is).
  ~LogManager() = default;
  LogManager(const LogManager&) = delete;
  LogManager& operator=(const LogManager&) = delete;

  // One message as the engine log announces it.
  void OnLogCallBack(std::string_view condition, std::string_view stackTrace, Engine::LogType type);

  [[nodiscard]] std::filesystem::path GetLogPath() const { return environment_.dataFolder / kLogFile; }
  [[nodiscard]] std::filesystem::path GetLogPathOld() const { return environment_.dataFolder / kOldLogFile; }

 private:
  void BackupLogFile();
  void StartNewStream();
  void CloseStream();
  void WriteHeader();
  void WriteToFile(std::string_view entry);

  Environment environment_;
  std::ofstream stream_;
  int64_t fileSize_ = 0;
  Connection subscription_;
};

}  // namespace TW::RH::ScenicLogic
