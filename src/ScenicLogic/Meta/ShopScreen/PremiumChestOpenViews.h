// The opening of a bought premium chest over the shop. PremiumChestOpenManyView plays the chest of the
// bought kind on the chest stage, then reveals the reward's gear one card at a time (the open button
// shows the next, skip goes to the end) and ends on the whole reward with the close button; the back key
// closes it in every state. The stage (PremiumChestCameraController) shows the chest whose pack list
// holds the bought pack; each chest (PremiumChestAnimationController) plays a timeline that starts its
// opening effect and sound, gives way to its idle effect, and reports the chest opened. The cards are the
// reward's gear, the pieces its random items drew included. A pack no chest
// lists has no chest to wait for: its first card shows at once. Times are seconds of real time; the
// owner ticks the view and the stage every frame.
//
// Elements of the view: "closeButton", "openBtn", "skipButton" (Buttons), "header", "description"
// (Texts), "rewardView" (a RewardView), "rewardPanel" (the summary's cards, with "rewardPanel/Template"),
// "chest" (the stage's picture), "nextItemPanel", "openMorePanel", "openMoreSalePanel", "centerBG",
// "topBG" and "blackBG" (an Image). The stage holds "pyramid", "cube", "noble" and "resist", each with a
// PremiumChestAnimation widget and the effects "openingEffect" and "idleEffect" (either may be missing).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Audio/UISounds.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"

namespace TW::RH::CoreLogic::Equipment {
struct EquipmentData;
}
namespace TW::RH::CoreLogic::Shop::Data {
struct PremiumChestPackData;
}
namespace TW::RH::Engine::Ui {
class UiSystem;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Meta {
struct Meta_PremiumChestCameraEvent;
}
namespace TW::RH::ScenicLogic::Meta::UI::Screens::ShopScreen::Events {
struct PremiumChestOpeningCompleteEvent;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class RewardPanel;

// A chest of the stage: the packs it stands for, its sound and the times of its timeline.
class PremiumChestAnimation final : public Engine::Ui::WidgetOf<PremiumChestAnimation> {
 public:
  static constexpr const char* kTypeName = "PremiumChestAnimation";
  // Keys: ScenicLogic/Meta/ShopScreen/ShopScreenFields.cpp
  static const Json::Fields<PremiumChestAnimation>& JsonFields();

  std::vector<std::string> chestIds;
  Audio::UISounds sound = Audio::UISounds::OpenChest;
  float animationStarted = 0.2f;
  float opening = 0.6f;
  float opened = 1.0f;
};

class PremiumChestFXController {
 public:
  explicit PremiumChestFXController(Engine::Ui::Element& root) : root_(&root) {}
  void OnOpeningStarted() const;
  void OnOpeningCompleted() const;
  void OnClosed() const;

 private:
  void Set(const char* effect, bool shown) const;
  Engine::Ui::Element* root_;
};

class PremiumChestAnimationController {
 public:
  PremiumChestAnimationController(Engine::Ui::Element& root,
                                  std::shared_ptr<CoreLogic::Events::EventManager> bus);

  // Shows or hides the chest; showing a hidden chest plays its timeline from the start.
  void SetShown(bool shown);
  void Tick(float realSeconds);
  void OnAnimationStarted() const;
  void OnOpening() const;
  void OnOpened() const;

  [[nodiscard]] bool Lists(const std::string& chestKind) const;
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  Engine::Ui::Element* root_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  PremiumChestFXController fx_;
  std::optional<float> playing_;
};

class PremiumChestCameraController final : public CoreLogic::Events::Receiver {
 public:
  // Over the stage `root` (hidden here with its chests).
  PremiumChestCameraController(Engine::Ui::Element& root,
                               std::shared_ptr<CoreLogic::Events::EventManager> bus);
  ~PremiumChestCameraController() override;
  PremiumChestCameraController(const PremiumChestCameraController&) = delete;
  PremiumChestCameraController& operator=(const PremiumChestCameraController&) = delete;

  void OnPremiumChestCamera(const Meta_PremiumChestCameraEvent& event);
  void Tick(float realSeconds);
  // Whether a chest of the stage lists the pack.
  [[nodiscard]] bool HasChest(const std::string& chestKind) const;
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  Engine::Ui::Element* root_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::vector<PremiumChestAnimationController> chests_;
};

class PremiumChestOpenManyView final : public CoreLogic::Events::Receiver {
 public:
  static constexpr float windowOpeningDelayTime = 0.1f;

  explicit PremiumChestOpenManyView(Engine::Ui::Element& root);
  ~PremiumChestOpenManyView() override;
  PremiumChestOpenManyView(const PremiumChestOpenManyView&) = delete;
  PremiumChestOpenManyView& operator=(const PremiumChestOpenManyView&) = delete;

  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> iconItems,
              const ChestShopServices& services, const PremiumChestCameraController* camera);
  // Hides the view and follows its buttons and the back key of `ui` (may be none).
  void Initialize(Engine::Ui::UiSystem* ui);
  void Show(const CoreLogic::Shop::Data::PremiumChestPackData& pack, Bundle reward,
            std::function<void()> closeAction);
  void Hide();
  void Tick(float realSeconds);

  void OnChestOpened(const UI::Screens::ShopScreen::Events::PremiumChestOpeningCompleteEvent& event);
  void OpenButton_OnClick();
  void SkipButton_OnClick();
  void ShowPrice();

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] int32_t CurrentRewardIndex() const { return currentRewardIndex_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void Appear();
  void UpdateRewardView();
  void SetupHeader();
  void EnableWholeView();
  void DisableWholeView();
  void Camera(bool active, bool inCenter) const;
  void SetShown(const char* path, bool shown) const;
  void Write(const char* path, const std::string& text) const;
  void Tint(const char* path, bool black) const;
  [[nodiscard]] size_t EquipmentCount() const;

  Engine::Ui::Element* root_;
  std::unique_ptr<RewardPanel> rewardPanel_;
  ChestShopServices services_;
  std::shared_ptr<GameResources::AtlasSpritesResource> iconItems_;
  const PremiumChestCameraController* camera_ = nullptr;
  const CoreLogic::Shop::Data::PremiumChestPackData* data_ = nullptr;
  Bundle rewardItems_;
  // The reward's gear in reveal order: its items, then those its random items drew.
  std::vector<std::shared_ptr<const CoreLogic::Equipment::EquipmentData>> gear_;
  std::function<void()> closeAction_;
  int32_t currentRewardIndex_ = 0;
  std::optional<float> pendingDelay_;
  bool waitingForChest_ = false;
  std::vector<TW::RH::Common::Reactive::Disposable> clicks_;
  TW::RH::Common::Reactive::Disposable back_;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
