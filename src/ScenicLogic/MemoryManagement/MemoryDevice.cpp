/*
 * Reads every figure afresh at each call: the two memory figures by scanning /proc/meminfo for a
 * key, the storage figure through statvfs. A failed read gives 0.
 */
#include "ScenicLogic/MemoryManagement/MemoryDevice.h"

#include <sys/statvfs.h>

#include <fstream>
#include <string>
#include <string_view>

namespace TW::RH::ScenicLogic::MemoryManagement {

namespace {
// The value of one "<key>: <n> kB" line of /proc/meminfo, in bytes.
int64_t MemInfoBytes(std::string_view key) {
  std::ifstream in("/proc/meminfo");
  std::string name;
  int64_t kilobytes = 0;
  std::string unit;
  while (in >> name >> kilobytes >> unit) {
    // The extra character is the colon, so "MemTotal" matches "MemTotal:" but no longer name that
    // starts the same way.
    if (name.size() == key.size() + 1 && name.compare(0, key.size(), key) == 0 && name.back() == ':') {
      return kilobytes * 1024;
    }
  }
  return 0;
}
}  // namespace

int64_t OsMemoryDevice::AvailableRamBytes() {
  return MemInfoBytes("MemAvailable");
}

int64_t OsMemoryDevice::TotalRamBytes() {
  return MemInfoBytes("MemTotal");
}

int64_t OsMemoryDevice::FreeStorageBytes() {
  struct statvfs stats {};
  if (statvfs(storageFolder_.c_str(), &stats) != 0) return 0;
  // Free blocks times block size: 1000 blocks of 4096 bytes give 4,096,000.
  return static_cast<int64_t>(stats.f_bavail) * static_cast<int64_t>(stats.f_frsize);
}

}  // namespace TW::RH::ScenicLogic::MemoryManagement
