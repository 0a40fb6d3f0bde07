// The mob-wave entry window, opened at the entrance: start a run when a wave not yet banked is within
// the hero's level, else the level needed (the level track's top + 10 once every wave is banked); after
// the first run, the winner's offer (after a checkpoint) or the loser's offer (after a death), bought for
// currency as often as the player can pay. It pauses the game while shown.
//
// Template fields: the paths of "startButton", "closeButton", "notEnoughLevelText" (a LocalizationText
// with one argument), "offersContainer", "loserOffer", "winnerOffer" (each holding "buyButton", "cost"
// and "icon"), and "currencyIcons".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::GameModes::MobsWave {
class MobsWavesManager;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI::Views {

class MobsWaveEnterWindow final : public BattleWindowOf<Types::MobsWaveEnterWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.MobsWave.UI.Views.MobsWaveEnterWindow";

  // Keys: ScenicLogic/Battle/GameModes/GameModesFields.cpp
  static const Json::Fields<MobsWaveEnterWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 protected:
  void OnCreated() override;
  void ProcessShow() override;

 private:
  [[nodiscard]] Engine::Ui::Element* At(const std::string& path) const;
  void SetupOffers();
  void SetupOffer(const std::string& offer, bool winner);
  void SetupStartButton();
  void Buy(bool winner);
  void StartBattle();

  std::string startButton_ = "Panel/startButton";
  std::string closeButton_ = "Panel/closeButton";
  std::string notEnoughLevelText_ = "Panel/notEnoughLevel";
  std::string offersContainer_ = "Panel/offers";
  std::string loserOffer_ = "Panel/offers/loser";
  std::string winnerOffer_ = "Panel/offers/winner";
  GameResources::CurrencyIcons currencyIcons_;

  std::shared_ptr<CoreLogic::GameModes::MobsWave::MobsWavesManager> mobsWaves_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  TW::RH::Common::Reactive::Disposable start_;
  TW::RH::Common::Reactive::Disposable close_;
  TW::RH::Common::Reactive::Disposable buyLoser_;
  TW::RH::Common::Reactive::Disposable buyWinner_;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI::Views
