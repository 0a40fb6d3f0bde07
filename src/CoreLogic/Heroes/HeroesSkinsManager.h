// Keeps which hero skins the player owns and has seen, sells skins through the store, grants them as
// rewards and applies store purchases that were not applied yet. A hero's default skin is owned and
// seen from the start; the skin a hero wears is chosen through the heroes manager.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Heroes/Data/SkinsCommonData.h"
#include "CoreLogic/Heroes/IHeroesManager.h"
#include "CoreLogic/Shop/IIapManager.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Heroes {

class HeroesManager;

struct SkinState {
  std::string Id;
  bool IsBought = false;
  bool IsDiscovered = false;

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<SkinState>& JsonFields();
};

// One state per configured skin (kept for skins that are no longer configured).
struct HeroesSkinsManagerStates : StateLoading::JsonState<HeroesSkinsManagerStates> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Heroes.HeroesSkinsManagerStates";

  OrderedMap<std::string, SkinState> SkinStatesById;

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<HeroesSkinsManagerStates>& JsonFields();
};

class HeroesSkinsManager final : public StateManager<HeroesSkinsManagerStates>, public IHeroesSkinsManager {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::HeroesSkinsManager;

  // The heroes manager and the store are looked up on first use; without a store no skin is sold.
  HeroesSkinsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                     std::shared_ptr<const Data::SkinsCommonData> skinsData,
                     Container::LazyDependency<HeroesManager> heroes,
                     Container::LazyDependency<Shop::IIapManager> store);
  ~HeroesSkinsManager() override;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // Starts a store purchase of a configured skin of an owned hero; nothing otherwise. When the store
  // answers, a success claims the skin, and SkinBoughtEvent tells whether it is now owned.
  void BuySkin(const std::string& id);
  // Marks the skin owned and saves; false for a skin without state.
  bool TryClaimSkin(const std::string& id);
  // Claims each skin; no SkinBoughtEvent.
  void ApplyReward(const std::vector<std::string>& skinsId) override;
  void ApplyPostponedPurchase(const Shop::Data::StoreEntity& storeEntity) { TryClaimSkin(storeEntity.ID()); }
  [[nodiscard]] bool IsBought(const std::string& id) const;
  [[nodiscard]] bool IsDiscovered(const std::string& id) const;
  // Marks the skin seen, saves and raises SkinDiscoveredEvent, also when it was seen already.
  void OnSkinDiscovered(const std::string& id);
  // The hero has a skin with a state not yet seen.
  [[nodiscard]] bool AreNewSkinsAvailableForHero(const std::string& heroId) const;
  [[nodiscard]] bool AreAnyNewSkinsAvailableForHeroes() const;
  // None for a hero without skins.
  [[nodiscard]] const std::vector<std::string>* GetSkinsByHeroId(const std::string& heroId) const;
  [[nodiscard]] int32_t GetHeroSkinsCount(const std::string& heroId) const;
  [[nodiscard]] const Data::SkinData* GetSkinData(const std::string& skinId) const;
  [[nodiscard]] std::vector<std::string> GetSkinsId() const;
  [[nodiscard]] std::vector<const Data::SkinData*> GetStoreEntities() const;
  [[nodiscard]] bool CanSkinBeApplied(const std::string& skinId, const std::string& heroId) const {
    return skinsData_->CanSkinBeApplied(skinId, heroId);
  }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<HeroesSkinsManagerStates>(); }
  void OnStateLoaded() override;

 private:
  [[nodiscard]] const SkinState* FindState(const std::string& id) const;

  std::shared_ptr<const Data::SkinsCommonData> skinsData_;
  Container::LazyDependency<HeroesManager> heroes_;
  Container::LazyDependency<Shop::IIapManager> store_;
  // Store answers check it, so that one arriving after the manager is gone does nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::CoreLogic::Heroes
