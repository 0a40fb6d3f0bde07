// The battle pass track's two rows of reward cells, premium and free, one cell per level of the season.
// A cell shows the reward's icon (the key slot for chest keys), its amount when it is one fixed amount,
// and one of three state views. A tap takes a ready reward; a locked one is explained: the item
// information for one equipment item, the single-reward pop-up for another single reward, the bundle
// pop-up beside the cell for a bundle.
//
// Paths inside a cell: "chestContent", "rewardIcon", "keyRewardIcon", "counterLabel", "disabledView",
// "readyToTakeView", "takenView"; the cell's own element carries the button. A row's container holds its
// authored cells; the first is the template of the cells a longer season needs, and cells beyond the
// season's levels are hidden.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "CoreLogic/BattlePass/BattlePassProcessor.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Subscriptions.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassPopups.h"

namespace TW::RH::CoreLogic::BattlePass {
class BattlePassManager;
class DefaultBattlePassReward;
}  // namespace TW::RH::CoreLogic::BattlePass
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardInfo;
class RewardItems;
}  // namespace TW::RH::CoreLogic::Rewards
namespace TW::RH::Engine::Ui {
class Element;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
class IconsResources;
}  // namespace TW::RH::ScenicLogic::GameResources

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

using Reward = CoreLogic::BattlePass::DefaultBattlePassReward;
using RewardInfoPtr = std::shared_ptr<const CoreLogic::Rewards::RewardInfo>;
using CoreLogic::BattlePass::BattlePassRewardStatus;

// One level's cell.
class BattlePassRewardView {
 public:
  static constexpr std::array<std::string_view, 2> KeysId = {"common_key", "rare_key"};
  static constexpr std::string_view CounterFormat = "x{0}";

  explicit BattlePassRewardView(Engine::Ui::Element& root);

  // Draws the reward with an icon sprite (empty: none) found for `iconId`.
  void Set(const std::string& sprite, const std::string& iconId, const Reward* reward, RewardInfoPtr info,
           BattlePassRewardStatus status);
  void SetState(const Reward* reward, RewardInfoPtr info, BattlePassRewardStatus status);
  [[nodiscard]] static bool IsKey(std::string_view id);
  void OnClick();

  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }
  [[nodiscard]] const Reward* StoredReward() const { return reward_; }
  [[nodiscard]] BattlePassRewardStatus Status() const { return status_; }

  // The stored reward, its preview and the cell's world position.
  Signal<const Reward*, RewardInfoPtr, TW::RH::Common::Vector2> OnSelect;

 private:
  Engine::Ui::Element* root_;
  Engine::Ui::Element* chestContent_;
  Engine::Ui::Element* rewardIcon_;
  Engine::Ui::Element* keyRewardIcon_;
  Engine::Ui::Element* counterLabel_;
  Engine::Ui::Element* disabledView_;
  Engine::Ui::Element* readyToTakeView_;
  Engine::Ui::Element* takenView_;
  const Reward* reward_ = nullptr;
  RewardInfoPtr info_;
  BattlePassRewardStatus status_ = BattlePassRewardStatus::Undefined;
  Engine::Ui::Subscription click_;
};

// What the rows read and raise through; every pointer may be null (then that part does nothing).
struct RewardRowServices {
  CoreLogic::BattlePass::BattlePassManager* manager = nullptr;
  CoreLogic::Items::ItemsManager* items = nullptr;
  CoreLogic::Events::EventManager* bus = nullptr;
  GameResources::IconsResources* battlePassIcons = nullptr;
  GameResources::AtlasSpritesResource* inventoryIcons = nullptr;
};

// One row of cells.
class RewardsRowController {
 public:
  RewardsRowController(Engine::Ui::Element& container, BattlePassBundleInfoPopup::FrameSide frameSide,
                       RewardRowServices services);

  void Set(const std::vector<std::shared_ptr<Reward>>& rewards);
  // The sprite of an icon id: the battle pass table first, then the inventory table.
  bool TryGetIcon(const std::string& id, std::string& sprite) const;
  void OnRewardSelected(const Reward* reward, const RewardInfoPtr& info, TW::RH::Common::Vector2 position);

  [[nodiscard]] const std::vector<std::unique_ptr<BattlePassRewardView>>& RewardViews() const {
    return rewardViews_;
  }

  // A locked bundle was tapped: where, on which side, what it holds.
  Signal<TW::RH::Common::Vector2, BattlePassBundleInfoPopup::FrameSide, RewardInfoPtr> InfoSelected;
  // A reward was taken, with what it paid.
  Signal<std::shared_ptr<CoreLogic::Rewards::RewardItems>> CollectReward;

 private:
  [[nodiscard]] RewardInfoPtr InfoOf(const Reward& reward) const;
  void Subscribe(BattlePassRewardView& view);

  Engine::Ui::Element* container_;
  BattlePassBundleInfoPopup::FrameSide frameSide_;
  RewardRowServices services_;
  std::vector<std::unique_ptr<BattlePassRewardView>> rewardViews_;
  std::vector<Connection> selections_;
};

// Both rows of the track.
class RewardsController {
 public:
  RewardsController(Engine::Ui::Element* premiumRow, Engine::Ui::Element* freeRow,
                    RewardRowServices services);

  // The premium row first, then the free one.
  void Set(const std::vector<std::shared_ptr<Reward>>& freeRewards,
           const std::vector<std::shared_ptr<Reward>>& premiumRewards);

  [[nodiscard]] RewardsRowController* PremiumRow() const { return premium_.get(); }
  [[nodiscard]] RewardsRowController* FreeRow() const { return free_.get(); }

  Signal<TW::RH::Common::Vector2, BattlePassBundleInfoPopup::FrameSide, RewardInfoPtr> RewardClicked;
  Signal<std::shared_ptr<CoreLogic::Rewards::RewardItems>> CollectReward;

 private:
  void Wire(RewardsRowController& row);

  std::unique_ptr<RewardsRowController> premium_;
  std::unique_ptr<RewardsRowController> free_;
  Engine::Ui::Subscriptions subscriptions_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
