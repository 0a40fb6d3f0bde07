/*
 * Builds an enemy's AI from content in three steps: LoadAI calls LoadPattern for its entries,
 * which calls LoadBehavior for its own. Each loader looks in its cache first, then reads the JSON,
 * builds the object and stores it only if nothing threw, so a failed asset is read again at the
 * next request. The constructors refuse unplayable data, which lets GetEnemyPattern and the runner
 * go without checks of their own. MakeBehavior ties the type names in content to classes.
 */
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyAI.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "CoreLogic/Common/RandomSelectUtils.h"
#include "Engine/Resources.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/AimingBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/AttackBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/JumpingBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/ShootingBehaviors.h"
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsAssets.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {
namespace {

nlohmann::ordered_json LoadJson(const Engine::Resources& resources, std::string_view path) {
  auto json = resources.LoadJson(path);
  // The records are read by key, so an array or a bare value is refused here along with a missing
  // file.
  if (!json || !json->is_object()) throw EnemyAIDataError(std::string(path) + " is missing or not an object");
  return std::move(*json);
}

}  // namespace

EnemyPattern::EnemyPattern(std::string name, std::vector<std::shared_ptr<const EnemyBehavior>> behaviors)
    : name_(std::move(name)), allBehaviors_(std::move(behaviors)) {
  // Checks the members, since the parameters have been moved from. An empty list passes; the
  // EnemyAI constructor refuses it where the pattern can be drawn.
  for (const auto& behavior : allBehaviors_)
    if (!behavior) throw EnemyAIDataError(name_ + " behavior can't be null");
}

// The reference points into the pattern, so the pattern must outlive its use. The signed index is
// tested before the cast, which would turn -1 into a huge number.
const EnemyBehavior& EnemyPattern::GetBehavior(int32_t index) const {
  if (index < 0 || index >= BehaviorsCount())
    throw std::out_of_range(name_ + " behavior index " + std::to_string(index) + " out of range");
  return *allBehaviors_[static_cast<size_t>(index)];
}

// Only entries that can be drawn are checked. Weights 0 and 2 pass even if the first entry has no
// pattern, while weights 0 and -1 throw because nothing is left to draw.
EnemyAI::EnemyAI(std::string name, std::vector<WeightedEnemyPattern> patterns, uint32_t seed)
    : name_(std::move(name)),
      allPatterns_(std::move(patterns)),
      random_(std::make_unique<EnemyAIRandom>(seed)) {
  bool drawable = false;
  for (const WeightedEnemyPattern& entry : allPatterns_) {
    if (entry.weight <= 0.0f) continue;
    if (!entry.pattern) throw EnemyAIDataError(name_ + " pattern can't be null");
    // The runner draws again whenever its index is past the pattern's end. With only empty
    // patterns that loop would never stop.
    if (entry.pattern->BehaviorsCount() == 0)
      throw EnemyAIDataError(name_ + " pattern " + entry.pattern->Name() + " has no behavior");
    drawable = true;
  }
  if (!drawable) throw EnemyAIDataError(name_ + " has no pattern of positive weight");
}

// Const, yet it advances the generator, as const does not reach through the unique_ptr. Enemies
// sharing this AI share the sequence, so one enemy's draw changes what the next one gets. The
// returned pattern is owned by this AI, which the caller must keep alive.
const EnemyPattern& EnemyAI::GetEnemyPattern() const {
  // The constructor made sure that some entry has a positive weight and a pattern.
  const auto picked = CoreLogic::Common::RandomSelectUtils::SelectByWeight(allPatterns_, random_->patterns);
  return *picked->pattern;
}

// `shootingAssets_` must stay declared before `effectsAssets_` in the class: members are
// initialised in that order, and the default effects cache is built from the shooting cache.
EnemyAIAssets::EnemyAIAssets(
    const Engine::Resources& resources, uint32_t seed,
    std::shared_ptr<Battle::Shooting::ShootingAssets> shootingAssets,
    std::shared_ptr<Battle::EnvironmentEffects::EnvironmentEffectsAssets> effectsAssets)
    : resources_(resources),
      shootingAssets_(shootingAssets
                          ? std::move(shootingAssets)
                          : std::make_shared<Battle::Shooting::ShootingAssets>(resources, nullptr)),
      effectsAssets_(effectsAssets ? std::move(effectsAssets)
                                   : std::make_shared<Battle::EnvironmentEffects::EnvironmentEffectsAssets>(
                                         resources, shootingAssets_, nullptr)),
      seeds_(seed) {}

std::shared_ptr<const EnemyAI> EnemyAIAssets::LoadAI(std::string_view path) {
  const std::string key(path);
  // Handing out the same object is what makes enemies of one AI share its generators.
  if (const auto found = ais_.find(key); found != ais_.end()) return found->second;
  const auto record = BehaviorFields::ReadAssetRecord<EnemyAIDataError, BehaviorFields::EnemyAIRecord>(
      LoadJson(resources_, path), key);
  std::vector<WeightedEnemyPattern> patterns;
  // An empty path becomes a null pattern, which the constructor accepts only at weight 0 or less.
  // A path that is given is loaded whatever its weight, so a broken pattern fails the whole AI
  // even if it could never be drawn.
  for (const auto& entry : record.allPatterns)
    patterns.push_back({entry.weight, entry.pattern.empty() ? nullptr : LoadPattern(entry.pattern)});
  // The seed is drawn after the patterns have loaded, so a failure among them uses up no seed and
  // later AIs keep theirs. A cached AI draws none either.
  auto ai = std::make_shared<const EnemyAI>(key, std::move(patterns), seeds_.NextUInt());
  ais_.emplace(key, ai);
  return ai;
}

std::shared_ptr<const EnemyPattern> EnemyAIAssets::LoadPattern(std::string_view path) {
  const std::string key(path);
  if (const auto found = patterns_.find(key); found != patterns_.end()) return found->second;
  const auto record = BehaviorFields::ReadAssetRecord<EnemyAIDataError, BehaviorFields::PatternRecord>(
      LoadJson(resources_, path), key);
  std::vector<std::shared_ptr<const EnemyBehavior>> behaviors;
  // An empty path is passed on as null so that the EnemyPattern constructor refuses it with the
  // pattern's name. A path listed twice gives two entries sharing one behaviour object.
  for (const std::string& entry : record.allBehaviors)
    behaviors.push_back(entry.empty() ? nullptr : LoadBehavior(entry));
  auto pattern = std::make_shared<const EnemyPattern>(key, std::move(behaviors));
  patterns_.emplace(key, pattern);
  return pattern;
}

std::shared_ptr<const EnemyBehavior> EnemyAIAssets::LoadBehavior(std::string_view path) {
  const std::string key(path);
  if (const auto found = behaviors_.find(key); found != behaviors_.end()) return found->second;
  const auto json = LoadJson(resources_, path);
  // The same JSON is read twice: here for the type alone, then by the new object for the fields of
  // its kind.
  const std::string type =
      BehaviorFields::ReadAssetRecord<EnemyAIDataError, BehaviorFields::BehaviorTypeRecord>(json, key).type;
  auto behavior = MakeBehavior(type);
  if (!behavior) throw EnemyAIDataError(key + " has an unknown behavior type \"" + type + "\"");
  // Field and asset errors come as various exception types. They are turned into EnemyAIDataError,
  // the one type the runner catches, with the behaviour's path in front.
  try {
    behavior->Read(json);
    // Lives only for this call, so a behaviour must take what it needs during ResolveAssets, as
    // SpawnEffectAttack does with its sequence.
    BehaviorAssets assets{*shootingAssets_, *effectsAssets_};
    behavior->ResolveAssets(assets);
  } catch (const std::exception& error) {
    throw EnemyAIDataError(key + ": " + error.what());
  }
  // From here on the behaviour is const, because enemies share it; what differs between them must
  // be kept outside it.
  std::shared_ptr<const EnemyBehavior> shared = std::move(behavior);
  behaviors_.emplace(key, shared);
  return shared;
}

// --- the kinds content names

std::unique_ptr<EnemyBehavior> EnemyAIAssets::MakeBehavior(std::string_view type) {
  // Names are matched exactly, including case: "idle" would fall through to the null at the end,
  // which LoadBehavior reports as an unknown type. A new kind needs a line here before content can
  // name it.
  if (type == "Idle") return std::make_unique<Idle>();
  if (type == "NavigationMovement") return std::make_unique<NavigationMovement>();
  if (type == "IgnoreObstacleMovement") return std::make_unique<IgnoreObstacleMovement>();
  if (type == "RandomMovement") return std::make_unique<RandomMovement>();
  if (type == "ToPlayerPositionMovement") return std::make_unique<ToPlayerPositionMovement>();
  if (type == "ZoneControl") return std::make_unique<ZoneControl>();
  if (type == "BackwardMovement") return std::make_unique<BackwardMovement>();
  if (type == "DiagonalMovement") return std::make_unique<DiagonalMovement>();
  if (type == "Teleporting") return std::make_unique<Teleporting>();
  if (type == "Jumping") return std::make_unique<Jumping>();
  if (type == "JumpingWithChance") return std::make_unique<JumpingWithChance>();
  if (type == "JumpingToAimingPoint") return std::make_unique<JumpingToAimingPoint>();
  if (type == "ToPlayerPositionJumping") return std::make_unique<ToPlayerPositionJumping>();
  if (type == "Aiming") return std::make_unique<Aiming>();
  if (type == "AimingJump") return std::make_unique<AimingJump>();
  if (type == "AimingJumpToPlayer") return std::make_unique<AimingJumpToPlayer>();
  if (type == "Acceleration") return std::make_unique<Acceleration>();
  if (type == "AccelerationForce") return std::make_unique<AccelerationForce>();
  if (type == "SpawnEffectAttack") return std::make_unique<SpawnEffectAttack>();
  if (type == "AimingWithLine") return std::make_unique<AimingWithLine>();
  if (type == "Shooting") return std::make_unique<Shooting>();
  if (type == "AimingShooting") return std::make_unique<AimingShooting>();
  if (type == "MoveToPlayerShooting") return std::make_unique<MoveToPlayerShooting>();
  if (type == "MoveToRandomShooting") return std::make_unique<MoveToRandomShooting>();
  if (type == "ComplexMoveToPlayerShooting") return std::make_unique<ComplexMoveToPlayerShooting>();
  if (type == "CollisionAttack") return std::make_unique<CollisionAttack>();
  if (type == "RotationMoveToPlayerShooting") return std::make_unique<RotationMoveToPlayerShooting>();
  return nullptr;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
