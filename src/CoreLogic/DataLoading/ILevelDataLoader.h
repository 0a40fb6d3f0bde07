// Where the rules layer gets a stage's level data from; the presentation side reads it from the packed
// level files.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace TW::RH::CoreLogic::Levels {
class ILevelData;
}

namespace TW::RH::CoreLogic::DataLoading {

// How a level request ends: with the level (none when there is no such level), or with the failure
// that stopped reading it (the level is then none).
using LevelDataCompletion =
    std::function<void(std::shared_ptr<Levels::ILevelData> level, std::exception_ptr failure)>;

class ILevelDataLoader {
 public:
  virtual ~ILevelDataLoader() = default;
  // Reads the level `levelId` of the chapter's level folder `chapterId`. `done` runs once, on the main
  // thread, on a later frame or before this returns.
  virtual void GetDataAsync(const std::string& levelId, const std::string& chapterId,
                            LevelDataCompletion done) = 0;
};

}  // namespace TW::RH::CoreLogic::DataLoading
