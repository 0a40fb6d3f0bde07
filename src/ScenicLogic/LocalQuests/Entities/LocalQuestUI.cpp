/*
 * Fills the giver's panel: the mark, the task text with its progress, and the countdown during a
 * rest. The mark and the countdown are tied together, since showing a mark stops the countdown
 * while hiding it does not. The countdown is a repeating timer held in `countdown_`, and each tick
 * asks the quests manager afresh for the time left, so no remaining time is stored here.
 */
#include "ScenicLogic/LocalQuests/Entities/LocalQuestUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::LocalQuests::Entities {

namespace {
// Switches the component's whole object and accepts null, so callers can pass an unset handle's
// result directly.
void Show(Engine::Component* component, bool shown) {
  if (component != nullptr) component->GetGameObject().SetActive(shown);
}
}  // namespace

void LocalQuestUI::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localization_ = provider.GetService<Localization::LocalizationManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  quests_ = provider.GetService<CoreLogic::LocalQuests::State::LocalQuestsManager>();
}

// For a subject of wood 5 and stone 3 with progress wood 7, the text is "5/5 0/3 ": wood is capped
// at its count, stone is absent and reads 0, and the trailing space stays.
std::string LocalQuestUI::ProgressText(const OrderedMap<std::string, int32_t>& subject,
                                       const OrderedMap<std::string, int32_t>* progress) {
  std::string text;
  for (const auto& [id, count] : subject) {
    int32_t reached = 0;
    if (progress != nullptr) {
      const auto it = progress->find(id);
      if (it != progress->end()) reached = it->second;
    }
    text += fmt::format("{0}/{1} ", std::min(reached, count), count);
  }
  return text;
}

// Part seconds are cut off and whole days drop out of the hours: 93784000 ms is 93784 s, or 26 h 3
// min 4 s, and reads 02:03:04. Negative times are raised to 0 first.
std::string LocalQuestUI::CountdownText(int64_t milliseconds) {
  const int64_t seconds = std::max<int64_t>(milliseconds, 0) / 1000;
  return fmt::format("{0:02}:{1:02}:{2:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

void LocalQuestUI::ShowInfo(const CoreLogic::LocalQuests::Data::LocalQuestsData* quest,
                            const OrderedMap<std::string, int32_t>* progress) {
  if (quest == nullptr) {
    HideInfo();
    return;
  }
  Show(taskImage.Get(), true);
  if (auto* label = taskText.Get()) label->text = ProgressText(quest->Subject(), progress);
  if (auto* label = questDescription.Get()) {
    label->GetGameObject().SetActive(true);
    // Without a localization service the raw key is shown. The label keeps its own font when no
    // current font name is set.
    label->text = localization_ ? localization_->GetTranslation(quest->description) : quest->description;
    if (localization_ && !localization_->CurrentFontName().empty())
      label->font = localization_->CurrentFontName();
  }
}

void LocalQuestUI::HideInfo() {
  Show(taskImage.Get(), false);
  // The task text is emptied rather than switched off, so ShowInfo needs no more than to set the
  // text again.
  if (auto* label = taskText.Get()) label->text.clear();
  Show(questDescription.Get(), false);
}

void LocalQuestUI::UpdateQuestImage(const TW::RH::Common::Color& color) {
  StopCountdown();
  if (auto* mark = questImage.Get()) {
    mark->GetGameObject().SetActive(true);
    mark->color = color;
  }
}

void LocalQuestUI::HideQuestImage() {
  Show(questImage.Get(), false);
}

void LocalQuestUI::StartTickTimerUntilNextQuest(int32_t senderHash) {
  Show(timeUntilNextQuest.Get(), true);
  // The old timer goes before the new one is made, so a repeated call, perhaps for another giver,
  // does not leave two timers writing to one label. The direct tick fills the label at once
  // instead of a second later; without a timer service that first text stays.
  countdown_.reset();
  TickCountdown(senderHash);
  if (!timers_) return;
  const Engine::Handle<LocalQuestUI> self(*this);
  countdown_.emplace(timers_->Every(1.0, Engine::Tasks::TimeKind::Game, [self, senderHash] {
    if (auto* me = self.Get()) me->TickCountdown(senderHash);
  }));
}

void LocalQuestUI::TickCountdown(int32_t senderHash) {
  auto* label = timeUntilNextQuest.Get();
  if (label == nullptr || !quests_) return;
  const std::string left = CountdownText(quests_->GetTimeUntilStartQuest(senderHash));
  label->text = localization_ ? localization_->GetTranslation(kCountdownKey, left) : left;
}

void LocalQuestUI::StopCountdown() {
  countdown_.reset();
  Show(timeUntilNextQuest.Get(), false);
}

// Stops the ticking but leaves the label's object as it is. Nothing in this class starts the
// countdown again on enabling; that takes a new StartTickTimerUntilNextQuest call.
void LocalQuestUI::OnDisable() {
  countdown_.reset();
}

}  // namespace TW::RH::ScenicLogic::LocalQuests::Entities
