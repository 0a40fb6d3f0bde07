/*
 * Builds an icon's flight as one tween sequence whose positions are read and written in root
 * space. Each step of a move goes through PlaceAt, which converts the point with the parent's
 * transform of that moment.
 */
#include "ScenicLogic/Meta/UI/IconFlight.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Random.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Meta/UI/ScaleField.h"

namespace TW::RH::ScenicLogic::Meta::UI {

using TW::RH::Common::Vector2;

Vector2 WorldPosition(const Engine::Ui::Element& element) {
  // The third coordinate of 1 makes the matrix apply its translation, so the local origin becomes
  // a point in root space.
  const glm::vec3 pivot = element.WorldMatrix() * glm::vec3(0.0f, 0.0f, 1.0f);
  return {pivot.x, pivot.y};
}

void PlaceAt(Engine::Ui::Element& element, Vector2 world) {
  const Engine::Ui::Element* parent = element.Parent();
  const Vector2 local = parent != nullptr ? parent->WorldToLocal(world) : world;
  // Moves by a difference, because the anchored and the local position may have different origins:
  // anchored 10 at local 30, wanted at local 50, becomes anchored 30.
  element.SetAnchoredPosition(element.AnchoredPosition() + (local - element.LocalPosition()));
}

const Engine::Ui::Element& RootOf(const Engine::Ui::Element& element) {
  const Engine::Ui::Element* root = &element;
  while (root->Parent() != nullptr) root = root->Parent();
  return *root;
}

Vector3 ReadScale(const nlohmann::json& fields, const char* key, Vector3 fallback) {
  if (const auto it = fields.find(key); it != fields.end()) TemplateScale{}.Read(*it, fallback, {});
  // The parameter is the function's own copy, so a missing key gives back what the caller passed.
  return fallback;
}

Vector2 SpreadAround(Engine::Random& random, Vector2 centre, float spread) {
  // Two separate statements fix the order of the draws, so one random state gives one point.
  const float x = random.Range(centre.x - spread, centre.x + spread);
  const float y = random.Range(centre.y - spread, centre.y + spread);
  return {x, y};
}

Engine::Tween::Sequence FlyIcon(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& icon,
                                Engine::Ui::Graphic* image, Vector2 start, Vector2 finish, Vector3 startScale,
                                double appearSeconds, Engine::Tasks::TimeKind clock,
                                std::function<void()> complete) {
  PlaceAt(icon, start);
  if (image != nullptr) image->SetAlpha(0.0f);
  icon.SetLocalScale(startScale);
  // Normalizing a zero vector would give NaN, so an icon already at its target gets no direction
  // and its backswing point is the start.
  const Vector2 toFinish = finish - start;
  const Vector2 direction =
      glm::length(toFinish) <= IconFlight::kSameSpot ? Vector2{0.0f} : glm::normalize(toFinish);
  // From (0, 0) to (100, 0) the direction is (1, 0) and the backswing point (-40, 0).
  const Vector2 backswing = start - direction * IconFlight::kBackswing;

  Engine::Tween::Sequence sequence = tweens.CreateSequence();
  // The lambdas run after FlyIcon has returned, so they hold the element's pointer by value, and
  // the life token ties the tween to the element.
  const auto move = [&tweens, &icon](Vector2 to, double seconds) {
    return tweens
        .To<Vector2>([e = &icon] { return WorldPosition(*e); },
                     [e = &icon](const Vector2& at) { PlaceAt(*e, at); }, to, seconds)
        .SetTarget(icon.LifeToken());
  };
  if (image != nullptr) sequence.Append(Engine::Ui::Fade(tweens, *image, 1.0f, appearSeconds));
  // Placed at time zero and not appended, so that the growth runs beside the fade. With 0.3
  // seconds to appear, the final move starts at 0.3 + 0.5 + 0.4 = 1.2 seconds and ends at 1.7.
  sequence.Insert(0.0, Engine::Ui::Scale(tweens, icon, Vector3{1.0f}, appearSeconds));
  sequence.AppendInterval(IconFlight::kPauseSeconds);
  sequence.Append(move(backswing, IconFlight::kBackswingSeconds));
  sequence.Append(move(finish, IconFlight::kMoveSeconds));
  sequence.AppendCallback(std::move(complete));
  sequence.SetUpdate(clock);
  sequence.SetTarget(icon.LifeToken());
  return sequence;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI
