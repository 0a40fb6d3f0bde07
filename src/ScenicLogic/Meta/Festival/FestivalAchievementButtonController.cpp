/*
 * Keeps a hub button in step with the festival: whether it shows, whether its reward mark shows,
 * and what a press opens. Attaching runs the injector, and the services arrive in Use, which drops
 * old subscriptions, stores the new services, listens to the button and the statistics, draws once
 * and then subscribes to the bus. After that nothing polls: statistics changes and the festival's
 * events redraw the mark or switch the button.
 */
#include "ScenicLogic/Meta/Festival/FestivalAchievementButtonController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/Hub/HubWindowButton.h"

namespace TW::RH::ScenicLogic::Meta::Festival {

FestivalAchievementButtonController::~FestivalAchievementButtonController() {
  // The bus handlers are registered with a plain pointer to this object, so they come off before
  // its fields go.
  Unsubscribe();
}

void FestivalAchievementButtonController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Use(provider.GetService<CoreLogic::Festivals::FestivalManager>(),
      provider.GetService<CoreLogic::PlayerStatistics::StatisticsManager>(),
      provider.GetService<CoreLogic::Events::EventManager>(), provider.GetService<Engine::Resources>(),
      provider.GetService<Engine::ComponentRegistry>());
}

void FestivalAchievementButtonController::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

void FestivalAchievementButtonController::Unsubscribe() {
  // The flag is set only once a bus was found and subscribed to, so it also stands for "bus_ is
  // not null", and a second call does nothing.
  if (!subscribed_) return;
  subscribed_ = false;
  bus_->UnSubscribeFrom<&FestivalAchievementButtonController::OnStart>(this);
  bus_->UnSubscribeFrom<&FestivalAchievementButtonController::OnFinish>(this);
  bus_->UnSubscribeFrom<&FestivalAchievementButtonController::OnChallengeTaken>(this);
}

void FestivalAchievementButtonController::Use(
    std::shared_ptr<CoreLogic::Festivals::FestivalManager> festival,
    std::shared_ptr<CoreLogic::PlayerStatistics::StatisticsManager> statistics,
    std::shared_ptr<CoreLogic::Events::EventManager> bus, std::shared_ptr<Engine::Resources> resources,
    std::shared_ptr<Engine::ComponentRegistry> components) {
  // Comes before `bus_` is replaced: the handlers must be taken off the same bus they were added
  // to.
  Unsubscribe();
  // Cleared even when `statistics` is null, so no connection to an earlier service stays in the
  // field.
  counterChanged_ = Connection{};
  festival_ = std::move(festival);
  bus_ = std::move(bus);
  resources_ = std::move(resources);
  components_ = std::move(components);
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClick(); });
  if (statistics)
    counterChanged_ = statistics->GetStatisticsObserver().OnChange.Connect(
        [this](auto, std::optional<std::string_view>, int32_t) { UpdateMark(); });
  // Drawn before the bus check, so the button has its right state even without a bus.
  Refresh();
  if (!bus_) return;
  bus_->SubscribeTo<&FestivalAchievementButtonController::OnStart>(this);
  bus_->SubscribeTo<&FestivalAchievementButtonController::OnFinish>(this);
  bus_->SubscribeTo<&FestivalAchievementButtonController::OnChallengeTaken>(this);
  subscribed_ = true;
}

void FestivalAchievementButtonController::Refresh() {
  // Without a festival manager the button is hidden.
  Owner().SetActive(festival_ && festival_->IsFestivalExchangerActive());
  UpdateMark();
}

void FestivalAchievementButtonController::UpdateMark() {
  // An empty path means the template wants no mark; a path that finds nothing is passed over too.
  if (Engine::Ui::Element* mark = markPath_.empty() ? nullptr : Owner().Find(markPath_))
    mark->SetActive(festival_ && festival_->IsAvailableReward());
}

void FestivalAchievementButtonController::OnStart(const CoreLogic::Festivals::StartFestivalEvent&) {
  // Shows the button on the event alone, without asking whether the exchanger is active as Refresh
  // does.
  Owner().SetActive(true);
  UpdateMark();
}

void FestivalAchievementButtonController::OnFinish(const CoreLogic::Festivals::FinishFestivalEvent&) {
  Owner().SetActive(false);
}

void FestivalAchievementButtonController::OnClick() {
  if (!bus_ || !resources_ || !components_) return;
  // The press pushes no event unless the window can be built from the resources and the registered
  // components.
  if (!Hub::HubWindowButton::IsWindowBuilt(*resources_, *components_,
                                           Battle::Types::FestivalAchievementsWindowData::kWindowName))
    return;
  bus_->PushEvent(
      Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::FestivalAchievementsWindowData>(), true));
}

}  // namespace TW::RH::ScenicLogic::Meta::Festival
