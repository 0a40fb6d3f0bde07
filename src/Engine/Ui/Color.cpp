/*
 * Turns colour values from templates into RGBA floats. Both TemplateColor overloads share ColorOf,
 * which hands text to ParseColor and checks arrays itself; a malformed value yields nullopt as a
 * whole, not a partly read colour. ReadColor writes only on success, so whatever the caller's
 * colour held before acts as the default.
 */
#include "Engine/Ui/Color.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <utility>

#include "Common/Json/JsonRead.h"

namespace TW::RH::Engine::Ui {

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // tolower is undefined for negative values other than EOF, which a plain char outside ASCII can
  // have; hence the cast to unsigned first.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return std::nullopt;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, Color>, 8> kNamed{{
      {"black", {0, 0, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"green", {0, 1, 0, 1}},
      {"orange", {1, 0.5f, 0, 1}},
      {"purple", {0.63f, 0.125f, 0.94f, 1}},
      {"red", {1, 0, 0, 1}},
      {"white", {1, 1, 1, 1}},
      {"yellow", {1, 1, 0, 1}},
  }};
  // Names match in lower case only, while hex digits are taken in either case.
  for (const auto& [name, value] : kNamed)
    if (text == name) return value;
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  Color color{0, 0, 0, 1};
  // Seven characters give three passes, so alpha keeps its 1; nine give four. Each pair of digits
  // is one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.5.
  for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
    const auto high = HexDigit(text[1 + channel * 2]);
    const auto low = HexDigit(text[2 + channel * 2]);
    if (!high || !low) return std::nullopt;
    const float value = static_cast<float>(*high * 16 + *low) / 255.0f;
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    *channels[channel] = value;
  }
  return color;
}

namespace {

template <class J>
std::optional<Color> ColorOf(const J& value) {
  if (value.is_string()) return ParseColor(value.template get_ref<const std::string&>());
  if (!value.is_array() || value.size() < 3 || value.size() > 4) return std::nullopt;
  for (const auto& channel : value)
    if (!channel.is_number()) return std::nullopt;
  using Common::Json::GetInRange;
  return Color{GetInRange<float>(value[0]), GetInRange<float>(value[1]), GetInRange<float>(value[2]),
               value.size() == 4 ? GetInRange<float>(value[3]) : 1.0f};
}

}  // namespace

std::optional<Color> TemplateColor(const nlohmann::json& value) {
  return ColorOf(value);
}

std::optional<Color> TemplateColor(const nlohmann::ordered_json& value) {
  return ColorOf(value);
}

void ReadColor(const nlohmann::json& fields, const char* key, Color& color) {
  const auto it = fields.find(key);
  if (it == fields.end()) return;
  if (const auto parsed = TemplateColor(*it)) color = *parsed;
}

}  // namespace TW::RH::Engine::Ui
