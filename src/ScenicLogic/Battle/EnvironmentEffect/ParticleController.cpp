/*
 * Forwards play and stop to a particle effect held by handle, and turns the effect's stop signal
 * into one stored callback. Play, Stop and IsPlaying read the handle as it is and never look the
 * effect up, so Init, FindParticleSystem or SetParticleSystem has to fill it first. With an empty
 * handle they do nothing, or answer false.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/ParticleController.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

Engine::Particles::ParticleSystem* ParticleController::FindParticleSystem() {
  if (!particleSystem_) particleSystem_ = GetComponent<Engine::Particles::ParticleSystem>();
  return particleSystem_.Get();
}

void ParticleController::Init(std::function<void()> onParticlesStopped) {
  onParticlesStopped_ = std::move(onParticlesStopped);
  Engine::Particles::ParticleSystem* particles = FindParticleSystem();
  if (particles == nullptr) return;
  particles->SetStopAction(Engine::Particles::StopAction::Callback);
  stopped_ = particles->Stopped.Connect([this] {
    // A copy: the callback may replace itself.
    if (auto callback = onParticlesStopped_) callback();
  });
}

void ParticleController::Play() {
  if (Engine::Particles::ParticleSystem* particles = particleSystem_.Get()) particles->Play();
}

void ParticleController::Stop() {
  if (Engine::Particles::ParticleSystem* particles = particleSystem_.Get()) particles->Stop();
}

bool ParticleController::IsPlaying() const {
  Engine::Particles::ParticleSystem* particles = particleSystem_.Get();
  return particles != nullptr && particles->IsPlaying();
}

void ParticleController::OnDestroy() {
  // The connected handler captures this controller, so it must not stay connected once the
  // component is gone.
  onParticlesStopped_ = nullptr;
  stopped_.Disconnect();
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
