/*
 * Turns pack definitions into bundles of rewards, building a fresh bundle on each call and handing
 * it to the caller. Coin, crystal, offer, common and subscription rewards follow from the data and
 * from callbacks or tables given to their systems, while prize rolls and special boxes also draw
 * random numbers. For a special pack, GetRandomBox picks a box id, GetReward rolls that box, and
 * GetRewardItems lists its contents without rolling. The box choice and the box roll share one
 * generator, so the order of calls affects the results.
 */
#include "CoreLogic/Shop/PackSystems.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "CoreLogic/Common/RandomSelectUtils.h"

namespace TW::RH::CoreLogic::Shop {

using Rewards::RewardItems;

std::shared_ptr<RewardItems> CoinPackSystem::GetReward(const Data::CoinPackData& data,
                                                       int32_t multiplier) const {
  auto bundle = std::make_shared<RewardItems>();
  // The product is computed in float, so whole amounts above 16,777,216 may be rounded.
  const float amount = static_cast<float>(data.CoinReward) * static_cast<float>(multiplier);
  bundle->AddHardCurrency(static_cast<int64_t>(std::trunc(amount)));
  return bundle;
}

// Rolls are independent and the table stays unchanged, so one id can come up several times. An
// empty id uses up its roll and adds nothing; a count of zero or less gives an empty bundle.
std::shared_ptr<RewardItems> RollPrizes(const ItemTables& tables, const Data::WeightTable& weights,
                                        int32_t count, TW::RH::Common::SystemRandom& random) {
  auto bundle = tables.NewBundle();
  for (int32_t i = 0; i < count; ++i) {
    const std::string id = Common::RandomSelectUtils::SelectByWeight(weights, random);
    if (!id.empty()) bundle->AddReward(id, 1);
  }
  return bundle;
}

// A null map becomes an empty one, so packs_ is never null.
CrystalPackSystem::CrystalPackSystem(std::shared_ptr<const Map> packs, std::function<float()> timeReward,
                                     std::function<int32_t()> heroLevel)
    : packs_(packs ? std::move(packs) : std::make_shared<const Map>()),
      timeReward_(std::move(timeReward)),
      heroLevel_(std::move(heroLevel)) {}

// PlayerLevel is the inclusive upper end of a band, so rows must be in ascending order. With bands
// 5, 10 and 20, level 6 gets the row of 10, and level 25 falls back to the last. The result refers
// into the caller's rows.
const Data::CrystalPackData& CrystalPackSystem::GetCurrentProgressionData(
    const std::vector<Data::CrystalPackData>& rows) const {
  if (rows.empty()) throw std::invalid_argument("a crystal pack without level bands");
  const int32_t level = heroLevel_ ? heroLevel_() : 1;
  for (const auto& row : rows) {
    if (row.PlayerLevel >= level) return row;
  }
  return rows.back();
}

std::shared_ptr<RewardItems> CrystalPackSystem::GetReward(const Data::CrystalPackData& row) const {
  auto bundle = std::make_shared<RewardItems>();
  const float talent = timeReward_ ? timeReward_() : 0.0f;
  if (talent != 0.0f) {
    // The fraction is dropped before multiplying: a talent of 2.9 with Time 2 gives 2 * 60 * 2 =
    // 240.
    bundle->AddSoftCurrency(static_cast<int64_t>(std::trunc(talent)) * 60 * static_cast<int64_t>(row.Time));
  } else {
    bundle->AddSoftCurrency(row.BaseSoftReward);
  }
  return bundle;
}

// Uses the same zero test as GetReward, so the text matches the reward paid.
const std::string& CrystalPackSystem::GetDescription(const Data::CrystalPackData& row) const {
  const float talent = timeReward_ ? timeReward_() : 0.0f;
  return talent == 0.0f ? row.BaseDescription : row.Description;
}

std::shared_ptr<const RewardItems> OfferPackSystem::GetReward(const Offer::Data::OfferPackData& data) const {
  auto bundle = std::make_shared<RewardItems>(tables_.Items, tables_.RandomItems,
                                              heroIds_ ? heroIds_() : std::vector<std::string>{},
                                              skinIds_ ? skinIds_() : std::vector<std::string>{});
  for (const auto& [key, amount] : data.Parameters) bundle->AddReward(key, amount);
  return bundle;
}

std::shared_ptr<RewardItems> SpecialPackSystem::GetReward(const Data::SpecialPack& pack,
                                                          const std::string& boxId) const {
  const auto& box = pack.GetBox(boxId);
  auto bundle = tables_.NewBundle();
  for (const auto& [position, chance] : box.Positions) {
    // Each position passes or fails on its own draw, so a box can yield several items or none.
    if (random_->NextDouble() > static_cast<double>(chance)) continue;
    // Weighted choice over the position's items in their order.
    std::vector<std::pair<size_t, float>> weights;
    for (size_t i = 0; i < position.Items.size(); ++i) weights.emplace_back(i, position.Items[i].second);
    bool any = false;
    for (const auto& w : weights) any = any || w.second > 0.0f;
    // Without a positive weight there is nothing to choose, so the position is skipped.
    if (!any) continue;
    const size_t index = Common::RandomSelectUtils::SelectByWeight(weights, *random_);
    const auto& item = position.Items[index].first;
    bundle->AddReward(item.Item, item.Amount);
  }
  return bundle;
}

// Sums every item over all positions, ignoring chances and weights: 5 in one position and 10 in
// another show as 15.
std::shared_ptr<RewardItems> SpecialPackSystem::GetRewardItems(const Data::SpecialPack& pack,
                                                               const std::string& boxId) const {
  const auto& box = pack.GetBox(boxId);
  OrderedMap<std::string, int32_t> totals;
  for (const auto& [position, chance] : box.Positions) {
    for (const auto& [item, weight] : position.Items) totals[item.Item] += item.Amount;
  }
  auto bundle = tables_.NewBundle();
  for (const auto& [item, amount] : totals) bundle->AddReward(item, amount);
  return bundle;
}

std::string SpecialPackSystem::GetRandomBox(const Data::SpecialPack& pack,
                                            const std::string& currentBox) const {
  std::vector<std::string> boxes;
  for (const auto& [id, box] : pack.Boxes) boxes.push_back(id);
  // A sole box stays in the list even if it is the current one, so a choice remains.
  if (!currentBox.empty() && boxes.size() > 1) std::erase(boxes, currentBox);
  if (boxes.empty()) throw std::out_of_range("a special pack without boxes");
  return Common::RandomSelectUtils::SelectRandom(boxes, *random_);
}

std::shared_ptr<const RewardItems> CommonPackSystem::GetReward(const Data::PackData& data) const {
  auto bundle = tables_.NewBundle();
  for (const auto& [key, amount] : data.Values) bundle->AddReward(key, amount);
  return bundle;
}

// The subscription passed in is ignored; every one gets the same instant reward.
std::shared_ptr<const RewardItems> SubscriptionSystem::GetReward(
    const Subscription::SubscriptionData&) const {
  auto bundle = tables_.NewBundle();
  for (const auto& [key, amount] : instantReward_) bundle->AddReward(key, amount);
  return bundle;
}

}  // namespace TW::RH::CoreLogic::Shop
