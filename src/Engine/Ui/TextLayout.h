// Lays out a label's runs into wrapped lines inside its rect, with the font metrics of the back-end
// (a fixed-advance stand-in when headless). Auto-sized labels pick their font size here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/RichText.h"

namespace TW::RH::Engine::Ui {

class Text;

class IFontMetrics {
 public:
  virtual ~IFontMetrics() = default;
  // Width of `utf8` at `size` canvas units.
  [[nodiscard]] virtual float Width(const std::string& font, float size, bool bold,
                                    std::string_view utf8) = 0;
  // Distance between two baselines at `size`.
  [[nodiscard]] virtual float LineHeight(const std::string& font, float size) = 0;
};

// Every code point advances half the size (bold a tenth more); lines are 1.2 sizes apart.
class FixedFontMetrics : public IFontMetrics {
 public:
  [[nodiscard]] float Width(const std::string& font, float size, bool bold, std::string_view utf8) override;
  [[nodiscard]] float LineHeight(const std::string& font, float size) override;
};

struct PlacedRun {
  TextRun run;
  // Top-left corner of the run in the label's own space (y up), and its width.
  Common::Vector2 position{0.0f};
  float width = 0.0f;
};

struct TextLayoutResult {
  std::vector<PlacedRun> runs;
  float fontSize = 0.0f;
  // The extent of the laid-out text.
  Common::Vector2 size{0.0f};
  // False when the text is taller than the rect or a word is wider than it.
  bool fits = true;
};

// `font` is the resolved font name (the label's, or the current language's).
[[nodiscard]] TextLayoutResult LayoutText(const Text& text, const Rect& rect, const std::string& font,
                                          IFontMetrics& metrics);

}  // namespace TW::RH::Engine::Ui
