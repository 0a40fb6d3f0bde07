// An enemy's conduct as authored: the AI asset's weighted patterns, each an ordered list of shared
// behaviour assets. EnemyAIAssets loads them by content path, keeps each once and refuses data the
// runner could not play (no drawable pattern, an empty pattern, a missing or unworkable behaviour).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/SystemRandom.h"
#include "Engine/Random.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyBehavior.h"

namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects {
class EnvironmentEffectsAssets;
}
namespace TW::RH::ScenicLogic::Battle::Shooting {
class ShootingAssets;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

// Behaviour data that cannot be played; the message starts with the asset's path.
class EnemyAIDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EnemyPattern {
 public:
  EnemyPattern(std::string name, std::vector<std::shared_ptr<const EnemyBehavior>> behaviors);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] int32_t BehaviorsCount() const { return static_cast<int32_t>(allBehaviors_.size()); }
  // std::out_of_range "{name} behavior index {index} out of range" outside [0, BehaviorsCount).
  [[nodiscard]] const EnemyBehavior& GetBehavior(int32_t index) const;

 private:
  std::string name_;
  std::vector<std::shared_ptr<const EnemyBehavior>> allBehaviors_;
};

struct WeightedEnemyPattern {
  float weight = 1.0f;
  std::shared_ptr<const EnemyPattern> pattern;
  [[nodiscard]] float Weight() const { return weight; }
  bool operator==(const WeightedEnemyPattern&) const = default;
};

// Both generators of one AI asset, shared by every enemy that runs it: patterns are drawn from the
// first, places and directions from the second.
struct EnemyAIRandom {
  explicit EnemyAIRandom(uint32_t seed) : patterns(static_cast<int32_t>(seed & 0x7fffffffu)), places(seed) {}
  TW::RH::Common::SystemRandom patterns;
  Engine::Random places;
};

class EnemyAI {
 public:
  EnemyAI(std::string name, std::vector<WeightedEnemyPattern> patterns, uint32_t seed);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const std::vector<WeightedEnemyPattern>& AllPatterns() const { return allPatterns_; }
  [[nodiscard]] EnemyAIRandom& Random() const { return *random_; }
  // A weighted draw; entries of weight 0 or less are never drawn.
  [[nodiscard]] const EnemyPattern& GetEnemyPattern() const;

 private:
  std::string name_;
  std::vector<WeightedEnemyPattern> allPatterns_;
  std::unique_ptr<EnemyAIRandom> random_;
};

class EnemyAIAssets {
 public:
  // `resources` must outlive this. Each AI asset's generators are seeded from `seed` in the order the
  // assets are first loaded, so one seed replays the same draws. The shots, aims and effects behaviours
  // name come from the two asset caches (without them, from the same resources).
  EnemyAIAssets(
      const Engine::Resources& resources, uint32_t seed,
      std::shared_ptr<Battle::Shooting::ShootingAssets> shootingAssets = nullptr,
      std::shared_ptr<Battle::EnvironmentEffects::EnvironmentEffectsAssets> effectsAssets = nullptr);

  // The AI asset at `path` (and its patterns and behaviours); EnemyAIDataError when it or anything it
  // names is missing or cannot be played.
  [[nodiscard]] std::shared_ptr<const EnemyAI> LoadAI(std::string_view path);
  [[nodiscard]] std::shared_ptr<const EnemyPattern> LoadPattern(std::string_view path);
  [[nodiscard]] std::shared_ptr<const EnemyBehavior> LoadBehavior(std::string_view path);

  // A behaviour of the kind content names in its "type"; none for an unknown kind.
  [[nodiscard]] static std::unique_ptr<EnemyBehavior> MakeBehavior(std::string_view type);

 private:
  const Engine::Resources& resources_;
  std::shared_ptr<Battle::Shooting::ShootingAssets> shootingAssets_;
  std::shared_ptr<Battle::EnvironmentEffects::EnvironmentEffectsAssets> effectsAssets_;
  Engine::Random seeds_;
  std::unordered_map<std::string, std::shared_ptr<const EnemyAI>> ais_;
  std::unordered_map<std::string, std::shared_ptr<const EnemyPattern>> patterns_;
  std::unordered_map<std::string, std::shared_ptr<const EnemyBehavior>> behaviors_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
