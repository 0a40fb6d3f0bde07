// A font as the localisation sees it: the name labels are given (a font file stem, "DejaVuSans") and the
// ordered fallback fonts consulted for glyphs the font lacks. The fallback list is changed at run time
// when downloadable fallback fonts arrive.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace TW::RH::ScenicLogic::Localization {

struct FontAsset {
  std::string name;
  std::vector<std::shared_ptr<FontAsset>> fallbackFontAssetTable;
};

}  // namespace TW::RH::ScenicLogic::Localization
