// The field lists of Particles's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Particles/ParticleSystem.h"

namespace TW::RH::Engine::Particles {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const Json::Fields<Burst>& Burst::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<Burst>(Field("time", &Burst::time), Field("count", &Burst::count));
  return fields;
}

// Being a member, this can name the private fields. Only authored settings are listed; running
// state such as the cycle time, the living particles and the play state stays out.
const Json::Fields<ParticleSystem>& ParticleSystem::JsonFields() {
  using namespace Common::Json;
  // The stop action is the one field here given an explicit converter, EnumByName, in place of the
  // default for its type.
  static const auto fields = MakeFields<ParticleSystem>(
      Field("duration", &ParticleSystem::duration_), Field("loop", &ParticleSystem::loop_),
      Field("playOnAwake", &ParticleSystem::playOnAwake_),
      Field("startLifetime", &ParticleSystem::startLifetime_),
      Field("startSpeed", &ParticleSystem::startSpeed_), Field("startSize", &ParticleSystem::startSize_),
      Field("startColor", &ParticleSystem::startColor_),
      Field("rateOverTime", &ParticleSystem::rateOverTime_), Field("bursts", &ParticleSystem::bursts_),
      Field("shapeRadius", &ParticleSystem::shapeRadius_),
      Field("maxParticles", &ParticleSystem::maxParticles_),
      Field("stopAction", &ParticleSystem::stopAction_, EnumByName<StopAction>()),
      Field("texture", &ParticleSystem::texture_), Field("seed", &ParticleSystem::seed_));
  return fields;
}

}  // namespace TW::RH::Engine::Particles
