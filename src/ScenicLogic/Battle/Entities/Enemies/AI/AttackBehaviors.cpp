#include "ScenicLogic/Battle/Entities/Enemies/AI/AttackBehaviors.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Physics/Rigidbody.h"
#include "Engine/World.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyFxController.h"
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsAssets.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {
namespace {

using ScenicLogic::Common::AnimatorParameter;
using TW::RH::Common::Vector3;

void ReadFinite(const nlohmann::ordered_json& json, const char* key, float& out, bool allowNegative) {
  out = json.value(key, out);
  if (!std::isfinite(out) || (!allowNegative && out < 0.0f))
    throw std::invalid_argument(std::string(key) +
                                (allowNegative ? " must be a number" : " must be 0 or more"));
}

void ReleaseBody(EnemyBehaviorData& data) {
  if (Engine::Physics::Rigidbody* body = data.Rigidbody()) body->SetIsKinematic(false);
}

}  // namespace

void AttackEnemyBehavior::Read(const nlohmann::ordered_json& json) {
  startAnimatorParameters = {AnimatorParameter("on_attack")};
  finishAnimatorParameters = {AnimatorParameter("on_attack")};
  EnemyBehavior::Read(json);
}

void AttackEnemyBehavior::PlayAttackSound(EnemyController& view) {
  if (auto* audio = dynamic_cast<Audio::EnemyAudioController*>(view.AudioController()))
    audio->PlayAttackSound();
}

void ChargeBehavior::OnFinish(const BehaviorContext& context) const {
  AttackEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    data->TargetPosition = Vector3(0.0f);
    data->ResetVelocity();
  }
}

void ChargeBehavior::Read(const nlohmann::ordered_json& json) {
  AttackEnemyBehavior::Read(json);
  if (json.find("startAnimatorParameters") == json.end())
    startAnimatorParameters = {AnimatorParameter("is_boost", true)};
  if (json.find("finishAnimatorParameters") == json.end())
    finishAnimatorParameters = {AnimatorParameter("is_boost", false)};
  ReadFinite(json, "speed", speed, true);
  ReadFinite(json, "moveDuration", moveDuration, false);
}

bool ChargeBehavior::Elapsed(const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return false;
  data->BehaviorTimer += context.view.GetWorld().GetTime().DeltaTime();
  return moveDuration <= data->BehaviorTimer;
}

void Acceleration::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  ChargeBehavior::OnStart(finish, context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    ReleaseBody(*data);
    data->MoveDirection = data->Transform().Forward();
  }
  PlayAttackSound(context.view);
}

void Acceleration::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const float step = context.view.GetWorld().GetTime().DeltaTime();
  const Vector3 target = data->Transform().Position() + data->MoveDirection * (speed * step);
  if (Engine::Physics::Rigidbody* body = data->Rigidbody())
    body->MovePosition(target);
  else
    data->Transform().SetPosition(target);
  if (Elapsed(context)) finish();
}

void AccelerationForce::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  ChargeBehavior::OnStart(finish, context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    ReleaseBody(*data);
    if (Engine::Physics::Rigidbody* body = data->Rigidbody())
      body->AddForce(data->Transform().Forward() * speed);
  }
  PlayAttackSound(context.view);
}

void AccelerationForce::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  if (Elapsed(context)) finish();
}

void SpawnEffectAttack::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  AttackEnemyBehavior::OnStart(finish, context);
  if (IEnemyAttackController* attack = context.view.AttackController())
    attack->RunEnvironmentEffectSequence(sequence, finish, playSoundOnStart);
  else
    finish();
  if (EnemyFxController* fx = context.view.FxController()) fx->PlayAttack();
}

void SpawnEffectAttack::Read(const nlohmann::ordered_json& json) {
  AttackEnemyBehavior::Read(json);
  playSoundOnStart = json.value("playSoundOnStart", playSoundOnStart);
  sequencePath = json.value("sequence", std::string());
  if (sequencePath.empty()) throw std::invalid_argument("sequence must name an effect sequence");
}

void SpawnEffectAttack::ResolveAssets(BehaviorAssets& assets) {
  sequence = assets.effects.LoadSequence(sequencePath);
  if (!sequence) throw std::invalid_argument("sequence " + sequencePath + " names nothing");
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
