/*
 * Fills the rows of reward cells and turns taps into results. RewardsController::Set passes each
 * row its list; the row works out status, sprite and preview per reward and stores them in the
 * cell at the same index. A tap runs the other way: the cell emits what it last stored, the row
 * takes the reward or picks an explanation, and RewardsController re-emits the row's signals, so a
 * listener connects once for both rows. Cells keep raw reward pointers between a Set and a later
 * tap, so the rewards must live that long.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassRewardRows.h"

#include <algorithm>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/BattlePassReward.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Items/IInventoryItemData.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Rewards/RewardInfo.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassEvents.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

namespace {

void SetActive(Engine::Ui::Element* element, bool active) {
  if (element != nullptr) element->SetActive(active);
}

void SetSprite(Engine::Ui::Element* element, const std::string& sprite) {
  if (auto* image = element != nullptr ? element->Get<Engine::Ui::Image>() : nullptr)
    image->SetSprite(sprite);
}

}  // namespace

// ---- cell

BattlePassRewardView::BattlePassRewardView(Engine::Ui::Element& root)
    : root_(&root),
      chestContent_(root.Find("chestContent")),
      rewardIcon_(root.Find("rewardIcon")),
      keyRewardIcon_(root.Find("keyRewardIcon")),
      counterLabel_(root.Find("counterLabel")),
      disabledView_(root.Find("disabledView")),
      readyToTakeView_(root.Find("readyToTakeView")),
      takenView_(root.Find("takenView")) {
  // The callback captures `this`, so a view must keep its address; the row holds views through
  // unique_ptr, and growth of its vector does not move them.
  if (auto* button = root.Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClick(); });
}

bool BattlePassRewardView::IsKey(std::string_view id) {
  return std::find(KeysId.begin(), KeysId.end(), id) != KeysId.end();
}

// The icon id, not the sprite, picks the slot: "rare_key" draws in keyRewardIcon_, any id outside
// KeysId in rewardIcon_.
void BattlePassRewardView::Set(const std::string& sprite, const std::string& iconId, const Reward* reward,
                               RewardInfoPtr info, BattlePassRewardStatus status) {
  const bool key = IsKey(iconId);
  Engine::Ui::Element* shown = key ? keyRewardIcon_ : rewardIcon_;
  SetSprite(shown, sprite);
  SetActive(shown, !sprite.empty());
  // Cells are refilled by later calls, so the slot not in use is hidden each time; otherwise a
  // cell that changes from a key to another reward would show both icons.
  SetActive(key ? rewardIcon_ : keyRewardIcon_, false);
  SetActive(chestContent_, false);
  SetState(reward, std::move(info), status);
}

// Each state view is switched on its own comparison, so a status outside the three, such as
// Undefined, hides them all.
void BattlePassRewardView::SetState(const Reward* reward, RewardInfoPtr info, BattlePassRewardStatus status) {
  reward_ = reward;
  status_ = status;
  SetActive(disabledView_, status == BattlePassRewardStatus::Disabled);
  SetActive(readyToTakeView_, status == BattlePassRewardStatus::ReadyToTake);
  SetActive(takenView_, status == BattlePassRewardStatus::Taken);
  const bool plain = info && info->IsPlainReward;
  SetActive(counterLabel_, plain);
  if (plain)
    if (auto* label = counterLabel_ ? counterLabel_->Get<Engine::Ui::Text>() : nullptr)
      label->SetValue("x" + std::to_string(info->PlainRewardCount));
  // Moved last, because the counter text above still reads `info`; a count of 5 gives "x5".
  info_ = std::move(info);
}

void BattlePassRewardView::OnClick() {
  // The position is read at the tap rather than at Set, so it is right even if the cell has moved
  // since.
  OnSelect.Emit(reward_, info_, root_->WorldCenter());
}

// ---- row

RewardsRowController::RewardsRowController(Engine::Ui::Element& container,
                                           BattlePassBundleInfoPopup::FrameSide frameSide,
                                           RewardRowServices services)
    : container_(&container), frameSide_(frameSide), services_(services) {
  for (const auto& child : container.Children()) {
    rewardViews_.push_back(std::make_unique<BattlePassRewardView>(*child));
    Subscribe(*rewardViews_.back());
  }
}

void RewardsRowController::Subscribe(BattlePassRewardView& view) {
  selections_.push_back(view.OnSelect.Connect(
      [this](const Reward* reward, RewardInfoPtr info, TW::RH::Common::Vector2 position) {
        OnRewardSelected(reward, info, position);
      }));
}

RewardInfoPtr RewardsRowController::InfoOf(const Reward& reward) const {
  // The builder is given the address of this local, so it has to stay alive until CreateInstance
  // has run.
  const auto table = reward.GenerateRewardInfo();
  CoreLogic::Rewards::RewardInfo::Builder builder(
      services_.items ? services_.items->InventoryItemsData() : nullptr,
      services_.items ? services_.items->RandomItemsData() : nullptr);
  builder.SetRewards(&table);
  auto info = builder.CreateInstance(true);
  if (!info) {
    // A reward that names nothing still gets an (empty) preview.
    info = std::make_shared<CoreLogic::Rewards::RewardInfo>(nullptr, nullptr);
    info->Validate();
  }
  return info;
}

bool RewardsRowController::TryGetIcon(const std::string& id, std::string& sprite) const {
  // Set ignores the result and goes by the string alone, so text left from an earlier lookup must
  // not pass for a hit.
  sprite.clear();
  if (services_.battlePassIcons && services_.battlePassIcons->TryGetItemById(id, sprite)) return true;
  return services_.inventoryIcons && services_.inventoryIcons->TryGetSpriteById(id, sprite);
}

// Entries must not be null, as each is dereferenced. With 3 authored cells and 5 rewards, cells 3
// and 4 are cloned from the first; a later list of 2 hides cells 2 to 4 but keeps them for reuse.
void RewardsRowController::Set(const std::vector<std::shared_ptr<Reward>>& rewards) {
  size_t i = 0;
  for (; i < rewards.size(); ++i) {
    if (i >= rewardViews_.size()) {
      // Without an authored cell there is no template to clone, so the row stays empty.
      if (rewardViews_.empty()) break;
      // The container owns the clone, and the new view only refers to it. The first cell is
      // already filled by now, so the copy starts with its look until Set below overwrites it.
      Engine::Ui::Element& copy = container_->Adopt(rewardViews_.front()->Root().Clone());
      copy.SetName(rewardViews_.front()->Root().Name() + "_" + std::to_string(i));
      rewardViews_.push_back(std::make_unique<BattlePassRewardView>(copy));
      Subscribe(*rewardViews_.back());
    }
    const Reward* reward = rewards[i].get();
    const auto status = services_.manager ? services_.manager->Processor().GetStatusForReward(reward)
                                          : BattlePassRewardStatus::Undefined;
    std::string sprite;
    (void)TryGetIcon(reward->Icon(), sprite);
    rewardViews_[i]->Set(sprite, reward->Icon(), reward, InfoOf(*reward), status);
    rewardViews_[i]->Root().SetActive(true);
  }
  // `i` carries on from the loop above, so just the surplus cells are hidden.
  for (; i < rewardViews_.size(); ++i) rewardViews_[i]->Root().SetActive(false);
}

void RewardsRowController::OnRewardSelected(const Reward* reward, const RewardInfoPtr& info,
                                            TW::RH::Common::Vector2 position) {
  if (reward == nullptr || services_.manager == nullptr) return;
  std::shared_ptr<CoreLogic::Rewards::RewardItems> items;
  // Taking comes first; an explanation is considered only when the manager refuses.
  if (services_.manager->TryTakeReward(reward, items)) {
    CollectReward.Emit(items);
    return;
  }
  // The status is asked for afresh instead of using the one drawn in the cell. A refused reward
  // that is not Disabled, for example one already taken, gets no response.
  if (services_.manager->Processor().GetStatusForReward(reward) != BattlePassRewardStatus::Disabled || !info)
    return;
  if (!info->IsPlainReward) {
    InfoSelected.Emit(position, frameSide_, info);
    return;
  }
  // A plain reward without ItemData, or with another loot kind, falls through to the single-reward
  // pop-up.
  if (info->ItemData && info->ItemData->LootKind() == CoreLogic::Items::LootType::Equipment) {
    if (services_.bus) services_.bus->PushEvent(Meta::ShopEquipmentInfoViewEvent{info->ItemData.get()});
    return;
  }
  std::string sprite;
  // Unlike Set, which draws the cell without an icon, a missing sprite here is logged and no
  // pop-up opens.
  if (!TryGetIcon(reward->Icon(), sprite)) {
    CoreLogic::Debug::LogError("Can't find battle pass icon for: " + reward->Icon());
    return;
  }
  if (services_.bus)
    services_.bus->PushEvent(BattlePassInfoPopUpShowEvent{sprite, reward->NameLocalizationKey(),
                                                          reward->DescriptionLocalizationKey()});
}

// ---- both rows

RewardsController::RewardsController(Engine::Ui::Element* premiumRow, Engine::Ui::Element* freeRow,
                                     RewardRowServices services) {
  if (premiumRow != nullptr)
    premium_ = std::make_unique<RewardsRowController>(*premiumRow, BattlePassBundleInfoPopup::FrameSide::Left,
                                                      services);
  if (freeRow != nullptr)
    free_ = std::make_unique<RewardsRowController>(*freeRow, BattlePassBundleInfoPopup::FrameSide::Right,
                                                   services);
  for (RewardsRowController* row : {premium_.get(), free_.get()})
    if (row != nullptr) Wire(*row);
}

void RewardsController::Wire(RewardsRowController& row) {
  // The connections sit in subscriptions_, declared after both rows and therefore destroyed before
  // the signals they hang on.
  subscriptions_.Add(row.InfoSelected.Connect(
      [this](TW::RH::Common::Vector2 position, BattlePassBundleInfoPopup::FrameSide side,
             RewardInfoPtr info) { RewardClicked.Emit(position, side, info); }));
  subscriptions_.Add(row.CollectReward.Connect(
      [this](std::shared_ptr<CoreLogic::Rewards::RewardItems> items) { CollectReward.Emit(items); }));
}

// Both lists have the same type and the free one comes first, while the constructor takes the
// premium row first; swapped arguments would still compile.
void RewardsController::Set(const std::vector<std::shared_ptr<Reward>>& freeRewards,
                            const std::vector<std::shared_ptr<Reward>>& premiumRewards) {
  if (premium_) premium_->Set(premiumRewards);
  if (free_) free_->Set(freeRewards);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
