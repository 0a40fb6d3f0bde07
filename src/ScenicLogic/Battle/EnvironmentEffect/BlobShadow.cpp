/*
 * Lays a sprite flat on the ground below its parent and switches it on and off. Waking runs
 * `Initialization`, where the base caches the parent and the sprite and sets the pose, after which
 * the subclasses call `Show`; the enemy variant also ties `Show` and `Hide` to its character's
 * signals. Showing and hiding share one tween handle, `fadeTween_`, so each kills the running fade
 * first.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/BlobShadow.h"

#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

void BlobShadowBase::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void BlobShadowBase::Initialization() {
  if (Engine::Transform* parent = GetTransform().Parent())
    parent_ = Engine::Handle<Engine::Transform>(*parent);
  if (auto* sprite = GetComponent<Engine::Rendering::SpriteRenderer>())
    renderer_ = Engine::Handle<Engine::Rendering::SpriteRenderer>(*sprite);
  UpdatePosition();
  UpdateRotation();
}

void BlobShadowBase::Destroy() {
  // The fade's setter captures `this`, so it must not outlive the object.
  fadeTween_.Kill(false);
}

void BlobShadowBase::UpdatePosition() {
  const Engine::Transform* parent = parent_.Get();
  // A shadow without a parent keeps its own x and z; with a parent at (3, 1.2, 5) it lands at (3,
  // 0, 5).
  const Vector3 from = parent != nullptr ? parent->Position() : GetTransform().Position();
  GetTransform().SetPosition(Vector3(from.x, groundLevel, from.z));
}

void BlobShadowBase::UpdateRotation() {
  const Engine::Transform* parent = parent_.Get();
  if (parent == nullptr) return;
  // Looking straight down lays the sprite flat, and the parent's forward serves as the up vector,
  // so the shadow takes the owner's heading at this moment.
  GetTransform().SetRotation(Engine::LookRotation(Vector3(0.0f, -1.0f, 0.0f), parent->Forward()));
}

void BlobShadowBase::Show() {
  GetGameObject().SetActive(true);
  // A fade left running would go on changing the alpha set below.
  fadeTween_.Kill(false);
  if (Engine::Rendering::SpriteRenderer* sprite = renderer_.Get()) sprite->color.a = fadeMax;
}

void BlobShadowBase::Hide() {
  GetGameObject().SetActive(false);
  fadeTween_.Kill(false);
  Engine::Rendering::SpriteRenderer* sprite = renderer_.Get();
  if (sprite == nullptr || !tweens_) return;
  fadeTween_ = tweens_->To<float>([] { return fadeMax; },
                                  [this](const float& alpha) {
                                    if (Engine::Rendering::SpriteRenderer* faded = renderer_.Get())
                                      faded->color.a = alpha;
                                  },
                                  0.0f, fadeDuration);
}

void BlobShadowEnemy::Initialization() {
  BlobShadowBase::Initialization();
  if (auto* enemy = GetGameObject().GetComponentInParent<Characters::CharacterController>(true)) {
    initialized_ = enemy->Initialized.Connect([this] { Show(); });
    died_ = enemy->Died.Connect([this] { Hide(); });
  }
  Show();
}

void BlobShadowEnemy::Destroy() {
  BlobShadowBase::Destroy();
  initialized_.Disconnect();
  died_.Disconnect();
}

void BlobShadowProjectile::Initialization() {
  BlobShadowBase::Initialization();
  Show();
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
