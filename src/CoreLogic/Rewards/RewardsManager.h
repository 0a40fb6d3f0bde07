// Credits a bundle of prizes for a named source, in a fixed order: the item manager's half (wallet,
// free resurrections, energy, chest keys, inventory), then account experience, heroes and skins.
#pragma once

#include <memory>
#include <string>

#include "CoreLogic/Account/IAccountManager.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Heroes/IHeroesManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Rewards/RewardsEvents.h"

namespace TW::RH::CoreLogic::Rewards {

class RewardsManager final : public Manager {
 public:
  // Every collaborator is looked up on first use, which breaks the construction cycles with them; one
  // that is not registered is skipped with a warning.
  RewardsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                 Container::LazyDependency<Items::ItemsManager> items,
                 Container::LazyDependency<Account::IAccountManager> account,
                 Container::LazyDependency<Heroes::IHeroesManager> heroes,
                 Container::LazyDependency<Heroes::IHeroesSkinsManager> heroesSkins,
                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
      : Manager(std::move(state), std::move(log), std::move(eventManager)),
        items_(std::move(items)),
        account_(std::move(account)),
        heroes_(std::move(heroes)),
        heroesSkins_(std::move(heroesSkins)) {}

  [[nodiscard]] std::shared_ptr<Items::ItemsManager> Items() const { return items_.Value(); }
  [[nodiscard]] std::shared_ptr<Account::IAccountManager> Account() const { return account_.Value(); }

  // `source` names who pays, such as "store_purchased". Raises nothing and saves nothing of its own.
  void ApplyReward(const RewardItems& rewardItems, const std::string& source);
  // A bundle of the table over the item manager's tables; heroes and skins are not matched.
  [[nodiscard]] std::shared_ptr<RewardItems> ConvertToReward(const RewardTable& data) const;
  // Converts, credits, puts the bundle into the event and pushes it (its other fields as given).
  void ApplyRewardWithShowing(const RewardTable& data, const std::string& source,
                              RewardPopupEvent rewardPopupEvent);

  void Dispose() override {}

 private:
  Container::LazyDependency<Items::ItemsManager> items_;
  Container::LazyDependency<Account::IAccountManager> account_;
  Container::LazyDependency<Heroes::IHeroesManager> heroes_;
  Container::LazyDependency<Heroes::IHeroesSkinsManager> heroesSkins_;
};

}  // namespace TW::RH::CoreLogic::Rewards
