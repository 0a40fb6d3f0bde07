// links: ScenicLogic CoreLogic Engine Common
// The badge manager's tick with 500 badges in cooldown, none of them due: only the earliest cooldown is
// looked at, so the tick should not grow with the number of badges. Against it, a scan of the same 500
// due times, what a tick that looked at every badge would cost. Goal: under 2 us a tick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "Engine/Ui/Element.h"
#include "NoSaves.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicLogic/TamberWorks/NotificationsManager.h"

namespace {

namespace CL = TW::RH::CoreLogic;
using TW::RH::Bench::NoSaves;

constexpr int64_t kBadgeNow = 1'767'258'000'000;
constexpr int kBadges = 500;

void BadgeManagerTick(benchmark::State& state) {
  auto source = std::make_shared<CL::TimeManagement::SharedLogicTime>();
  source->LockTime(kBadgeNow);
  auto time = std::make_shared<CL::TimeManagement::TimeTool>(
      source, std::make_shared<CL::Configurations::MainConfig>(), nullptr);
  auto manager = std::make_shared<TamberWorks::NotificationsManager>(
      std::make_shared<NoSaves>(), nullptr, std::make_shared<CL::Events::EventManager>(), time);
  manager->Setup();
  TW::RH::Engine::Ui::Element root("Badges");
  const nlohmann::json fields = {{"disableCooldown", 600},
                                 {"settings", {{{"color", "Red"}, {"countBeforeDisable", 1}}}}};
  for (int i = 0; i < kBadges; ++i) {
    auto badge = std::make_unique<TamberWorks::Notification>();
    badge->Read(fields);
    auto& element = root.AddChild("Badge" + std::to_string(i));
    auto& attached = static_cast<TamberWorks::Notification&>(element.AttachWidget(std::move(badge)));
    attached.Use(manager);
    attached.SetActive(true);
    attached.IncrementCounter();
  }
  if (manager->DisabledNotifications().size() != kBadges)
    state.SkipWithError("not every badge is in cooldown");
  for (auto _ : state) manager->Tick(CL::TimeManagement::Timestamp(kBadgeNow));
}
BENCHMARK(BadgeManagerTick);

void ScanOfEveryDueTime(benchmark::State& state) {
  std::vector<int64_t> due(kBadges);
  for (int i = 0; i < kBadges; ++i) due[i] = kBadgeNow + 600'000 + i;
  for (auto _ : state) {
    int come = 0;
    for (const int64_t at : due) come += at <= kBadgeNow ? 1 : 0;
    benchmark::DoNotOptimize(come);
  }
}
BENCHMARK(ScanOfEveryDueTime);

}  // namespace
