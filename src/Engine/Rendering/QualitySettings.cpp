/*
 * Loads the level list and switches the current level; the constructor refuses an empty list,
 * which is what keeps the index in Current and the clamp in SetQualityLevel valid.
 */
#include "Engine/Rendering/QualitySettings.h"
#include "Common/Json/JsonFields.h"

#include <algorithm>

#include "Engine/Resources.h"

namespace TW::RH::Engine::Rendering {

namespace {

struct QualityDocument {
  std::vector<QualityLevel> levels;

  static const auto& JsonFields() {
    using namespace Common::Json;
    static const auto fields =
        MakeFields<QualityDocument>(Field("levels", &QualityDocument::levels).Strict());
    return fields;
  }
};

}  // namespace

QualitySettings::QualitySettings(std::vector<QualityLevel> levels) : levels_(std::move(levels)) {
  // Tests levels_, since the parameter has already been moved from.
  if (levels_.empty()) throw QualitySettingsError("quality settings need at least one level");
}

std::shared_ptr<QualitySettings> QualitySettings::Load(const Resources& resources, std::string_view path) {
  auto document = resources.Load<QualityDocument>(path, {.tolerant = false});
  if (!document) throw QualitySettingsError("no quality settings at " + std::string(path));
  return std::make_shared<QualitySettings>(std::move(document->levels));
}

std::vector<std::string> QualitySettings::Names() const {
  std::vector<std::string> names;
  names.reserve(levels_.size());
  for (const auto& level : levels_) names.push_back(level.name);
  return names;
}

int QualitySettings::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < levels_.size(); ++i)
    if (levels_[i].name == name) return static_cast<int>(i);
  return -1;
}

void QualitySettings::SetQualityLevel(int index) {
  // With three levels, 7 selects 2 and -1 selects 0, so an unknown name passed on from IndexOf
  // ends at the first level.
  current_ = std::clamp(index, 0, static_cast<int>(levels_.size()) - 1);
  // current_ is set before this, so listeners that ask Current() see the new level.
  OnChanged.Emit(Current());
}

}  // namespace TW::RH::Engine::Rendering
