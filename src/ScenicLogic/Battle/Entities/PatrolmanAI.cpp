/*
 * Plays and loads the authored conduct of a patrolman. Behaviours are shared, constant assets, so
 * what changes during play (playing flag, target, move point index) lives in the patrolman's
 * PatrolmanBehaviorData, which each callback fetches and checks for null. A behaviour begins with
 * OnStart, works in OnUpdate and reports its end through the finish callback. PatrolmanAIAssets
 * builds an AI from the top down, from AI to patterns to behaviours, and caches the last two by
 * path. Data errors surface while loading as PatrolmanAIDataError, so play can rely on complete
 * patterns.
 */
#include "ScenicLogic/Battle/Entities/PatrolmanAI.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Resources.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyBehavior.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAttackController.h"
#include "ScenicLogic/Battle/Entities/PatrolmanController.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"

namespace TW::RH::ScenicLogic::Battle::Entities {
namespace {

using ScenicLogic::Common::AnimatorParameter;

// Throws with the path in front for a missing document and for one whose root is, say, an array.
// The result is moved out because a dereferenced value is not a local variable and would otherwise
// be copied.
nlohmann::ordered_json LoadJson(const Engine::Resources& resources, std::string_view path) {
  auto json = resources.LoadJson(path);
  if (!json || !json->is_object())
    throw PatrolmanAIDataError(std::string(path) + " is missing or not an object");
  return std::move(*json);
}

}  // namespace

// --- the base

void PatrolmanBehavior::OnStart(const PatrolmanFinishCallback&, PatrolmanController& patrolman,
                                CoreLogic::BattleLogic::IProjectileDamageApplier*) const {
  if (PatrolmanBehaviorData* data = patrolman.Data()) data->IsPlaying = true;
  SetupAnimations(patrolman.Animator(), startAnimatorParameters);
}

void PatrolmanBehavior::OnFinish(PatrolmanController& patrolman) const {
  if (PatrolmanBehaviorData* data = patrolman.Data()) data->IsPlaying = false;
  SetupAnimations(patrolman.Animator(), finishAnimatorParameters);
}

// Clearing the flag also makes OwnerPlays of the attack controller answer false. Velocity is reset
// so the body does not drift on, and speed 0 holds the current pose without touching the
// animator's parameters.
void PatrolmanBehavior::OnPause(PatrolmanController& patrolman) const {
  if (PatrolmanBehaviorData* data = patrolman.Data()) {
    data->IsPlaying = false;
    data->ResetVelocity();
  }
  SetupAnimationSpeed(patrolman, 0.0f);
}

// Sets the speed to 1, not to whatever it was before the pause. The start parameters are not
// applied again, as OnPause left them alone.
void PatrolmanBehavior::OnResume(PatrolmanController& patrolman) const {
  if (PatrolmanBehaviorData* data = patrolman.Data()) data->IsPlaying = true;
  SetupAnimationSpeed(patrolman, 1.0f);
}

// Reset must follow the read: it fills only lists that are still empty, so authored parameters win
// over the defaults.
void PatrolmanBehavior::Read(const nlohmann::ordered_json& json) {
  ReadFields(json);
  Reset();
}

void PatrolmanBehavior::ReadFields(const nlohmann::ordered_json& json) {
  BehaviorFields::ReadStrict(JsonFields(), json, *this);
}

void PatrolmanBehavior::SetupAnimations(Engine::Animation::Animator* animator,
                                        const std::vector<AnimatorParameter>& parameters) {
  if (animator == nullptr) return;
  for (const AnimatorParameter& parameter : parameters) parameter.ApplyTo(*animator);
}

void PatrolmanBehavior::SetupAnimationSpeed(PatrolmanController& patrolman, float value) {
  if (Engine::Animation::Animator* animator = patrolman.Animator()) animator->SetSpeed(value);
}

// Applies the same parameters as OnFinish but leaves IsPlaying as it is.
void PatrolmanBehavior::DidFinishAnimation(PatrolmanController& patrolman) const {
  SetupAnimations(patrolman.Animator(), finishAnimatorParameters);
}

// --- BehaviorAimingShooting

void BehaviorAimingShooting::OnStart(const PatrolmanFinishCallback& finish, PatrolmanController& patrolman,
                                     CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const {
  // The base goes first so that IsPlaying is already true when the shot sequence starts; the
  // sequencer asks for that flag through OwnerPlays.
  PatrolmanBehavior::OnStart(finish, patrolman, damageApplier);
  PatrolmanBehaviorData* data = patrolman.Data();
  if (data == nullptr) return;
  if (PatrolmanAttackController* sequencer = data->AttackController())
    sequencer->RunShotSequence(shotSequence.asset, finish);
}

void BehaviorAimingShooting::OnUpdate(const PatrolmanFinishCallback& finish,
                                      PatrolmanController& patrolman) const {
  PatrolmanBehaviorData* data = patrolman.Data();
  if (data == nullptr || !data->IsPlaying) return;
  const Characters::CharacterController* enemy = data->TargetEnemy();
  // With the target gone the sequence is stopped before finish is reported, so its remaining shots
  // do not run on into what follows. The return keeps the null enemy from being read below.
  if (enemy == nullptr) {
    if (PatrolmanAttackController* sequencer = data->AttackController()) sequencer->Stop();
    finish();
    return;
  }
  const Vector3 target = enemy->GetTransform().Position();
  const Vector3 from = data->Transform().Position();
  // Height is dropped so the patrolman turns level. From (0, 0, 0) to a target at (3, 2, 4) the
  // way is (3, 0, 4), of length 5, and the direction (0.6, 0, 0.8). A target straight above gives
  // length 0, which cannot be normalised, so the rotation is then left alone.
  const Vector3 way(target.x - from.x, 0.0f, target.z - from.z);
  if (glm::length(way) > 0.00001f)
    data->Transform().SetRotation(data->GetDeltaRotationByDirection(
        glm::normalize(way), rotationSpeed, patrolman.GetWorld().GetTime().DeltaTime()));
  // The aim point keeps the target's height, unlike the turn above. ClearOwnerAim sets it back to
  // zero.
  data->TargetPosition = target;
}

void BehaviorAimingShooting::AfterJsonRead() {
  PatrolmanBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("rotationSpeed", rotationSpeed);
  BehaviorFields::RequireText("shotSequence", shotSequence.path, "a shot sequence");
}

// --- BehaviorMoveToPoints

void BehaviorMoveToPoints::Reset() {
  // Each list is judged by itself: an asset that authors only start parameters keeps them and
  // still gets the default finish, move_speed 0.
  if (startAnimatorParameters.empty()) startAnimatorParameters = {AnimatorParameter("move_speed", 1)};
  if (finishAnimatorParameters.empty()) finishAnimatorParameters = {AnimatorParameter("move_speed", 0)};
}

void BehaviorMoveToPoints::OnStart(const PatrolmanFinishCallback& finish, PatrolmanController& patrolman,
                                   CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const {
  PatrolmanBehavior::OnStart(finish, patrolman, damageApplier);
  if (PatrolmanBehaviorData* data = patrolman.Data()) {
    if (Engine::Physics::Rigidbody* body = data->Rigidbody()) body->SetIsKinematic(false);
  }
}

void BehaviorMoveToPoints::OnUpdate(const PatrolmanFinishCallback& finish,
                                    PatrolmanController& patrolman) const {
  PatrolmanBehaviorData* data = patrolman.Data();
  if (data == nullptr) return;
  // Cleared on each tick, the arriving one included, so leftover velocity does not add to the
  // explicit move below.
  data->ResetVelocity();
  const Vector3 position = data->Transform().Position();
  const Vector3 target = data->GetMovePoint();
  const float dx = target.x - position.x;
  const float dz = target.z - position.z;
  // Compares squares, which spares a root, and ignores height. An offset of (0.6, 0.8) gives 0.36
  // + 0.64 = 1, right at the limit for a distance of 1.
  if (dx * dx + dz * dz <= kArrivalDistance * kArrivalDistance) {
    // With three points last is 2: reaching points 0 and 1 only advances the index, and the walk
    // goes on next tick. At point 2 a looping path returns to 0 without calling finish, while an
    // open one falls through to it. Without this option finish is called at each point reached,
    // and the index is not changed here.
    if (moveAllPathBeforeCallback) {
      const int32_t last = static_cast<int32_t>(data->MovePointsCount()) - 1;
      if (data->CurrentMovePointIndex() < last) {
        data->SetCurrentMovePointIndex(data->CurrentMovePointIndex() + 1);
        return;
      }
      if (data->IsLooping()) {
        data->SetCurrentMovePointIndex(0);
        return;
      }
    }
    finish();
    return;
  }
  Vector3 direction(dx, 0.0f, dz);
  const float length = glm::length(direction);
  direction = length > 0.00001f ? direction / length : Vector3(0.0f);
  // The fixed step matches Type(), which is Fixed. At the default speed of 9 and a step of 0.02 s
  // the body moves 0.18 units per tick.
  const float step = patrolman.GetWorld().GetTime().FixedDeltaTime();
  data->MoveTo(position + direction * moveSpeed * step);
  if (length > 0.00001f)
    data->Transform().SetRotation(data->GetDeltaRotationByDirection(direction, rotationSpeed, step));
}

void BehaviorMoveToPoints::AfterJsonRead() {
  PatrolmanBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("delay", delay);
  BehaviorFields::RequireAtLeastZero("moveSpeed", moveSpeed);
  BehaviorFields::RequireAtLeastZero("rotationSpeed", rotationSpeed);
}

// --- patterns and the loader

PatrolmanPattern::PatrolmanPattern(std::string name,
                                   std::vector<std::shared_ptr<const PatrolmanBehavior>> behaviors)
    : name_(std::move(name)), allBehaviors_(std::move(behaviors)) {
  // GetBehavior and IsUseNavigation dereference entries without a test and rely on this check.
  for (const auto& behavior : allBehaviors_)
    if (!behavior) throw PatrolmanAIDataError(name_ + " behavior can't be null");
  // A pattern of nothing would have the runner choose patterns for ever without running anything.
  if (allBehaviors_.empty()) throw PatrolmanAIDataError(name_ + " has no behavior");
}

const PatrolmanBehavior& PatrolmanPattern::GetBehavior(int32_t index) const {
  // The sign is tested before the cast, since a negative index would turn into a huge size_t. With
  // two behaviours, 0 and 1 pass and 2 throws.
  if (index < 0 || index >= BehaviorsCount())
    throw std::out_of_range(name_ + " behavior index " + std::to_string(index) + " out of range");
  return *allBehaviors_[static_cast<size_t>(index)];
}

// One navigating behaviour is enough to make the whole pattern count as navigating.
bool PatrolmanPattern::IsUseNavigation() const {
  for (const auto& behavior : allBehaviors_)
    if (behavior->IsUseNavigation()) return true;
  return false;
}

PatrolmanAI::PatrolmanAI(std::string name, std::shared_ptr<const PatrolmanPattern> patrolmanPattern,
                         std::shared_ptr<const PatrolmanPattern> altarPattern)
    : name_(std::move(name)),
      patrolmanPattern_(std::move(patrolmanPattern)),
      altarPattern_(std::move(altarPattern)) {
  // GetPattern dereferences either pointer unchecked, so both must be present from here on.
  if (!patrolmanPattern_ || !altarPattern_)
    throw PatrolmanAIDataError(name_ + " needs a patrol and an altar pattern");
}

PatrolmanAIAssets::PatrolmanAIAssets(const Engine::Resources& resources,
                                     std::shared_ptr<Battle::Shooting::ShootingAssets> shooting)
    : resources_(resources), shooting_(std::move(shooting)) {}

std::shared_ptr<const PatrolmanAI> PatrolmanAIAssets::LoadAI(std::string_view path) {
  const auto record =
      BehaviorFields::ReadAssetRecord<PatrolmanAIDataError, BehaviorFields::PatrolmanAIRecord>(
          LoadJson(resources_, path), std::string(path));
  const std::string& patrol = record.patrolmanPattern;
  const std::string& altar = record.altarPattern;
  // An empty pattern path becomes null, which the PatrolmanAI constructor refuses with this
  // asset's path in the message. The AI itself is not cached, so a second call builds a new one
  // around the same cached patterns.
  return std::make_shared<const PatrolmanAI>(std::string(path),
                                             patrol.empty() ? nullptr : LoadPattern(patrol),
                                             altar.empty() ? nullptr : LoadPattern(altar));
}

std::shared_ptr<const PatrolmanPattern> PatrolmanAIAssets::LoadPattern(const std::string& path) {
  if (const auto found = patterns_.find(path); found != patterns_.end()) return found->second;
  const auto record = BehaviorFields::ReadAssetRecord<PatrolmanAIDataError, BehaviorFields::PatternRecord>(
      LoadJson(resources_, path), path);
  std::vector<std::shared_ptr<const PatrolmanBehavior>> behaviors;
  // An empty entry is passed on as null so that the pattern's constructor reports it under the
  // pattern's path.
  for (const std::string& entry : record.allBehaviors)
    behaviors.push_back(entry.empty() ? nullptr : LoadBehavior(entry));
  auto pattern = std::make_shared<const PatrolmanPattern>(path, std::move(behaviors));
  // Stored only once construction succeeded, so a pattern that failed to load is tried afresh next
  // time.
  patterns_.emplace(path, pattern);
  return pattern;
}

std::shared_ptr<const PatrolmanBehavior> PatrolmanAIAssets::LoadBehavior(const std::string& path) {
  if (const auto found = behaviors_.find(path); found != behaviors_.end()) return found->second;
  const auto json = LoadJson(resources_, path);
  // The type is read on its own first, because it decides which class, and so which field list,
  // reads the rest of the same document.
  const std::string type =
      BehaviorFields::ReadAssetRecord<PatrolmanAIDataError, BehaviorFields::BehaviorTypeRecord>(json, path)
          .type;
  auto behavior = MakeBehavior(type);
  if (!behavior) throw PatrolmanAIDataError(path + " has an unknown behavior type \"" + type + "\"");
  // Errors from the field reader name the key but not the asset; rethrowing puts the path in front
  // and gives callers one exception type.
  try {
    behavior->Read(json);
  } catch (const std::exception& error) {
    throw PatrolmanAIDataError(path + ": " + error.what());
  }
  // The sequence can be resolved only after Read has filled its path. Without a ShootingAssets the
  // asset stays null, so each aiming behaviour is refused.
  if (auto* shooting = dynamic_cast<BehaviorAimingShooting*>(behavior.get())) {
    shooting->shotSequence.asset =
        shooting_ ? shooting_->LoadShotSequence(shooting->shotSequence.path) : nullptr;
    if (!shooting->shotSequence.asset)
      throw PatrolmanAIDataError(path + ": shot sequence " + shooting->shotSequence.path + " is missing");
  }
  // From here the behaviour is const, as patterns naming the same path share this one object.
  std::shared_ptr<const PatrolmanBehavior> shared = std::move(behavior);
  behaviors_.emplace(path, shared);
  return shared;
}

// A new behaviour kind must be added here under the exact, case-sensitive text its content uses;
// LoadBehavior turns null into an error.
std::unique_ptr<PatrolmanBehavior> PatrolmanAIAssets::MakeBehavior(std::string_view type) {
  if (type == "BehaviorMoveToPoints") return std::make_unique<BehaviorMoveToPoints>();
  if (type == "BehaviorAimingShooting") return std::make_unique<BehaviorAimingShooting>();
  return nullptr;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities
