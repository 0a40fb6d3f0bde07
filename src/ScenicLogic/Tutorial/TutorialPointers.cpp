/*
 * Animates the tutorial's markers with tweens that are kept in members, so a restart or the
 * owner's end can kill them. The select arrow starts from its first Tick, the world arrow and
 * world text when an action is handed to them, and the character arrow from Start. The first three
 * inject themselves just before they need a service; the character arrow relies on having been
 * injected before Start. Where a picture or the tween manager is absent, a marker keeps its place
 * and does not move. Tween callbacks that outlive a call hold an engine handle and test it on
 * every use.
 */
#include "ScenicLogic/Tutorial/TutorialPointers.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTweens.h"
#include "Engine/World.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Tutorial/TutorialActions.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::Tutorial {

namespace {

constexpr std::string_view kPlayerTag = "Player";

}  // namespace

// ---- select arrow ---------------------------------------------------------------------------------

void TutorialSelectArrow::Tick(float /*seconds*/) {
  // The flag is set before the attempt, so an arrow that cannot start its animation does not try
  // again each frame; a later start needs a direct call to PlayAnimation.
  if (started_) return;
  started_ = true;
  PlayAnimation();
}

void TutorialSelectArrow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

// Can be called again: the old sequence is killed first, or two sequences would drive the same
// element. The move target is taken from the anchored position at the time of the call, so y 100
// gives a target of 70.
void TutorialSelectArrow::PlayAnimation() {
  StopAnimation();
  if (auto* canvas = Owner().Get<Engine::Ui::Canvas>()) {
    // INT_MIN marks that no canvas was found above, and the arrow then keeps its own order. With
    // canvases of order 3 and 10 above, it gets 11. The walk starts at the parent, so the arrow's
    // own order does not count and repeated calls do not push it higher.
    int highest = INT_MIN;
    for (const Engine::Ui::Element* above = Owner().Parent(); above != nullptr; above = above->Parent())
      if (const auto* other = above->Get<Engine::Ui::Canvas>())
        highest = std::max(highest, other->SortOrder());
    if (highest != INT_MIN) canvas->SetSortOrder(highest + 1);
  }
  // A path that matches nothing is caught by the null check below, after the sort order has
  // already been raised.
  Engine::Ui::Element* arrow = rectArrow_.empty() ? &Owner() : Owner().Find(rectArrow_);
  Injection::ScenicInjector::Inject(*this);
  const std::shared_ptr<Engine::Tween::TweenManager> tweens = tweens_;
  if (arrow == nullptr || !tweens) return;
  sequence_ = tweens->CreateSequence();
  sequence_.Append(Engine::Ui::Scale(*tweens, *arrow, Vector3{0.85f, 1.2f, 1.0f}, Duration)
                       .SetEase(Engine::Tween::Ease::InElastic));
  // Joined to the scale rather than appended, so both run together and one pass takes 0.9 s, not
  // 1.8 s.
  sequence_.Join(Engine::Ui::AnchorMoveY(*tweens, *arrow, arrow->AnchoredPosition().y - 30.0f, Duration)
                     .SetEase(Engine::Tween::Ease::InElastic));
  // Looping is set on the sequence, not on its two tweens, so the scale and the move turn round
  // together.
  sequence_.SetLoops(-1, Engine::Tween::LoopType::Yoyo);
  sequence_.SetUpdate(Engine::Tween::TimeKind::Real);
}

// Also runs when no sequence was ever made: at the first PlayAnimation, and from the destructor of
// an arrow that never ticked.
void TutorialSelectArrow::StopAnimation() {
  sequence_.Kill();
}

// ---- world arrow ----------------------------------------------------------------------------------

void TutorialWorldArrow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

// The object is placed before anything is checked, so without a picture or a tween manager the
// arrow still stands where the action wants it and just does not bob.
void TutorialWorldArrow::SetTutorialAction(const ActionWorldArrow& action) {
  GetTransform().SetPosition(action.Position());
  GetTransform().SetEulerAngles(action.Rotation());
  Engine::Rendering::SpriteRenderer* picture = arrowRenderer.Get();
  Injection::ScenicInjector::Inject(*this);
  const std::shared_ptr<Engine::Tween::TweenManager> tweens = tweens_;
  if (picture == nullptr || !tweens) return;
  Engine::Transform& pictureTransform = picture->GetTransform();
  Vector3 start = pictureTransform.LocalPosition();
  // The tween starts from the value its getter reads, so z is put at -0.5 first; otherwise the bob
  // would run between the picture's old z and 0.5.
  start.z = -PositionOffsetZ;
  pictureTransform.SetLocalPosition(start);
  // A second action on the same arrow must end the earlier bob, or two tweens would write the same
  // z.
  move_.Kill();
  const Engine::Handle<Engine::Rendering::SpriteRenderer> handle(picture);
  move_ = tweens
              ->To<float>([handle] { return handle ? handle->GetTransform().LocalPosition().z : 0.0f; },
                          [handle](const float& z) {
                            if (!handle) return;
                            // The position is read afresh and just its z replaced, so changes made
                            // elsewhere to x and y are kept.
                            Vector3 position = handle->GetTransform().LocalPosition();
                            position.z = z;
                            handle->GetTransform().SetLocalPosition(position);
                          },
                          PositionOffsetZ, MoveDuration)
              .SetEase(Engine::Tween::Ease::Linear)
              .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
              .SetUpdate(Engine::Tween::TimeKind::Real);
}

void TutorialWorldArrow::FadeTo(float alpha) {
  fade_.Kill();
  Injection::ScenicInjector::Inject(*this);
  const std::shared_ptr<Engine::Tween::TweenManager> tweens = tweens_;
  const Engine::Handle<Engine::Rendering::SpriteRenderer> handle(arrowRenderer);
  if (!handle || !tweens) return;
  fade_ = tweens
              ->To<float>([handle] { return handle ? handle->color.a : 0.0f; },
                          [handle](const float& a) {
                            if (handle) handle->color.a = a;
                          },
                          alpha, FadeDuration)
              .SetUpdate(Engine::Tween::TimeKind::Real);
}

// Fading changes the picture's alpha alone; the object and its trigger stay, which lets
// OnTriggerExit bring the arrow back.
void TutorialWorldArrow::OnTriggerEnter(Engine::Physics::Collider& other) {
  if (other.GetGameObject().CompareTag(kPlayerTag)) FadeTo(0.0f);
}

void TutorialWorldArrow::OnTriggerExit(Engine::Physics::Collider& other) {
  if (other.GetGameObject().CompareTag(kPlayerTag)) FadeTo(1.0f);
}

// The bob loops without end, so it has to be killed here.
void TutorialWorldArrow::OnDestroy() {
  move_.Kill();
  fade_.Kill();
}

// ---- world text -----------------------------------------------------------------------------------

void TutorialWorldText::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void TutorialWorldText::SetTutorialAction(const ActionWorldText& action) {
  GetTransform().SetPosition(action.Position());
  GetTransform().SetEulerAngles(action.Rotation());
  Engine::Rendering::WorldLabel* label = textMesh.Get();
  if (label == nullptr) return;
  Injection::ScenicInjector::Inject(*this);
  const std::shared_ptr<Localization::LocalizationManager> localization = localization_;
  if (!localization) {
    // Without a localization manager the action's text, which otherwise serves as the translation
    // key, is shown as it is.
    label->text = action.Text();
    return;
  }
  // An empty font name leaves the label's own font in place.
  if (const std::string font = localization->CurrentFontName(); !font.empty()) label->font = font;
  label->text = localization->GetTranslation(action.Text());
}

// ---- arrow above a character ----------------------------------------------------------------------

void NpcArrow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Construct(provider.GetService<TutorialManager>());
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

// Kept as a weak pointer, so the arrow does not prolong the manager's life and each use has to
// lock it.
void NpcArrow::Construct(std::shared_ptr<TutorialManager> tutorialManager) {
  tutorial_ = std::move(tutorialManager);
}

// The parent's name is the key for both asking about and recording a visit, so it must stay the
// same between Start and the trigger. Characters with equal names share one visit, and an arrow
// without a parent uses the empty name.
std::string NpcArrow::CharacterName() const {
  const Engine::Transform* parent = GetTransform().Parent();
  return parent != nullptr ? parent->GetGameObject().Name() : std::string();
}

void NpcArrow::Start() {
  // If the manager is gone the character counts as not visited and the arrow stays.
  if (const auto tutorial = tutorial_.lock(); tutorial && tutorial->IsNpcVisited(CharacterName())) {
    GetGameObject().Destroy();
    return;
  }
  Engine::GameObject* sprite = arrowSprite.Get();
  const std::shared_ptr<Engine::Tween::TweenManager> tweens = tweens_;
  if (sprite == nullptr || !tweens) return;
  Vector3 start = sprite->GetTransform().Position();
  // The heights are world values, not offsets from the character: with the defaults the picture
  // moves between y 1 and y 2 even when the character stands at y 5.
  start.y = from;
  sprite->GetTransform().SetPosition(start);
  const Engine::Handle<Engine::GameObject> handle(sprite);
  bob_ = tweens
             ->To<float>([handle] { return handle ? handle->GetTransform().Position().y : 0.0f; },
                         [handle](const float& y) {
                           if (!handle) return;
                           Vector3 position = handle->GetTransform().Position();
                           position.y = y;
                           handle->GetTransform().SetPosition(position);
                         },
                         to, duration)
             .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
             .SetUpdate(Engine::Tween::TimeKind::Real);
}

void NpcArrow::LateUpdate() {
  if (!lookAtCamera) return;
  Engine::GameObject* sprite = arrowSprite.Get();
  if (sprite == nullptr) return;
  // The camera is looked up again whenever the kept handle no longer resolves; with no main camera
  // the picture keeps its rotation and the next frame tries again.
  if (!camera_) camera_ = Engine::Rendering::SceneCamera::Main(GetWorld());
  if (const auto* camera = camera_.Get()) sprite->GetTransform().LookAt(camera->GetTransform().Position());
}

// The visit is recorded before the object is destroyed, while the parent that gives the name is
// still there. Without a manager the arrow goes all the same, but no visit is recorded.
void NpcArrow::OnTriggerEnter(Engine::Physics::Collider& other) {
  if (!other.GetGameObject().CompareTag(kPlayerTag)) return;
  if (const auto tutorial = tutorial_.lock()) tutorial->VisitNpc(CharacterName());
  bob_.Kill();
  GetGameObject().Destroy();
}

// Covers an arrow that is removed without the hero reaching it; after a trigger the bob has
// already been killed.
void NpcArrow::OnDestroy() {
  bob_.Kill();
}

}  // namespace TW::RH::ScenicLogic::Tutorial
