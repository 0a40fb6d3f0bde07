// A pet's conduct as authored: an idle and a battle pattern, each an ordered list of shared behaviour
// assets. PetAIAssets loads them by content path, keeps each once and refuses data the pet's runner could
// not play (a missing pattern, an empty pattern, a missing or unworkable behaviour).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ScenicLogic/Battle/Entities/Pets/AI/PetBehaviors.h"

namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::ScenicLogic::Battle::Shooting {
class ShootingAssets;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Pets::AI {

// Behaviour data that cannot be played; the message starts with the asset's path.
class PetAIDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PetPattern {
 public:
  // PetAIDataError "<name> behavior can't be null" for an empty entry, "<name> has no behavior" for
  // an empty list.
  PetPattern(std::string name, std::vector<std::shared_ptr<const PetBehavior>> behaviors);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] int32_t BehaviorsCount() const { return static_cast<int32_t>(allBehaviors_.size()); }
  // std::out_of_range outside [0, BehaviorsCount).
  [[nodiscard]] const PetBehavior& GetBehavior(int32_t index) const;
  [[nodiscard]] bool IsUseNavigation() const;

 private:
  std::string name_;
  std::vector<std::shared_ptr<const PetBehavior>> allBehaviors_;
};

class PetAI {
 public:
  // Both patterns are needed (PetAIDataError otherwise).
  PetAI(std::string name, std::shared_ptr<const PetPattern> idlePattern,
        std::shared_ptr<const PetPattern> battlePattern);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const PetPattern& GetPattern(bool isBattle) const {
    return isBattle ? *battlePattern_ : *idlePattern_;
  }
  [[nodiscard]] bool IsUseNavigation() const {
    return idlePattern_->IsUseNavigation() || battlePattern_->IsUseNavigation();
  }

 private:
  std::string name_;
  std::shared_ptr<const PetPattern> idlePattern_;
  std::shared_ptr<const PetPattern> battlePattern_;
};

class PetAIAssets {
 public:
  // `resources` must outlive this; `shooting` (may be none) resolves the shot sequences of attacks.
  PetAIAssets(const Engine::Resources& resources, std::shared_ptr<Battle::Shooting::ShootingAssets> shooting);

  // The AI asset at `path` with its patterns and behaviours; PetAIDataError when it or anything it
  // names is missing or cannot be played.
  [[nodiscard]] std::shared_ptr<const PetAI> LoadAI(std::string_view path);

  // A behaviour of the kind content names in its "type"; none for an unknown kind.
  [[nodiscard]] static std::unique_ptr<PetBehavior> MakeBehavior(std::string_view type);

 private:
  [[nodiscard]] std::shared_ptr<const PetPattern> LoadPattern(const std::string& path);
  [[nodiscard]] std::shared_ptr<const PetBehavior> LoadBehavior(const std::string& path);

  const Engine::Resources& resources_;
  std::shared_ptr<Battle::Shooting::ShootingAssets> shooting_;
  std::unordered_map<std::string, std::shared_ptr<const PetAI>> ais_;
  std::unordered_map<std::string, std::shared_ptr<const PetPattern>> patterns_;
  std::unordered_map<std::string, std::shared_ptr<const PetBehavior>> behaviors_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets::AI
