// Marks the installs of testers, whose purchases and ad impressions are not reported as revenue. With
// cheats on (or the editor flag) every install is a tester; otherwise the install is one when an entry
// of the tester list matches its identifier. The packed list is empty: a developer lists an install id
// in a copy, "TesterData.json" in the data folder, which is read instead.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"

namespace TW::RH::Engine {
class Log;
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Tester {

struct TesterDevice {
  // Only labels the entry.
  std::string userName;
  std::string deviceId;
  std::string playerId;

  // Both ids given (not empty), trimmed, and equal to the stored ones without regard to letter case.
  // The stored ids are used as they are.
  [[nodiscard]] bool Equals(std::string_view deviceId, std::string_view playerId) const;

  // Keys: ScenicLogic/Tester/TesterFields.cpp
  static const Json::Fields<TesterDevice>& JsonFields();
};

struct TesterData {
  std::vector<TesterDevice> devices;

  [[nodiscard]] const std::vector<TesterDevice>& Devices() const { return devices; }

  // Keys: ScenicLogic/Tester/TesterFields.cpp
  static const Json::Fields<TesterData>& JsonFields();
};

class TesterManager {
 public:
  static constexpr std::string_view Path = "Settings/TesterData";
  static constexpr std::string_view kDataFolderCopy = "TesterData.json";

  // Decides once. `data` is read only when cheats and the editor flag are off; none matches nobody.
  TesterManager(bool enableCheats, bool inEditor, std::string deviceUniqueIdentifier,
                const std::optional<TesterData>& data);

  // The copy in `dataFolder` when there is one, else the packed list; none (after a warning) when
  // neither can be read.
  [[nodiscard]] static std::optional<TesterData> GetData(const Engine::Resources& resources,
                                                         const std::filesystem::path& dataFolder,
                                                         Engine::Log* log);

  [[nodiscard]] bool IsTester() const { return isTester_; }
  // Both the per-install identifier.
  [[nodiscard]] const std::string& GetDeviceId() const { return deviceId_; }
  [[nodiscard]] const std::string& GetPlayerId() const { return deviceId_; }

 private:
  std::string deviceId_;
  bool isTester_ = false;
};

}  // namespace TW::RH::ScenicLogic::Tester
