// The rules of bringing the fallen hero back where he fell: for a free resurrection, for a rewarded
// advert (a number of them each day) or for hard currency. The revive window reads the values below and
// calls the three ways; the very first death of a player offers nothing (`IsFirstResurrection`).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "Common/Signal.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/ResurrectionData.h"
#include "CoreLogic/BattleLogic/ResurrectionManagerState.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Items/FreeResurrectionManager.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/IDayRestored.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattleLogic {

class ResurrectionManager final : public StateManager<ResurrectionManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::ResurrectionManager;

  // The daily restore, the advertising gate and the battle session are looked up on first use.
  ResurrectionManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                      std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                      std::shared_ptr<Defaults::DefsManager> defs,
                      Container::LazyDependency<TimeManagement::IDayRestored> dayRestored,
                      Container::LazyDependency<Advertisement::AdvertisementManager> advertisement,
                      Container::LazyDependency<BattleManager> battle,
                      std::shared_ptr<Currency::CurrencyManager> currency,
                      std::shared_ptr<Items::FreeResurrectionManager> freeResurrections);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The player has at least one free resurrection.
  [[nodiscard]] bool IsFreeAvailable() const { return FreeResurrectionAmount() > 0; }
  [[nodiscard]] int64_t FreeResurrectionAmount() const;
  // Revivals for a rewarded advert are left today.
  [[nodiscard]] bool IsAdAvailable() const { return state_->AdViews > 0; }
  // Seconds the revive window waits for a decision.
  [[nodiscard]] float ReviveTime() const { return data_.DecisionTime; }
  // Hard currency for one revival.
  [[nodiscard]] int32_t Price() const { return data_.HardPrice; }
  [[nodiscard]] bool IsFirstResurrection() const { return state_->IsFirstResurrection; }
  void SetIsFirstResurrection(bool value) { state_->IsFirstResurrection = value; }
  [[nodiscard]] int32_t AdViews() const { return state_->AdViews; }

  // Spends one free resurrection and revives the hero; false, changing nothing, without one.
  bool TryToFreeResurrection();
  // Spends the price in hard currency and revives the hero; false, changing nothing, when the wallet
  // refuses the spend.
  bool TryToBuyResurrection();
  // Asks for a rewarded advert; once it has paid, one advert revival of today is used and the hero is
  // revived. `callback` (may be empty) then gets the advert's answer; a failed or skipped advert changes
  // nothing and answers false, and so does a call with no advert revival left today.
  void ShowAd(std::function<void(bool)> callback);
  // The revive window was shown: the session remembers that a revival was offered.
  void ReviveOffered();
  // Today's advert revivals back to the daily number.
  void RestoreViews() { state_->AdViews = data_.AdViewsPerDay; }

  void Dispose() override { dayConnection_.Disconnect(); }

 protected:
  void OnSetup() override;
  void CreateNewState() override;

 private:
  void Revive();

  std::shared_ptr<Defaults::DefsManager> defs_;
  Container::LazyDependency<TimeManagement::IDayRestored> dayRestored_;
  Container::LazyDependency<Advertisement::AdvertisementManager> advertisement_;
  Container::LazyDependency<BattleManager> battle_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  std::shared_ptr<Items::FreeResurrectionManager> freeResurrections_;
  ResurrectionData data_;
  Connection dayConnection_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
