/*
 * Ties the active state of its owner element to three bus events: a start event, or a run event
 * with Running set, hides it, and the opposite event puts the remembered state back. The bus
 * arrives through injection on attachment or through Use, and the destructor ends the
 * subscriptions.
 */
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/InArenaVisibility.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerEvents.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveRunEvent.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

InArenaVisibility::~InArenaVisibility() {
  Unsubscribe();
}

void InArenaVisibility::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Use(provider.GetService<CoreLogic::Events::EventManager>());
}

void InArenaVisibility::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

// Leaves the old bus before taking the new one. Subscribed twice to one bus, a second Hide would
// remember the already hidden state and Restore would leave the element hidden. A null bus leaves
// it unsubscribed.
void InArenaVisibility::Use(std::shared_ptr<CoreLogic::Events::EventManager> bus) {
  Unsubscribe();
  bus_ = std::move(bus);
  if (!bus_) return;
  bus_->SubscribeTo<&InArenaVisibility::OnStartArenaBattle>(this);
  bus_->SubscribeTo<&InArenaVisibility::OnFinishArenaBattle>(this);
  bus_->SubscribeTo<&InArenaVisibility::OnMobsWaveRun>(this);
  subscribed_ = true;
}

void InArenaVisibility::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  bus_->UnSubscribeFrom<&InArenaVisibility::OnStartArenaBattle>(this);
  bus_->UnSubscribeFrom<&InArenaVisibility::OnFinishArenaBattle>(this);
  bus_->UnSubscribeFrom<&InArenaVisibility::OnMobsWaveRun>(this);
}

void InArenaVisibility::OnStartArenaBattle(const CoreLogic::FakeMultiplayer::StartArenaBattle&) {
  Hide();
}

void InArenaVisibility::OnFinishArenaBattle(const CoreLogic::FakeMultiplayer::FinishArenaBattle&) {
  Restore();
}

void InArenaVisibility::OnMobsWaveRun(const MobsWave::MobsWaveRunEvent& event) {
  event.Running ? Hide() : Restore();
}

void InArenaVisibility::Hide() {
  // Read before SetActive(false): an element that was already inactive is remembered as such and
  // stays inactive after the duel.
  lastActiveState_ = Owner().ActiveSelf();
  Owner().SetActive(false);
}

void InArenaVisibility::Restore() {
  Owner().SetActive(lastActiveState_);
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
