/*
 * Turns prize tables into bundles and credits a bundle by handing it, or its share of ids, to four
 * collaborators in turn. The item manager is mandatory: converting and crediting both throw
 * std::logic_error without it. An absent account, heroes or skins manager costs only its own share
 * of the bundle.
 */
#include "CoreLogic/Rewards/RewardsManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::Rewards {

void RewardsManager::ApplyReward(const RewardItems& rewardItems, const std::string& source) {
  const auto items = items_.Value();
  // Checked before anything is credited, so a missing item manager leaves no part of the bundle
  // paid out.
  if (!items) throw std::logic_error("The item manager is not registered");
  items->ApplyReward(rewardItems, source);

  if (const auto account = account_.Value()) {
    account->ApplyReward(rewardItems);
  } else if (rewardItems.Experience != 0) {
    // Logged only when the bundle carries experience; otherwise nothing is lost and the branch
    // stays silent.
    Debug::LogWarning(fmt::format("No account manager: {0} experience of \"{1}\" not credited",
                                  rewardItems.Experience, source));
  }
  if (const auto heroes = heroes_.Value()) {
    heroes->ApplyReward(rewardItems.Heroes);
  } else if (!rewardItems.Heroes.empty()) {
    Debug::LogWarning(fmt::format("No heroes manager: the heroes of \"{0}\" not granted", source));
  }
  if (const auto skins = heroesSkins_.Value()) {
    skins->ApplyReward(rewardItems.HeroesSkins);
  } else if (!rewardItems.HeroesSkins.empty()) {
    Debug::LogWarning(fmt::format("No skins manager: the skins of \"{0}\" not granted", source));
  }
}

std::shared_ptr<RewardItems> RewardsManager::ConvertToReward(const RewardTable& data) const {
  const auto items = items_.Value();
  if (!items) throw std::logic_error("The item manager is not registered");
  return RewardItems::CreateRewardItems(*items, data);
}

void RewardsManager::ApplyRewardWithShowing(const RewardTable& data, const std::string& source,
                                            RewardPopupEvent rewardPopupEvent) {
  auto bundle = ConvertToReward(data);
  // The bundle that is credited is also the one shown, so random draws in the popup match what was
  // paid. It is moved into the event only afterwards, because the move empties the local pointer.
  ApplyReward(*bundle, source);
  rewardPopupEvent.Items = std::move(bundle);
  PushEvent(std::move(rewardPopupEvent));
}

}  // namespace TW::RH::CoreLogic::Rewards

namespace TW::RH::CoreLogic::Container {

void RegisterRewardsManager(ServiceCollection& services) {
  services.AddSingleton<Rewards::RewardsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
