/*
 * Keeps a hidden overlay ready and reveals it when a GameNeedsToBeUpdatedEvent arrives. Services
 * have to be injected before OnAwake builds the view and before Start subscribes, since both skip
 * their work when a service is null. Show keeps the request's settings, and a later click on the
 * button reads them through OpenStoreLink.
 */
#include "ScenicLogic/UI/UpdateGame/UpdateGameWindow.h"

#include <exception>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "Engine/LinkOpener.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/UI/Controllers/RedirectButton.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::UI::UpdateGame {

void UpdateGameWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
  linkOpener_ = provider.GetService<Engine::ILinkOpener>();
}

void UpdateGameWindow::OnAwake() {
  // Without these services view_ and canvasComponent_ stay null; a later Show then only stores the
  // settings, and IsShown stays false.
  if (!ui_ || !resources_) return;
  try {
    view_ = &ui_->AddRoot(Engine::Ui::LoadWindowTemplate(*resources_, window_, WidgetTypes()));
  } catch (const std::exception& e) {
    CoreLogic::Debug::LogError("The update prompt cannot be built: " + std::string(e.what()));
    return;
  }
  // A path that finds no element, or one without a Button, leaves the prompt usable but without a
  // click handler.
  if (Engine::Ui::Element* button = view_->Find(openStoreButton_))
    if (auto* open = button->Get<Engine::Ui::Button>())
      open_ = open->OnClick().Subscribe([this] { OpenStoreLink(); });
  canvasComponent_ = view_->Get<Engine::Ui::Canvas>();
  if (canvasComponent_ != nullptr) canvasComponent_->SetEnabled(false);
}

void UpdateGameWindow::Start() {
  if (eventManager_) eventManager_->SubscribeTo<&UpdateGameWindow::OnGameNeedsToBeUpdated>(this);
}

void UpdateGameWindow::OnDestroy() {
  // The click handler captures this, so its subscription is let go first, while the button still
  // exists.
  open_ = {};
  if (eventManager_) eventManager_->UnSubscribeFrom<&UpdateGameWindow::OnGameNeedsToBeUpdated>(this);
  if (view_ != nullptr) view_->Destroy();
  // With both pointers cleared, a later Show or Hide skips the canvas and cannot touch the
  // destroyed view.
  view_ = nullptr;
  canvasComponent_ = nullptr;
}

void UpdateGameWindow::OnGameNeedsToBeUpdated(const GameNeedsToBeUpdatedEvent& request) {
  Show(request.Settings);
}

void UpdateGameWindow::Show(std::shared_ptr<const TW::RH::Settings::UpdateGameSettings> settings) {
  settings_ = std::move(settings);
  if (canvasComponent_ != nullptr) canvasComponent_->SetEnabled(true);
}

void UpdateGameWindow::Hide() {
  if (canvasComponent_ != nullptr) canvasComponent_->SetEnabled(false);
}

bool UpdateGameWindow::IsShown() const {
  return canvasComponent_ != nullptr && canvasComponent_->Enabled();
}

void UpdateGameWindow::OpenStoreLink() {
  // OpenStoreLink is public and can run before any request has arrived, when settings_ is still
  // null.
  if (!settings_ || settings_->updateUrl.empty()) return;
  // The address comes with the request, which a download may have carried.
  if (!Battle::UI::Controllers::RedirectButton::IsWebLink(settings_->updateUrl)) {
    CoreLogic::Debug::LogWarning("The store page \"" + settings_->updateUrl +
                                 "\" is not an http or https address; it is not opened");
    return;
  }
  if (linkOpener_) linkOpener_->Open(settings_->updateUrl);
}

}  // namespace TW::RH::ScenicLogic::UI::UpdateGame
