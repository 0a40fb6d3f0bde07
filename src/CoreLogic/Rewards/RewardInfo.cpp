/*
 * Merges prize tables into one preview by widening a range per prize, then decides whether the
 * result is a single fixed prize. Builder::SetRewards hands each table entry to SetReward, which
 * finds the matching field or item definition. Validate runs when the builder prepares the
 * instance and feeds the collected ranges to PlainCheck. Amounts are not summed: a prize listed
 * with 5 in one table and 8 in another previews as 5..8.
 */
#include "CoreLogic/Rewards/RewardInfo.h"

#include <algorithm>
#include <stdexcept>

namespace TW::RH::CoreLogic::Rewards {

namespace {

// Walks the prizes in the order that decides plainness.
class PlainCheck {
 public:
  // A fixed amount counts as a prize, Zero counts as absent, and a real range ends plainness at
  // once. From then on the other calls return early and Count() has no meaning.
  void Field(const Common::IntRange& range) {
    if (!plain_) return;
    if (range.IsRange()) {
      plain_ = false;
    } else if (range != Common::IntRange::Zero) {
      Seen(range.Min());
    }
  }
  template <class Map>
  void Table(const Map& map) {
    if (!plain_ || map.empty()) return;
    if (map.size() > 1 || seen_) {
      plain_ = false;
      return;
    }
    Field(map.begin()->second);
  }
  // Equipment carries no amount here, so a single piece counts as a prize of 1.
  void Pieces(size_t count) {
    if (!plain_ || count == 0) return;
    if (count > 1 || seen_) {
      plain_ = false;
      return;
    }
    Seen(1);
  }
  [[nodiscard]] bool Plain() const { return plain_; }
  [[nodiscard]] int32_t Count() const { return count_; }

 private:
  void Seen(int32_t value) {
    if (seen_) {
      plain_ = false;
      return;
    }
    seen_ = true;
    count_ = value;
  }

  bool plain_ = true;
  bool seen_ = false;
  int32_t count_ = 0;
};

}  // namespace

// Zero stands for "no prize yet"; without that case a first value of 5 would give 0..5. The values
// 5, 3 and 8 in turn give 5..5, 3..5 and 3..8.
Common::IntRange RewardInfo::Widened(IntRange range, int32_t value) {
  if (value == 0) return range;
  if (range == IntRange::Zero) return IntRange(value);
  return IntRange(std::min(range.Min(), value), std::max(range.Max(), value));
}

void RewardInfo::SetReward(const std::string& rewardId, int32_t amount) {
  struct Key {
    std::string_view key;
    IntRange RewardInfo::*field;
  };
  static constexpr Key kRanges[] = {
      {RewardItems::SoftKey, &RewardInfo::SoftReward},
      {RewardItems::HardKey, &RewardInfo::HardReward},
      {RewardItems::AmethystKey, &RewardInfo::AmethystCurrency},
      {RewardItems::FestivalKey, &RewardInfo::FestivalCurrency},
      {RewardItems::RecurringEventCurrencyKey, &RewardInfo::RecurringEventCurrency},
      {RewardItems::HomewardBoneKey, &RewardInfo::HomewardBoneCurrency},
      {RewardItems::BloodEssenceKey, &RewardInfo::BloodEssenceCurrency},
      {RewardItems::HeroProgressKey, &RewardInfo::HeroProgressReward},
      {RewardItems::EnergyKey, &RewardInfo::EnergyReward},
      {RewardItems::ExperienceKey, &RewardInfo::ExperienceReward},
      {RewardItems::FreeResurrectionKey, &RewardInfo::FreeResurrection},
  };
  // The first match wins: these ranges, the two chest keys, inventory items, then random items. An
  // id in both tables is therefore taken as an inventory item.
  for (const auto& entry : kRanges) {
    if (entry.key == rewardId) {
      this->*entry.field = Widened(this->*entry.field, amount);
      return;
    }
  }
  if (rewardId == RewardItems::CommonChestKey) return SetChestKey(Shop::ChestKeyType::Old, amount);
  if (rewardId == RewardItems::RareChestKey) return SetChestKey(Shop::ChestKeyType::Rich, amount);
  if (items_) {
    if (const auto it = items_->find(rewardId); it != items_->end()) return SetItem(it->second, amount);
  }
  if (randomItems_) {
    if (const auto it = randomItems_->find(rewardId); it != randomItems_->end())
      return SetRandomItem(it->second, amount);
  }
}

void RewardInfo::SetItem(const std::shared_ptr<const Items::IInventoryItemData>& lootData, int32_t value) {
  // Set before the checks, so it also changes for a null definition or one that is neither
  // equipment nor a material.
  ItemData = lootData;
  if (!lootData) return;
  if (auto equipment = std::dynamic_pointer_cast<const Equipment::EquipmentData>(lootData))
    return SetEquipment(equipment);
  if (auto material = std::dynamic_pointer_cast<const Items::MaterialData>(lootData))
    SetMaterial(material, value);
}

void RewardInfo::SetEquipment(const RewardItems::EquipmentPtr& equipmentData) {
  // Compares pointers, so one definition is listed once however many tables name it.
  if (std::find(Equipments.begin(), Equipments.end(), equipmentData) == Equipments.end())
    Equipments.push_back(equipmentData);
}

// Soft currency fixed at 100 and nothing else is plain with a count of 100. One piece of equipment
// besides it makes two kinds, so the count becomes -1.
void RewardInfo::Validate() {
  PlainCheck check;
  for (const IntRange* field :
       {&SoftReward, &HardReward, &EnergyReward, &ExperienceReward, &FreeResurrection})
    check.Field(*field);
  check.Table(ChestKeys);
  check.Table(Materials);
  check.Table(RandomItems);
  check.Field(AmethystCurrency);
  check.Field(HeroProgressReward);
  check.Pieces(Equipments.size());
  if (!check.Plain()) return SetNotPlainReward();
  IsPlainReward = true;
  PlainRewardCount = check.Count();
}

RewardInfo::Builder& RewardInfo::Builder::SetRewards(const RewardTable* itemsWithCount) {
  // Returns before the work instance is requested, so a null table leaves the builder untouched.
  if (!itemsWithCount) return *this;
  auto& preview = GetWorkInstance();
  for (const auto& [key, amount] : *itemsWithCount) preview->SetReward(key, amount);
  return *this;
}

std::shared_ptr<RewardInfo> RewardInfo::Builder::CreateInstanceCopy(const std::shared_ptr<RewardInfo>&) {
  throw std::logic_error("A reward preview is taken once, with clean-up");
}

}  // namespace TW::RH::CoreLogic::Rewards
