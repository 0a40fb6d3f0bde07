// One wheel of the fortune teller's window over its part of the view: the sectors laid round the
// rotation root, the start button, and (on the special wheel) the advert counter and the back button.
// The free wheel spins at once; the special one after a rewarded advert. The prizes and the winner come
// from the battle rules before the wheel moves; the wheel lands on the winner and hands it back.
//
// The view: "Wheel/Root" (turns) with "Sector0".."SectorN" each holding "Icon" (image), "Text" and "Ok";
// "StartButton" (with "label"); optionally "BackButton" and "AdsCount" (text).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelSystem.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcAppearData.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/FortuneTeller/FortuneWheelSpin.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::FortuneTeller {
class FortuneTellerManager;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::FortuneTeller {

class FortuneTellerPanel {
 public:
  using Request = std::shared_ptr<const CoreLogic::BattleLogic::NpcManagement::FortuneTellerAppearData>;
  static constexpr float StartButtonFadeDuration = 0.5f;
  // Real seconds the landed wheel stays before the panel finishes.
  static constexpr float WinPause = 1.0f;
  static constexpr std::string_view AdsCountKey = "Window_lucky_wheel_adver";
  static constexpr std::string_view PlayKey = "Window_lucky_wheel_button_play";
  static constexpr std::string_view ConnectionKey = "Window_shop_system_connection";
  static constexpr std::string_view AdvertPlacement = "VideoRewarded";

  // The services may be none; each missing one leaves its part out.
  struct Services {
    CoreLogic::BattleLogic::BattleManager* battle = nullptr;
    CoreLogic::FortuneTeller::FortuneTellerManager* fortuneTeller = nullptr;
    CoreLogic::Events::EventManager* bus = nullptr;
    Localization::LocalizationManager* localization = nullptr;
    CoreLogic::Advertisement::AdvertisementManager* ads = nullptr;
  };
  struct Hooks {
    // The panel is done, with the request it served.
    std::function<void(const Request&)> finished;
    // Interface input off while the wheel turns (true) and back on (false).
    std::function<void(bool)> blockInput;
    // The looping wheel sound on (true) and off.
    std::function<void(bool)> wheelSound;
  };

  // `advert`: the special wheel, paid with a rewarded advert and left with its back button.
  FortuneTellerPanel(Engine::Ui::Element& root, bool advert, float radius,
                     const FortuneTellerSettings& settings, Services services, Hooks hooks);
  FortuneTellerPanel(const FortuneTellerPanel&) = delete;
  FortuneTellerPanel& operator=(const FortuneTellerPanel&) = delete;

  // Back at rest with no request and no result.
  void ResetData();
  void Setup(Request request);
  [[nodiscard]] bool CanBeShowed() const { return request_ != nullptr; }
  // Takes the wheel from the rules (saved there) and fills the sectors.
  void Launch();
  // The start button: the free wheel spins at once, the special one after its advert.
  void StartRollRequest();
  // The special wheel's back button: ends the panel without a spin.
  void OnBackButtonPressed();
  // The advert launcher's interstitial at the back button, when additional adverts are on.
  void ShowInterstitialRequest() const;
  // One frame of real time.
  void Tick(float realSeconds, bool focused);
  // The win effect of a wheel that was spun: an ability is announced, a soft-currency prize credited
  // with its experience. Nothing for a wheel left unspun.
  void AddEffect();

  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }
  [[nodiscard]] const Request& AppearData() const { return request_; }
  [[nodiscard]] const std::shared_ptr<const CoreLogic::BattleLogic::LuckyWheel::LuckyWheelWorkResult>&
  Result() const {
    return result_;
  }
  [[nodiscard]] bool IsSpinning() const { return spin_.has_value(); }
  [[nodiscard]] bool Spun() const { return spun_; }
  [[nodiscard]] const std::optional<FortuneWheelSpin>& Spin() const { return spin_; }
  [[nodiscard]] int32_t SectorCount() const { return static_cast<int32_t>(sectors_.size()); }
  [[nodiscard]] float Rotation() const;
  // The sector showing prize `index`, or none.
  [[nodiscard]] Engine::Ui::Element* WinView(int32_t index) const;
  // The last ability announced by a win effect; empty when none.
  [[nodiscard]] const std::string& ShownAbility() const { return shownAbility_; }

 private:
  struct Sector {
    Engine::Ui::Element* element = nullptr;
    Engine::Ui::Image* icon = nullptr;
    Engine::Ui::Text* text = nullptr;
    Engine::Ui::Element* ok = nullptr;
    int32_t index = -1;
  };

  void SetupView();
  void FillSector(Sector& sector, int32_t index);
  void StartRoll();
  void ItemSelected();
  void Finish();
  void SetControlledObjectsActive(bool value);
  [[nodiscard]] std::string Translate(std::string_view key) const;

  Engine::Ui::Element* root_;
  bool advert_;
  FortuneTellerSettings settings_;
  Services services_;
  Hooks hooks_;
  Engine::Ui::Element* rotationRoot_ = nullptr;
  Engine::Ui::Button* startButton_ = nullptr;
  Engine::Ui::Text* startLabel_ = nullptr;
  Engine::Ui::Button* backButton_ = nullptr;
  Engine::Ui::Text* adsCount_ = nullptr;
  std::vector<Sector> sectors_;
  Engine::Ui::Subscription startClick_;
  Engine::Ui::Subscription backClick_;

  Request request_;
  std::shared_ptr<const CoreLogic::BattleLogic::LuckyWheel::LuckyWheelWorkResult> result_;
  std::optional<FortuneWheelSpin> spin_;
  // Real seconds left before a landed wheel finishes; none while it has not landed.
  std::optional<float> winPause_;
  bool spun_ = false;
  bool finished_ = false;
  std::string shownAbility_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::FortuneTeller
