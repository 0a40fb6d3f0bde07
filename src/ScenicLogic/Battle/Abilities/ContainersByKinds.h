// The ability areas of a character filed by their pair of kinds (container kind, effect kind), as the
// hero's and the pets' ability controllers find them. Each pair names at most one area.
#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Abilities/EffectContainer.h"

namespace TW::RH::ScenicLogic::Battle::Abilities {

template <class Container>
class ContainersByKinds {
 public:
  // Files the live areas of `containers` in list order, replacing what was filed. A second area for one
  // pair is an authoring fault: std::invalid_argument naming `owner`.
  void Build(const std::vector<Engine::Handle<Container>>& containers, const std::string& owner) {
    byKinds_.clear();
    for (const auto& handle : containers) {
      const Container* container = handle.Get();
      if (container == nullptr) continue;
      auto& byEffect = byKinds_[container->ContainerKind()];
      if (!byEffect.emplace(container->EffectKind(), handle).second)
        throw std::invalid_argument("Two ability areas of one pair of kinds on " + owner);
    }
  }

  // The area of a pair of kinds; none when there is no such area.
  [[nodiscard]] Container* Find(ActiveEffectContainerKind containerKind, ActiveEffectKind effectKind) const {
    const auto byContainer = byKinds_.find(containerKind);
    if (byContainer == byKinds_.end()) return nullptr;
    const auto found = byContainer->second.find(effectKind);
    return found == byContainer->second.end() ? nullptr : found->second.Get();
  }

 private:
  std::unordered_map<ActiveEffectContainerKind,
                     std::unordered_map<ActiveEffectKind, Engine::Handle<Container>>>
      byKinds_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
