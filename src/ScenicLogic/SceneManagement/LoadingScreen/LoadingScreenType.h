// The variants of the loading screen, each showing at most one of its three groups.
#pragma once

#include <cstdint>

namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen {

enum class LoadingScreenType : int32_t {
  Base = 0,         // none of the groups
  Progress = 1,     // the progress group
  StartBattle = 2,  // the start-battle group
  Preloader = 3,    // the preloader group
};

}  // namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen
