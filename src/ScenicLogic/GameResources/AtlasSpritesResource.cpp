/*
 * Loads an icon table with its sprite sheet and turns ids into sprite ids. Load joins the two
 * through SetAtlas, and both come from the kept assets, so the caches filled by lookups serve
 * every holder of the table. TryGetSpriteById goes from id to sprite name to atlas sprite, or to
 * the table's own sprites when the id has no name. FindSprite puts one more cache over that
 * answer.
 */
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"

#include "Engine/KeptAssets.h"
#include "Engine/Resources.h"

namespace TW::RH::ScenicLogic::GameResources {

std::shared_ptr<AtlasSpritesResource> AtlasSpritesResource::Load(const Engine::Resources& resources,
                                                                 std::string_view path, Engine::Log* log) {
  return resources.Kept().Get<AtlasSpritesResource>(path, [&]() -> std::shared_ptr<AtlasSpritesResource> {
    auto table = resources.Load<AtlasSpritesResource>(path);
    if (!table) return nullptr;
    auto result = std::make_shared<AtlasSpritesResource>(std::move(*table));
    if (result->atlas.empty()) return result;
    const std::string sheetPath = "Textures/UI/" + result->atlas;
    auto sheet = resources.Kept().Get<const Engine::Ui::SpriteAtlas>(sheetPath, [&] {
      auto read = std::make_shared<Engine::Ui::SpriteAtlas>();
      if (const auto file = resources.Resolve(sheetPath + ".json")) {
        try {
          read->LoadSheet(*file, result->atlas);
        } catch (const std::exception& failure) {
          if (log) log->Warning(std::string("Icon sheet left out: ") + failure.what());
        }
      }
      // Without a sheet file this is an empty atlas, not null, so a named sprite is then looked
      // up, missed and logged.
      return std::shared_ptr<const Engine::Ui::SpriteAtlas>(std::move(read));
    });
    result->SetAtlas(std::move(sheet), log);
    return result;
  });
}

bool AtlasSpritesResource::TryGetSpriteById(const std::string& id, std::string& sprite) {
  sprite.clear();
  if (id.empty()) return false;
  auto cachedName = spriteNameById_.find(id);
  if (cachedName == spriteNameById_.end()) cachedName = spriteNameById_.emplace(id, FindSpriteName(id)).first;
  const std::optional<std::string>& name = cachedName->second;

  // A name takes precedence: an id whose named sprite is missing from the atlas does not fall back
  // to the held sprites.
  if (!name || name->empty()) {
    const auto held = FindSpriteByIdInContainer(id);
    if (held) sprite = *held;
    return held.has_value();
  }
  auto cachedSprite = spriteBySpriteName_.find(*name);
  if (cachedSprite == spriteBySpriteName_.end()) {
    // Returns before the cache is filled, so that a name asked for too early can still be found
    // after SetAtlas.
    if (!atlasSprites_) return false;
    // Atlas "Icons" and name "gem" give "Icons/gem".
    const std::string spriteId = atlas + "/" + *name;
    std::optional<std::string> found;
    if (atlasSprites_->Find(spriteId)) {
      found = spriteId;
    } else if (log_) {
      log_->Error("MISSING SPRITE " + *name + " IN ATLAS " + atlas);
    }
    cachedSprite = spriteBySpriteName_.emplace(*name, std::move(found)).first;
  }
  if (cachedSprite->second) sprite = *cachedSprite->second;
  return cachedSprite->second.has_value();
}

const std::string* AtlasSpritesResource::FindSprite(std::string_view id, std::string_view prefix) {
  key_.assign(prefix).append(id);
  auto cached = spriteById_.find(key_);
  if (cached == spriteById_.end()) {
    std::string sprite;
    std::optional<std::string> answer;
    if (TryGetSpriteById(key_, sprite)) answer = std::move(sprite);
    cached = spriteById_.emplace(key_, std::move(answer)).first;
  }
  // The pointer stays valid as the map grows, since rehashing does not move its elements; SetAtlas
  // clears them.
  return cached->second ? &*cached->second : nullptr;
}

std::optional<std::string> AtlasSpritesResource::FindSpriteName(const std::string& id) const {
  for (const auto& entry : spriteNamesData) {
    if (entry.id == id) return entry.spriteName;
  }
  return std::nullopt;
}

std::optional<std::string> AtlasSpritesResource::FindSpriteByIdInContainer(const std::string& id) const {
  for (const auto& entry : spriteContainer) {
    if (entry.id == id) return entry.spriteImage;
  }
  return std::nullopt;
}

}  // namespace TW::RH::ScenicLogic::GameResources
