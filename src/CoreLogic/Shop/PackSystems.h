// The shop's pack tables: one per kind of pack, each a read-only map from pack id to its definitions row,
// with the operations that turn a pack into a bundle of prizes. The shop builds them at set-up; the maps
// are the definitions' own (a row's address is stable for the game's life, the store keeps it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/OrderedMap.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/Items/ItemTables.h"
#include "CoreLogic/Offer/Data/OfferPackData.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/Data/ChestPackData.h"
#include "CoreLogic/Shop/Data/CoinPackData.h"
#include "CoreLogic/Shop/Data/CrystalPackData.h"
#include "CoreLogic/Shop/Data/PackData.h"
#include "CoreLogic/Shop/Data/PremiumChestPackData.h"
#include "CoreLogic/Shop/Data/SpecialPackData.h"
#include "CoreLogic/Subscription/SubscriptionData.h"

namespace TW::RH::CoreLogic::Shop {

// The item tables every bundle is built over, so that item ids resolve when it is credited.
struct ItemTables {
  std::shared_ptr<const Items::InventoryItemsTable> Items;
  std::shared_ptr<const Items::RandomItemsTable> RandomItems;

  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> NewBundle() const {
    return std::make_shared<Rewards::RewardItems>(Items, RandomItems);
  }
};

template <class Id, class Record>
class PackSystem {
 public:
  using Map = OrderedMap<Id, Record>;

  // `packs` may be null: the table is then empty.
  explicit PackSystem(std::shared_ptr<const Map> packs) : packs_(packs ? std::move(packs) : EmptyMap()) {}
  virtual ~PackSystem() = default;

  [[nodiscard]] const Map& Packs() const { return *packs_; }
  [[nodiscard]] bool TryGetData(const Id& id, const Record*& data) const {
    const auto it = packs_->find(id);
    data = it == packs_->end() ? nullptr : &it->second;
    return data != nullptr;
  }
  // Throws std::out_of_range for an id the table does not hold.
  [[nodiscard]] const Record& GetData(const Id& id) const { return packs_->at(id); }
  // In the base: the shared empty bundle.
  [[nodiscard]] virtual std::shared_ptr<const Rewards::RewardItems> GetReward(const Record&) const {
    return Rewards::RewardItems::Empty();
  }

  // The first row, in table order, sold under that store id (without the package identifier); none when
  // no row carries it. Only for rows that are store products.
  [[nodiscard]] const Record* GetItemByProductId(const std::string& productId) const {
    for (const auto& [id, record] : *packs_) {
      if (record.productStoreId_ == productId) return &record;
    }
    return nullptr;
  }

 private:
  static std::shared_ptr<const Map> EmptyMap() {
    static const auto empty = std::make_shared<const Map>();
    return empty;
  }
  std::shared_ptr<const Map> packs_;
};

class CoinPackSystem final : public PackSystem<std::string, Data::CoinPackData> {
 public:
  using PackSystem::PackSystem;
  [[nodiscard]] std::shared_ptr<const Rewards::RewardItems> GetReward(
      const Data::CoinPackData& data) const override {
    return GetReward(data, 1);
  }
  // Hard currency: the reward times `multiplier`, in single precision and truncated (2 on a first purchase).
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GetReward(const Data::CoinPackData& data,
                                                                int32_t multiplier) const;
};

// Rolls `count` prizes by weight from a table with the shared generator; the same id may come back.
[[nodiscard]] std::shared_ptr<Rewards::RewardItems> RollPrizes(const ItemTables& tables,
                                                               const Data::WeightTable& weights,
                                                               int32_t count,
                                                               TW::RH::Common::SystemRandom& random);

class ChestPackSystem final : public PackSystem<std::string, Data::ChestPackData> {
 public:
  ChestPackSystem(std::shared_ptr<const Map> packs, std::shared_ptr<TW::RH::Common::SystemRandom> random,
                  ItemTables tables)
      : PackSystem(std::move(packs)), random_(std::move(random)), tables_(std::move(tables)) {}
  [[nodiscard]] std::shared_ptr<const Rewards::RewardItems> GetReward(
      const Data::ChestPackData& pack) const override {
    return GetReward(pack.Parameters, pack.Count);
  }
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GetGuaranteedReward(
      const Data::ChestPackData& pack) const {
    return GetReward(pack.GuaranteedRewards, pack.Count);
  }
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GetReward(const Data::WeightTable& weights,
                                                                int32_t count) const {
    return RollPrizes(tables_, weights, count, *random_);
  }

 private:
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  ItemTables tables_;
};

class PremiumChestPackSystem final : public PackSystem<std::string, Data::PremiumChestPackData> {
 public:
  PremiumChestPackSystem(std::shared_ptr<const Map> packs,
                         std::shared_ptr<TW::RH::Common::SystemRandom> random, ItemTables tables)
      : PackSystem(std::move(packs)), random_(std::move(random)), tables_(std::move(tables)) {}
  using PackSystem::GetReward;
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GetReward(const Data::PremiumChestPackData& pack,
                                                                int32_t multiplier) const {
    return RollPrizes(tables_, pack.Parameters, multiplier * pack.Count, *random_);
  }
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GetGuaranteedReward(
      const Data::PremiumChestPackData& pack, int32_t multiplier) const {
    return RollPrizes(tables_, pack.GuaranteedRewards, multiplier * pack.Count, *random_);
  }

 private:
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  ItemTables tables_;
};

// Crystal packs: the level bands of one pack share its id.
class CrystalPackSystem final {
 public:
  using Map = OrderedMap<std::string, std::vector<Data::CrystalPackData>>;
  // `timeReward` gives the first parameter of the time-reward talent (0 while none is active),
  // `heroLevel` the hero's level.
  CrystalPackSystem(std::shared_ptr<const Map> packs, std::function<float()> timeReward,
                    std::function<int32_t()> heroLevel);

  [[nodiscard]] const Map& Packs() const { return *packs_; }
  // The first band whose level is at least the hero's, else the last. `rows` must not be empty.
  [[nodiscard]] const Data::CrystalPackData& GetCurrentProgressionData(
      const std::vector<Data::CrystalPackData>& rows) const;
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GetReward(
      const std::vector<Data::CrystalPackData>& rows) const {
    return GetReward(GetCurrentProgressionData(rows));
  }
  // Soft currency: with the talent, its value truncated x 60 x `Time`; without, `BaseSoftReward`.
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GetReward(const Data::CrystalPackData& row) const;
  [[nodiscard]] const std::string& GetDescription(const Data::CrystalPackData& row) const;

 private:
  std::shared_ptr<const Map> packs_;
  std::function<float()> timeReward_;
  std::function<int32_t()> heroLevel_;
};

class OfferPackSystem final : public PackSystem<std::string, Offer::Data::OfferPackData> {
 public:
  // Heroes and skins named by a pack's keys are granted as such.
  OfferPackSystem(std::shared_ptr<const Map> packs, ItemTables tables,
                  std::function<std::vector<std::string>()> heroIds,
                  std::function<std::vector<std::string>()> skinIds)
      : PackSystem(std::move(packs)),
        tables_(std::move(tables)),
        heroIds_(std::move(heroIds)),
        skinIds_(std::move(skinIds)) {}
  [[nodiscard]] std::shared_ptr<const Rewards::RewardItems> GetReward(
      const Offer::Data::OfferPackData& data) const override;

 private:
  ItemTables tables_;
  std::function<std::vector<std::string>()> heroIds_;
  std::function<std::vector<std::string>()> skinIds_;
};

class SpecialPackSystem final : public PackSystem<std::string, Data::SpecialPack> {
 public:
  SpecialPackSystem(std::shared_ptr<const Map> packs, ItemTables tables,
                    std::shared_ptr<TW::RH::Common::SystemRandom> random)
      : PackSystem(std::move(packs)), tables_(std::move(tables)), random_(std::move(random)) {}
  using PackSystem::GetReward;
  // Each position pays, when a uniform draw is at most its chance, one item chosen by weight.
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GetReward(const Data::SpecialPack& pack,
                                                                const std::string& boxId) const;
  // The preview: every item of every position with its amount, whatever the chances.
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GetRewardItems(const Data::SpecialPack& pack,
                                                                     const std::string& boxId) const;
  // A box chosen uniformly, other than `currentBox` when the pack has more than one.
  [[nodiscard]] std::string GetRandomBox(const Data::SpecialPack& pack, const std::string& currentBox) const;

 private:
  ItemTables tables_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
};

class CommonPackSystem final : public PackSystem<std::string, Data::PackData> {
 public:
  CommonPackSystem(std::shared_ptr<const Map> packs, ItemTables tables)
      : PackSystem(std::move(packs)), tables_(std::move(tables)) {}
  [[nodiscard]] std::shared_ptr<const Rewards::RewardItems> GetReward(
      const Data::PackData& data) const override;

 private:
  ItemTables tables_;
};

class SubscriptionSystem final : public PackSystem<std::string, Subscription::SubscriptionData> {
 public:
  // Every plan grants the one instant reward.
  SubscriptionSystem(std::shared_ptr<const Map> packs, Rewards::RewardTable instantReward, ItemTables tables)
      : PackSystem(std::move(packs)), instantReward_(std::move(instantReward)), tables_(std::move(tables)) {}
  [[nodiscard]] std::shared_ptr<const Rewards::RewardItems> GetReward(
      const Subscription::SubscriptionData& data) const override;

 private:
  Rewards::RewardTable instantReward_;
  ItemTables tables_;
};

}  // namespace TW::RH::CoreLogic::Shop
