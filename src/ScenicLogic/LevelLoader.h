// Reads a stage's level data from the packed level files for the rules layer: the file
// "Levels/<chapter folder>/<level id>" of the content, read as a versioned level file.
#pragma once

#include <string>

#include "CoreLogic/DataLoading/ILevelDataLoader.h"
#include "CoreLogic/Levels/Serialization/LevelSerializator.h"

namespace TW::RH::Engine {
class Resources;
}

namespace TW::RH::ScenicLogic {

class LevelLoader : public CoreLogic::DataLoading::ILevelDataLoader {
 public:
  // `resources` must outlive the loader and every read it starts.
  explicit LevelLoader(const Engine::Resources& resources);

  // Completes on a later frame: with none, silently, when there is no such file; with none and a
  // logged error when the file is empty; with a failure when its text does not read as a level. Ids
  // that are not content ids fail at once: a path is only ever built from ids that stay in their
  // folder, so nothing outside "Levels" can be named.
  void GetDataAsync(const std::string& levelId, const std::string& chapterId,
                    CoreLogic::DataLoading::LevelDataCompletion done) override;

  // "Levels/" + chapterId + "/" + levelId.
  [[nodiscard]] static std::string LevelPath(const std::string& levelId, const std::string& chapterId);

 private:
  const Engine::Resources& resources_;
  CoreLogic::Levels::Serialization::LevelSerializator levelSerializer_;
};

}  // namespace TW::RH::ScenicLogic
