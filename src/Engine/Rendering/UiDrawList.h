// What the interface asks the window back-end to draw in one frame: textured polygons and text runs in
// screen pixels (origin top-left, y down), in draw order, each with the clip rect in force.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"

namespace TW::RH::Engine::Rendering {

struct ClipRect {
  Common::Vector2 min{0.0f};
  Common::Vector2 max{0.0f};
  bool enabled = false;
};

// A convex polygon of up to eight points (quads, and the fan of a radial fill).
struct UiPolygon {
  std::array<Common::Vector2, 8> points{};
  std::array<Common::Vector2, 8> uvs{};
  int count = 0;
  Common::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // Empty for a plain colour.
  std::string texture;
  ClipRect clip;
};

struct UiTextRun {
  std::string text;
  std::string font;
  // Glyph height in pixels.
  float size = 0.0f;
  bool bold = false;
  Common::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // Top-left of the run in pixels, and the run's rotation about it (radians, clockwise on screen).
  Common::Vector2 origin{0.0f};
  float angle = 0.0f;
  ClipRect clip;
};

using UiDrawCommand = std::variant<UiPolygon, UiTextRun>;

struct UiDrawList {
  std::vector<UiDrawCommand> commands;
  void Clear() { commands.clear(); }
};

}  // namespace TW::RH::Engine::Rendering
