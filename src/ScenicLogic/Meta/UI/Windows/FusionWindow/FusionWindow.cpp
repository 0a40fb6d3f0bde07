/*
 * Ties the window's life cycle to the controller in its view. InjectServices must come before
 * OnCreated, which loads the atlas with those services and injects the controller; that injection
 * subscribes it to the event pushed on each showing.
 */
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionWindow.h"

#include "Common/Events/EventManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionController.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow {

using ScenicLogic::Common::UI::WidgetAt;

FusionController* FusionWindow::Controller() const {
  // Looked up on each call; null without a view, so callers check.
  return View() ? WidgetAt<FusionController>(*View(), fusionController_) : nullptr;
}

void FusionWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  content_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void FusionWindow::OnCreated() {
  std::shared_ptr<GameResources::AtlasSpritesResource> atlas;
  if (content_) atlas = GameResources::AtlasSpritesResource::Load(*content_, resources_, log_.get());
  // The controller is injected even when no atlas could be loaded, because its buttons and events
  // are wired there too.
  if (FusionController* controller = Controller()) controller->Inject(std::move(atlas));
  if (auto* decline = View() ? WidgetAt<Engine::Ui::Button>(*View(), declineButton_) : nullptr)
    decline_ = decline->OnClick().Subscribe([this] { HideRequest(); });
}

void FusionWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  if (eventManager_) eventManager_->PushEvent(Meta_InventoryFusionEvent{});
}

void FusionWindow::PrepareForHiding() {
  BattleWindowOf::PrepareForHiding();
  // Pairs with the Show that the event set off, so the page scroll is not left blocked.
  if (FusionController* controller = Controller()) controller->Hide();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow
