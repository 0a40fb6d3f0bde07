#include "ScenicLogic/Battle/EnvironmentEffect/ParticleController.h"

#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

void ParticleController::Init(std::function<void()> onParticlesStopped) {
  onParticlesStopped_ = std::move(onParticlesStopped);
  if (!particleSystem_) particleSystem_ = GetComponent<Engine::Particles::ParticleSystem>();
  Engine::Particles::ParticleSystem* particles = particleSystem_.Get();
  if (particles == nullptr) return;
  particles->SetStopAction(Engine::Particles::StopAction::Callback);
  stopped_ = particles->Stopped.Connect([this] {
    if (onParticlesStopped_) onParticlesStopped_();
  });
}

bool ParticleController::IsPlaying() const {
  const Engine::Particles::ParticleSystem* particles = particleSystem_.Get();
  return particles != nullptr && particles->IsPlaying();
}

void ParticleController::Play() {
  if (Engine::Particles::ParticleSystem* particles = particleSystem_.Get()) particles->Play();
}

void ParticleController::Stop() {
  if (Engine::Particles::ParticleSystem* particles = particleSystem_.Get()) particles->Stop();
}

void ParticleController::OnDestroy() {
  onParticlesStopped_ = nullptr;
  stopped_.Disconnect();
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
