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
  for (const auto& [name, value] : kNamed)
    if (text == name) return value;
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  Color color{0, 0, 0, 1};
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

void ReadColor(const nlohmann::json& fields, const char* key, Color& color) {
  const auto it = fields.find(key);
  if (it == fields.end()) return;
  if (it->is_string()) {
    if (auto parsed = ParseColor(it->get<std::string>())) color = *parsed;
    return;
  }
  if (!it->is_array() || it->size() < 3 || it->size() > 4) return;
  for (size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_number()) return;
  }
  using Common::Json::GetInRange;
  color = {GetInRange<float>((*it)[0]), GetInRange<float>((*it)[1]), GetInRange<float>((*it)[2]),
           it->size() == 4 ? GetInRange<float>((*it)[3]) : 1.0f};
}

}  // namespace TW::RH::Engine::Ui
