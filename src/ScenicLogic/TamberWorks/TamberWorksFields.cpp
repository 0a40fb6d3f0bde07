// The field lists of TamberWorks's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/TamberWorks/DailyQuestNotification.h"
#include "ScenicLogic/TamberWorks/EnemyAimingController.h"
#include "ScenicLogic/TamberWorks/EnemyInfoPanel.h"
#include "ScenicLogic/TamberWorks/EnemyShootingController.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicLogic/TamberWorks/NotificationByWindowName.h"
#include "ScenicLogic/TamberWorks/NotificationsManagerState.h"
#include "ScenicLogic/TamberWorks/ShopNotificationsCollector.h"

namespace TamberWorks {

// Being a static member, the function may take pointers to the class's private members, so the
// list can sit here without opening those members to other code.
const TW::RH::Common::Json::Fields<EnemyAimingController>& EnemyAimingController::JsonFields() {
  using namespace TW::RH::Common::Json;
  // Built on the first call and kept until the program ends; later calls return the same object,
  // so handing out a reference is sound. The language guards this first construction against
  // concurrent callers.
  static const auto fields =
      MakeFields<EnemyAimingController>(Field("_aimingLines", &EnemyAimingController::aimingLines_),
                                        Field("_aimingEmitter", &EnemyAimingController::aimingEmitter_));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyInfoPanel>& EnemyInfoPanel::JsonFields() {
  using namespace TW::RH::Common::Json;
  using P = EnemyInfoPanel;
  static const auto fields = MakeFields<P>(Field("_hpBarContainer", &P::hpBarContainer_),
                                           Field("_resistInfoContainer", &P::resistInfoContainer_));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyShootingController>& EnemyShootingController::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      MakeFields<EnemyShootingController>(Field("_emitters", &EnemyShootingController::emitters_),
                                          Field("_returnEmitter", &EnemyShootingController::returnEmitter_));
  return fields;
}

// The keys are string literals, independent of the member names: renaming a member leaves the JSON
// as it is, while changing a literal stops JSON written with the old key from matching.
const TW::RH::Common::Json::Fields<NotificationState>& NotificationState::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<NotificationState>(
      Field("Placement", &NotificationState::Placement), Field("Counter", &NotificationState::Counter),
      Field("RespawnTime", &NotificationState::RespawnTime));
  return fields;
}

const TW::RH::Common::Json::Fields<NotificationsManagerState>& NotificationsManagerState::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<NotificationsManagerState>(
      Field("NotificationStates", &NotificationsManagerState::NotificationStates));
  return fields;
}

}  // namespace TamberWorks

namespace TamberWorks {

const TW::RH::Common::Json::Fields<ShopPackNotificationsSettings>&
ShopPackNotificationsSettings::JsonFields() {
  using namespace TW::RH::Common::Json;
  using S = ShopPackNotificationsSettings;
  // Both enums travel by name, not by number: "Free" stands for PackBuyType::Free, whose value is
  // 2. Renumbering an enumerator therefore leaves content valid, but renaming one breaks the
  // content that uses it.
  static const auto fields = MakeFields<S>(Field("buyType", &S::BuyType, EnumByName<PackBuyType>()),
                                           Field("color", &S::Color, EnumByName<NotificationIconColor>()));
  return fields;
}

const TW::RH::Common::Json::Fields<ShopPacksTable>& ShopPacksTable::JsonFields() {
  using namespace TW::RH::Common::Json;
  using S = ShopPacksTable;
  // The group is named as well, so "Safes" selects ShopPackType::Safes. The entries under
  // "notificationsSettings" are records with their own list above, and their order matters,
  // because ColorFor takes the first entry that matches.
  static const auto fields =
      MakeFields<S>(Field("packType", &S::PackType, EnumByName<ShopPackType>()),
                    Field("packIds", &S::PackIds), Field("notificationsSettings", &S::NotificationsSettings));
  return fields;
}

// Starts from the common widget fields and adds two. The services, the wake-up subscription and
// the level-up connection are left out on purpose of the list: they belong to a living widget and
// are not authored data.
const TW::RH::Common::Json::Fields<ShopNotificationsCollector>& ShopNotificationsCollector::JsonFields() {
  using TW::RH::Engine::Ui::Quietly;
  using TW::RH::Engine::Ui::TemplateField;
  // The key "notification" fills notificationPath_, so the JSON holds a path to the badge and not
  // the badge itself.
  static const auto fields = TW::RH::Common::Json::Extend<ShopNotificationsCollector>(
      TW::RH::Engine::Ui::Widget::JsonFields(),
      Quietly(TemplateField("notification", &ShopNotificationsCollector::notificationPath_)),
      TW::RH::Common::Json::Field("packs", &ShopNotificationsCollector::packs_));
  return fields;
}

const TW::RH::Common::Json::Fields<NotificationViewSettings>& NotificationViewSettings::JsonFields() {
  using TW::RH::Engine::Ui::Quietly;
  using TW::RH::Engine::Ui::TemplateField;
  using S = NotificationViewSettings;
  // The key "countBeforeDisable" and the member CounterBeforeDisable differ by two letters;
  // content must use the key's spelling.
  static const auto fields = TW::RH::Common::Json::MakeFields<S>(
      Quietly(TemplateField("color", &S::Color)), TemplateField("sprite", &S::Sprite),
      TemplateField("tint", &S::Tint), TemplateField("countBeforeDisable", &S::CounterBeforeDisable));
  return fields;
}

const TW::RH::Common::Json::Fields<NotificationView>& NotificationView::JsonFields() {
  using TW::RH::Engine::Ui::Quietly;
  using TW::RH::Engine::Ui::TemplateField;
  static const auto fields = TW::RH::Common::Json::Extend<NotificationView>(
      TW::RH::Engine::Ui::Widget::JsonFields(), TemplateField("icon", &NotificationView::icon_),
      TW::RH::Engine::Ui::TemplateRecords("settings", &NotificationView::settings_),
      Quietly(TemplateField("startUpColor", &NotificationView::startUpColor_)));
  return fields;
}

const TW::RH::Common::Json::Fields<Notification>& Notification::JsonFields() {
  using TW::RH::Engine::Ui::Quietly;
  using TW::RH::Engine::Ui::TemplateField;
  // This list is also the base of DailyQuestNotification's and NotificationByWindowName's lists
  // below. A key added here becomes a key of both, so it must not clash with "button",
  // "openWindow" or "windowNames".
  static const auto fields = TW::RH::Common::Json::Extend<Notification>(
      TW::RH::Engine::Ui::Widget::JsonFields(),
      TemplateField("disableCooldown", &Notification::disableCooldown_),
      TemplateField("startState", &Notification::startState_),
      TW::RH::Engine::Ui::TemplateRecords("settings", &Notification::settings_),
      Quietly(TemplateField("placement", &Notification::placement_)),
      Quietly(TemplateField("startUpColor", &Notification::startUpColor_)));
  return fields;
}

const TW::RH::Common::Json::Fields<DailyQuestNotification>& DailyQuestNotification::JsonFields() {
  using TW::RH::Engine::Ui::TemplateField;
  // Calling Notification::JsonFields() inside the initializer builds the base list first, and that
  // in turn asks for the widget's. Because each list is a local static, the order in which the
  // types are first used does not matter.
  static const auto fields = TW::RH::Common::Json::Extend<DailyQuestNotification>(
      Notification::JsonFields(), TemplateField("button", &DailyQuestNotification::button_),
      TemplateField("openWindow", &DailyQuestNotification::openWindow_));
  return fields;
}

const TW::RH::Common::Json::Fields<NotificationByWindowName>& NotificationByWindowName::JsonFields() {
  // Extends Notification's list and not the plain widget's, so "disableCooldown", "startState",
  // "settings", "placement" and "startUpColor" are accepted here beside "windowNames".
  static const auto fields = TW::RH::Common::Json::Extend<NotificationByWindowName>(
      Notification::JsonFields(),
      TW::RH::Engine::Ui::TemplatePaths("windowNames", &NotificationByWindowName::windowNames_));
  return fields;
}

}  // namespace TamberWorks
