/*
 * Writes the engine's log messages to a file when a switch file in the data folder asks for it,
 * and starts the profiler on a second switch. Init decides both and may return no manager. The
 * constructor moves the previous log aside, opens a new file, writes a header describing the
 * device and then subscribes to messages. Entries go through WriteToFile, which counts bytes and
 * swaps files when the limit is reached.
 */
#include "ScenicLogic/LogManager.h"

#include <sys/utsname.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace TW::RH::ScenicLogic {

namespace {

// Returns the text after the colon of the first line starting with the key: "MemTotal:   2048000
// kB" gives "2048000 kB". An unreadable file or an absent key gives an empty string.
std::string FirstValueOf(const std::filesystem::path& file, std::string_view key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const auto start = line.find_first_not_of(" \t", colon + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

}  // namespace

DeviceDescription DeviceDescription::ReadFromSystem() {
  DeviceDescription device;
  utsname name{};
  if (uname(&name) == 0) {
    device.operatingSystem = fmt::format("{} {} {}", name.sysname, name.release, name.version);
    device.model = name.machine;
  }
  device.processor = FirstValueOf("/proc/cpuinfo", "model name");
  const std::string memory = FirstValueOf("/proc/meminfo", "MemTotal");
  // The file counts in kB and stoll stops at the space before the unit, so "2048000 kB" becomes
  // 2000.
  if (!memory.empty()) device.memoryMb = std::stoll(memory) / 1024;
  return device;
}

std::unique_ptr<LogManager> LogManager::Init(Engine::Log& log, Environment environment) {
  // Outside the editor only errors pass by default; the LogManager constructor widens the filter
  // again when file logging is on.
  if (!environment.inEditor) log.SetFilter(Engine::LogType::Error);
  const bool profile = std::filesystem::exists(environment.dataFolder / kProfilerSwitchFile);
  std::unique_ptr<LogManager> manager;
  // The environment is copied, not moved, because the profiler start below still reads it.
  if (std::filesystem::exists(environment.dataFolder / kSwitchFile))
    manager = std::make_unique<LogManager>(log, environment);
  if (profile && environment.startProfiler) environment.startProfiler(environment.dataFolder / kProfilerFile);
  return manager;
}

LogManager::LogManager(Engine::Log& log, Environment environment) : environment_(std::move(environment)) {
  log.SetFilter(Engine::LogType::Log);
  // Logged before the subscription exists, so it never reaches the file.
  log.Info("Log manager inited");
  BackupLogFile();
  StartNewStream();
  WriteHeader();
  // Connected last, so the header comes before any message in the file.
  subscription_ = log.MessageLogged.Connect([this](const Engine::LogMessage& message) {
    OnLogCallBack(message.text, message.stack, message.type);
  });
}

void LogManager::BackupLogFile() {
  if (!std::filesystem::exists(GetLogPath())) return;
  // The older backup goes first, leaving at most one previous log beside the current one.
  std::filesystem::remove(GetLogPathOld());
  std::filesystem::rename(GetLogPath(), GetLogPathOld());
}

void LogManager::StartNewStream() {
  stream_.open(GetLogPath(), std::ios::binary | std::ios::app);
  if (!stream_) {
    throw std::filesystem::filesystem_error("cannot open the log file", GetLogPath(),
                                            std::make_error_code(std::errc::io_error));
  }
  // Read from disk because the stream appends, so bytes already in the file count towards the
  // limit.
  fileSize_ = static_cast<int64_t>(std::filesystem::file_size(GetLogPath()));
}

void LogManager::CloseStream() {
  if (stream_.is_open()) stream_.close();
}

void LogManager::WriteHeader() {
  WriteToFile("START NEW DEBUG SESSION\r\n");
  WriteToFile("OS: " + environment_.device.operatingSystem + "\r\n");
  WriteToFile("Device: " + environment_.device.model + "\r\n");
  WriteToFile("Processor: " + environment_.device.processor + "\r\n");
  WriteToFile(fmt::format("Memory: {0} Mb\r\n", environment_.device.memoryMb));
}

void LogManager::WriteToFile(std::string_view entry) {
  // Checked before writing, so an entry is never split and a file may pass the limit by the length
  // of its last entry.
  if (fileSize_ >= kMaxFileSize) {
    CloseStream();
    // The file log is a help for developers: a failing rotation ends it instead of failing whoever logged.
    try {
      BackupLogFile();
      StartNewStream();
    } catch (const std::exception&) {
      return;
    }
    // This calls WriteToFile again, but the count restarted with the new file, so it does not
    // rotate a second time.
    WriteHeader();
  }
  if (!stream_.is_open()) return;
  stream_.write(entry.data(), static_cast<std::streamsize>(entry.size()));
  stream_.flush();
  fileSize_ += static_cast<int64_t>(entry.size());
}

void LogManager::OnLogCallBack(std::string_view condition, std::string_view stackTrace,
                               Engine::LogType type) {
  // UTC, as the "Z" says.
  const std::tm utc = fmt::gmtime(std::chrono::system_clock::to_time_t(environment_.now()));
  WriteToFile(fmt::format("{} {:%Y-%m-%d %H:%M:%S}Z Message: {}\n Stack: {}\n\n", Engine::LogTypeName(type),
                          utc, condition, stackTrace.substr(0, kStackLength)));
  if (type != Engine::LogType::Exception) return;
  const std::string stack = environment_.currentStack();
  // Exceptions get a further entry with the current stack beyond its first kStackLength
  // characters: if that were 100, a stack of 250 would add its last 150. The size check matters
  // because substr throws when it starts past the end.
  WriteToFile((stack.size() > kStackLength ? stack.substr(kStackLength) : std::string()) + "\n");
}

}  // namespace TW::RH::ScenicLogic
