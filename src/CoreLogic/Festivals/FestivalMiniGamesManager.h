// The festival's two mini-games on the rules side: each may be started once per local calendar day while
// the festival's challenges run; the hide-and-seek stages found in today's run; the pinata settings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/Festivals/FestivalMiniGameType.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManagerState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Festivals::Data {
class FestivalDataContainer;
}

namespace TW::RH::CoreLogic::Festivals {

class FestivalManager;
struct FestivalNewDayStartedEvent;

class FestivalMiniGamesManager final : public StateManager<FestivalMiniGamesManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::FestivalMiniGamesManager;
  using MiniGameType = Festivals::MiniGameType;

  // `data` none: no festival, so no mini-game.
  FestivalMiniGamesManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                           std::shared_ptr<const Data::FestivalDataContainer> data,
                           std::shared_ptr<const FestivalManager> festival,
                           std::shared_ptr<const TimeManagement::LocalClock> clock);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // Open while the challenges run and the last start's local date is before today's.
  [[nodiscard]] bool IsMiniGameEnterAvailable(MiniGameType type) const;
  void SetMiniGameEnterTimeNow(MiniGameType type);
  [[nodiscard]] int32_t GetHideAndSeekCompleteCount() const { return state_->HideAndSeekCompleteCount; }
  void SetHideAndSeekProgress(int32_t count);

  [[nodiscard]] int32_t GetEntryLevelToFestivalMiniGames() const;
  [[nodiscard]] float GetPinataMiniGameDuration() const;
  [[nodiscard]] int64_t GetPinataMiniGameReward() const;
  [[nodiscard]] float GetPinataBossPhraseShowTime() const;
  // The empty text without phrases.
  [[nodiscard]] std::string GetRandomPinataBossPhrase() const;
  // None when the boss id is not defined.
  [[nodiscard]] const std::vector<float>* GetPinataBossLootOnDamageData(const std::string& bossId) const;

  void StartNewDay(const FestivalNewDayStartedEvent& e);
  void Dispose() override;

 protected:
  void OnSetup() override;
  void CreateNewState() override;

 private:
  std::shared_ptr<const Data::FestivalDataContainer> data_;
  std::shared_ptr<const FestivalManager> festival_;
  std::shared_ptr<const TimeManagement::LocalClock> clock_;
};

}  // namespace TW::RH::CoreLogic::Festivals
