// A template as the scene loader keeps it: its path under "Templates/" and its object entry, which code
// may copy and edit before instantiating it (SceneLoader.h describes the entry's keys).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace TW::RH::Engine {

struct Template {
  std::string path;
  nlohmann::ordered_json root;
};

}  // namespace TW::RH::Engine
