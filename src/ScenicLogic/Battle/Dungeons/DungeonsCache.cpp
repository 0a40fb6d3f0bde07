/*
 * Loads dungeon templates by id and builds instances from them. Get does not load, so the callback
 * of TryLoadAsyncDungeon has to come first. Placed instances are not tracked here; the caller
 * keeps and destroys them.
 */
#include "ScenicLogic/Battle/Dungeons/DungeonsCache.h"

#include "CoreLogic/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"

namespace TW::RH::ScenicLogic::Battle::Dungeons {

void DungeonsCache::TryLoadAsyncDungeon(Engine::SceneLoader& loader, const std::string& id,
                                        std::function<void()> done) {
  // A missing template is stored as null and counts as loaded too: it is not requested again, and
  // `done` runs at once, inside this call.
  if (database_.contains(id)) {
    if (done) done();
    return;
  }
  auto& waiting = loading_[id];
  waiting.push_back(std::move(done));
  // The first caller starts the load; later ones only join the list.
  if (waiting.size() > 1) return;
  loader.LoadTemplateAsync(std::string(kTemplateFolder) + id, [this, id](const Engine::Template* source) {
    database_[id] = source;
    if (source == nullptr)
      CoreLogic::Debug::LogError("The dungeon " + std::string(kTemplateFolder) + id + " is missing");
    // The list is taken out and its entry erased before the calls, so a callback may request
    // another load without changing the list being walked.
    auto callbacks = std::move(loading_[id]);
    loading_.erase(id);
    for (auto& callback : callbacks)
      if (callback) callback();
  });
}

Dungeon* DungeonsCache::Get(Engine::SceneLoader& loader, const std::string& id) const {
  const auto it = database_.find(id);
  if (it == database_.end() || it->second == nullptr) return nullptr;
  Engine::GameObject& object = loader.Instantiate(*it->second, dungeonSpawnPosition_,
                                                  TW::RH::Common::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  auto* dungeon = object.GetComponent<Dungeon>();
  if (dungeon == nullptr) {
    object.Destroy();
    return nullptr;
  }
  // The template's root stays inactive until named, so its enabled step reads its id.
  object.SetName(id);
  object.SetActive(true);
  return dungeon;
}

void DungeonsCache::Reset(Dungeon& dungeon) {
  dungeon.GetGameObject().SetActive(false);
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
