// The widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Advertisement/LocalAdPanel.h"

namespace TW::RH::ScenicLogic {

void RegisterAdvertisementWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Advertisement::LocalAdPanel>();
  registry.Register<Advertisement::LocalAdBannerStrip>();
}

}  // namespace TW::RH::ScenicLogic
