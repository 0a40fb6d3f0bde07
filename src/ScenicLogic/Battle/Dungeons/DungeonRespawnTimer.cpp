/*
 * Turns a number of milliseconds into hours, minutes and seconds and writes them to a world label.
 * Nothing here ticks: the caller has to call Show for each new value and Clear at the end.
 */
#include "ScenicLogic/Battle/Dungeons/DungeonRespawnTimer.h"

#include <fmt/format.h>

#include <vector>

#include "Engine/Rendering/WorldLabel.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::Dungeons {

std::string DungeonRespawnTimer::Format(const Localization::LocalizationManager* localization,
                                        std::string_view key, int64_t millisecondsLeft) {
  // Part seconds are cut off: 1999 ms counts as 1 second and 999 ms as 0. Zero and negative values
  // also give 0.
  const int64_t seconds = millisecondsLeft > 0 ? millisecondsLeft / 1000 : 0;
  // 3661000 ms are 3661 seconds and give 01, 01 and 01. Full days drop out: 90000 seconds, or 25
  // hours, give 01, 00 and 00.
  const std::vector<std::string> parts{fmt::format("{:02}", (seconds / 3600) % 24),
                                       fmt::format("{:02}", (seconds / 60) % 60),
                                       fmt::format("{:02}", seconds % 60)};
  if (localization == nullptr) return fmt::format("{}:{}:{}", parts[0], parts[1], parts[2]);
  return localization->GetTranslation(key, parts);
}

void DungeonRespawnTimer::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void DungeonRespawnTimer::Show(int64_t millisecondsLeft) {
  Engine::Rendering::WorldLabel* label = timerText_.Get();
  if (label == nullptr) return;
  label->text = Format(localization_.get(), prefixLocalizationKey, millisecondsLeft);
}

void DungeonRespawnTimer::Clear() {
  if (Engine::Rendering::WorldLabel* label = timerText_.Get()) label->text.clear();
}

std::string DungeonRespawnTimer::Text() const {
  const Engine::Rendering::WorldLabel* label = timerText_.Get();
  return label != nullptr ? label->text : std::string();
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
