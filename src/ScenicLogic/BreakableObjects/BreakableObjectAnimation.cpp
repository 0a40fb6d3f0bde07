/*
 * Breaks an object apart in code: the children's poses are captured once in Awake, and every later
 * pose is computed from those captures, not from the current transforms. Play drives a value from
 * 0 to 1 with a tween; each step goes to Pose, and completion goes to EndBreak, which notifies the
 * object's event receivers. Because nothing accumulates, Pose(0) restores the authored layout
 * exactly, whenever it is called.
 */
#include "ScenicLogic/BreakableObjects/BreakableObjectAnimation.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::BreakableObjects {

void BreakableObjectAnimation::Awake() {
  const Engine::Transform& own = GetTransform();
  for (size_t i = 0; i < own.ChildCount(); ++i) {
    Engine::Transform& child = own.GetChild(i);
    pieces_.push_back({Engine::Handle<Engine::GameObject>(child.GetGameObject()), child.LocalPosition(),
                       child.LocalScale(), child.LocalRotation()});
  }
}

void BreakableObjectAnimation::OnDestroy() {
  tween_.Kill(false);
  pieces_.clear();
}

void BreakableObjectAnimation::Pose(float t) {
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& piece = pieces_[i];
    Engine::GameObject* object = piece.object.Get();
    // A piece destroyed since Awake is skipped; the others keep their index, and so their
    // direction.
    if (object == nullptr) continue;
    Engine::Transform& transform = object->GetTransform();
    // Each piece flies away from the centre along the ground, rises and falls once, and tips over.
    Vector3 away{piece.position.x, 0.0f, piece.position.z};
    const float length = std::sqrt(away.x * away.x + away.z * away.z);
    // A piece on the centre axis has no direction of its own, and dividing by its near-zero length
    // would give unusable numbers.
    if (length > 1e-4f) {
      away /= length;
    } else {
      const float angle = 2.399963f * static_cast<float>(i);  // the golden angle spreads centred pieces
      away = {std::cos(angle), 0.0f, std::sin(angle)};
    }
    // With spread 0.7, a piece is 0.35 out and 0.35 up at t = 0.5, then 0.7 out and back at its
    // own height at t = 1.
    const Vector3 offset = away * (spread * t) + Vector3{0.0f, 4.0f * t * (1.0f - t) * spread * 0.5f, 0.0f};
    transform.SetLocalPosition(piece.position + offset);
    transform.SetLocalScale(piece.scale * (1.0f - 0.6f * t));
    // The axis lies flat and at right angles to the flight, so the top leans outward: flying along
    // +x gives the axis -z. At t = 1 the tilt is 1.4 radians, about 80 degrees.
    const TW::RH::Common::Quaternion tip =
        glm::angleAxis(1.4f * t, glm::normalize(Vector3{away.z, 0.0f, -away.x}));
    transform.SetLocalRotation(tip * piece.rotation);
  }
}

void BreakableObjectAnimation::EndBreak() {
  std::vector<Engine::Animation::IAnimationEventReceiver*> receivers;
  GetGameObject().GetComponents(receivers);
  Engine::Animation::AnimationEvent event;
  event.time = 1.0f;
  event.function = std::string(EndOfBreakEvent);
  for (auto* receiver : receivers) receiver->OnAnimationEvent(event);
}

void BreakableObjectAnimation::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void BreakableObjectAnimation::Play(std::string_view clip) {
  if (clip == InitClipName) {
    // The tween goes first, or its next step would overwrite the restored pose.
    tween_.Kill(false);
    Pose(0.0f);
    return;
  }
  if (clip != DefaultClipName) return;
  tween_.Kill(false);
  // A break may come before the provider the object runs under is set.
  Injection::ScenicInjector::Inject(*this);
  const std::shared_ptr<Engine::Tween::TweenManager> tweens = tweens_;
  // Without a tween manager or a positive duration the break ends inside this call, so receivers
  // get the event before Play returns.
  if (!tweens || breakDuration <= 0.0f) {
    Pose(1.0f);
    EndBreak();
    return;
  }
  // The callbacks hold a handle instead of `this`, so a step that comes after the component is
  // destroyed does nothing.
  const Engine::Handle<BreakableObjectAnimation> self(*this);
  auto progress = std::make_shared<float>(0.0f);
  tween_ = tweens->To<float>([progress] { return *progress; },
                             [self, progress](const float& t) {
                               *progress = t;
                               if (auto* me = self.Get()) me->Pose(t);
                             },
                             1.0f, breakDuration);
  tween_.OnComplete([self] {
    if (auto* me = self.Get()) me->EndBreak();
  });
}

}  // namespace TW::RH::ScenicLogic::BreakableObjects
