// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"

namespace TW::RH::ScenicLogic {

void RegisterLocalizationWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Localization::UI::LocalizationText>();
}

}  // namespace TW::RH::ScenicLogic
