// The engineer's blessing: one offer (more health or more attack for the rest of the run), taken for
// nothing by a tap on the offer, or for a rewarded advert when the engineer asks for one; an advert that
// fails declines the blessing. The game is paused while the window is open.
//
// Template fields ("window": {"fields": {...}}): the paths of "declineButton", "adsButton", "freeButton",
// "abliltySelection" (the offer card, see AbilitySelectionView), "abilityDescription", "adsDescription"
// and "freeDescription".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BaseAbilitySelectionWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
class EngineerManager;
}  // namespace TW::RH::CoreLogic::BattleLogic
namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class AbilitiesManager;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

class EngineerWindow final : public BattleWindowOf<Types::EngineerWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.EngineerWindow";
  static constexpr std::string_view kHealthAbility = "battle_master_hp_increase";
  static constexpr std::string_view kAttackAbility = "battle_master_damage_increase";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<EngineerWindow>& JsonFields();

  // The description key of each blessing.
  const std::map<std::string, std::string, std::less<>> LocalizationKeysByAbilities{
      {std::string(kHealthAbility), "Window_engineer_blessing_health_info"},
      {std::string(kAttackAbility), "Window_engineer_blessing_attack_info"}};

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The shown value of a blessing: the next whole number.
  [[nodiscard]] static int32_t ShownValue(float value);

  void AdShow();
  void DeclineAbility();
  // The offer on the card; empty before the first showing.
  [[nodiscard]] const std::string& OfferedAbility() const;

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void PlaySound() override;

 private:
  void AbilitySelected(const std::string& abilityId);
  void Setup();
  void SetShown(const std::string& path, bool shown) const;

  std::string declineButton_ = "Panel/declineButton";
  std::string adsButton_ = "Panel/adsButton";
  std::string freeButton_ = "Panel/Offer/freeButton";
  std::string abliltySelection_ = "Panel/Offer";
  std::string abilityDescription_ = "Panel/description";
  std::string adsDescription_ = "Panel/adsDescription";
  std::string freeDescription_ = "Panel/freeDescription";

  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::BattleLogic::EngineerManager> engineerManager_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisementManager_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::shared_ptr<CoreLogic::BattleLogic::Abilities::AbilitiesManager> abilities_;
  std::unique_ptr<AbilitySelectionView> offer_;
  Engine::Ui::Subscription decline_;
  Engine::Ui::Subscription ads_;
  bool interactable_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
