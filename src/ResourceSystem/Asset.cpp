/*
 * Turns file bytes into asset objects, taking the kind from the extension and the name from the
 * file's stem. Packed files are first resolved and read here.
 */
#include "ResourceSystem/Asset.h"

#include <filesystem>

#include "Common/Json/JsonText.h"
#include "Engine/Resources.h"
#include "ResourceSystem/Files.h"
#include "ResourceSystem/JsonAsset.h"

namespace TW::RH::Packages::ResourceSystem {

JsonAsset::JsonAsset(std::string name, std::string text) : TextAsset(std::move(name), std::move(text)) {
  try {
    // Reads Text() because the parameter has been moved into the base class.
    json_ = Common::Json::ParseText(Text());
  } catch (const Common::Json::JsonReadError& error) {
    throw AssetDecodeError("asset " + Name() + " is not JSON: " + error.what());
  }
}

std::string AssetNameFromPath(std::string_view path) {
  return std::filesystem::path(path).stem().string();
}

std::shared_ptr<Asset> DecodeAsset(std::string_view path, std::string bytes) {
  const std::filesystem::path file(path);
  std::string name = file.stem().string();
  // The match is case-sensitive, so "a.JSON" becomes plain text.
  if (file.extension() == ".json") return std::make_shared<JsonAsset>(std::move(name), std::move(bytes));
  return std::make_shared<TextAsset>(std::move(name), std::move(bytes));
}

std::shared_ptr<Asset> LoadPackedAsset(const Engine::Resources& resources, std::string_view path) {
  const auto file = resources.Resolve(path);
  if (!file) return nullptr;
  auto bytes = ReadWholeFile(*file);
  if (!bytes) return nullptr;
  // The resolved file name carries the extension that `path` lacks, and DecodeAsset picks the kind
  // by it.
  return DecodeAsset(file->filename().string(), std::move(*bytes));
}

}  // namespace TW::RH::Packages::ResourceSystem
