// The debug console's options: the developer functions by category, each acting at once on the rules
// through the cheat hooks. The managers are asked of the rules' services at each use; an option whose
// manager is missing does nothing. Made only when cheats are on at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "Common/Math/Vector.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Currency/CurrencyType.h"

namespace TW::RH::CoreLogic::Characters {
class Progression;
}

namespace TW::RH::Project::Scripts::Debug {

class DebugConsoleOptions {
 public:
  explicit DebugConsoleOptions(std::shared_ptr<CoreLogic::Container::IServiceProvider> rules)
      : rules_(std::move(rules)) {}

  // The console's categories, in the order it lists them.
  static constexpr std::string_view kCategories[] = {"Experience", "Currency", "Inventory", "Time",
                                                     "Gameplay"};
  // The increment of the level's step buttons; the other numbers have none.
  static constexpr int32_t kSetLevelStep = 1;

  // "Experience". Reads 0; a written amount goes onto the run's level track.
  [[nodiscard]] int32_t AddExperience() const { return 0; }
  void SetAddExperience(int32_t amount);
  // The run's level; a written level puts the track there with exactly its experience.
  [[nodiscard]] int32_t SetLevel() const;
  void SetSetLevel(int32_t level);

  // "Currency". The stored type, Soft at first; a written value credits that type with the source "cheats".
  [[nodiscard]] CoreLogic::Currency::CurrencyType CurrencyType() const { return currencyType_; }
  void SetCurrencyType(CoreLogic::Currency::CurrencyType type) { currencyType_ = type; }
  [[nodiscard]] int32_t CurrencyValue() const { return 0; }
  void SetCurrencyValue(int32_t amount);

  // "Inventory". One of every item but "knife" and 5000 of each scroll; the four offer weapons.
  void AddAllItems();
  void ItemsForOffers();

  // "Time". Reads 0; written hours shift the game clock.
  [[nodiscard]] int32_t AddHours() const { return 0; }
  void SetAddHours(int32_t hours);
  void ResetTime();

  // "Gameplay".
  void Hesoyam();
  void ResetAllCurrency();
  void MaxHealth();
  void MaxDamage();

 private:
  template <class T>
  [[nodiscard]] std::shared_ptr<T> Manager() const {
    return rules_ ? rules_->GetService<T>() : nullptr;
  }
  // The run's level track; none without a battle session.
  [[nodiscard]] CoreLogic::Characters::Progression* RunTrack() const;

  std::shared_ptr<CoreLogic::Container::IServiceProvider> rules_;
  CoreLogic::Currency::CurrencyType currencyType_ = CoreLogic::Currency::CurrencyType::Soft;
};

// Pins the console's window to its authored pivot of the screen, 2 s of game time after it was made.
class DebugConsoleRootMover {
 public:
  static constexpr double kDelaySeconds = 2.0;
  DebugConsoleRootMover(Common::Vector2 pivot, double createdAtGameSeconds)
      : pivot_(pivot), moveAt_(createdAtGameSeconds + kDelaySeconds) {}
  // True from the move on.
  [[nodiscard]] bool IsPinned(double gameSeconds) const { return gameSeconds >= moveAt_; }
  [[nodiscard]] Common::Vector2 Pivot() const { return pivot_; }

 private:
  Common::Vector2 pivot_;
  double moveAt_;
};

}  // namespace TW::RH::Project::Scripts::Debug
