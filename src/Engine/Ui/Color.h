// Colour values of the interface: RGBA floats in 0..1, read from "#RRGGBB", "#RRGGBBAA", a few names,
// or a JSON array of three or four numbers.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "Common/Math/Color.h"

namespace TW::RH::Engine::Ui {

using Color = Common::Color;
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// nullopt when `text` is neither a known name nor a well-formed hex colour.
[[nodiscard]] std::optional<Color> ParseColor(std::string_view text);
// A colour value as templates write it (text or array); nullopt for another form.
[[nodiscard]] std::optional<Color> TemplateColor(const nlohmann::json& value);
[[nodiscard]] std::optional<Color> TemplateColor(const nlohmann::ordered_json& value);
// Reads `fields[key]` (text or array) into `color`; leaves it unchanged when absent or malformed.
void ReadColor(const nlohmann::json& fields, const char* key, Color& color);

}  // namespace TW::RH::Engine::Ui
