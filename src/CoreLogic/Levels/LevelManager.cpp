/*
 * Answers level requests from a map and turns to the loader only on a miss. The callback given to
 * the loader captures the map and not the manager, stores an answer that did not fail, and then
 * passes it on. The manager is also registered here as a singleton service.
 */
#include "CoreLogic/Levels/LevelManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

#include <stdexcept>

namespace TW::RH::CoreLogic::Levels {

LevelManager::LevelManager(std::shared_ptr<DataLoading::ILevelDataLoader> levelDataLoader,
                           std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : Manager(std::move(state), std::move(log), std::move(eventManager)),
      levelDataLoader_(std::move(levelDataLoader)) {
  // Tests the member, because the parameter has already been moved from.
  if (!levelDataLoader_) throw std::invalid_argument("LevelManager needs a level data loader");
}

void LevelManager::GetLevelDataAsync(const std::string& levelId, const std::string& chapterId,
                                     DataLoading::LevelDataCompletion done) {
  // The key reverses the argument order: level "L1" of chapter "C1" is stored under ("C1", "L1").
  auto key = std::make_pair(chapterId, levelId);
  // Presence is judged by the iterator, since a stored null is a valid answer for a missing level.
  if (const auto it = cachedLevelData_->find(key); it != cachedLevelData_->end()) {
    done(it->second, nullptr);
    return;
  }
  levelDataLoader_->GetDataAsync(levelId, chapterId,
                                 [cache = cachedLevelData_, key = std::move(key), done = std::move(done)](
                                     std::shared_ptr<ILevelData> level, std::exception_ptr failure) {
                                   if (failure) {
                                     done(nullptr, failure);
                                     return;
                                   }
                                   // An overlapping request for the same level may have stored it meanwhile:
                                   // the later answer wins.
                                   (*cache)[key] = level;
                                   // Runs after the store, so a request for the same level made
                                   // inside `done` is answered from the map.
                                   done(std::move(level), nullptr);
                                 });
}

}  // namespace TW::RH::CoreLogic::Levels

namespace TW::RH::CoreLogic::Container {

void RegisterLevelManager(ServiceCollection& services) {
  services.AddSingleton<Levels::LevelManager>();
}

}  // namespace TW::RH::CoreLogic::Container
