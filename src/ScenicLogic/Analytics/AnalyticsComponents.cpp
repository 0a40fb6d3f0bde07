// The widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Analytics/AnalyticsWindow.h"

namespace TW::RH::ScenicLogic {

void RegisterAnalyticsWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Analytics::AnalyticsWindow>(Analytics::AnalyticsWindow::kTypeName);
  registry.Register<Analytics::AnalyticsChapterModeWindow>(Analytics::AnalyticsChapterModeWindow::kTypeName);
}

}  // namespace TW::RH::ScenicLogic
