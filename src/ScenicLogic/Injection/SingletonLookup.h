// How a scene singleton finds or makes its instance when its slot is empty: a live one in the loaded
// scenes, else one made from the packed template "Singletones/<class name>", else a new object
// "[<class name>]" carrying a new one.
#pragma once

#include <string>

#include <fmt/format.h>

#include "CoreLogic/Debug.h"
#include "Engine/Log.h"
#include "Engine/Object.h"
#include "Engine/SceneLoader.h"
#include "Engine/World.h"
#include "ScenicLogic/Injection/SingletonHost.h"
#include "ScenicLogic/Injection/SingletonName.h"

namespace TW::RH::ScenicLogic::Injection::Detail {

enum class SingletonKind { PerScene, Immortal };

// None only when no host is installed.
template <class T>
T* FindOrMakeSingleton(SingletonKind kind) {
  const SingletonHost& host = SingletonHost::Current();
  if (host.world == nullptr) return nullptr;
  if (T* found = host.world->FindObjectOfType<T>()) return found;

  constexpr auto name = SingletonName<T>();
  if (kind == SingletonKind::PerScene) CoreLogic::Debug::Log(name);
  if (host.loader != nullptr) {
    if (Engine::GameObject* made = host.loader->Instantiate(fmt::format("Singletones/{}", name))) {
      if (T* component = made->GetComponentInChildren<T>(true)) return component;
      made->Destroy();  // a template without the class is as good as none
    }
  }
  T& component = host.world->CreateGameObject(fmt::format("[{}]", name)).template AddComponent<T>();
  const std::string message = fmt::format("Creating new object for: {}", name);
  if (kind == SingletonKind::Immortal && host.log != nullptr) {
    host.log->Info(message);
  } else {
    CoreLogic::Debug::Log(message);
  }
  return &component;
}

// The slot's live instance, else one found or made (and kept in the slot).
template <class T>
T* LiveOrFindOrMake(Engine::Handle<T>& slot, SingletonKind kind) {
  if (T* live = slot.Get()) return live;
  slot = FindOrMakeSingleton<T>(kind);
  return slot.Get();
}

// A creation step's claim: `self` takes the slot unless another live instance holds it, in which case
// `self` destroys itself. True when `self` holds the slot.
template <class T>
bool ClaimSlot(Engine::Handle<T>& slot, T& self) {
  if (T* live = slot.Get(); live != nullptr && live != &self) {
    self.Destroy();
    return false;
  }
  slot = &self;
  return true;
}

}  // namespace TW::RH::ScenicLogic::Injection::Detail
