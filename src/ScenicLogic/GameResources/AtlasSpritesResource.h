// The icon table most windows read their sprites from: an id names a sprite of the atlas, or holds a
// sprite of its own. Both answers are cached per id and per sprite name, misses included, so a missing
// sprite is reported once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Log.h"
#include "Engine/Ui/SpriteAtlas.h"

namespace TW::RH::Engine {
class Resources;
}

namespace TW::RH::ScenicLogic::GameResources {

class AtlasSpritesResource {
 public:
  struct IdToSpriteNameData {
    std::string id;
    std::string spriteName;

    // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
    static const Json::Fields<IdToSpriteNameData>& JsonFields();
  };
  struct IdToSpriteContainer {
    std::string id;
    // A sprite id of the interface.
    std::string spriteImage;

    // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
    static const Json::Fields<IdToSpriteContainer>& JsonFields();
  };

  // The atlas the sprite names are found in (its sprites are "<atlas name>/<sprite name>"); without one
  // only the sprites held by the table are found. `log` reports missing sprites and may be null.
  void SetAtlas(std::shared_ptr<const Engine::Ui::SpriteAtlas> atlas, Engine::Log* log) {
    atlasSprites_ = std::move(atlas);
    log_ = log;
    spriteById_.clear();
  }

  // The table at `path` (content JSON) over its sheet "Textures/UI/<atlas>.json", whose missing sprites
  // go to `log` (may be null); none when the table cannot be read. A sheet that cannot be read leaves
  // only the sprites the table holds. Read once per content and kept with it (Resources::Kept): every
  // caller of one path shares one table, and tables of one atlas share its sheet.
  [[nodiscard]] static std::shared_ptr<AtlasSpritesResource> Load(const Engine::Resources& resources,
                                                                  std::string_view path, Engine::Log* log);

  // The sprite id of `id`; false for an empty id or one that neither list serves.
  bool TryGetSpriteById(const std::string& id, std::string& sprite);
  // The sprite id of `prefix` + `id`, or none, as TryGetSpriteById answers. The answer lives as long as the
  // table and its atlas; once an id has been asked for, asking again allocates nothing.
  [[nodiscard]] const std::string* FindSprite(std::string_view id, std::string_view prefix = {});
  // The sprite name of the first entry with the id, or none.
  [[nodiscard]] std::optional<std::string> FindSpriteName(const std::string& id) const;
  // The sprite of the first held entry with the id, or none.
  [[nodiscard]] std::optional<std::string> FindSpriteByIdInContainer(const std::string& id) const;

  // The atlas's name.
  std::string atlas;
  std::vector<IdToSpriteNameData> spriteNamesData;
  std::vector<IdToSpriteContainer> spriteContainer;

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<AtlasSpritesResource>& JsonFields();

 private:
  std::shared_ptr<const Engine::Ui::SpriteAtlas> atlasSprites_;
  Engine::Log* log_ = nullptr;
  // Id to sprite name; none when the id has no name.
  std::unordered_map<std::string, std::optional<std::string>> spriteNameById_;
  // Sprite name to sprite id; none when the atlas lacks it.
  std::unordered_map<std::string, std::optional<std::string>> spriteBySpriteName_;
  // Id to the answer of TryGetSpriteById; none when it is false.
  std::unordered_map<std::string, std::optional<std::string>> spriteById_;
  // The id being looked up (prefix and id), kept to reuse its storage.
  std::string key_;
};

}  // namespace TW::RH::ScenicLogic::GameResources
