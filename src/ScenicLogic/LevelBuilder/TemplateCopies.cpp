/*
 * Makes the inactive copies that CopyWith probes for a component, and reads the flag it gives back
 * to a copy it keeps.
 */
#include "ScenicLogic/LevelBuilder/TemplateCopies.h"

#include <nlohmann/json.hpp>

#include "Engine/Template.h"

namespace TW::RH::ScenicLogic::LevelBuilder {

Engine::GameObject& InactiveCopy(Engine::SceneLoader& loader, const Engine::Template& source,
                                 const CopyPlace& place) {
  // The flag is changed in a local template, so `source` keeps its own "active" for RootActive to
  // read later.
  Engine::Template hidden{source.path, source.root};
  hidden.root["active"] = false;
  return place.position ? loader.Instantiate(hidden, *place.position,
                                             TW::RH::Common::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), place.parent)
                        : loader.Instantiate(hidden, place.parent);
}

bool RootActive(const Engine::Template& source) {
  // value() throws on JSON that is not an object, hence the check first.
  return source.root.is_object() ? source.root.value("active", true) : true;
}

}  // namespace TW::RH::ScenicLogic::LevelBuilder
