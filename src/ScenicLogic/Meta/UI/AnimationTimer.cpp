#include "ScenicLogic/Meta/UI/AnimationTimer.h"

#include <cmath>

#include <fmt/format.h>

#include "CoreLogic/Debug.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Meta::UI {

namespace {

// A time span's standard text: hh:mm:ss, with the days in front when there are any.
std::string SpanText(double seconds) {
  const auto whole = static_cast<int64_t>(std::floor(std::abs(seconds)));
  const int64_t days = whole / 86400;
  std::string text = fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
  if (days > 0) text = fmt::format("{}.{}", days, text);
  return seconds < 0 ? "-" + text : text;
}

}  // namespace

Engine::Ui::Element* AnimationTimer::At(const std::string& path) const {
  return path.empty() ? &Owner() : Owner().Find(path);
}

void AnimationTimer::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (!scheduler_) scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  log_ = provider.GetService<Engine::Log>();
}

Engine::Tasks::Task<void> AnimationTimer::AsyncSet(double seconds, Engine::Tasks::CancellationToken token) {
  const auto whole = static_cast<int64_t>(seconds);
  const AnimationData* clip = nullptr;
  for (const AnimationData& row : data_)
    if (row.TimerDuration == whole) {
      clip = &row;
      break;
    }
  if (clip == nullptr) {
    const std::string message = fmt::format("No timer animation for duration {} sec", SpanText(seconds));
    Injection::ScenicInjector::Inject(*this);
    if (log_)
      log_->Error(message);
    else
      CoreLogic::Debug::LogError(message);
    co_return;
  }
  if (!scheduler_) Injection::ScenicInjector::Inject(*this);
  if (Engine::Ui::Element* container = At(container_)) container->SetActive(true);
  if (Engine::Ui::Element* player = At(animation_))
    for (const auto& child : player->Children()) child->SetActive(child->Name() == clip->TimerAnimationClip);
  playing_ = clip->TimerAnimationClip;
  if (!scheduler_) co_return;
  // The scheduler outlives every wait it runs; the timer may not, so the wait holds only what it needs (not
  // the scheduler: a wait that owned it would keep it, and itself, alive).
  Engine::Tasks::TaskScheduler* const scheduler = scheduler_.get();
  co_await scheduler->Delay(seconds, Engine::Tasks::TimeKind::Game, token);
}

void AnimationTimer::ClearTimer() {
  if (Engine::Ui::Element* player = At(animation_))
    for (const auto& child : player->Children()) child->SetActive(false);
  playing_.clear();
  if (Engine::Ui::Element* container = At(container_)) container->SetActive(false);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI
