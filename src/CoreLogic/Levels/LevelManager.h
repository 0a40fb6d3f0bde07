// Hands out the level data of stages and keeps every level it read, or found missing, for as long as
// the game runs: a level file is read at most once (twice only when two requests for it overlap).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "CoreLogic/DataLoading/ILevelDataLoader.h"
#include "CoreLogic/Levels/ILevelData.h"
#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic::Levels {

class LevelManager : public Manager {
 public:
  LevelManager(std::shared_ptr<DataLoading::ILevelDataLoader> levelDataLoader,
               std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
               std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  // The level `levelId` of the chapter folder `chapterId` (note the order: level first). A known level,
  // or one known to be missing (none), completes at once, before this returns; otherwise the loader is
  // asked and its answer kept, none included. A failure is passed on and not kept, so a later request
  // tries again. Callers must accept none.
  void GetLevelDataAsync(const std::string& levelId, const std::string& chapterId,
                         DataLoading::LevelDataCompletion done);

  void Dispose() override {}

 private:
  // Keyed by (chapter, level): joining them into one text would let "a_b"/"c" and "a"/"b_c" collide.
  using Cache = std::map<std::pair<std::string, std::string>, std::shared_ptr<ILevelData>>;

  std::shared_ptr<DataLoading::ILevelDataLoader> levelDataLoader_;
  // Shared with pending loads, which may finish after the manager is gone.
  std::shared_ptr<Cache> cachedLevelData_ = std::make_shared<Cache>();
};

}  // namespace TW::RH::CoreLogic::Levels
