/*
 * Runs the energy gain and spend effects, both on real time. For a gain, the controller finds its
 * services on first use, looks up the icons by path and starts as many as asked, each flying from
 * around the screen's centre to its resting place. For a spend, a separate widget moves its own
 * object down and then calls back.
 */
#include "ScenicLogic/Meta/UpperPanel/AddEnergyController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Random.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/UI/IconFlight.h"

namespace TW::RH::ScenicLogic::Meta::UpperPanel {

// --- AddEnergyAnimation ---

AddEnergyAnimation::~AddEnergyAnimation() {
  sequence_.Kill(false);
}

void AddEnergyAnimation::Show(Engine::Tween::TweenManager& tweens, Engine::Random& random) {
  // The resting place is read once: a flight cut short by a new one would otherwise land mid-air.
  if (!restingPlace_) restingPlace_ = Meta::UI::WorldPosition(Owner());
  const TW::RH::Common::Vector2 finish = *restingPlace_;
  sequence_.Kill(false);
  Owner().SetActive(true);
  const Engine::Ui::Element& screen = Meta::UI::RootOf(Owner());
  // The spread follows the screen's height: at the default 0.05, a height of 1920 gives 96.
  const float spread = startEnergyRangeByHeightValue * screen.Size().y;
  const TW::RH::Common::Vector2 start = Meta::UI::SpreadAround(random, screen.WorldCenter(), spread);
  const double appear = random.Range(0.1f, appearTime);
  sequence_ =
      Meta::UI::FlyIcon(tweens, Owner(), Owner().Get<Engine::Ui::Graphic>(), start, finish,
                        startEnergyLocalScale, appear, Engine::Tasks::TimeKind::Real, [this] { Complete(); });
}

void AddEnergyAnimation::Complete() {
  Owner().SetActive(false);
  sequence_.Kill(false);
  // IsShowing reads this handle, so an empty one marks the icon as idle.
  sequence_ = Engine::Tween::Sequence{};
}

// --- AddEnergyController ---

void AddEnergyController::Use(std::shared_ptr<Engine::Tween::TweenManager> tweens,
                              std::shared_ptr<Engine::Random> random) {
  tweens_ = std::move(tweens);
  random_ = std::move(random);
}

void AddEnergyController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (!tweens_) tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  if (!random_) random_ = provider.GetService<Engine::Random>();
}

void AddEnergyController::TakeServices() {
  // Does nothing once both services are present, so Show can call it every time. A missing random
  // source is replaced by a new one, but a missing tween manager is not, which is why Show tests
  // for it.
  if (tweens_ && random_) return;
  Injection::ScenicInjector::Inject(*this);
  if (!random_) random_ = std::make_shared<Engine::Random>();
}

std::vector<AddEnergyAnimation*> AddEnergyController::AllAddEnergyAnimations() const {
  std::vector<AddEnergyAnimation*> icons;
  // Paths are looked up on every call, and one that leads to no icon is left out without shifting
  // the order of the rest.
  for (const std::string& path : paths_)
    if (auto* icon = Common::UI::WidgetAt<AddEnergyAnimation>(Owner(), path)) icons.push_back(icon);
  return icons;
}

void AddEnergyController::Show(int32_t amount) {
  TakeServices();
  if (!tweens_) return;
  const auto icons = AllAddEnergyAnimations();
  // The amount is raised to 0 before the cast, because a negative number would become a huge
  // size_t and launch every icon. With 3 icons, 5 gives 3 and -2 gives 0.
  const size_t count = std::min(static_cast<size_t>(std::max(amount, 0)), icons.size());
  for (size_t i = 0; i < count; ++i) icons[i]->Show(*tweens_, *random_);
}

// --- SpendEnergyAnimation ---

SpendEnergyAnimation::~SpendEnergyAnimation() {
  showTween_.Kill(false);
}

void SpendEnergyAnimation::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // Replaces the manager unconditionally, but Show injects only when none is set, so one given
  // through Use is kept there.
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void SpendEnergyAnimation::Show(std::function<void()> completed) {
  if (!tweens_) Injection::ScenicInjector::Inject(*this);
  Owner().SetActive(true);
  if (!tweens_) return;
  const TW::RH::Common::Vector2 from = Meta::UI::WorldPosition(Owner());
  // The drop is measured from the current place: from y 500 on a height of 1920 it ends at 308,
  // and another Show continues down from there.
  const TW::RH::Common::Vector2 to{from.x, from.y - Meta::UI::RootOf(Owner()).Size().y / 10.0f};
  // A Show during a running drop ends that drop without completing it, so its callback does not
  // run.
  showTween_.Kill(false);
  showTween_ = tweens_
                   ->To<TW::RH::Common::Vector2>(
                       [e = &Owner()] { return Meta::UI::WorldPosition(*e); },
                       [e = &Owner()](const TW::RH::Common::Vector2& at) { Meta::UI::PlaceAt(*e, at); }, to,
                       tweenDuration)
                   .SetTarget(Owner().LifeToken())
                   .SetUpdate(Engine::Tasks::TimeKind::Real)
                   .OnComplete([callback = std::move(completed)] {
                     // An empty callback is allowed.
                     if (callback) callback();
                   });
}

}  // namespace TW::RH::ScenicLogic::Meta::UpperPanel
