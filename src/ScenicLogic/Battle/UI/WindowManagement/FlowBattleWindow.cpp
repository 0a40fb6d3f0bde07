/*
 * Gives light popups their shared life cycle: attaching one injects its services, lets the
 * subclass subscribe and then hides it until its owner calls for it. RequireLevelWindow adds a
 * level text that can be set on its own, whether or not the popup is showing.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/FlowBattleWindow.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

FlowBattleWindow::~FlowBattleWindow() {
  Sequence.Kill();
}

void FlowBattleWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  EventManager = provider.GetService<CoreLogic::Events::EventManager>();
  Localization = provider.GetService<Localization::LocalizationManager>();
}

// Injection comes first because Subscribe may already need the event bus.
void FlowBattleWindow::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
  Subscribe();
  DisableView();
}

Engine::Ui::CanvasGroup* FlowBattleWindow::CanvasGroup() const {
  return Owner().Get<Engine::Ui::CanvasGroup>();
}

void FlowBattleWindow::EnableView() {
  Owner().SetActive(true);
  // Without a canvas group, the active flag alone decides visibility.
  if (Engine::Ui::CanvasGroup* group = CanvasGroup()) group->SetAlpha(1.0f);
}

void FlowBattleWindow::DisableView() {
  Owner().SetActive(false);
  if (Engine::Ui::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0.0f);
}

void RequireLevelWindow::SetView(int32_t level) {
  // An empty path means the label sits on the popup's own element. If no text is found there, the
  // call changes nothing.
  Engine::Ui::Element* element = levelTextPath_.empty() ? &Owner() : Owner().Find(levelTextPath_);
  Engine::Ui::Text* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr || !Localization) return;
  Localization->Translate(*label, localizationKey_, std::to_string(level));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
