#include "ScenicLogic/CrashReports/CrashReporter.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include <nlohmann/json.hpp>

namespace TW::RH::ScenicLogic::CrashReports {

void CrashReporter::Report(std::string_view where, std::string_view message,
                           int64_t timeMilliseconds) const noexcept {
  try {
    nlohmann::ordered_json line;
    line["time"] = timeMilliseconds;
    line["where"] = std::string(where);
    line["message"] = std::string(message);
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // One write of the whole line with O_APPEND keeps lines whole even if the process dies meanwhile.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    (void)!::write(fd, text.data(), text.size());
    ::fsync(fd);
    ::close(fd);
  } catch (...) {
  }
}

}  // namespace TW::RH::ScenicLogic::CrashReports
