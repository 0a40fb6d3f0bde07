/*
 * Fills the details panel of one hero. HeroInfoController::Set splits the hero's data and optional
 * state among two labels and four child views, which are found by element path on each call
 * instead of being held, so a path that finds nothing skips only its own part. Inject has to run
 * before Set, because it fetches the managers and passes the icons on to the ability view. Without
 * the managers, names and descriptions show their raw keys, the stats stay unwritten and the
 * ability view is hidden.
 */
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroInfoController.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroLabels.h"

namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect {

using ScenicLogic::Common::UI::WidgetAt;

// ---- HeroLevelViewController -------------------------------------------------------------------------

void HeroLevelViewController::Set(int32_t level, int32_t maximum,
                                  const Localization::LocalizationManager* localization) const {
  // Both numbers are written as they come, without clamping: level 3 of 10 reads "3/10".
  WriteLabel(Owner(), levelLabel_,
             Localization::LocalizationManager::Format(LevelInfoFormat,
                                                       {std::to_string(level), std::to_string(maximum)}),
             localization);
}

// ---- HeroMainStatViewController ----------------------------------------------------------------------

void HeroMainStatViewController::Set(float current, float next,
                                     const Localization::LocalizationManager* localization) const {
  // The plus sign belongs to the format, so `next` must be the gain and not the next level's
  // total: 120 with a gain of 15 shows 120 and then a green +15 in brackets.
  WriteLabel(Owner(), label_,
             Localization::LocalizationManager::Format(StatFormat,
                                                       {fmt::format("{}", current), fmt::format("{}", next)}),
             localization);
}

// Used when there is no next level. It replaces the whole label text, so a gain written earlier
// for another hero disappears too.
void HeroMainStatViewController::Set(float current,
                                     const Localization::LocalizationManager* localization) const {
  WriteLabel(Owner(), label_, fmt::format("{}", current), localization);
}

// ---- AbilityViewController ---------------------------------------------------------------------------

void AbilityViewController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  abilitiesManager_ = provider.GetService<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
}

// The icons come from the owning panel and the managers from the injector. Set needs both, or the
// view stays hidden or has no sprite to show.
void AbilityViewController::Inject(std::shared_ptr<GameResources::IconsResources> icons) {
  icons_ = std::move(icons);
  Injection::ScenicInjector::Inject(*this);
}

void AbilityViewController::Set(const std::string& abilityId) {
  // Stays null without a manager, for an unknown id and for an entry that holds a null pointer, so
  // one check below covers all three.
  const CoreLogic::BattleLogic::Abilities::AbilityData* ability = nullptr;
  if (abilitiesManager_) {
    const auto& abilities = abilitiesManager_->AbilityDataById();
    if (const auto found = abilities.find(abilityId); found != abilities.end()) ability = found->second;
  }
  if (ability == nullptr) {
    Owner().SetActive(false);
    return;
  }
  // The view is reused from hero to hero, so an earlier unknown ability may have left it inactive.
  Owner().SetActive(true);
  SetDescription(*ability);
  SetIcon(abilityId);
}

void AbilityViewController::SetDescription(
    const CoreLogic::BattleLogic::Abilities::AbilityData& ability) const {
  // The key is built from the ability's own id: an id "Dash" gives
  // "Hero_active_abilities_Dash_info".
  const std::string key = Localization::LocalizationManager::Format(AbilityDescriptionFormat, {ability.ID()});
  WriteLabel(Owner(), descriptionLabel_,
             localizationManager_ ? localizationManager_->GetTranslation(key) : key,
             localizationManager_.get());
}

void AbilityViewController::SetIcon(const std::string& abilityId) const {
  auto* image = WidgetAt<Engine::Ui::Image>(Owner(), icon_);
  if (image == nullptr) return;
  std::string sprite;
  // Cleared again on failure, so that nothing a failed lookup may have written reaches the image.
  if (!icons_ || !icons_->TryGetItemById(abilityId, sprite)) sprite.clear();
  image->SetSprite(sprite);
}

// ---- HeroInfoController ------------------------------------------------------------------------------

HeroLevelViewController* HeroInfoController::LevelView() const {
  return WidgetAt<HeroLevelViewController>(Owner(), levelViewController_);
}
HeroMainStatViewController* HeroInfoController::AttackView() const {
  return WidgetAt<HeroMainStatViewController>(Owner(), attackStatViewController_);
}
HeroMainStatViewController* HeroInfoController::HealthView() const {
  return WidgetAt<HeroMainStatViewController>(Owner(), healthStatViewController_);
}
AbilityViewController* HeroInfoController::AbilityView() const {
  return WidgetAt<AbilityViewController>(Owner(), abilityViewController_);
}

// Any of these may be null later on: each use in this class checks first, or passes the pointer to
// WriteLabel, which accepts null.
void HeroInfoController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  heroesManager_ = provider.GetService<CoreLogic::Heroes::HeroesManager>();
  characteristicsManager_ = provider.GetService<CoreLogic::Characteristics::CharacteristicsManager>();
}

void HeroInfoController::Inject(std::shared_ptr<GameResources::IconsResources> abilityIcons) {
  Injection::ScenicInjector::Inject(*this);
  // The ability view fetches services of its own and so needs its own injection. The level and
  // stat views hold none; they get the localization manager with each Set.
  if (AbilityViewController* ability = AbilityView()) ability->Inject(std::move(abilityIcons));
}

void HeroInfoController::Set(const CoreLogic::Heroes::Data::HeroStatsData& hero,
                             const CoreLogic::Heroes::HeroState* state) {
  SetTitle(hero.Name);
  SetLevel(state ? state->Level : 1);
  // Attack and health are looked up by id through the managers; the `state` argument only affects
  // the level shown.
  SetStats(hero.ID());
  SetDescription(hero.DescriptionKey);
  if (AbilityViewController* ability = AbilityView()) ability->Set(hero.DefaultAbility);
}

void HeroInfoController::SetTitle(const std::string& key) const {
  WriteLabel(Owner(), titleLabel_, localizationManager_ ? localizationManager_->GetTranslation(key) : key,
             localizationManager_.get());
}

void HeroInfoController::SetDescription(const std::string& key) const {
  WriteLabel(Owner(), descriptionLabel_,
             localizationManager_ ? localizationManager_->GetTranslation(key) : key,
             localizationManager_.get());
}

// Without a heroes manager the maximum falls back to 0, so level 3 would read "3/0".
void HeroInfoController::SetLevel(int32_t level) const {
  if (HeroLevelViewController* view = LevelView())
    view->Set(level, heroesManager_ ? heroesManager_->GetHeroesMaxProgress() : 0, localizationManager_.get());
}

void HeroInfoController::SetStats(const std::string& heroId) const {
  SetAttackStat(heroId);
  SetHpStat(heroId);
}

void HeroInfoController::SetAttackStat(const std::string& heroId) const {
  HeroMainStatViewController* view = AttackView();
  // Both managers are needed: one gives the current value, the other the gain. If either is null,
  // the label keeps its earlier text.
  if (view == nullptr || !characteristicsManager_ || !heroesManager_) return;
  // Rounded up, never to nearest: 120.2 shows as 121. The gain is already an integer and is not
  // rounded here.
  const float current = std::ceil(characteristicsManager_->GetHeroDamage(heroId));
  int32_t gain = 0;
  // The return value, not the size of `gain`, picks the overload, so a successful lookup with a
  // gain of 0 still shows "+0".
  if (heroesManager_->TryGetNextHeroAttack(heroId, gain))
    view->Set(current, static_cast<float>(gain), localizationManager_.get());
  else
    view->Set(current, localizationManager_.get());
}

// Follows the same steps as SetAttackStat, with the base health and the health gain; a change to
// how one stat is shown usually belongs in both.
void HeroInfoController::SetHpStat(const std::string& heroId) const {
  HeroMainStatViewController* view = HealthView();
  if (view == nullptr || !characteristicsManager_ || !heroesManager_) return;
  const float current = std::ceil(characteristicsManager_->GetHeroHpBase(heroId));
  int32_t gain = 0;
  if (heroesManager_->TryGetNextHeroHp(heroId, gain))
    view->Set(current, static_cast<float>(gain), localizationManager_.get());
  else
    view->Set(current, localizationManager_.get());
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect
