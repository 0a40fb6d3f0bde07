/*
 * Fills the finish window's loot tiles from the battle's currency and inventory systems, and later
 * animates their numbers. UpdateLootViews must come first, because the animation works on the
 * tiles, amounts and active states which that fill left behind. One stored sequence holds the
 * running animation; a new fill, a new animation or destruction kills it.
 */
#include "ScenicLogic/Windows/FinishBattle/LootPanel.h"

#include <algorithm>
#include <cmath>

#include "CoreLogic/BattleLogic/BattleInventorySystem.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FinishBattleWindow.h"
#include "ScenicLogic/Windows/LootView.h"

namespace TW::RH::ScenicLogic::Windows::FinishBattle {

LootPanel::~LootPanel() {
  // The running counts hold plain pointers to tiles, so they must not go on after the panel.
  sequence_.Kill();
}

void LootPanel::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  LootPanelBase::InjectServices(provider);
  // Services already set, for instance through Inject, are kept; only those lacking are requested.
  if (battleManager_ && tweens_) return;
  if (!battleManager_) battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  if (!tweens_) tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void LootPanel::Inject(std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle,
                       std::shared_ptr<Engine::Tween::TweenManager> tweens) {
  battleManager_ = std::move(battle);
  tweens_ = std::move(tweens);
}

void LootPanel::UpdateLootViews() {
  // A count still running belongs to the previous fill.
  sequence_.Kill();
  DisableView();
  int viewId = 0;
  const auto* currency = battleManager_ ? battleManager_->CurrencySystem() : nullptr;
  if (currency != nullptr) {
    // Soft currency comes first so that a non-zero amount takes slot 0, where the animation looks
    // for it. Zero amounts take no slot.
    DisplaySoftCurrency(ToRange(currency->SoftCurrencyAmount()), false, viewId);
    DisplayHardCurrency(ToRange(currency->HardCurrencyAmount()), false, viewId);
    // The run collects no amethysts, festival currency, homeward bones or blood essence.
    DisplayAmethystCurrency(IntRange::Zero, false, viewId);
    DisplayFestivalCurrency(IntRange::Zero, false, viewId);
    DisplayHomewardBoneCurrency(IntRange::Zero, false, viewId);
    DisplayBloodEssenceCurrency(IntRange::Zero, false, viewId);
    DisplayHeroProgressCurrency(ToRange(currency->HeroProgressCurrencyAmount()), false, viewId);
  }
  if (const auto* inventory = battleManager_ ? battleManager_->InventorySystem() : nullptr) {
    DisplayMaterials(inventory->Materials(), viewId);
    DisplayEquipment(inventory->Equipment(), viewId);
  }
}

std::optional<Engine::Tween::Tween> LootPanel::Repaint(LootView& view, int64_t currencyAmount,
                                                       int64_t newAmount) {
  if (currencyAmount == newAmount || !tweens_) return std::nullopt;
  // Counting from 10 to 20 takes 10 / 50 = 0.2 s; from 300 to 600 would take 6 s and is cut to 1
  // s.
  const double seconds = std::min(
      static_cast<double>(std::llabs(currencyAmount - newAmount)) / AnimationSpeed, MaxAnimationDuration);
  // Shared by the getter and setter, which outlive this call. It keeps the fraction that the
  // tile's whole number drops.
  auto value = std::make_shared<double>(static_cast<double>(currencyAmount));
  LootView* target = &view;
  Engine::Tween::Tween tween = tweens_->To<double>([value] { return *value; },
                                                   [value, target](const double& current) {
                                                     *value = current;
                                                     target->SetText(static_cast<int64_t>(current));
                                                   },
                                                   static_cast<double>(newAmount), seconds);
  tween.SetTarget(view.Owner().LifeToken());
  return tween;
}

void LootPanel::UpdateAnimationLootViews(std::function<void()> callback) {
  const auto* currency = battleManager_ ? battleManager_->CurrencySystem() : nullptr;
  UpdateAnimationLootViews(currency ? currency->SoftCurrencyAmount() : 0, std::move(callback));
}

void LootPanel::UpdateAnimationLootViews(int64_t soft, std::function<void()> callback) {
  sequence_.Kill();
  if (!tweens_) {
    // Without a tween manager nothing is animated, but the callback still runs, at once, so a
    // caller waiting for it goes on.
    if (callback) callback();
    return;
  }
  constexpr double kDelay = 0.5;
  Engine::Tween::Sequence sequence = tweens_->CreateSequence();
  // The start delay: every count begins after it.
  sequence.AppendInterval(kDelay);
  // The front tile is the soft currency's only if the last fill had a non-zero amount, so `soft`
  // must match that fill.
  if (soft > 0 && !lootViews_.empty())
    if (auto tween = Repaint(*lootViews_.front(), soft, soft * 2)) sequence.Insert(kDelay, *tween);
  for (LootView* view : lootViews_) {
    // Skips tiles left hidden by the last fill and those without a material amount. A count of 23
    // runs to 30; 20 is already round and gets no tween.
    if (!view->Owner().ActiveSelf() || !view->IsMaterial() || !view->Amount()) continue;
    const int64_t shown = *view->Amount();
    const int64_t rounded = Battle::UI::WindowManagement::Windows::FinishBattleWindow::RoundUp(shown);
    if (rounded == shown) continue;
    if (auto tween = Repaint(*view, shown, rounded)) sequence.Insert(kDelay, *tween);
  }
  // Appended after the inserted counts, so the pause follows the longest of them; with no counts
  // the sequence is just the two pauses, 1 s.
  sequence.AppendInterval(0.5);
  sequence.SetUpdate(Engine::Tasks::TimeKind::Real);
  if (callback) sequence.OnComplete(std::move(callback));
  // Kept so that IsAnimating can report it and the next fill can stop it.
  sequence_ = sequence;
}

}  // namespace TW::RH::ScenicLogic::Windows::FinishBattle
