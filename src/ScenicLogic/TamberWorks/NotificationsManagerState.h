// The badges' saved cooldowns: one entry per placement whose badge is waiting to come back.
//   {"NotificationStates": [{"Placement": 3, "Counter": 3, "RespawnTime": 1767052800000}]}
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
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

  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<NotificationState>& JsonFields();
};

struct NotificationsManagerState : TW::RH::CoreLogic::StateLoading::JsonState<NotificationsManagerState> {
  static constexpr std::string_view kFullTypeName = "TamberWorks.NotificationsManagerState";

  std::vector<NotificationState> NotificationStates;

  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<NotificationsManagerState>& JsonFields();
};

}  // namespace TamberWorks

namespace TW::RH::Common {
template <>
inline constexpr bool kNamedEnum<::TamberWorks::NotificationPlacement> = true;
}  // namespace TW::RH::Common
