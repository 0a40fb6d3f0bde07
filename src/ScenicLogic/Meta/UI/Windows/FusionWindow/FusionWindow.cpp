#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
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
  return View() ? WidgetAt<FusionController>(*View(), fusionController_) : nullptr;
}

void FusionWindow::OnCreated() {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  std::shared_ptr<GameResources::AtlasSpritesResource> atlas;
  if (provider)
    if (const auto resources = provider->GetService<Engine::Resources>())
      atlas = GameResources::AtlasSpritesResource::Load(*resources, resources_, provider->GetService<Engine::Log>().get());
  if (FusionController* controller = Controller()) controller->Inject(std::move(atlas));
  if (auto* decline = View() ? WidgetAt<Engine::Ui::Button>(*View(), declineButton_) : nullptr)
    decline_ = decline->OnClick().Subscribe([this] { HideRequest(); });
}

void FusionWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  if (const auto bus = provider ? provider->GetService<CoreLogic::Events::EventManager>() : nullptr)
    bus->PushEvent(Meta_InventoryFusionEvent{});
}

void FusionWindow::PrepareForHiding() {
  BattleWindowOf::PrepareForHiding();
  if (FusionController* controller = Controller()) controller->Hide();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow
