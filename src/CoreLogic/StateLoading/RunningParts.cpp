#include "CoreLogic/StateLoading/RunningParts.h"

#include <array>

#include "CoreLogic/ReturnReward/ReturnRewardManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::StateLoading {

namespace {
// TimeManagerState's play-time fields and mark; its next restore time is not running.
constexpr std::array<std::string_view, 5> kPlayTime = {"/TotalGameTime", "/TotalArenaGameTime",
                                                       "/LastSendedLifetime", "/LastSentArenaLifetime",
                                                       "/ClockHighWater"};
// BattleManagerState's hero.
constexpr std::array<std::string_view, 1> kBattleSession = {"/PlayerState/Health"};
// The last time the player was seen, which every pause and resume of the game marks.
constexpr std::array<std::string_view, 1> kLastVisit = {"/LastVisit"};
}  // namespace

std::span<const std::string_view> RunningPartsOf(std::string_view keyType) noexcept {
  if (keyType == TypeNames::TimeManager) return kPlayTime;
  if (keyType == TypeNames::BattleManager) return kBattleSession;
  if (keyType == ReturnReward::ReturnRewardManager::kFullTypeName) return kLastVisit;
  return {};
}

}  // namespace TW::RH::CoreLogic::StateLoading
