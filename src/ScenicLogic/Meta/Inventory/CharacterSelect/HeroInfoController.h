// The details of one hero, shown by the hero selection and the hero upgrade: name, level of the level
// count, attack and health (raised to whole numbers) with the next level's gain in green while the hero
// is owned and has a next level, description, and his default ability's icon and text (hidden for an
// ability the game does not know).
//
// Template fields: HeroInfoController: "titleLabel", "descriptionLabel", "levelViewController",
// "attackStatViewController", "healthStatViewController", "abilityViewController" (element paths).
// HeroLevelViewController, HeroMainStatViewController: "label". AbilityViewController: "icon",
// "descriptionLabel".
#pragma once

#include <memory>
#include <string>

#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class AbilitiesManager;
class AbilityData;
}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
namespace TW::RH::CoreLogic::Characteristics {
class CharacteristicsManager;
}
namespace TW::RH::CoreLogic::Heroes {
class HeroesManager;
struct HeroState;
}  // namespace TW::RH::CoreLogic::Heroes
namespace TW::RH::CoreLogic::Heroes::Data {
struct HeroStatsData;
}
namespace TW::RH::ScenicLogic::GameResources {
class IconsResources;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect {

class HeroLevelViewController final : public Engine::Ui::WidgetOf<HeroLevelViewController> {
 public:
  static constexpr const char* kTypeName = "HeroLevelViewController";
  static constexpr const char* LevelInfoFormat = "{0}/{1}";

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<HeroLevelViewController>& JsonFields();
  void Set(int32_t level, int32_t maximum, const Localization::LocalizationManager* localization) const;

 private:
  std::string levelLabel_ = "label";
};

class HeroMainStatViewController final : public Engine::Ui::WidgetOf<HeroMainStatViewController> {
 public:
  static constexpr const char* kTypeName = "HeroMainStatViewController";
  // The gain is drawn green.
  static constexpr const char* StatFormat = "{0} (<color=#60a928>+{1}</color>)";

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<HeroMainStatViewController>& JsonFields();
  void Set(float current, float next, const Localization::LocalizationManager* localization) const;
  void Set(float current, const Localization::LocalizationManager* localization) const;

 private:
  std::string label_ = "label";
};

class AbilityViewController final : public Engine::Ui::WidgetOf<AbilityViewController>,
                                    public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AbilityViewController";
  static constexpr const char* AbilityDescriptionFormat = "Hero_active_abilities_{0}_info";

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<AbilityViewController>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::IconsResources> icons);
  // Hides the view for an ability id the abilities manager does not hold.
  void Set(const std::string& abilityId);
  void SetDescription(const CoreLogic::BattleLogic::Abilities::AbilityData& ability) const;
  void SetIcon(const std::string& abilityId) const;

 private:
  std::string icon_ = "icon";
  std::string descriptionLabel_ = "descriptionLabel";
  std::shared_ptr<GameResources::IconsResources> icons_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::shared_ptr<CoreLogic::BattleLogic::Abilities::AbilitiesManager> abilitiesManager_;
};

class HeroInfoController final : public Engine::Ui::WidgetOf<HeroInfoController>,
                                 public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "HeroInfoController";
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<HeroInfoController>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::IconsResources> abilityIcons);
  // A hero without state shows level 1.
  void Set(const CoreLogic::Heroes::Data::HeroStatsData& hero, const CoreLogic::Heroes::HeroState* state);

  void SetTitle(const std::string& key) const;
  void SetDescription(const std::string& key) const;
  void SetLevel(int32_t level) const;
  void SetStats(const std::string& heroId) const;

  [[nodiscard]] HeroLevelViewController* LevelView() const;
  [[nodiscard]] HeroMainStatViewController* AttackView() const;
  [[nodiscard]] HeroMainStatViewController* HealthView() const;
  [[nodiscard]] AbilityViewController* AbilityView() const;

 private:
  void SetAttackStat(const std::string& heroId) const;
  void SetHpStat(const std::string& heroId) const;

  std::string titleLabel_ = "titleLabel";
  std::string descriptionLabel_ = "descriptionLabel";
  std::string levelViewController_ = "level";
  std::string attackStatViewController_ = "attack";
  std::string healthStatViewController_ = "health";
  std::string abilityViewController_ = "ability";
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::shared_ptr<CoreLogic::Heroes::HeroesManager> heroesManager_;
  std::shared_ptr<CoreLogic::Characteristics::CharacteristicsManager> characteristicsManager_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect
