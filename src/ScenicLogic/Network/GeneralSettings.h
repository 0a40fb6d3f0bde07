// Authoring-only settings of the export tool and the network services; the game reads neither.
#pragma once

#include <string>

namespace TW::RH::ScenicLogic::Network {

struct GeneralSettings {
  std::string configPath = "ExportTool";
};

struct ScriptableNetworkSettings {
  std::string authUrl;
  std::string dbUrl;
};

}  // namespace TW::RH::ScenicLogic::Network
