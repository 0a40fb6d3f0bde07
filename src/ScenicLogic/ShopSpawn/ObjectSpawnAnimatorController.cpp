/*
 * Animates one factor that multiplies the object's own scale: Show drives it to 1 and Hide to 0.
 * Each call first asks for injection and kills the running tween, so a single tween writes the
 * scale at a time. The tween's closures hold a handle and do nothing to a component that is gone.
 */
#include "ScenicLogic/ShopSpawn/ObjectSpawnAnimatorController.h"

#include <memory>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::ShopSpawn {

void ObjectSpawnAnimatorController::Awake() {
  // Taken before Show or Hide changes the scale, because both animations measure against it.
  scale_ = GetTransform().LocalScale();
}

void ObjectSpawnAnimatorController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void ObjectSpawnAnimatorController::OnDestroy() {
  tween_.Kill(false);
}

void ObjectSpawnAnimatorController::Show() {
  // A merchant may show before the provider it runs under is set.
  Injection::ScenicInjector::Inject(*this);
  const std::shared_ptr<Engine::Tween::TweenManager> tweens = tweens_;
  tween_.Kill(false);
  if (!tweens) return;
  // The getter below reads the current scale, so this makes the growth start from 0.
  GetTransform().SetLocalScale(Vector3(0.0f));
  const Engine::Handle<ObjectSpawnAnimatorController> self(*this);
  tween_ = tweens->To<float>(
      [self] {
        const auto* me = self.Get();
        return me != nullptr && me->scale_.x != 0.0f ? me->GetTransform().LocalScale().x / me->scale_.x
                                                     : 1.0f;
      },
      [self](const float& t) {
        if (auto* me = self.Get()) me->GetTransform().SetLocalScale(me->scale_ * t);
      },
      1.0f, duration);
}

void ObjectSpawnAnimatorController::Hide(std::function<void()> done) {
  Injection::ScenicInjector::Inject(*this);
  const std::shared_ptr<Engine::Tween::TweenManager> tweens = tweens_;
  tween_.Kill(false);
  if (!tweens) {
    // Callers rely on the callback to finish their work, such as switching a spot off, so it runs
    // at once when there is no animation to wait for.
    if (done) done();
    return;
  }
  const Engine::Handle<ObjectSpawnAnimatorController> self(*this);
  tween_ = tweens->To<float>(
      [self] {
        // The start factor is the current scale over the own one: an own x of 2 now at 1 gives
        // 0.5, so a Hide during a Show shrinks from there. An own x of 0 would divide by zero and
        // takes the end value instead.
        const auto* me = self.Get();
        return me != nullptr && me->scale_.x != 0.0f ? me->GetTransform().LocalScale().x / me->scale_.x
                                                     : 0.0f;
      },
      [self](const float& t) {
        if (auto* me = self.Get()) me->GetTransform().SetLocalScale(me->scale_ * t);
      },
      0.0f, duration);
  tween_.OnComplete(std::move(done));
}

}  // namespace TW::RH::ScenicLogic::ShopSpawn
