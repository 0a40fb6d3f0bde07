/*
 * Walks the collected canvas layers depth first and appends polygons and text runs, in screen
 * pixels, to a draw list. PaintUi makes one Painter per call; for each layer PaintLayer works out
 * what the layer takes over from its ancestors, and Paint carries that state down by value, so
 * siblings cannot affect each other. Images end up in EmitQuad or EmitRadial, while PaintText lays
 * out its text and emits a command for each run it draws. Commands are appended parent first, then
 * children by index.
 */
#include "Engine/Ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/scalar_constants.hpp>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"

namespace TW::RH::Engine::Ui {

using Common::Vector2;
using Rendering::ClipRect;
using Rendering::UiPolygon;

namespace {

// Reaches Paint with the parent's matrix, alpha and clip. Paint folds in the element's own matrix
// and alpha before its graphics, and its mask's clip only after them.
struct PaintState {
  glm::mat3 toScreen;
  float alpha = 1.0f;
  ClipRect clip;
};

// A button switched off by its own flag, not by a canvas group's (a window fading in is not greyed).
bool SwitchedOff(const Element& element) {
  // The Button widget must itself be enabled: a disabled one leaves the element's colours alone,
  // as does one whose GreysWhenOff is false.
  const auto* button = element.Get<Button>();
  return button != nullptr && button->Enabled() && !button->Interactable() && button->GreysWhenOff();
}

// What a switched-off button's face draws instead of `color`: most of its colour gone to grey, darker.
Color DisabledTint(Color color) {
  // The weights add up to 1, so white has grey 1 and comes out as 0.6 in each channel. Pure red
  // has grey 0.3 and becomes (0.306, 0.126, 0.126).
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  const auto tint = [grey](float channel) { return (0.3f * channel + 0.7f * grey) * 0.6f; };
  return {tint(color.r), tint(color.g), tint(color.b), color.a};
}

// Keeps references to the system and the draw list and an unowned atlas pointer, so it must not
// outlive them; PaintUi holds it on the stack for one pass.
class Painter {
 public:
  Painter(UiSystem& ui, const SpriteAtlas* atlas, Rendering::UiDrawList& out)
      : ui_(ui), atlas_(atlas), out_(out) {
    // glm takes the matrix column by column, so the last three numbers are the translation. With 2
    // pixels per unit on a 720 pixel high screen, canvas point (10, 20) lands on pixel (20, 680),
    // as in UiSystem::CanvasToScreen.
    const float ppu = ui.PixelsPerUnit();
    // Canvas units (y up) to pixels (y down).
    canvasToScreen_ = glm::mat3(ppu, 0.0f, 0.0f, 0.0f, -ppu, 0.0f, 0.0f, ui.ScreenPixels().y, 1.0f);
  }

  void PaintLayer(Element& layerRoot) {
    if (!layerRoot.ActiveInHierarchy() || !CanvasesVisible(layerRoot)) return;
    PaintState state;
    const Element* parent = layerRoot.Parent();
    // The parent's matrix, not the layer's own: Paint multiplies in the layer root's local matrix
    // and would otherwise apply it twice. The alpha below starts at the parent for the same
    // reason.
    state.toScreen = canvasToScreen_ * (parent ? parent->WorldMatrix() : glm::mat3(1.0f));
    state.alpha = parent ? GroupAlpha(*parent) : 1.0f;
    // A nested canvas is not reached through its ancestors' Paint calls, so their enabled masks
    // are gathered here. The layer root's own mask is left to Paint.
    for (const Element* e = parent; e; e = e->Parent())
      if (const auto* mask = e->Get<Mask>(); mask && mask->Enabled())
        state.clip = Intersect(state.clip, ScreenBounds(*e, canvasToScreen_ * e->WorldMatrix()));
    Paint(layerRoot, true, state);
  }

 private:
  static ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    // A clip that is not enabled sets no limit, so the other one stands unchanged.
    if (!a.enabled) return b;
    if (!b.enabled) return a;
    ClipRect r{glm::max(a.min, b.min), glm::min(a.max, b.max), true};
    // Rects that do not overlap would give an inverted result: x ranges 0 to 10 and 20 to 30 give
    // min 20, max 10. Raising max to 20 makes it an empty clip that is still enabled.
    r.max = glm::max(r.max, r.min);
    return r;
  }

  // True when the element's rect lies wholly outside the mask clipping it.
  static bool ClippedAway(const Element& element, const PaintState& state) {
    if (!state.clip.enabled) return false;
    const ClipRect bounds = ScreenBounds(element, state.toScreen);
    // The comparisons are strict, so an element that only touches the clip's edge still counts as
    // visible.
    return bounds.max.x < state.clip.min.x || bounds.min.x > state.clip.max.x ||
           bounds.max.y < state.clip.min.y || bounds.min.y > state.clip.max.y;
  }

  // The upright box around the transformed rect. For a rotated element it is larger than the rect
  // itself, so a rotated mask clips to its bounding box, and ClippedAway may keep an element that
  // is just out of view but does not drop a visible one.
  static ClipRect ScreenBounds(const Element& element, const glm::mat3& toScreen) {
    const Rect rect = element.LocalRect();
    const std::array<Vector2, 4> corners{
        TransformPoint(toScreen, rect.min), TransformPoint(toScreen, {rect.max.x, rect.min.y}),
        TransformPoint(toScreen, rect.max), TransformPoint(toScreen, {rect.min.x, rect.max.y})};
    // Starts from a real corner; starting from zero would stretch the box to the screen's origin.
    // The y flip swaps top and bottom, hence the min and max over all four corners.
    ClipRect clip{corners[0], corners[0], true};
    for (const auto& c : corners) {
      clip.min = glm::min(clip.min, c);
      clip.max = glm::max(clip.max, c);
    }
    return clip;
  }

  void Paint(Element& element, bool isLayerRoot, PaintState state) {
    if (!element.ActiveSelf()) return;
    if (!isLayerRoot && element.Get<Canvas>()) return;  // drawn with its own layer
    // The local matrix goes on the right so that it acts first, then the ancestors'. ClippedAway
    // and ScreenBounds below need this finished matrix.
    state.toScreen = state.toScreen * element.LocalMatrix();
    if (const auto* group = element.Get<CanvasGroup>(); group && group->Enabled())
      state.alpha *= group->Alpha();
    // Alpha is multiplied down the tree (0.5 inside 0.5 gives 0.25), so nothing below a zero can
    // show and the whole subtree is skipped.
    if (state.alpha <= 0.0f) return;

    // Graphics wholly outside the mask they are clipped by cannot be seen: the cells of a long list
    // scrolled out of view cost no quads and no text layout. Children are still visited, as they may
    // lie outside their parent's rect.
    if (element.HasKind(kGraphicKind) && !ClippedAway(element, state))
      for (const auto& widget : element.Widgets()) {
        if (!widget->Enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(widget.get())) PaintImage(element, *image, state);
        if (const auto* text = dynamic_cast<const Text*>(widget.get())) PaintText(element, *text, state);
      }
    // Applied after the element's own graphics: a mask limits its children, not the image on the
    // same element.
    if (const auto* mask = element.Get<Mask>(); mask && mask->Enabled())
      state.clip = Intersect(state.clip, ScreenBounds(element, state.toScreen));
    for (size_t i = 0; i < element.ChildCount(); ++i) Paint(element.Child(i), false, state);
  }

  void PaintImage(const Element& element, const Image& image, const PaintState& state) {
    // Null when the image names no sprite, there is no atlas, or the atlas lacks the name. The
    // image then draws its own texture over the full 0 to 1 range.
    const Sprite* sprite = image.Sprite().empty() || !atlas_ ? nullptr : atlas_->Find(image.Sprite());
    Rect rect = element.LocalRect();
    // The height check keeps the division below valid; without a sprite the aspect is unknown and
    // the rect stays as laid out.
    if (image.PreserveAspect() && sprite && sprite->size.y > 0.0f)
      rect = FitAspect(rect, sprite->size.x / sprite->size.y);
    const Vector2 uvMin = sprite ? sprite->uvMin : Vector2{0.0f};
    const Vector2 uvMax = sprite ? sprite->uvMax : Vector2{1.0f};
    // A switched-off button's face does not look pressable.
    Color color = SwitchedOff(element) ? DisabledTint(image.GetColor()) : image.GetColor();
    color.a *= state.alpha;
    const std::string& texture = sprite ? sprite->texture : image.Texture();

    // A radial fill needs a fan rather than a trimmed quad, and EmitRadial makes its own check for
    // an empty fill.
    if (image.Filled() && image.GetFillMethod() == FillMethod::Radial360) {
      EmitRadial(rect, uvMin, uvMax, image.FillAmount(), color, texture, state);
      return;
    }
    Rect shown = rect;
    Vector2 shownUvMin = uvMin;
    Vector2 shownUvMax = uvMax;
    if (image.Filled()) {
      if (image.FillAmount() <= 0.0f) return;
      const float fill = image.FillAmount();
      if (image.GetFillMethod() == FillMethod::Horizontal) {
        // Rect and texture range shrink together, so the picture is cut, not squeezed. A rect from
        // x 20 to 120 at fill 0.25 ends at 45, and a 0 to 1 texture range ends at 0.25.
        shown.max.x = rect.min.x + rect.Size().x * fill;
        shownUvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
      } else {
        // Grows up from the bottom edge, which carries the texture's bottom row (uvMax.y).
        shown.max.y = rect.min.y + rect.Size().y * fill;
        // At fill 0.25 a 0 to 1 range becomes 0.75 to 1, the bottom quarter of the texture.
        shownUvMin.y = uvMax.y - (uvMax.y - uvMin.y) * fill;
      }
    }
    EmitQuad(shown, shownUvMin, shownUvMax, color, texture, state);
  }

  void EmitQuad(const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color color, const std::string& texture,
                const PaintState& state) {
    UiPolygon quad;
    quad.count = 4;
    // Canvas y is up and texture v is down: the rect's top edge takes uvMin.y.
    const std::array<Vector2, 4> corners{Vector2{rect.min.x, rect.max.y}, rect.max,
                                         Vector2{rect.max.x, rect.min.y}, rect.min};
    // Same order as the corners above: top left, top right, bottom right, bottom left. The two
    // lists must change together.
    const std::array<Vector2, 4> uvs{uvMin, Vector2{uvMax.x, uvMin.y}, uvMax, Vector2{uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
      quad.points[i] = TransformPoint(state.toScreen, corners[i]);
      quad.uvs[i] = uvs[i];
    }
    quad.color = color;
    quad.texture = texture;
    // The quad is not cut here; the clip travels with the command.
    quad.clip = state.clip;
    out_.commands.emplace_back(std::move(quad));
  }

  // A clockwise fan from twelve o'clock, following the rect's edge.
  void EmitRadial(const Rect& rect, Vector2 uvMin, Vector2 uvMax, float amount, Color color,
                  const std::string& texture, const PaintState& state) {
    if (amount <= 0.0f) return;
    const Vector2 center = rect.Center();
    const Vector2 half = rect.Size() * 0.5f;
    auto edgePoint = [&](float turn) {
      // Turn 0 points straight up and turn 0.25 gives angle 0, to the right, so growing turns run
      // clockwise with y up.
      const float angle = glm::half_pi<float>() - turn * glm::two_pi<float>();
      const Vector2 dir{std::cos(angle), std::sin(angle)};
      // Stretches the unit direction until it meets the nearer edge. With half sizes 50 and 20,
      // turn 0 goes 20 up and turn 0.25 goes 50 right. The tiny floor avoids dividing by zero for
      // a flat rect.
      const float scale = 1.0f / std::max(std::abs(dir.x) / std::max(half.x, 1e-6f),
                                          std::abs(dir.y) / std::max(half.y, 1e-6f));
      return center + dir * scale;
    };
    std::vector<float> turns{0.0f};
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
      if (corner < amount) turns.push_back(corner);
    turns.push_back(amount);
    UiPolygon fan;
    auto toUv = [&](Vector2 p) {
      const Vector2 f = (p - rect.min) / glm::max(rect.Size(), Vector2{1e-6f});
      // The y fraction is flipped, as v runs down: the bottom edge (0) gets uvMax.y.
      return Vector2{uvMin.x + (uvMax.x - uvMin.x) * f.x, uvMax.y - (uvMax.y - uvMin.y) * f.y};
    };
    fan.points[0] = TransformPoint(state.toScreen, center);
    fan.uvs[0] = toUv(center);
    fan.count = 1;
    for (float turn : turns) {
      const Vector2 p = edgePoint(turn);
      fan.points[fan.count] = TransformPoint(state.toScreen, p);
      fan.uvs[fan.count] = toUv(p);
      ++fan.count;
    }
    fan.color = color;
    fan.texture = texture;
    fan.clip = state.clip;
    out_.commands.emplace_back(std::move(fan));
  }

  void PaintText(const Element& element, const Text& text, const PaintState& state) {
    if (text.Value().empty()) return;
    const std::string& font = ui_.GetFonts().Resolve(text.Font());
    // Layout works in the element's own units; positions and sizes are turned into pixels below.
    const auto layout = LayoutText(text, element.LocalRect(), font, ui_.FontMetrics());
    // The first matrix column shows where one unit along x lands. Its length scales the font and
    // its direction turns the run: a column of (0, 2) doubles the size and gives an angle of a
    // quarter turn.
    const Vector2 xAxis{state.toScreen[0][0], state.toScreen[0][1]};
    const float pixelsPerUnit = glm::length(xAxis);
    const float angle = std::atan2(xAxis.y, xAxis.x);
    for (const auto& placed : layout.runs) {
      Color color = placed.run.color;
      color.a *= state.alpha;
      if (placed.run.sprite) {
        const Sprite* sprite =
            atlas_ ? atlas_->FindInline(
                         placed.run.sprite->asset.empty() ? text.SpriteAsset() : placed.run.sprite->asset,
                         placed.run.sprite->name)
                   : nullptr;
        // An unknown sprite keeps its place but shows nothing, rather than a square of the text's colour.
        if (sprite == nullptr) continue;
        // The position is the square's top left corner: (10, 50) with size 20 covers x 10 to 30
        // and y 30 to 50.
        const Rect glyph{placed.position - Vector2{0.0f, placed.run.size},
                         placed.position + Vector2{placed.run.size, 0.0f}};
        EmitQuad(glyph, sprite->uvMin, sprite->uvMax, color, sprite->texture, state);
        continue;
      }
      // Runs of spaces need no command, since the layout has already placed the runs after them.
      if (placed.run.text.find_first_not_of(' ') == std::string::npos) continue;
      // Scaled to nothing (an element shrunk away) it cannot be seen, and a back-end may take a size
      // of 0 for its default size.
      if (placed.run.size * pixelsPerUnit < 0.5f) continue;
      Rendering::UiTextRun run;
      run.text = placed.run.text;
      run.font = font;
      run.size = placed.run.size * pixelsPerUnit;
      run.bold = placed.run.bold;
      run.color = color;
      run.origin = TransformPoint(state.toScreen, placed.position);
      run.angle = angle;
      run.clip = state.clip;
      out_.commands.emplace_back(std::move(run));
    }
  }

  UiSystem& ui_;
  const SpriteAtlas* atlas_;
  Rendering::UiDrawList& out_;
  glm::mat3 canvasToScreen_;
};

}  // namespace

void PaintUi(UiSystem& ui, const SpriteAtlas* atlas, Rendering::UiDrawList& out) {
  Painter painter(ui, atlas, out);
  // The list is not emptied first, so commands already in it stay ahead of these.
  for (const auto& layer : CollectLayers(ui.Roots())) painter.PaintLayer(*layer.root);
}

}  // namespace TW::RH::Engine::Ui
