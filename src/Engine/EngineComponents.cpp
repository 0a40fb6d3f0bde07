/*
 * Registers the engine's own component types, which lets content name them and have them added to
 * objects. Each line instantiates the pair of functions that adds the type and reads its fields,
 * so the type's full header must be included above and it must be default constructible. Look-up
 * is by name, so the order of the lines does not matter.
 */
#include "Engine/EngineComponents.h"

#include "Engine/Animation/Animator.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/WorldBar.h"
#include "Engine/Rendering/WorldLabel.h"

namespace TW::RH::Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // A second call on the same registry throws here, because this name is already taken.
  registry.Register<Physics::BoxCollider>();
  registry.Register<Physics::SphereCollider>();
  registry.Register<Physics::CapsuleCollider>();
  registry.Register<Physics::Rigidbody>();
  registry.Register<Animation::Animator>();
  registry.Register<Particles::ParticleSystem>();
  registry.Register<Rendering::MeshFilter>();
  registry.Register<Rendering::MeshRenderer>();
  registry.Register<Rendering::SkinnedMeshRenderer>();
  registry.Register<Rendering::LineRenderer>();
  registry.Register<Rendering::TrailRenderer>();
  registry.Register<Rendering::SpriteRenderer>();
  registry.Register<Rendering::WorldBar>();
  registry.Register<Rendering::WorldLabel>();
  registry.Register<Rendering::SceneCamera>();
}

}  // namespace TW::RH::Engine
