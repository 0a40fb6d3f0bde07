// The presentation layer's scene components that content may name: scenes and templates build them
// through the registry by their full type names.
#pragma once

namespace TW::RH::Engine {
class ComponentRegistry;
}

namespace TW::RH::ScenicLogic {

// One Register line per component type.
void RegisterScenicComponents(Engine::ComponentRegistry& registry);

}  // namespace TW::RH::ScenicLogic
