/*
 * Turns a level id and its chapter folder into a parsed level. GetDataAsync checks the ids, builds
 * the path and starts the read; its callback then gives `done` a level, an error, or neither.
 */
#include "ScenicLogic/LevelLoader.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "CoreLogic/Common/ContentId.h"
#include "CoreLogic/Debug.h"
#include "Engine/Resources.h"

namespace TW::RH::ScenicLogic {

using CoreLogic::Common::IsValidContentId;
using CoreLogic::Levels::ILevelData;
using CoreLogic::Levels::Serialization::LevelSerializator;
using CoreLogic::Levels::Serialization::Data::LevelSerializationData;

LevelLoader::LevelLoader(const Engine::Resources& resources) : resources_(resources) {}

std::string LevelLoader::LevelPath(const std::string& levelId, const std::string& chapterId) {
  return "Levels/" + chapterId + "/" + levelId;
}

void LevelLoader::GetDataAsync(const std::string& levelId, const std::string& chapterId,
                               CoreLogic::DataLoading::LevelDataCompletion done) {
  if (!IsValidContentId(chapterId) || !IsValidContentId(levelId)) {
    // This failure reaches `done` before GetDataAsync returns, unlike the answers that come from
    // the read's callback.
    done(nullptr, std::make_exception_ptr(std::invalid_argument(
                      "level '" + levelId + "' of chapter folder '" + chapterId + "': not a content id")));
    return;
  }
  std::string path = LevelPath(levelId, chapterId);
  // The callback holds its own copies of the serializer, the id and the path, and does not use
  // `this`.
  resources_.LoadTextAsync(path, [serializer = levelSerializer_, levelId, path,
                                  done = std::move(done)](std::optional<std::string> text) {
    if (!text) {
      done(nullptr, nullptr);
      return;
    }
    if (text->empty()) {
      CoreLogic::Debug::LogError(levelId + " is missing! path: " + path);
      done(nullptr, nullptr);
      return;
    }
    std::shared_ptr<ILevelData> level;
    // Only the parsing is guarded: `done` is called after the try, so an exception it throws is
    // not taken for a bad level and reported through a second call.
    try {
      level = serializer.Deserialize(LevelSerializationData::Parse(*text));
    } catch (const std::exception&) {
      done(nullptr, std::current_exception());
      return;
    }
    done(std::move(level), nullptr);
  });
}

}  // namespace TW::RH::ScenicLogic
