// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/TamberWorks/AchievementsNotification.h"
#include "ScenicLogic/TamberWorks/DailyQuestNotification.h"
#include "ScenicLogic/TamberWorks/EnemyAimingController.h"
#include "ScenicLogic/TamberWorks/EnemyAttackEnvironmentEffectController.h"
#include "ScenicLogic/TamberWorks/EnemyInfoPanel.h"
#include "ScenicLogic/TamberWorks/EnemyShootingController.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicLogic/TamberWorks/NotificationByWindowName.h"
#include "ScenicLogic/TamberWorks/ShopNotification.h"
#include "ScenicLogic/TamberWorks/ShopNotificationsCollector.h"

namespace TW::RH::ScenicLogic {

// Types are handed over as template arguments with no name beside them, so a further component of
// this folder needs its header included above and a line here before content can name it.
void RegisterTamberWorksComponents(Engine::ComponentRegistry& registry) {
  registry.Register<TamberWorks::EnemyInfoPanel>();
  registry.Register<TamberWorks::EnemyShootingController>();
  registry.Register<TamberWorks::EnemyAimingController>();
  registry.Register<TamberWorks::EnemyAttackEnvironmentEffectController>();
}

// Widgets go into a registry of their own, apart from the components above. DailyQuestNotification
// and NotificationByWindowName extend Notification's field list, yet each still needs its own
// entry here. The leading :: ties the names to the global TamberWorks namespace, whatever
// namespaces are nested around this function.
void RegisterTamberWorksWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<::TamberWorks::Notification>();
  registry.Register<::TamberWorks::NotificationView>();
  registry.Register<::TamberWorks::AchievementsNotification>();
  registry.Register<::TamberWorks::DailyQuestNotification>();
  registry.Register<::TamberWorks::NotificationByWindowName>();
  registry.Register<::TamberWorks::ShopNotification>();
  registry.Register<::TamberWorks::ShopNotificationsCollector>();
}

}  // namespace TW::RH::ScenicLogic
