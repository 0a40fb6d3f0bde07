#include "Engine/Ui/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace TW::RH::Engine::Ui {

const Sprite* SpriteAtlas::Find(const std::string& id) const {
  const auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite* SpriteAtlas::FindInline(const std::string& asset, const std::string& name) const {
  return asset.empty() ? Find(name) : Find(asset + "/" + name);
}

void SpriteAtlas::LoadSheet(const std::filesystem::path& file, const std::string& prefix) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("sprite sheet not found: " + file.string());
  const auto sheet = nlohmann::json::parse(in, nullptr, false);
  if (sheet.is_discarded() || !sheet.is_object())
    throw std::runtime_error("sprite sheet is not JSON: " + file.string());
  try {
    const std::string texture = sheet.at("texture").get<std::string>();
    const Common::Vector2 textureSize{sheet.at("size").at(0).get<float>(),
                                      sheet.at("size").at(1).get<float>()};
    for (const auto& [id, r] : sheet.at("sprites").items()) {
      const Common::Vector2 origin{r.at(0).get<float>(), r.at(1).get<float>()};
      const Common::Vector2 size{r.at(2).get<float>(), r.at(3).get<float>()};
      Add(prefix + "/" + id, {texture, origin / textureSize, (origin + size) / textureSize, size});
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("malformed sprite sheet " + file.string() + ": " + e.what());
  }
}

}  // namespace TW::RH::Engine::Ui
