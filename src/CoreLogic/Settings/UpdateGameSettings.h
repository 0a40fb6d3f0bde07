// The platform setting of a required update: the store page that the update prompt opens.
#pragma once

#include <string>

namespace TW::RH::Settings {

struct UpdateGameSettings {
  std::string updateUrl;

  [[nodiscard]] const std::string& UpdateUrl() const { return updateUrl; }

  bool operator==(const UpdateGameSettings&) const = default;
};

}  // namespace TW::RH::Settings
