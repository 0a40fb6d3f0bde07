#include "ScenicLogic/Common/UI/InterfaceRoot.h"

#include <exception>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Common::UI {

void InterfaceRoot::Awake() {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto ui = provider ? provider->GetService<Engine::Ui::UiSystem>() : nullptr;
  const auto resources = provider ? provider->GetService<Engine::Resources>() : nullptr;
  if (!ui || !resources || window_.empty()) return;
  // A host that loads scenes beyond the game's own gives the widgets of their windows.
  const auto widgets = provider->GetService<Engine::Ui::WidgetRegistry>();
  try {
    view_ =
        &ui->AddRoot(Engine::Ui::LoadWindowTemplate(*resources, window_, widgets ? *widgets : WidgetTypes()));
  } catch (const std::exception& e) {
    CoreLogic::Debug::LogError("The interface '" + window_ + "' cannot be built: " + e.what());
  }
}

void InterfaceRoot::OnDestroy() {
  if (view_ != nullptr) view_->Destroy();
  view_ = nullptr;
}

}  // namespace TW::RH::ScenicLogic::Common::UI
