// The merchant spots of the chapter world: each is bought once with one currency amount, from a hero
// level on, and stays bought for good. The spot's window asks here what a spot costs and whether it can
// be bought, and buys it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/ShopSpawn/Data/ShopSpawnCommonData.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::ShopSpawn {

struct ShopSpawnState {
  std::string ShopSpawnType;
  bool IsBought = false;

  bool operator==(const ShopSpawnState&) const = default;

  // Keys: CoreLogic/ShopSpawn/ShopSpawnFields.cpp
  static const Json::Fields<ShopSpawnState>& JsonFields();
};

// One entry per spot type; entries of types no longer in the definitions stay.
struct ShopSpawnsState : StateLoading::JsonState<ShopSpawnsState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.ShopSpawn.ShopSpawnsState";
  std::vector<ShopSpawnState> ShopSpawnList;

  // Keys: CoreLogic/ShopSpawn/ShopSpawnFields.cpp
  static const Json::Fields<ShopSpawnsState>& JsonFields();
};

class ShopSpawnsManager final : public StateManager<ShopSpawnsState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::ShopSpawnsManager;

  // The battle manager (the hero's level) is looked up on first use.
  ShopSpawnsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                    std::shared_ptr<Defaults::DefsManager> defs,
                    Container::LazyDependency<BattleLogic::BattleManager> battle,
                    std::shared_ptr<Currency::CurrencyManager> currency)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        defs_(std::move(defs)),
        battle_(std::move(battle)),
        currency_(std::move(currency)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The first row, in table order, of that spot type. Throws std::out_of_range for a type without one.
  [[nodiscard]] const Data::ShopSpawnCommonData& GetShopSpawnCommonData(std::string_view shopSpawnType) const;
  // Throws std::out_of_range for a type without a saved entry.
  [[nodiscard]] const ShopSpawnState& GetShopSpawnStateByType(std::string_view shopSpawnType) const;
  // The hero's level has reached the level from which the spot is shown in the world.
  [[nodiscard]] bool IsVisible(const Data::ShopSpawnCommonData& data) const;
  // The hero's level is below the spot's.
  [[nodiscard]] bool IsNeedHeroLevel(const Data::ShopSpawnCommonData& data) const;
  [[nodiscard]] bool CanBuy(Currency::CurrencyType currencyType, int64_t amount) const {
    return currency_->CanSpend(currencyType, amount);
  }
  // Pays the spot's price and marks it bought; false, with nothing paid, when it is bought already, the
  // hero's level is too low or the wallet is short. A price table without exactly one entry throws (see
  // CurrencyManagerExtension::Single). On success the record's save hooks run, then ShopBoughtEvent and
  // NpcSummonedEvent are raised.
  bool TryToBuy(std::string_view shopSpawnType);
  [[nodiscard]] const ShopSpawnsState& State() const { return *state_; }

  void Dispose() override {}

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  [[nodiscard]] const OrderedMap<std::string, Data::ShopSpawnCommonData>& Table() const;

  std::shared_ptr<Defaults::DefsManager> defs_;
  Container::LazyDependency<BattleLogic::BattleManager> battle_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
};

}  // namespace TW::RH::CoreLogic::ShopSpawn
