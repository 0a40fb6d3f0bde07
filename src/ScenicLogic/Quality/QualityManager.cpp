/*
 * Turns the saved quality into one the engine offers and keeps the two in step. After a load,
 * OnStateLoaded rebuilds the list of offered settings, picks the level to use and passes it to
 * SetQuality, the same path a later change takes. Without engine levels the list stays empty and
 * the saved choice stands.
 */
#include "ScenicLogic/Quality/QualityManager.h"

#include <algorithm>
#include <string>

#include "Engine/Rendering/QualitySettings.h"

namespace TW::RH::ScenicLogic::Quality {

std::vector<QualitySetting> QualityManager::availableQualities_;

// A null environment is replaced by a default one, so the other methods use environment_ without a
// check.
QualityManager::QualityManager(std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state,
                               std::shared_ptr<CoreLogic::ILog> log,
                               std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                               std::shared_ptr<const QualityEnvironment> environment)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      environment_(environment ? std::move(environment) : std::make_shared<const QualityEnvironment>()) {}

void QualityManager::CreateNewState() {
  state_ = std::make_shared<State::QualityState>();
  state_->QualityLevel = environment_->IsLowRamDevice ? QualitySetting::Low : QualitySetting::Normal;
}

void QualityManager::OnStateLoaded() {
  SetQuality(FillAvailableLevelsAndGetCurrent());
}

QualitySetting QualityManager::FillAvailableLevelsAndGetCurrent() {
  availableQualities_.clear();
  const QualitySetting saved = state_->QualityLevel;
  if (!environment_->Levels) return saved;
  const std::vector<std::string> names = environment_->Levels->Names();
  for (const std::string& name : names)
    if (const auto level = TW::RH::Common::EnumFromString<QualitySetting>(name))
      availableQualities_.push_back(*level);
  // A device with little memory is held at the level the engine lists first, when that is one of ours.
  if (environment_->IsLowRamDevice)
    return TW::RH::Common::EnumFromString<QualitySetting>(names.front()).value_or(saved);
  // Must stay ahead of the search below, which reads the smallest element and needs at least one.
  if (availableQualities_.empty()) return saved;
  if (std::find(availableQualities_.begin(), availableQualities_.end(), saved) != availableQualities_.end())
    return saved;
  // A level the engine no longer offers: the best one offered below it, else the lowest offered.
  QualitySetting best = *std::min_element(availableQualities_.begin(), availableQualities_.end());
  // Saved High (2) with Low (0), Normal (1) and Ultra (3) offered gives Normal. Saved Low with
  // only Normal and Ultra offered keeps the starting value, Normal.
  for (const QualitySetting level : availableQualities_)
    if (level < saved && level > best) best = level;
  return best;
}

const Engine::Rendering::QualityLevel* QualityManager::EngineLevel() const {
  return environment_->Levels ? &environment_->Levels->Current() : nullptr;
}

void QualityManager::SetQuality(QualitySetting level) {
  if (environment_->Levels) {
    const int index = environment_->Levels->IndexOf(TW::RH::Common::EnumToString(level));
    // A setting without an engine level of that name leaves the engine as it is but is still saved
    // below.
    if (index >= 0) environment_->Levels->SetQualityLevel(index);
  }
  if (level == state_->QualityLevel) return;
  // Stored before the signal, so a listener that reads CurrentQuality gets the new level, and one
  // that sets the same level again ends at the check above.
  state_->QualityLevel = level;
  Save();
  OnQualityChanged.Emit(level);
}

}  // namespace TW::RH::ScenicLogic::Quality
