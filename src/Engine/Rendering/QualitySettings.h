// The graphics quality levels of the engine: an ordered list of named levels, authored in
// "Settings/Quality", one of which is current. Each level says how the renderer draws: multisampling,
// the scale of the rendered resolution, and how dense effects are. Selected by index; the game picks
// levels by name.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"

namespace TW::RH::Engine {
class Resources;
}

namespace TW::RH::Engine::Rendering {

struct QualityLevel {
  std::string name;
  // Samples per pixel; 0 or 1 draws without multisampling.
  int32_t msaa = 0;
  // Rendered resolution of the scene over the window's, 0.25..2: below 1 it is drawn smaller and stretched,
  // above 1 drawn larger and scaled down (smoothing its edges further).
  float resolutionScale = 1.0f;
  // Fraction of the authored particles and effects that are drawn, 0..1.
  float effectDensity = 1.0f;

  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<QualityLevel>& JsonFields();
};

// Settings that are missing, empty or do not read as levels.
class QualitySettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class QualitySettings {
 public:
  static constexpr std::string_view kDefaultPath = "Settings/Quality";

  // Starts at level 0. Throws QualitySettingsError for an empty list.
  explicit QualitySettings(std::vector<QualityLevel> levels);
  QualitySettings(const QualitySettings&) = delete;
  QualitySettings& operator=(const QualitySettings&) = delete;
  // Reads {"levels": [{"name": "Low", "msaa": 0, "resolutionScale": 0.75, "effectDensity": 0.5}, ...]}.
  [[nodiscard]] static std::shared_ptr<QualitySettings> Load(const Resources& resources,
                                                             std::string_view path = kDefaultPath);

  [[nodiscard]] const std::vector<QualityLevel>& Levels() const { return levels_; }
  [[nodiscard]] std::vector<std::string> Names() const;
  // The index of the first level of that name (exact, case-sensitive), or -1.
  [[nodiscard]] int IndexOf(std::string_view name) const;

  [[nodiscard]] int CurrentIndex() const { return current_; }
  [[nodiscard]] const QualityLevel& Current() const { return levels_[static_cast<size_t>(current_)]; }
  // Makes level `index` current (clamped to the list) and tells the listeners, even when it already was.
  void SetQualityLevel(int index);

  // The renderer listens to apply a new level.
  Common::Signal<const QualityLevel&> OnChanged;

 private:
  std::vector<QualityLevel> levels_;
  int current_ = 0;
};

}  // namespace TW::RH::Engine::Rendering
