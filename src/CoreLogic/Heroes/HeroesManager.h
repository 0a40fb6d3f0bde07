// Keeps which heroes the player owns, has seen and fights with, each hero's level and chosen skin;
// obtains heroes by their price kind (free, chapter progress, battle level, soft or hard currency, or a
// store purchase), sells hero levels, and answers the heroes' base values for battle: their own stats,
// health and attack with the level rows, passed through the stat effects that hero levels unlock.
//
// Refusals to obtain a hero log a reason and raise HeroBuyingRefusedEvent (with the price when it is
// known), so that the windows can close their waiting indicator. A store purchase answers later, on the
// main thread; until then the hero stays unowned.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/Chapters/IChaptersManager.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Heroes/Data/HeroesData.h"
#include "CoreLogic/Heroes/Data/SkinsCommonData.h"
#include "CoreLogic/Heroes/HeroState.h"
#include "CoreLogic/Heroes/IHeroesManager.h"
#include "CoreLogic/Heroes/StatsEffectsProcessor.h"
#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/Shop/IIapManager.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}

namespace TW::RH::CoreLogic::Heroes {
struct HeroesManagerState;
}

namespace TW::RH::CoreLogic {
extern template class StateManager<Heroes::HeroesManagerState>;
}

namespace TW::RH::CoreLogic::Heroes {

class HeroesManager final : public StateManager<HeroesManagerState>, public IHeroesManager {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::HeroesManager;
  static constexpr int32_t kSetupOrder = 9990;

  // The battle session, the chapters and the store are looked up on first use. Without a battle session
  // the battle level reads 1; without chapters a ChapterProgress hero stays closed; without a store a
  // RealCurrency hero is refused.
  HeroesManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                std::shared_ptr<const Data::HeroesData> heroesData,
                std::shared_ptr<const Data::SkinsCommonData> skinsData,
                std::shared_ptr<Currency::CurrencyManager> currency,
                Container::LazyDependency<BattleLogic::BattleManager> battle,
                Container::LazyDependency<Chapters::IChaptersManager> chapters,
                Container::LazyDependency<Shop::IIapManager> store);
  ~HeroesManager() override;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // ---- heroes and their definitions ----------------------------------------------------------------------
  [[nodiscard]] const std::string& CurrentHero() const override;
  // Each throws std::out_of_range for an id the definitions do not hold.
  [[nodiscard]] const Data::HeroStatsData& GetCurrentHeroData() const { return GetHeroData(CurrentHero()); }
  [[nodiscard]] const Data::HeroStatsData& GetHeroData(const std::string& id) const;
  [[nodiscard]] const HeroPriceData& GetPriceData(const std::string& heroId) const;
  // The hero's effect rows in definition order; none for a hero without rows.
  [[nodiscard]] const std::vector<Data::HeroProgressData>& GetHeroProgressData(const std::string& id) const;
  // None for a hero without state.
  [[nodiscard]] const HeroState* GetHeroState(const std::string& heroId) const;
  // Every configured hero, in definition order.
  [[nodiscard]] std::vector<std::string> GetHeroesId() const;
  [[nodiscard]] std::vector<const HeroPriceData*> GetStoreEntities() const;
  // The number of level rows.
  [[nodiscard]] int32_t GetHeroesMaxProgress() const;

  // Selects a configured hero (ownership is not required), raises HeroChangedEvent and saves.
  void SelectHero(const std::string& heroId);
  void HeroDiscoverState(const std::string& heroId, bool isDiscovered);

  // ---- obtaining
  // --------------------------------------------------------------------------------------------- Obtains the
  // hero by his price kind.
  void TryToBuyHero(const std::string& heroId);
  // Marks each rewarded hero owned with his level effects, without HeroBoughtEvent or a save request. A
  // hero already owned is skipped, so his effects never count twice.
  void ApplyReward(const std::vector<std::string>& heroesId) override;
  // Claims a hero whose store purchase completed earlier and was not applied yet, unless owned.
  void ApplyPostponedPurchase(const HeroPriceData& heroPriceData);

  // ---- levels
  // ------------------------------------------------------------------------------------------------ Owned,
  // with a row for the next level, both prices affordable, and the next level not above the battle level: a
  // hero's level never passes the player's.
  [[nodiscard]] bool CanBuyLevel(const std::string& heroId) const;
  // Spends both prices, raises the level and applies its effects, raises StatsUpgradedEvent (attack, then
  // health), saves, then raises HeroUpgradedEvent. Nothing unless CanBuyLevel.
  void BuyLevel(const std::string& heroId);
  [[nodiscard]] bool CanUpgradeAnyHero() const;
  // The row of the hero's next level; none at the last level or without state.
  [[nodiscard]] const Data::HeroesProgressData* GetNextLevelData(const std::string& heroId) const;
  // The next level row's Hp or Damage, for an owned hero with a next row.
  bool TryGetNextHeroHp(const std::string& id, int32_t& value) const;
  bool TryGetNextHeroAttack(const std::string& id, int32_t& value) const;

  // ---- values for battle
  // -------------------------------------------------------------------------------------
  [[nodiscard]] float GetStatValue(Stats::Stat stat) const override {
    return GetStatValue(CurrentHero(), stat);
  }
  // The hero's stat (0 when he has none) passed through his effects.
  [[nodiscard]] float GetStatValue(const std::string& heroId, Stats::Stat stat) const;
  [[nodiscard]] float GetStatValue(Stats::Stat stat, float damageTotal) const override {
    return GetStatValue(CurrentHero(), stat, damageTotal);
  }
  // The stat's effects applied to a given base.
  [[nodiscard]] float GetStatValue(const std::string& heroId, Stats::Stat stat, float damageTotal) const;
  // The HP (or Damage) stat with effects plus the Hp (or Damage) of the level rows up to his level.
  [[nodiscard]] float GetHeroHp(const std::string& heroId) const override;
  [[nodiscard]] float GetHeroAttack(const std::string& heroId) const override;
  [[nodiscard]] std::string GetCurrentCharacterDefaultAbilityId() const override;
  [[nodiscard]] StartingEquipment GetCurrentHeroEquipments() const override;

  // ---- skins
  // -------------------------------------------------------------------------------------------------
  [[nodiscard]] std::string GetCurrentHeroSkin() const override;
  // Chooses a skin of that hero (ownership of the skin is not required), raises SkinChangedEvent, saves.
  void SelectSkin(const std::string& skinId, const std::string& heroId);
  // The skin is its target hero's default skin.
  [[nodiscard]] bool IsDefaultSkin(const Data::SkinData& skinData) const;

  void Dispose() override;

 protected:
  void OnSetup() override;
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  void OnDuplicateTransaction(const DuplicateTransactionEvent& event);
  [[nodiscard]] HeroState* FindState(const std::string& heroId);
  [[nodiscard]] const HeroPriceData* FindPrice(const std::string& heroId) const;
  void Refuse(const HeroPriceData* price);
  // Owned, with the effects of his current level; false (logged) for a hero without state.
  bool MarkOwned(const std::string& heroId);
  void Claim(const std::string& heroId);
  [[nodiscard]] bool ChapterProgressReached(const HeroPriceData& price) const;
  [[nodiscard]] int32_t BattleLevel() const;
  [[nodiscard]] float LevelRowsSum(const std::string& heroId, bool health) const;

  std::shared_ptr<const Data::HeroesData> heroesData_;
  std::shared_ptr<const Data::SkinsCommonData> skinsData_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  Container::LazyDependency<BattleLogic::BattleManager> battle_;
  Container::LazyDependency<Chapters::IChaptersManager> chapters_;
  Container::LazyDependency<Shop::IIapManager> store_;
  std::unique_ptr<StatsEffectsProcessor> effects_;
  // Store answers check it, so that one arriving after the manager is gone does nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::CoreLogic::Heroes
