// What the scene side reads of the heroes to put the right hero on the stage: the selected hero and his
// selected skin. The heroes manager implements it and is registered under it.
#pragma once

#include <string>

namespace TW::RH::CoreLogic::Heroes {

class IHeroesManager {
 public:
  virtual ~IHeroesManager() = default;

  [[nodiscard]] virtual std::string CurrentHero() const = 0;
  [[nodiscard]] virtual std::string GetCurrentHeroSkin() const = 0;
};

}  // namespace TW::RH::CoreLogic::Heroes
