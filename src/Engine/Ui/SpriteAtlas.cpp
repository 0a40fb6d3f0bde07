/*
 * Fills a map of sprites from JSON sheets and answers lookups in it. LoadSheet turns pixel rects
 * into fractions of the texture and stores each under its prefixed id. FindInline builds ids of
 * the same form, so a sheet's prefix has to equal the asset name that the text uses.
 */
#include "Engine/Ui/SpriteAtlas.h"
#include "Common/Json/JsonIo.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "Common/Files/AtomicFile.h"
#include "Common/Json/JsonText.h"

namespace TW::RH::Engine::Ui {

const Sprite* SpriteAtlas::Find(const std::string& id) const {
  const auto it = sprites_.find(id);
  // The pointer goes into the map; adding other sprites leaves it valid, since unordered_map does
  // not move its elements.
  return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite* SpriteAtlas::FindInline(const std::string& asset, const std::string& name) const {
  const std::string& sheet = asset.empty() ? defaultInlineAsset_ : asset;
  return sheet.empty() ? Find(name) : Find(sheet + "/" + name);
}

void SpriteAtlas::LoadSheet(const std::filesystem::path& file, const std::string& prefix) {
  using Common::Json::GetInRange;
  try {
    const auto text = Common::Files::ReadFile(file);
    if (!text) throw std::runtime_error("sprite sheet not found: " + file.string());
    const auto sheet = Common::Json::ParseText(*text, {.root = Common::Json::TextRoot::Object});
    const std::string texture = sheet.at("texture").get<std::string>();
    const Common::Vector2 textureSize{GetInRange<float>(sheet.at("size").at(0)),
                                      GetInRange<float>(sheet.at("size").at(1))};
    for (const auto& [id, r] : sheet.at("sprites").items()) {
      const Common::Vector2 origin{GetInRange<float>(r.at(0)), GetInRange<float>(r.at(1))};
      const Common::Vector2 size{GetInRange<float>(r.at(2)), GetInRange<float>(r.at(3))};
      // On a 256 by 128 texture, [64, 32, 64, 32] gives UVs (0.25, 0.25) to (0.5, 0.5) and size 64
      // by 32. An id already present is overwritten.
      Add(prefix + "/" + id, {texture, origin / textureSize, (origin + size) / textureSize, size});
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("malformed sprite sheet " + file.string() + ": " + e.what());
  } catch (const Common::Json::JsonReadError& e) {
    throw std::runtime_error("malformed sprite sheet " + file.string() + ": " + e.what());
  }
}

}  // namespace TW::RH::Engine::Ui
