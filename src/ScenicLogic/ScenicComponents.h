// The presentation layer's scene component types and interface widget types, by the names content uses;
// each feature folder registers its own (FeatureComponents.h).
#pragma once

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"

namespace TW::RH::ScenicLogic {

// Adds every component type that the game's content may name: the engine's and this layer's.
void RegisterComponents(Engine::ComponentRegistry& registry);
// The built-in widgets and the layer's own: one registry, made on first use and never changed, so that
// window templates built with it are kept across openings.
[[nodiscard]] const Engine::Ui::WidgetRegistry& WidgetTypes();

}  // namespace TW::RH::ScenicLogic
