// A content file read as JSON: the text asset whose text parsed, with the document parsed from it.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "ResourceSystem/Asset.h"

namespace TW::RH::Packages::ResourceSystem {

class JsonAsset final : public TextAsset {
 public:
  // Throws AssetDecodeError naming `name` when the text is not JSON (Common::Json::ParseText).
  JsonAsset(std::string name, std::string text);
  [[nodiscard]] const nlohmann::json& Json() const { return json_; }

 private:
  nlohmann::json json_;
};

}  // namespace TW::RH::Packages::ResourceSystem
