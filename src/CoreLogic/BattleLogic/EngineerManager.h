// Whether the engineer may come after a stage: visits left today (restored every day), the stage, the
// chapters where he comes only after some sessions started there (or never), the excluded levels and a
// chance. Also values his abilities for his window from the hero's current numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/EngineerData.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattlePass/IBattlePassFeatures.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/IDayRestored.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct EngineerState : StateLoading::JsonState<EngineerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.BattleLogic.EngineerState";
  // Visits left today.
  int32_t OfferAmoutLeft = 0;
  // Sessions started in each excluded chapter, counted up to its threshold.
  OrderedMap<std::string, int32_t> AttemptsByChapter;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<EngineerState>& JsonFields();
};

class EngineerManager final : public StateManager<EngineerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::EngineerManager;

  // The battle pass, the battle manager and the daily restore are looked up on first use.
  EngineerManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                  std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  std::shared_ptr<Defaults::DefsManager> defs,
                  Container::LazyDependency<BattlePass::IBattlePassFeatures> battlePass,
                  Container::LazyDependency<BattleManager> battle,
                  Container::LazyDependency<TimeManagement::IDayRestored> dayRestored)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        defs_(std::move(defs)),
        battlePass_(std::move(battlePass)),
        battle_(std::move(battle)),
        dayRestored_(std::move(dayRestored)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // All of: a visit left today, the stage, the chapter, the level, and `randomValue` (the caller's draw
  // in [0, 1)) not above the chance.
  [[nodiscard]] bool IsOfferAvailable(int32_t stageNum, std::string_view levelId, std::string_view chapterId,
                                      double randomValue) const;
  [[nodiscard]] bool IsStageNumberAvailable(int32_t stageNum) const { return stageNum == data_.Stage; }
  [[nodiscard]] bool IsLevelAvailable(std::string_view levelId) const;
  [[nodiscard]] bool CanBeOfferedByProbability(double value) const { return data_.Probability >= value; }
  // True outside the excluded chapters; in one, only once the sessions counted there reach its
  // threshold (never for -1).
  [[nodiscard]] bool IsChapterAvailable(std::string_view chapterId) const;
  void OnOffered();
  void ResetState();
  // The engineer asks for a rewarded video, unless the battle pass removes those.
  [[nodiscard]] bool IsForAds() const;
  // The value shown for an offered ability: its "multiplier" times the hero's current damage (AddDamage)
  // or maximum health (IncreaseMaxHp); 0 for other kinds, abilities he does not offer or without a hero.
  [[nodiscard]] float GetAbilityValue(std::string_view ability) const;
  [[nodiscard]] const EngineerData& Data() const { return data_; }
  [[nodiscard]] int32_t OfferAmoutLeft() const { return state_->OfferAmoutLeft; }

  void Dispose() override { dayConnection_.Disconnect(); }

 protected:
  void OnSetup() override;
  void CreateNewState() override;

 private:
  void OnBattleStarted(const Events::BattleStartedEvent& e);

  std::shared_ptr<Defaults::DefsManager> defs_;
  Container::LazyDependency<BattlePass::IBattlePassFeatures> battlePass_;
  Container::LazyDependency<BattleManager> battle_;
  Container::LazyDependency<TimeManagement::IDayRestored> dayRestored_;
  EngineerData data_;
  Connection dayConnection_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
