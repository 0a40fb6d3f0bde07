// Registers the engine's own components that content may name: physics, animation, particles, rendering.
#pragma once

namespace TW::RH::Engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace TW::RH::Engine
