// The widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Analytics/AnalyticsWindow.h"

namespace TW::RH::ScenicLogic {

void RegisterAnalyticsWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Analytics::AnalyticsWindow>();
  registry.Register<Analytics::AnalyticsChapterModeWindow>();
}

}  // namespace TW::RH::ScenicLogic
