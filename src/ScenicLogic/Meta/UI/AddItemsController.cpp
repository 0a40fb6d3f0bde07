/*
 * Sends authored icons flying to a target to show that something was added. The controller
 * resolves its icon paths, obtains its services on first use, works out one shared end point and
 * starts as many icons as the amount allows. Each icon then picks its own random start and timing,
 * and hides itself when its flight completes.
 */
#include "ScenicLogic/Meta/UI/AddItemsController.h"

#include <algorithm>

#include "Engine/Random.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/UI/IconFlight.h"

namespace TW::RH::ScenicLogic::Meta::UI {

AddItemsAnimation::~AddItemsAnimation() {
  sequence_.Kill(false);
}

void AddItemsAnimation::Show(std::optional<TW::RH::Common::Vector2> start,
                             std::optional<TW::RH::Common::Vector2> end, Engine::Tween::TweenManager& tweens,
                             Engine::Random& random) {
  Owner().SetActive(true);
  // With no end given, the icon's present place is the finish, so it is read before FlyIcon takes
  // over the icon.
  const TW::RH::Common::Vector2 finish = end ? *end : WorldPosition(Owner());
  const Engine::Ui::Element& screen = RootOf(Owner());
  const TW::RH::Common::Vector2 from = start ? *start : screen.WorldCenter();
  // The spread follows the screen's height: at the default 0.05, a height of 1000 gives a range of
  // 50.
  const TW::RH::Common::Vector2 at =
      SpreadAround(random, from, startEnergyRangeByHeightValue * screen.Size().y);
  // A random appear time, from 0.1 to 0.5 by default, keeps icons started together from moving in
  // lockstep.
  const double appear = random.Range(0.1f, appearTime);
  // A repeated Show cuts off the flight in progress, so one icon has one sequence at a time.
  sequence_.Kill(false);
  sequence_ = FlyIcon(tweens, Owner(), Owner().Get<Engine::Ui::Graphic>(), at, finish, startEnergyLocalScale,
                      appear, Engine::Tasks::TimeKind::Game, [this] { Complete(); });
}

void AddItemsAnimation::Complete() {
  Owner().SetActive(false);
  sequence_.Kill(false);
  // An empty sequence replaces the finished one, and IsShowing reads its state from there.
  sequence_ = Engine::Tween::Sequence{};
}

void AddItemsController::Use(std::shared_ptr<Engine::Tween::TweenManager> tweens,
                             std::shared_ptr<Engine::Random> random) {
  tweens_ = std::move(tweens);
  random_ = std::move(random);
}

std::vector<AddItemsAnimation*> AddItemsController::AllAnimations() const {
  std::vector<AddItemsAnimation*> icons;
  for (const std::string& path : paths_)
    if (auto* icon = Common::UI::WidgetAt<AddItemsAnimation>(Owner(), path)) icons.push_back(icon);
  return icons;
}

bool AddItemsController::IsShowing() const {
  const auto icons = AllAnimations();
  return std::any_of(icons.begin(), icons.end(),
                     [](const AddItemsAnimation* icon) { return icon->IsShowing(); });
}

void AddItemsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // Only empty members are filled, so services handed over through Use are kept.
  if (!tweens_) tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  if (!random_) random_ = provider.GetService<Engine::Random>();
}

void AddItemsController::Show(std::optional<TW::RH::Common::Vector2> start, int32_t amount) {
  if (!tweens_ || !random_) Injection::ScenicInjector::Inject(*this);
  // A random source can be made on the spot, but without a tween manager nothing is shown.
  if (!random_) random_ = std::make_shared<Engine::Random>();
  if (!tweens_) return;
  std::optional<TW::RH::Common::Vector2> end;
  // An empty or unresolved target leaves end unset, and each icon then flies to its own place.
  if (const Engine::Ui::Element* target =
          targetPath_.empty() ? nullptr : Common::UI::ElementAt(Owner(), targetPath_))
    end = WorldPosition(*target);
  const auto icons = AllAnimations();
  // Negative amounts become 0 before the cast, which would otherwise turn them into huge counts.
  // With 5 icons, 12 starts 5 and -3 starts none.
  const size_t count = std::min(static_cast<size_t>(std::max(amount, 0)), icons.size());
  for (size_t i = 0; i < count; ++i) icons[i]->Show(start, end, *tweens_, *random_);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI
