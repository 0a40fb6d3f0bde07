/*
 * Compares the progression's level with an unlock level looked up from a key and turns the owning
 * element on or off by the result. Attaching fetches the services, applies the rule once and then
 * subscribes to level rises; a rise or a newly set unlock level repeats the same path of compare,
 * optional wait and switch. The label is kept apart from visibility: it is written on demand and
 * again from the tick when the texts' revision differs from the one shown.
 */
#include "ScenicLogic/Battle/UI/Controllers/Utils/ActiveByLevelController.h"

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::Utils {

void ActiveByLevelController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  progression_ = provider.GetService<CoreLogic::BattleLogic::IBattleProgression>();
  defs_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
}

void ActiveByLevelController::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
  levelToUnlock_ = UnlockLevel(defs_.get(), cfgKey_);
  ChangeVisibility(HasEnoughLevel(), delayToUnlock_);
  if (localization_) Localize();
  if (!progression_) return;
  levelUp_ = progression_->LevelUp().Connect([this](int32_t) { UpdateView(); });
}

void ActiveByLevelController::SetLevelToUnlock(int32_t level) {
  levelToUnlock_ = level;
  UpdateView();
  if (localization_) Localize();
}

bool ActiveByLevelController::HasEnoughLevel() const {
  // Without a progression the level counts as 0, so an unlock level of 1 or more then fails.
  const int32_t level = progression_ ? progression_->ProgressionLevel() : 0;
  return level >= levelToUnlock_;
}

void ActiveByLevelController::UpdateView() {
  ChangeVisibility(HasEnoughLevel(), delayToUnlock_);
}

void ActiveByLevelController::ChangeVisibility(bool enable, float delay) {
  // Must come before the delay test, so that an immediate change also drops an older waiting one
  // that would otherwise overwrite it later.
  pending_.Dispose();
  if (delay <= 0.0f || !timers_) {
    ApplyVisibility(enable);
    return;
  }
  // The token is checked before `this` is used, because the timer can fire after the element is
  // gone.
  pending_ = timers_->After(delay, Engine::Tasks::TimeKind::Game, [this, enable, life = Owner().LifeToken()] {
    if (!life.expired()) ApplyVisibility(enable);
  });
}

void ActiveByLevelController::ApplyVisibility(bool enable) {
  // At level 5 with unlock level 3 `enable` is true: the element shows, or hides when
  // `disableOnActive_` is set.
  Owner().SetActive(enable != disableOnActive_);
}

void ActiveByLevelController::Tick(float) {
  if (localization_ && localizationManager_ && shownRevision_ != localizationManager_->Revision()) Localize();
}

void ActiveByLevelController::Localize() {
  Engine::Ui::Element* element = textToLocalize_.empty() ? &Owner() : Owner().Find(textToLocalize_);
  Engine::Ui::Text* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr || !localizationManager_) return;
  localizationManager_->Translate(*label, localizationKey_, std::to_string(levelToUnlock_));
  // Stored only after a successful write; the early return above leaves the old revision, so Tick
  // keeps trying.
  shownRevision_ = localizationManager_->Revision();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::Utils
