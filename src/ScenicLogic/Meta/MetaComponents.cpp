// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectWindow.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectButton.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectWindow.h"

namespace TW::RH::ScenicLogic {

void RegisterMetaWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Meta::UI::Windows::QualitySelectWindow::QualitySelectWindow>("QualitySelectWindow");
  registry.Register<Meta::UI::Windows::QualitySelectWindow::QualitySelectButton>("QualitySelectButton");
  registry.Register<Meta::UI::Windows::LanguageSelectWindow::LanguageSelectWindow>("LanguageSelectWindow");
}

}  // namespace TW::RH::ScenicLogic
