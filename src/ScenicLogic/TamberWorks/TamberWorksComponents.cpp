// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/TamberWorks/EnemyAimingController.h"
#include "ScenicLogic/TamberWorks/EnemyAttackEnvironmentEffectController.h"
#include "ScenicLogic/TamberWorks/EnemyInfoPanel.h"
#include "ScenicLogic/TamberWorks/EnemyShootingController.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::ScenicLogic {

void RegisterTamberWorksComponents(Engine::ComponentRegistry& registry) {
  registry.Register<TamberWorks::EnemyInfoPanel>();
  registry.Register<TamberWorks::EnemyShootingController>();
  registry.Register<TamberWorks::EnemyAimingController>();
  registry.Register<TamberWorks::EnemyAttackEnvironmentEffectController>();
}

void RegisterTamberWorksWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<::TamberWorks::Notification>(::TamberWorks::Notification::kTypeName);
}

}  // namespace TW::RH::ScenicLogic
