// The full-screen views that show a chest opening over the shop: ChestOpenView for a bundle of one prize
// entry (with the item's name and description and a button that opens the same pack again in place) and
// ChestOpenManyView for any other bundle. Both play the chest's unlock, fly the reward cards out of it one
// after another, then fade in the header and the close button. Closing clears the shop's chest discount
// and runs the close action once. Times are seconds of real time (the shop pauses the game); the owner
// ticks the views every frame.
//
// Elements of a view: "closeButton" (a Button with a CanvasGroup), "header" (CanvasGroup), "oldChest" and
// "richChest" (ChestAnimations), "rewards" (the cards' parent, holding the card template "rewards/Template"),
// "spawn" (where the cards fly from). The one-prize view adds "description" (CanvasGroup) with
// "description/title" and "description/text", and "buyButton" (a ChestPackButtonOpen).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/RewardView.h"

namespace TW::RH::Engine::Ui {
class CanvasGroup;
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class ChestAnimation;

class ChestOpenBase {
 public:
  explicit ChestOpenBase(Engine::Ui::Element& root);
  virtual ~ChestOpenBase();
  ChestOpenBase(const ChestOpenBase&) = delete;
  ChestOpenBase& operator=(const ChestOpenBase&) = delete;

  virtual void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas,
                      const ChestShopServices& services);
  // Hides the view and starts following its close button and the back key of `ui` (may be none).
  void Initialize(Engine::Ui::UiSystem* ui);
  // Starts the opening; `delay` seconds pass first (the first time of the one-prize view: none).
  void Show(const CoreLogic::Shop::Data::ChestPackData& pack, Bundle bundle, float delay,
            std::function<void()> closeAction, bool firstTime);
  void Hide();
  void Tick(float realSeconds);

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool CanClose() const;
  [[nodiscard]] ChestAnimation* CurrentChest() const { return currentChest_; }
  [[nodiscard]] RewardPanel& Rewards() { return *rewardPanel_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 protected:
  // The steps before the wait; returns the seconds to wait before Reveal.
  virtual float Begin(bool firstTime, float delay) = 0;
  // Lays out the prizes and starts the chest.
  virtual void Reveal() = 0;
  virtual void OnChestOpen() = 0;
  virtual void KillSequence() = 0;

  void EnableWholeView();
  void DisableWholeView();
  [[nodiscard]] ChestAnimation* GetChestByData(const CoreLogic::Shop::Data::ChestPackData& pack) const;
  void StartChest();
  [[nodiscard]] Engine::Ui::CanvasGroup* Group(const char* path) const;
  void SetCloseInteractable(bool on) const;
  [[nodiscard]] TW::RH::Common::Vector2 SpawnPosition() const;

  Engine::Ui::Element* root_;
  std::unique_ptr<RewardPanel> rewardPanel_;
  ChestShopServices services_;
  const CoreLogic::Shop::Data::ChestPackData* pack_ = nullptr;
  Bundle bundle_;
  ChestAnimation* currentChest_ = nullptr;
  std::function<void()> closeAction_;

 private:
  std::optional<float> pendingDelay_;
  TW::RH::Common::Reactive::Disposable close_;
  TW::RH::Common::Reactive::Disposable back_;
};

class ChestOpenView final : public ChestOpenBase {
 public:
  static constexpr float RewardStartScale = 0.25f;
  static constexpr float RewardDelay = 1.0f;
  static constexpr float RewardDuration = 0.5f;
  static constexpr float ShowBuyDuration = 0.5f;
  static constexpr float HideChestDuration = 0.5f;
  static constexpr float ShowCloseDuration = 0.5f;

  explicit ChestOpenView(Engine::Ui::Element& root);
  ~ChestOpenView() override;
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas,
              const ChestShopServices& services) override;
  [[nodiscard]] ChestPackButtonOpen& BuyButton() { return buttonOpen_; }

 protected:
  float Begin(bool firstTime, float delay) override;
  void Reveal() override;
  void OnChestOpen() override;
  void KillSequence() override { sequence_.Kill(true); }

 private:
  void OnPackBought(const CoreLogic::Shop::Data::ChestPackData& pack, const Bundle& reward);

  ChestPackButtonOpen buttonOpen_;
  std::unique_ptr<ChestPackPostPurchase> chestPackPostPurchase_;
  Engine::Tween::Sequence sequence_;
};

class ChestOpenManyView final : public ChestOpenBase {
 public:
  static constexpr float RewardStartScale = 0.0f;
  static constexpr float RewardDelay = 0.5f;
  static constexpr float RewardDuration = 0.5f;
  static constexpr float ShowTitleDuration = 0.5f;
  static constexpr float HideChestDuration = 0.5f;
  static constexpr float ShowCloseDuration = 0.5f;

  using ChestOpenBase::ChestOpenBase;
  ~ChestOpenManyView() override;

 protected:
  float Begin(bool firstTime, float delay) override;
  void Reveal() override;
  void OnChestOpen() override;
  void KillSequence() override { sequence_.Kill(true); }

 private:
  Engine::Tween::Sequence sequence_;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
