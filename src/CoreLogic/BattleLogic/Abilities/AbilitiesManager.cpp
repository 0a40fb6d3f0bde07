/*
 * Looks up abilities by id and works out which ones each chapter offers. Setup indexes the
 * definition table, and the id lookups depend on it having run; the chapter queries scan the table
 * directly instead. The list for a chapter is joined from the unlock lists of the chapters up to
 * it, and both kinds of list are cached by chapter id. Maps, lists and Ability objects hold plain
 * pointers to rows of the definitions, so they must not outlive them.
 */
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/Abilities/EffectBuilder.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

std::vector<std::shared_ptr<Effect>> Ability::GenerateEffects() const {
  std::vector<std::shared_ptr<Effect>> effects;
  effects.reserve(data_->Effects().size());
  // A fresh object per row, so effects generated by two calls are not shared between them.
  for (const auto& row : data_->Effects()) effects.push_back(EffectBuilder::CreateInstance(*row));
  return effects;
}

AbilitiesManager::AbilitiesManager(std::shared_ptr<const Defaults::Data::CommonData> commonData,
                                   ChapterIdsSource allChapterIds,
                                   std::shared_ptr<StateLoading::IStateProvider> state,
                                   std::shared_ptr<ILog> log,
                                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : Manager(std::move(state), std::move(log), std::move(eventManager)),
      commonData_(std::move(commonData)),
      allChapterIds_(std::move(allChapterIds)) {}

void AbilitiesManager::Setup() {
  // Cleared first, so running Setup again does not report every id as a duplicate.
  byId_.clear();
  for (const AbilityData& ability : commonData_->Abilities()) {
    // emplace leaves an existing entry alone and returns false, which is how a repeated id is
    // noticed.
    if (!byId_.emplace(ability.ID(), &ability).second)
      throw std::invalid_argument(
          fmt::format("An item with the same key has already been added. Key: {}", ability.ID()));
  }
}

Ability AbilitiesManager::GetAbility(const std::string& id) const {
  const auto it = byId_.find(id);
  if (it == byId_.end())
    throw std::out_of_range(fmt::format("The given key '{}' was not present in the dictionary.", id));
  return Ability(*it->second);
}

std::vector<Ability> AbilitiesManager::GetAbilities(const std::vector<std::string>& ids) const {
  std::vector<Ability> abilities;
  abilities.reserve(ids.size());
  // One unknown id makes GetAbility throw, so the caller gets no partial list. Repeated ids give
  // repeated abilities.
  for (const auto& id : ids) abilities.push_back(GetAbility(id));
  return abilities;
}

const std::vector<const AbilityData*>& AbilitiesManager::GetAvailableAbilities(const std::string& chapterId) {
  if (const auto cached = availableByChapter_.find(chapterId); cached != availableByChapter_.end())
    return cached->second;
  std::vector<const AbilityData*> available;
  const std::vector<std::string>& chapters = allChapterIds_();
  const auto found = std::find(chapters.begin(), chapters.end(), chapterId);
  if (found != chapters.end()) {
    // std::next makes the requested chapter part of the range: with chapters c1, c2, c3 and a
    // request for c2, the loop visits c1 and c2 and stops before c3.
    for (auto it = chapters.begin(); it != std::next(found); ++it) {
      const auto& unlocked = GetChapterUnlockAbilities(*it);
      available.insert(available.end(), unlocked.begin(), unlocked.end());
    }
  }
  // An unknown id is cached too, with its empty list. The returned reference survives later
  // insertions, because unordered_map does not move its elements when it rehashes.
  return availableByChapter_.emplace(chapterId, std::move(available)).first->second;
}

const std::vector<const AbilityData*>& AbilitiesManager::GetChapterUnlockAbilities(
    const std::string& chapterId) {
  if (const auto cached = unlockByChapter_.find(chapterId); cached != unlockByChapter_.end())
    return cached->second;
  std::vector<const AbilityData*> unlocked;
  for (const AbilityData& ability : commonData_->Abilities()) {
    // Hidden abilities are dropped here, which also keeps them out of the lists
    // GetAvailableAbilities joins.
    if (ability.OpensOnChapter(chapterId) && !ability.IsHidden()) unlocked.push_back(&ability);
  }
  return unlockByChapter_.emplace(chapterId, std::move(unlocked)).first->second;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities

namespace TW::RH::CoreLogic::Container {

void RegisterAbilitiesManager(ServiceCollection& services) {
  services.AddSingleton<BattleLogic::Abilities::AbilitiesManager>([](ServiceProvider& provider) {
    // Captured by value in the lambda below, so the chapters manager lives as long as the id
    // source. That lambda spells out its reference return type because a deduced one would copy
    // the list and leave the caller a reference to a temporary.
    auto chapters = provider.GetRequiredService<Chapters::ChaptersManager>();
    return std::make_shared<BattleLogic::Abilities::AbilitiesManager>(
        provider.GetRequiredService<Defaults::DefsManager>()->CommonData(),
        [chapters]() -> const std::vector<std::string>& { return chapters->AllChapterIds(); },
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
