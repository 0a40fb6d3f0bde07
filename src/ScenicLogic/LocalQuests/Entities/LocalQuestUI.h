// The floating panel of a quest giver: a mark over its head (ready to take, running, ready to pay, in
// the marks' colours), the task (what it wants and how far the hero is, "{0}/{1} " per subject id) with
// the quest's text, and during the giver's rest a countdown to the next quest, refreshed every second of
// game time.
//
// A scene component. Fields: "questImage" (the mark, a SpriteRenderer), "activeQuest", "passiveQuest",
// "awaitingQuest" (the marks' colours), "taskImage" (the task icon), "taskText", "questDescription"
// and "timeUntilNextQuest" (WorldLabels; the last two show the translation of a key, the countdown's
// taking one argument, the time left).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/OrderedMap.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Object.h"
#include "Engine/ObjectReference.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/WorldLabel.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::LocalQuests::Data {
struct LocalQuestsData;
}

namespace TW::RH::CoreLogic::LocalQuests::State {
class LocalQuestsManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::LocalQuests::Entities {

class LocalQuestUI final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LocalQuests.Entities.LocalQuestUI";
  static constexpr std::string_view kCountdownKey = "LocalQuest_next_in";

  // Keys: ScenicLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<LocalQuestUI>& JsonFields();

  Engine::Handle<Engine::Rendering::SpriteRenderer> questImage;
  TW::RH::Common::Color activeQuest{0.2f, 0.9f, 0.2f, 1.0f};
  TW::RH::Common::Color passiveQuest{0.6f, 0.6f, 0.6f, 1.0f};
  TW::RH::Common::Color awaitingQuest{1.0f, 0.85f, 0.1f, 1.0f};
  Engine::Handle<Engine::Rendering::SpriteRenderer> taskImage;
  Engine::Handle<Engine::Rendering::WorldLabel> taskText;
  Engine::Handle<Engine::Rendering::WorldLabel> questDescription;
  Engine::Handle<Engine::Rendering::WorldLabel> timeUntilNextQuest;

  // "{0}/{1} " for each subject id in order: the progress (0 when absent) capped at the count, and the
  // count.
  [[nodiscard]] static std::string ProgressText(const OrderedMap<std::string, int32_t>& subject,
                                                const OrderedMap<std::string, int32_t>* progress);
  // "{0:00}:{1:00}:{2:00}" of the hours component, minutes and seconds; a time already over reads 00:00:00.
  [[nodiscard]] static std::string CountdownText(int64_t milliseconds);

  // The task of `quest` with `progress`; none hides the task.
  void ShowInfo(const CoreLogic::LocalQuests::Data::LocalQuestsData* quest,
                const OrderedMap<std::string, int32_t>* progress);
  void HideInfo();
  // Shows the mark in `color` and stops the countdown.
  void UpdateQuestImage(const TW::RH::Common::Color& color);
  // Hides the mark (the resting look) without stopping the countdown.
  void HideQuestImage();
  // Shows the countdown of the giver, now and then every second.
  void StartTickTimerUntilNextQuest(int32_t senderHash);

  [[nodiscard]] bool IsCountdownRunning() const { return countdown_.has_value(); }

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDisable() override;

 private:
  void StopCountdown();
  void TickCountdown(int32_t senderHash);

  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<CoreLogic::LocalQuests::State::LocalQuestsManager> quests_;
  std::optional<TW::RH::Common::Reactive::Disposable> countdown_;
};

}  // namespace TW::RH::ScenicLogic::LocalQuests::Entities
