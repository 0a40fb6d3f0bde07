// Which hero, in which skin, the scene side puts on the stage: the selected hero and his selected skin.
// The heroes manager implements it and is registered under it.
#pragma once

#include <string>

namespace TW::RH::CoreLogic::Heroes {

class IHeroSelection {
 public:
  virtual ~IHeroSelection() = default;

  [[nodiscard]] virtual std::string CurrentHero() const = 0;
  [[nodiscard]] virtual std::string GetCurrentHeroSkin() const = 0;
};

}  // namespace TW::RH::CoreLogic::Heroes
