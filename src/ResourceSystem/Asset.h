// Assets as the content system hands them out, whether taken from a bundle or from the packed content:
// text, and JSON parsed from it (JsonAsset.h). One decoder serves both sources, so they give equal
// objects.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace TW::RH::Engine {
class Resources;
}

namespace TW::RH::Packages::ResourceSystem {

// An asset file whose bytes do not decode as its kind (a ".json" file that is not JSON within the limits
// of outside text). The message names the file.
class AssetDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Asset {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  // The file name without folder and extension.
  [[nodiscard]] const std::string& Name() const { return name_; }
  // True once the bundle it came from was unloaded together with its objects.
  [[nodiscard]] bool IsDestroyed() const { return destroyed_; }
  void Destroy() { destroyed_ = true; }

 private:
  std::string name_;
  bool destroyed_ = false;
};

class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}
  // The file's bytes (UTF-8 for text files).
  [[nodiscard]] const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// "Items/Sword.json" -> "Sword".
[[nodiscard]] std::string AssetNameFromPath(std::string_view path);

// The asset a file of `path` with `bytes` holds: JSON for ".json", text otherwise. Throws AssetDecodeError
// on broken JSON.
[[nodiscard]] std::shared_ptr<Asset> DecodeAsset(std::string_view path, std::string bytes);

// The packed asset at `path` (without extension), decoded as bundles decode theirs; none when missing.
// Throws on a file that does not decode.
[[nodiscard]] std::shared_ptr<Asset> LoadPackedAsset(const Engine::Resources& resources,
                                                     std::string_view path);

}  // namespace TW::RH::Packages::ResourceSystem
