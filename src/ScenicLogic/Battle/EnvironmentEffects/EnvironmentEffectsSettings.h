// The authored records of enemy attacks that leave effects on the field: a sequence of timed steps, each
// spawning a group of effects through the battle's effect spawner. Content files live under
// "EnvironmentEffects/"; references to other records are content paths resolved by EnvironmentEffectsAssets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects {

// Where an effect is placed; only SpawnOnPlayerPoint is acted on (at the enemy's current target).
enum class EnvironmentEffectMoveType : int32_t {
  MoveToTarget = 0,
  SpawnOnPlayerPoint = 1,
  MoveToShooter = 2
};

// One effect to spawn.
struct EnvironmentEffectSettings {
  EnvironmentEffectMoveType moveType = EnvironmentEffectMoveType::MoveToTarget;
  // World units; authored, read by nothing yet.
  int32_t spawnRadius = 0;
  int32_t perimeterOffset = 0;
  // The effect's battle-asset id; empty spawns nothing.
  std::string spawnEffect;
  // Units per second toward the point; 0: no movement; negative: placed at the point.
  float speed = 0.0f;
  // Seconds after placing (and moving) before the effect starts.
  float delay = 0.0f;
  // The shots of an effect that fires projectiles; may name nothing.
  Shooting::AssetReference<Shooting::ShotSequence> shotSequence;

  [[nodiscard]] EnvironmentEffectMoveType MoveType() const { return moveType; }
  [[nodiscard]] int32_t SpawnRadius() const { return spawnRadius; }
  [[nodiscard]] int32_t PerimeterOffset() const { return perimeterOffset; }
  [[nodiscard]] const std::string& SpawnEffect() const { return spawnEffect; }
  [[nodiscard]] float Speed() const { return speed; }
  [[nodiscard]] float Delay() const { return delay; }
  [[nodiscard]] const Shooting::ShotSequence* ShotSequence() const { return shotSequence.Get(); }

  // Keys: ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsFields.cpp
  static const Json::Fields<EnvironmentEffectSettings>& JsonFields();
};

// A group of effects spawned together.
struct EnvironmentEffect {
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffects.EnvironmentEffect";
  std::vector<EnvironmentEffects::EnvironmentEffectSettings> environmentEffectSettings;

  [[nodiscard]] const std::vector<EnvironmentEffects::EnvironmentEffectSettings>& EnvironmentEffectSettings()
      const {
    return environmentEffectSettings;
  }

  // Keys: ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsFields.cpp
  static const Json::Fields<EnvironmentEffect>& JsonFields();
};

// One step of an attack.
struct EnvironmentEffectsSettings {
  // The shortest gap between two steps: a step authored with no delay still waits this long.
  static constexpr float MinStartDelay = 0.015f;

  Shooting::AssetReference<EnvironmentEffects::EnvironmentEffect> environmentEffect;
  // Seconds after the previous step, as authored.
  float startdelay = 0.0f;
  // Authored delay of the step's particles; read by nothing yet.
  float fxDelay = 0.0f;

  [[nodiscard]] const EnvironmentEffects::EnvironmentEffect* EnvironmentEffect() const {
    return environmentEffect.Get();
  }
  [[nodiscard]] float StartDelay() const { return startdelay; }
  [[nodiscard]] float FXDelay() const { return fxDelay; }
  // The gap the step really waits: the authored delay, or MinStartDelay when that is 0 or less.
  [[nodiscard]] float StepDelay() const { return startdelay > 0.0f ? startdelay : MinStartDelay; }

  // Keys: ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsFields.cpp
  static const Json::Fields<EnvironmentEffectsSettings>& JsonFields();
};

// One attack as a timed list of steps.
struct EnvironmentEffectsSequence {
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffects.EnvironmentEffectsSequence";
  std::vector<EnvironmentEffectsSettings> settings;

  [[nodiscard]] const std::vector<EnvironmentEffectsSettings>& Settings() const { return settings; }
  // Seconds from the attack's start at which each step is due (each gap chained from the previous
  // step); the last is when the attack is over.
  [[nodiscard]] std::vector<float> DueTimes() const {
    std::vector<float> due;
    due.reserve(settings.size());
    float running = 0.0f;
    for (const auto& step : settings) due.push_back(running += step.StepDelay());
    return due;
  }

  // Keys: ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsFields.cpp
  static const Json::Fields<EnvironmentEffectsSequence>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects
