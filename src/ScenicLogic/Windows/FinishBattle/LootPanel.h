// The loot list of the finish window: the run's currencies, then its materials and items, as tiles. After
// the bonus advert has paid, the tiles count up to what the player now holds of the run: the soft
// currency to twice its amount, each material to its count rounded up to its ten.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Windows/LootPanelBase.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}

namespace TW::RH::ScenicLogic::Windows::FinishBattle {

class LootPanel final : public LootPanelBase {
 public:
  static constexpr const char* kTypeName = "LootPanel";
  // Amount units a count-up runs through per second, and its longest run, in seconds.
  static constexpr double AnimationSpeed = 50.0;
  static constexpr double MaxAnimationDuration = 1.0;

  LootPanel() = default;
  LootPanel(const LootPanel&) = default;
  ~LootPanel() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LootPanel>(*this);
  }

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Stand-ins for tests.
  void Inject(std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle,
              std::shared_ptr<Engine::Tween::TweenManager> tweens);
  void UpdateLootViews() override;
  // The count-up on real time: 0.5 s, every count together (each at most 1 s), 0.5 s, then `callback`.
  void UpdateAnimationLootViews(std::function<void()> callback);
  // The same with the run's soft currency given.
  void UpdateAnimationLootViews(int64_t softCurrency, std::function<void()> callback);
  // A count of the tile's number from a to b; none when they are equal.
  [[nodiscard]] std::optional<Engine::Tween::Tween> Repaint(LootView& view, int64_t currencyAmount,
                                                            int64_t newAmount);

  [[nodiscard]] bool IsAnimating() const { return sequence_.IsActive(); }

 private:
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::BattleLogic::BattleManager>> battleManager_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
};

}  // namespace TW::RH::ScenicLogic::Windows::FinishBattle
