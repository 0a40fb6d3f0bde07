/*
 * Builds a pet's conduct from JSON assets, from the top down: an AI names two patterns, a pattern
 * names its behaviours, and a behaviour's type picks the class that reads the rest. Each level is
 * cached by path, so pets loaded through one PetAIAssets share the same const objects. Bad data is
 * refused while loading, partly by the loaders and partly by the constructors of PetPattern and
 * PetAI, so a runner need not check for null entries.
 */
#include "ScenicLogic/Battle/Entities/Pets/AI/PetAI.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Resources.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Pets::AI {
namespace {

nlohmann::ordered_json LoadJson(const Engine::Resources& resources, std::string_view path) {
  auto json = resources.LoadJson(path);
  // An absent asset and a JSON value of another kind, such as an array, are refused alike, so
  // callers can look up keys at once.
  if (!json || !json->is_object()) throw PetAIDataError(std::string(path) + " is missing or not an object");
  return std::move(*json);
}

}  // namespace

PetPattern::PetPattern(std::string name, std::vector<std::shared_ptr<const PetBehavior>> behaviors)
    : name_(std::move(name)), allBehaviors_(std::move(behaviors)) {
  // Checked once here, which lets GetBehavior and IsUseNavigation dereference entries without a
  // test.
  for (const auto& behavior : allBehaviors_)
    if (!behavior) throw PetAIDataError(name_ + " behavior can't be null");
  // A pattern of nothing would have the runner choose patterns for ever without running anything.
  if (allBehaviors_.empty()) throw PetAIDataError(name_ + " has no behavior");
}

const PetBehavior& PetPattern::GetBehavior(int32_t index) const {
  if (index < 0 || index >= BehaviorsCount())
    throw std::out_of_range(name_ + " behavior index " + std::to_string(index) + " out of range");
  return *allBehaviors_[static_cast<size_t>(index)];
}

bool PetPattern::IsUseNavigation() const {
  // One navigating behaviour is enough for the whole pattern to count as using navigation.
  for (const auto& behavior : allBehaviors_)
    if (behavior->IsUseNavigation()) return true;
  return false;
}

PetAI::PetAI(std::string name, std::shared_ptr<const PetPattern> idlePattern,
             std::shared_ptr<const PetPattern> battlePattern)
    : name_(std::move(name)), idlePattern_(std::move(idlePattern)), battlePattern_(std::move(battlePattern)) {
  // GetPattern returns references made from both pointers, so neither may be null once the object
  // is built.
  if (!idlePattern_ || !battlePattern_) throw PetAIDataError(name_ + " needs an idle and a battle pattern");
}

PetAIAssets::PetAIAssets(const Engine::Resources& resources,
                         std::shared_ptr<Battle::Shooting::ShootingAssets> shooting)
    : resources_(resources), shooting_(std::move(shooting)) {}

std::shared_ptr<const PetAI> PetAIAssets::LoadAI(std::string_view path) {
  const std::string key(path);
  if (const auto found = ais_.find(key); found != ais_.end()) return found->second;
  const auto record = BehaviorFields::ReadAssetRecord<PetAIDataError, BehaviorFields::PetAIRecord>(
      LoadJson(resources_, path), key);
  const std::string& idle = record.idlePattern;
  const std::string& battle = record.battlePattern;
  // An empty path becomes null rather than an error here; the PetAI constructor then refuses it
  // with this asset's name in the message.
  auto ai = std::make_shared<const PetAI>(key, idle.empty() ? nullptr : LoadPattern(idle),
                                          battle.empty() ? nullptr : LoadPattern(battle));
  // Stored only after everything below it has loaded. A throw caches no AI, though patterns and
  // behaviours finished before it stay cached for the next try.
  ais_.emplace(key, ai);
  return ai;
}

std::shared_ptr<const PetPattern> PetAIAssets::LoadPattern(const std::string& path) {
  if (const auto found = patterns_.find(path); found != patterns_.end()) return found->second;
  const auto record = BehaviorFields::ReadAssetRecord<PetAIDataError, BehaviorFields::PatternRecord>(
      LoadJson(resources_, path), path);
  std::vector<std::shared_ptr<const PetBehavior>> behaviors;
  // An empty entry is passed on as null to keep the check in one place, the PetPattern
  // constructor.
  for (const std::string& entry : record.allBehaviors)
    behaviors.push_back(entry.empty() ? nullptr : LoadBehavior(entry));
  auto pattern = std::make_shared<const PetPattern>(path, std::move(behaviors));
  patterns_.emplace(path, pattern);
  return pattern;
}

std::shared_ptr<const PetBehavior> PetAIAssets::LoadBehavior(const std::string& path) {
  if (const auto found = behaviors_.find(path); found != behaviors_.end()) return found->second;
  const auto json = LoadJson(resources_, path);
  // The type is read on its own first, because the object that reads the remaining fields cannot
  // be made before its class is known.
  const std::string type =
      BehaviorFields::ReadAssetRecord<PetAIDataError, BehaviorFields::BehaviorTypeRecord>(json, path).type;
  auto behavior = MakeBehavior(type);
  if (!behavior) throw PetAIDataError(path + " has an unknown behavior type \"" + type + "\"");
  try {
    behavior->Read(json);
  } catch (const std::exception& error) {
    // Field errors do not know the asset they came from, so the path is put in front and the type
    // becomes the one callers of LoadAI expect.
    throw PetAIDataError(path + ": " + error.what());
  }
  // Shot sequences are resolved while the behaviour can still be changed; after this it is shared
  // as const.
  if (auto* shooting = dynamic_cast<AimingShooting*>(behavior.get())) {
    // Without shooting assets the result is null, so an aiming behaviour cannot load at all.
    shooting->shotSequence.asset =
        shooting_ ? shooting_->LoadShotSequence(shooting->shotSequence.path) : nullptr;
    if (!shooting->shotSequence.asset)
      throw PetAIDataError(path + ": shot sequence " + shooting->shotSequence.path + " is missing");
  }
  std::shared_ptr<const PetBehavior> shared = std::move(behavior);
  behaviors_.emplace(path, shared);
  return shared;
}

std::unique_ptr<PetBehavior> PetAIAssets::MakeBehavior(std::string_view type) {
  // Names must match exactly, with case: "idle" gives null, which LoadBehavior reports as an
  // unknown type.
  if (type == "Idle") return std::make_unique<Idle>();
  if (type == "FollowingMovement") return std::make_unique<FollowingMovement>();
  if (type == "ToPlayerMovement") return std::make_unique<ToPlayerMovement>();
  if (type == "AimingShooting") return std::make_unique<AimingShooting>();
  if (type == "CollisionAttack") return std::make_unique<CollisionAttack>();
  return nullptr;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets::AI
