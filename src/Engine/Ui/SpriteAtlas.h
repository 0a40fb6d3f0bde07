// Sprites by id: the texture they live in, their UV rect and their size in pixels. Images and inline
// text sprites look them up here; the window back-end loads the textures.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>

#include "Common/Math/Vector.h"

namespace TW::RH::Engine::Ui {

struct Sprite {
  std::string texture;
  Common::Vector2 uvMin{0.0f};
  Common::Vector2 uvMax{1.0f};
  Common::Vector2 size{1.0f};
};

class SpriteAtlas {
 public:
  void Add(std::string id, Sprite sprite) { sprites_[std::move(id)] = std::move(sprite); }
  // nullptr for an unknown id.
  [[nodiscard]] const Sprite* Find(const std::string& id) const;
  // An inline text sprite: "<asset>/<name>" when the asset is named (by the tag, the label or the
  // default below), else the name alone.
  [[nodiscard]] const Sprite* FindInline(const std::string& asset, const std::string& name) const;
  // The sheet that inline sprites name when neither their tag nor their label names one.
  void SetDefaultInlineAsset(std::string asset) { defaultInlineAsset_ = std::move(asset); }
  // Reads {"texture": "...", "size": [w, h], "sprites": {"id": [x, y, w, h], ...}} (pixel rects, origin
  // top-left) and adds every sprite as "<prefix>/<id>". Throws std::runtime_error on a malformed file.
  void LoadSheet(const std::filesystem::path& file, const std::string& prefix);

 private:
  std::unordered_map<std::string, Sprite> sprites_;
  std::string defaultInlineAsset_;
};

}  // namespace TW::RH::Engine::Ui
