// The badges' saved cooldowns: one entry per placement whose badge is waiting to come back.
//   {"NotificationStates": [{"Placement": 3, "Counter": 3, "RespawnTime": 1767052800000}]}
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TamberWorks {

// Which badge a saved cooldown belongs to; badges of one placement share it.
enum class NotificationPlacement : int32_t {
  None = 0,
  SubMenuButton = 1,
  BottomPanelShopButton = 2,
  BottomPanelDailyQuestButton = 3,
  BottomPanelDailyRewardButton = 4,
  BottomPanelAchievementsButton = 5,
  BottomPanelBattlePassButton = 6,
};

struct NotificationState {
  NotificationPlacement Placement = NotificationPlacement::None;
  // The press counter when the cooldown began.
  int32_t Counter = 0;
  // Game time in milliseconds at which the badge comes back.
  int64_t RespawnTime = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<NotificationState>(Field("Placement", &NotificationState::Placement),
                                                             Field("Counter", &NotificationState::Counter),
                                                             Field("RespawnTime", &NotificationState::RespawnTime));
    return fields;
  }
};

struct NotificationsManagerState : TW::RH::CoreLogic::StateLoading::JsonState<NotificationsManagerState> {
  static constexpr std::string_view kFullTypeName = "TamberWorks.NotificationsManagerState";

  std::vector<NotificationState> NotificationStates;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<NotificationsManagerState>(Field("NotificationStates", &NotificationsManagerState::NotificationStates));
    return fields;
  }
};

}  // namespace TamberWorks

namespace TW::RH::Common {
template <>
inline constexpr bool kNamedEnum<::TamberWorks::NotificationPlacement> = true;
}  // namespace TW::RH::Common
