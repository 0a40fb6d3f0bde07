// Shows its element only from the player level at which its unlock key opens (or, with
// `disableOnActive`, only below it), following every level rise; optionally a label shows that level.
// A delay postpones each change of visibility; a newer change replaces a pending one, and the delayed
// change follows the same rule as an immediate one.
//
// Template: {"type": "ActiveByLevelController", "cfgKey": "shop_button", "delayToUnlock": 0,
//  "disableOnActive": false, "localization": false, "textToLocalize": "label", "localizationKey": "..."}
// ("textToLocalize" is a path below the element; empty: the element itself).
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IBattleProgression;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::Utils {

class ActiveByLevelController final : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ActiveByLevelController";

  ActiveByLevelController() = default;
  // A copy takes the authored fields only; it finds its services when attached.
  ActiveByLevelController(const ActiveByLevelController&) = default;
  ActiveByLevelController& operator=(const ActiveByLevelController&) = delete;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ActiveByLevelController>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<ActiveByLevelController>& JsonFields();
  // Takes the battle session, the definitions, the timers and the texts from the game, reads its unlock
  // level and applies it.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;
  // Rewrites the label when it has not been written yet (its element may come after this widget in a
  // template) or when the language has changed since.
  void Tick(float seconds) override;

  [[nodiscard]] int32_t LevelToUnlock() const { return levelToUnlock_; }
  // Stores the level, applies the visibility rule and, with `localization` on, rewrites the label.
  void SetLevelToUnlock(int32_t level);
  [[nodiscard]] const std::string& CfgKey() const { return cfgKey_; }
  [[nodiscard]] bool HasEnoughLevel() const;
  void UpdateView();
  void Localize();
  // Whether a delayed change is waiting.
  [[nodiscard]] bool HasPendingChange() const { return pending_.IsActive(); }

 private:
  void ChangeVisibility(bool enable, float delay);
  void ApplyVisibility(bool enable);

  std::string cfgKey_;
  float delayToUnlock_ = 0.0f;
  bool disableOnActive_ = false;
  bool localization_ = false;
  std::string textToLocalize_;
  std::string localizationKey_;
  int32_t levelToUnlock_ = 0;

  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::BattleLogic::IBattleProgression>> progression_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Defaults::DefsManager>> defs_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Timers::TimerService>> timers_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localizationManager_;
  Engine::Ui::Fresh<Connection> levelUp_;
  Engine::Ui::Fresh<TW::RH::Common::Reactive::Disposable> pending_;
  // The texts' revision the label shows; 0 before it is written.
  Engine::Ui::Fresh<uint64_t> shownRevision_ = 0;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::Utils
