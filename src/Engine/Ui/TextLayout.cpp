/*
 * Breaks a label into measured pieces, fills lines with them greedily, then places the lines by
 * the label's alignment. LayoutText picks the font size and may run the whole layout several
 * times, once per size tried. Positions are built in two steps: x within the line while wrapping,
 * then the offset of the line in the rect once the widths and the total height are known.
 */
#include "Engine/Ui/TextLayout.h"

#include <algorithm>

#include "Common/Utf8.h"
#include "Engine/Ui/Text.h"

namespace TW::RH::Engine::Ui {

namespace {

// One word (or a sprite, or a run of spaces) in one style.
struct Piece {
  TextRun run;
  float width = 0.0f;
  bool space = false;
  bool newline = false;
};

// Cuts at each change between spaces and other characters and at each line break, so "a  b" gives
// three pieces. Joining the pieces of a run gives back its text.
std::vector<Piece> SplitPieces(const std::vector<TextRun>& runs, const std::string& font,
                               IFontMetrics& metrics) {
  std::vector<Piece> pieces;
  for (const auto& run : runs) {
    if (run.sprite) {
      // A sprite is as wide as its font size, whatever its pixel size.
      pieces.push_back({.run = run, .width = run.size});
      continue;
    }
    std::string_view rest = run.text;
    while (!rest.empty()) {
      if (rest.front() == '\n') {
        pieces.push_back({.run = {.color = run.color, .size = run.size, .bold = run.bold}, .newline = true});
        rest.remove_prefix(1);
        continue;
      }
      const bool space = rest.front() == ' ';
      size_t end = 0;
      while (end < rest.size() && rest[end] != '\n' && (rest[end] == ' ') == space) ++end;
      TextRun part{
          .text = std::string(rest.substr(0, end)), .color = run.color, .size = run.size, .bold = run.bold};
      const float width = metrics.Width(font, run.size, run.bold, part.text);
      pieces.push_back({.run = std::move(part), .width = width, .space = space});
      rest.remove_prefix(end);
    }
  }
  return pieces;
}

TextLayoutResult LayoutAtSize(const Text& text, const Rect& rect, const std::string& font,
                              IFontMetrics& metrics, float size) {
  TextLayoutResult result;
  result.fontSize = size;
  const TextStyle base{text.GetColor(), size, text.Bold()};
  const auto runs = text.RichText() ? ParseRichText(text.Value(), base)
                                    : std::vector<TextRun>{{text.Value(), base.color, size, base.bold, {}}};
  const float maxWidth = rect.Size().x;

  struct Line {
    std::vector<PlacedRun> runs;
    float width = 0.0f;
    float height = 0.0f;
  };
  std::vector<Line> lines(1);
  for (auto& piece : SplitPieces(runs, font, metrics)) {
    const float lineHeight = metrics.LineHeight(font, piece.run.size);
    if (piece.newline) {
      // A blank line takes its height from the style of the line break that ends it.
      lines.back().height = std::max(lines.back().height, lineHeight);
      lines.emplace_back();
      continue;
    }
    Line* line = &lines.back();
    // A piece on an empty line is never wrapped, so a word too wide for the rect still gets
    // placed. At width 100, a line of 60 plus a space of 10 cannot take a word of 50: the space is
    // dropped and the word starts the next line.
    if (!piece.space && line->width > 0.0f && line->width + piece.width > maxWidth) {
      // Wrap: spaces at the end of a line take no room.
      while (!line->runs.empty() && line->runs.back().run.text.find_first_not_of(' ') == std::string::npos &&
             !line->runs.back().run.sprite) {
        line->width -= line->runs.back().width;
        line->runs.pop_back();
      }
      lines.emplace_back();
      // Adding a line may move the vector's storage, so the old pointer must not be used again.
      line = &lines.back();
    }
    // Leading spaces survive on the first line only.
    if (piece.space && line->runs.empty() && lines.size() > 1) continue;
    if (piece.width > maxWidth) result.fits = false;
    line->runs.push_back({std::move(piece.run), {line->width, 0.0f}, piece.width});
    line->width += piece.width;
    line->height = std::max(line->height, lineHeight);
  }

  float totalHeight = 0.0f;
  for (auto& line : lines) {
    // Reached by empty text or text ending in a line break, whose last line holds no piece.
    if (line.height == 0.0f) line.height = metrics.LineHeight(font, size);
    totalHeight += line.height;
    result.size.x = std::max(result.size.x, line.width);
  }
  result.size.y = totalHeight;
  if (totalHeight > rect.Size().y) result.fits = false;

  // In y-up space, a rect from 0 to 100 with 40 of text starts at 100 for top, 70 for middle and
  // 40 for bottom.
  float top = rect.max.y;
  if (text.VAlign() == VerticalAlign::Middle) top = rect.Center().y + totalHeight * 0.5f;
  if (text.VAlign() == VerticalAlign::Bottom) top = rect.min.y + totalHeight;
  for (auto& line : lines) {
    float left = rect.min.x;
    if (text.HAlign() == HorizontalAlign::Center) left = rect.Center().x - line.width * 0.5f;
    if (text.HAlign() == HorizontalAlign::Right) left = rect.max.x - line.width;
    for (auto& placed : line.runs) {
      placed.position = {left + placed.position.x, top};
      result.runs.push_back(std::move(placed));
    }
    top -= line.height;
  }
  return result;
}

}  // namespace

float FixedFontMetrics::Width(const std::string&, float size, bool bold, std::string_view utf8) {
  return static_cast<float>(Common::Utf8::CodePoints(utf8)) * size * (bold ? 0.55f : 0.5f);
}

float FixedFontMetrics::LineHeight(const std::string&, float size) {
  return size * 1.2f;
}

TextLayoutResult LayoutText(const Text& text, const Rect& rect, const std::string& font,
                            IFontMetrics& metrics) {
  if (!text.AutoSize()) return LayoutAtSize(text, rect, font, metrics, text.FontSize());
  // From 20 down to 17.5 this tries 20, 19 and 18. The minimum is then laid out even if it does
  // not fit, and the result's `fits` tells the caller.
  for (float size = text.AutoSizeMax(); size > text.AutoSizeMin(); size -= 1.0f) {
    auto result = LayoutAtSize(text, rect, font, metrics, size);
    if (result.fits) return result;
  }
  return LayoutAtSize(text, rect, font, metrics, text.AutoSizeMin());
}

}  // namespace TW::RH::Engine::Ui
