/*
 * Turns the live components of a world into draw lists. CollectScene fills a SceneDrawList for one
 * camera and layer mask, and CollectShowcases runs it once for each live camera that has a target
 * texture. CollectWorldLabels projects labels to pixels and adds them to the interface list
 * instead. CollectScene and CollectWorldLabels only append, so a caller that reuses a list has to
 * clear it first, as CollectShowcases does.
 */
#include "Engine/Rendering/SceneCollector.h"

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/StaticBatchRoot.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Rendering/WorldBar.h"
#include "Engine/Rendering/WorldLabel.h"
#include "Engine/Ui/TextLayout.h"
#include "Engine/World.h"

namespace TW::RH::Engine::Rendering {

using Common::Color;
using Common::Vector3;

namespace {

// The directions screen-facing shapes span, and the one they face away from.
struct Facing {
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  Vector3 forward{0, 0, 1};
};

Facing FacingOf(const Camera* camera) {
  // Without a camera the defaults apply, and screen-facing shapes lie in the x-y plane.
  if (camera == nullptr) return {};
  return {camera->Right(), camera->Up(), camera->Forward()};
}

Quad Rectangle(const Vector3& center, const Vector3& halfRight, const Vector3& halfUp, Color color) {
  Quad quad;
  quad.corners = {center - halfRight - halfUp, center + halfRight - halfUp, center + halfRight + halfUp,
                  center - halfRight + halfUp};
  quad.colors = {color, color, color, color};
  return quad;
}

// A polyline: one pixel wide as a trail, wider as a strip of quads turned to the camera.
void AddPolyline(SceneDrawList& list, const std::vector<Vector3>& points, float width, Color head, Color tail,
                 const Facing& facing) {
  if (points.size() < 2) return;
  if (width <= 0.0f) {
    list.AddTrail({points, head, tail});
    return;
  }
  // At least 1 after the size check, so the divisions below are defined. With 3 points it is 2,
  // and the middle point gets the colour halfway between head and tail.
  const float last = static_cast<float>(points.size() - 1);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector3 a = points[i], b = points[i + 1];
    // Perpendicular to both the segment and the view, which turns the strip to the camera. It is
    // near zero when the segment runs along the view or its ends coincide; normalizing that could
    // give NaN, hence the fallback to the camera's right.
    Vector3 side = glm::cross(b - a, facing.forward);
    side = glm::length(side) > 1e-6f ? glm::normalize(side) : facing.right;
    side *= width * 0.5f;
    const Color ca = Common::Lerp(head, tail, static_cast<float>(i) / last);
    const Color cb = Common::Lerp(head, tail, static_cast<float>(i + 1) / last);
    Quad quad;
    quad.corners = {a - side, b - side, b + side, a + side};
    quad.colors = {ca, cb, cb, ca};
    list.AddQuad(std::move(quad));
  }
}

}  // namespace

void CollectScene(const World& world, SceneDrawList& list, const Camera* camera, uint32_t layerMask) {
  const Facing facing = FacingOf(camera);
  const auto hidden = [layerMask](const Component& component) {
    // Mask 5 (binary 101) shows layers 0 and 2. The shift needs a layer from 0 to 31.
    return ((layerMask >> component.GetGameObject().Layer()) & 1u) == 0;
  };
  // The world's live lists, not a walk of the scenes: the frame costs what is drawn.
  world.ForEachLive<MeshRenderer>([&](const MeshRenderer& renderer) {
    // A batched renderer is drawn by its StaticBatchRoot below; without this test it would be
    // drawn twice.
    if (renderer.IsBatched() || hidden(renderer)) return;
    const auto* filter = renderer.GetGameObject().GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->SharedMesh() || !filter->SharedMesh()->Kind()) return;
    list.AddMesh(*filter->SharedMesh()->Kind(), list.AddMaterial(renderer.material),
                 renderer.GetTransform().LocalToWorldMatrix(), renderer.color, renderer.values);
  });
  world.ForEachLive<StaticBatchRoot>([&](const StaticBatchRoot& batch) {
    // The root's own layer decides for the whole batch; the layers of the merged objects are not
    // looked at here.
    if (hidden(batch)) return;
    for (const StaticMesh& mesh : batch.Meshes()) list.AddStaticMesh(mesh, list.AddMaterial(mesh.material));
  });

  world.ForEachLive<LineRenderer>([&](const LineRenderer& line) {
    if (hidden(line)) return;
    AddPolyline(list, line.WorldPositions(), line.width, line.startColor, line.endColor, facing);
  });
  world.ForEachLive<TrailRenderer>([&](const TrailRenderer& trail) {
    if (hidden(trail)) return;
    std::vector<Vector3> points;
    points.reserve(trail.Points().size() + 1);
    // The head stays on the object between recorded points.
    points.push_back(trail.GetTransform().Position());
    for (const auto& point : trail.Points()) points.push_back(point.position);
    // With no recorded points the list holds the head alone, and AddPolyline drops it. startColor
    // belongs to the end at the object.
    AddPolyline(list, points, trail.width, trail.startColor, trail.endColor, facing);
  });
  world.ForEachLive<Particles::ParticleSystem>([&](const Particles::ParticleSystem& system) {
    if (hidden(system)) return;
    for (const Particles::LiveParticle& particle : system.LiveParticles()) {
      Color color = system.StartColor();
      // Fades linearly over the particle's life: alpha 0.8 at age 1.5 of 2 becomes 0.8 * 0.25 =
      // 0.2.
      color.a *= 1.0f - particle.age / particle.lifetime;
      list.AddParticle({particle.position, system.StartSize(), color}, system.Texture());
    }
  });
  world.ForEachLive<SpriteRenderer>([&](const SpriteRenderer& sprite) {
    if (hidden(sprite)) return;
    const Transform& transform = sprite.GetTransform();
    const Vector3 scale = transform.LossyScale();
    // A billboard takes only its directions from the camera; the transform's position and scale
    // still apply.
    const Vector3 right = sprite.billboard ? facing.right : transform.Right();
    const Vector3 up = sprite.billboard ? facing.up : transform.Up();
    Quad quad = Rectangle(transform.Position(), right * (sprite.size.x * scale.x * 0.5f),
                          up * (sprite.size.y * scale.y * 0.5f), sprite.color);
    quad.texture = sprite.texture;
    list.AddQuad(std::move(quad));
  });
  world.ForEachLive<WorldBar>([&](const WorldBar& bar) {
    if (hidden(bar)) return;
    const Vector3 center = bar.GetTransform().Position() + bar.offset;
    const Vector3 halfUp = facing.up * (bar.size.y * 0.5f);
    list.AddQuad(Rectangle(center, facing.right * (bar.size.x * 0.5f), halfUp, bar.backColor));
    if (bar.Fill() <= 0.0f) return;
    // The fill lies a hair nearer the camera, so that it is never hidden by its own background.
    const float fillWidth = bar.size.x * bar.Fill();
    // Shifts the centre so that the bar empties towards its left edge: size 2 with fill 0.25 gives
    // width 0.5 and a shift of -0.75, so the fill spans -1 to -0.5.
    const Vector3 fillCenter =
        center + facing.right * ((fillWidth - bar.size.x) * 0.5f) - facing.forward * 0.01f;
    list.AddQuad(Rectangle(fillCenter, facing.right * (fillWidth * 0.5f), halfUp, bar.fillColor));
  });
}

// Reuses the entries already in the vector: with three views from the last call and two showcases
// now, the first two are rewritten and the third is dropped by the resize.
void CollectShowcases(const World& world, std::vector<ShowcaseView>& views) {
  size_t used = 0;
  world.ForEachLive<SceneCamera>([&](const SceneCamera& showcase) {
    if (showcase.targetTexture.empty()) return;
    if (used == views.size()) views.emplace_back();
    // Taken after the possible emplace_back, which may move the elements and would leave an
    // earlier reference dangling.
    ShowcaseView& view = views[used++];
    view.texture = showcase.targetTexture;
    view.camera = showcase.ToCamera();
    // A reused entry still holds the scene of the previous call.
    view.scene.Clear();
    CollectScene(world, view.scene, &view.camera, showcase.CullingMask());
  });
  views.resize(used);
}

void CollectWorldLabels(const World& world, const Camera& camera, Common::Vector2 screenPixels,
                        Ui::IFontMetrics* metrics, UiDrawList& list) {
  world.ForEachLive<WorldLabel>([&](const WorldLabel& label) {
    if (label.text.empty()) return;
    const auto at = camera.WorldToScreen(label.GetTransform().Position() + label.offset, screenPixels);
    if (!at) return;
    // Without metrics the width is estimated as half the font size per character: 4 characters at
    // size 20 give 40 pixels.
    const float width = metrics != nullptr ? metrics->Width(label.font, label.fontSize, false, label.text)
                                           : 0.5f * label.fontSize * static_cast<float>(label.text.size());
    UiTextRun run;
    run.text = label.text;
    run.font = label.font;
    run.size = label.fontSize;
    run.color = label.color;
    // Centres the text on the projected point: at (400, 300), with width 40 and size 20, the
    // origin is (380, 290).
    run.origin = {at->x - width * 0.5f, at->y - label.fontSize * 0.5f};
    list.commands.emplace_back(std::move(run));
  });
}

}  // namespace TW::RH::Engine::Rendering
