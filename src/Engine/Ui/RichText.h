// Splits a label's text into styled runs: colour, size and bold tags, and inline sprites.
// Tags: <color=green>, <color=#RRGGBBAA>, </color>, <size=24>, <size=150%>, </size>, <b>, </b>,
// <sprite name=Gold>, <sprite="Asset" name="Name">, <sprite=3>. Anything else is kept as literal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Ui/Color.h"

namespace TW::RH::Engine::Ui {

struct InlineSprite {
  // The sprite asset named by the tag; empty for the label's default asset.
  std::string asset;
  // The sprite's name, or its index in the asset written as digits when the tag gives an index.
  std::string name;
  friend bool operator==(const InlineSprite&, const InlineSprite&) = default;
};

struct TextRun {
  std::string text = {};
  Color color = kWhite;
  float size = 0.0f;
  bool bold = false;
  // Set for a sprite run, whose `text` is empty.
  std::optional<InlineSprite> sprite = {};
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextStyle {
  Color color = kWhite;
  float size = 0.0f;
  bool bold = false;
};

// Parses `text` starting from `base`; adjacent text of the same style forms one run.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);
// The text with every recognised tag removed (sprites become nothing).
[[nodiscard]] std::string StripRichText(std::string_view text);

}  // namespace TW::RH::Engine::Ui
