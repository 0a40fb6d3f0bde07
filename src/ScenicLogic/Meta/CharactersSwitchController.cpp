/*
 * Indexes the scene's hero models by hero id and then skin id, and swaps which one is active.
 * Start injects services, subscribes to the bus, builds the index and makes a first attempt to
 * show the current hero. Hero changes, skin selections and the game core's initialization all end
 * in SwapToHero, which reads the index, so Init has to run before a swap can find a model.
 */
#include "ScenicLogic/Meta/CharactersSwitchController.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/Events/InventoryScreenEvents.h"
#include "ScenicLogic/TamberWorks/GameCoreEvents.h"

namespace TW::RH::ScenicLogic::Meta {

void CharactersSwitchController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // Fills only what is still empty, so the repeated injection from Heroes() keeps the bus the
  // handlers were subscribed on, which OnDestroy needs.
  if (!eventManager_) eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  if (!heroesManager_) heroesManager_ = provider.GetService<CoreLogic::Heroes::HeroesManager>();
}

void CharactersSwitchController::Start() {
  Injection::ScenicInjector::Inject(*this);
  if (eventManager_ && !subscribed_) {
    eventManager_->SubscribeTo<&CharactersSwitchController::OnHeroChanged>(this);
    eventManager_->SubscribeTo<&CharactersSwitchController::OnSkinSelected>(this);
    eventManager_->SubscribeTo<&CharactersSwitchController::OnGameCoreInitialized>(this);
    subscribed_ = true;
  }
  Init();
  ShowCurrentHero();
}

CoreLogic::Heroes::HeroesManager* CharactersSwitchController::Heroes() {
  // Retries at each call until the manager can be had, then uses the held one.
  if (!heroesManager_) Injection::ScenicInjector::Inject(*this);
  return heroesManager_.get();
}

void CharactersSwitchController::ShowCurrentHero() {
  if (const auto* heroes = Heroes()) SwapToHero(heroes->CurrentHero(), heroes->GetCurrentHeroSkin());
}

void CharactersSwitchController::OnGameCoreInitialized(
    const ::TamberWorks::GameCoreInitializedEvent& /*event*/) {
  // Covers the case where Start ran before the manager existed and could show nothing.
  ShowCurrentHero();
}

void CharactersSwitchController::OnDestroy() {
  if (!subscribed_ || !eventManager_) return;
  eventManager_->UnSubscribeFrom<&CharactersSwitchController::OnHeroChanged>(this);
  eventManager_->UnSubscribeFrom<&CharactersSwitchController::OnSkinSelected>(this);
  eventManager_->UnSubscribeFrom<&CharactersSwitchController::OnGameCoreInitialized>(this);
  subscribed_ = false;
}

void CharactersSwitchController::Init() {
  // Emptied first, so a second Init leaves no entries from an earlier list.
  controllersById_.clear();
  for (const auto& entry : charactersInfo) {
    Characters::MetaHeroController* model = entry.Get();
    if (model == nullptr) continue;
    // The first model of a hero and skin wins.
    controllersById_[model->Id()].try_emplace(model->SkinId(), *model);
  }
}

void CharactersSwitchController::SwapToHero(const std::string& heroId, const std::string& skinId) {
  // Hidden before the lookup: a pair without a model leaves the old one hidden, and choosing the
  // pair already shown switches it off and on again.
  if (Characters::MetaHeroController* shown = heroController_.Get()) shown->GetGameObject().SetActive(false);
  const auto hero = controllersById_.find(heroId);
  if (hero == controllersById_.end()) return;
  const auto skin = hero->second.find(skinId);
  Characters::MetaHeroController* model = skin != hero->second.end() ? skin->second.Get() : nullptr;
  if (model == nullptr) return;
  heroController_ = Engine::Handle<Characters::MetaHeroController>(*model);
  model->GetGameObject().SetActive(true);
}

void CharactersSwitchController::OnHeroChanged(const CoreLogic::Heroes::Events::HeroChangedEvent& event) {
  const auto* heroes = Heroes();
  // Without a manager or a hero state the swap still runs, so the previous model is hidden even
  // then.
  const auto* state = heroes ? heroes->GetHeroState(event.HeroId) : nullptr;
  SwapToHero(event.HeroId, state ? state->SelectedSkin : std::string{});
}

void CharactersSwitchController::OnSkinSelected(
    const UI::Screens::InventoryScreen::Events::HeroSkinSelectedEvent& event) {
  SwapToHero(event.HeroId, event.SkinId);
}

}  // namespace TW::RH::ScenicLogic::Meta
