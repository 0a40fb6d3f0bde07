/*
 * Loads the window template named by `window_` as a root of the interface when the component
 * awakes, and destroys that root with the component. The services must be injected before then, or
 * nothing is built.
 */
#include "ScenicLogic/Common/UI/InterfaceRoot.h"

#include <exception>

#include "CoreLogic/Debug.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Common::UI {

void InterfaceRoot::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
  widgets_ = provider.GetService<Engine::Ui::WidgetRegistry>();
}

void InterfaceRoot::OnAwake() {
  if (!ui_ || !resources_ || window_.empty()) return;
  try {
    // If loading throws, `view_` is not assigned and the error is only logged.
    view_ = &ui_->AddRoot(
        Engine::Ui::LoadWindowTemplate(*resources_, window_, widgets_ ? *widgets_ : WidgetTypes()));
  } catch (const std::exception& e) {
    CoreLogic::Debug::LogError("The interface '" + window_ + "' cannot be built: " + e.what());
  }
}

void InterfaceRoot::OnDestroy() {
  if (view_ != nullptr) view_->Destroy();
  // Cleared so that a repeated call does not destroy the view twice.
  view_ = nullptr;
}

}  // namespace TW::RH::ScenicLogic::Common::UI
