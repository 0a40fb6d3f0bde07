/*
 * Resolves a resource path to a shared decoded clip, looking in the cache first and then trying
 * each decoder's extension under the content root.
 */
#include "Engine/Audio/ClipLoader.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace TW::RH::Engine::Audio {

ClipLoader::ClipLoader(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {
  AddDecoder(".wav", [](std::span<const uint8_t> bytes) { return DecodeWav(bytes); });
}

void ClipLoader::AddDecoder(std::string extension, Decoder decoder) {
  decoders_.emplace_back(std::move(extension), std::move(decoder));
}

std::shared_ptr<const AudioClip> ClipLoader::Load(const std::string& path) {
  if (const auto it = cache_.find(path); it != cache_.end()) return it->second;
  const std::filesystem::path relative(path);
  for (const auto& [extension, decode] : decoders_) {
    std::filesystem::path file = root_ / relative;
    // Appends to the name instead of replacing an extension, so "v1.2" becomes "v1.2.wav".
    file += extension;
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = decode(bytes);
    // A file that does not decode counts like an absent one, and the next extension gets its turn.
    if (!clip) continue;
    clip->path = path;
    auto shared = std::make_shared<const AudioClip>(std::move(*clip));
    cache_.emplace(path, shared);
    return shared;
  }
  // Failures are not cached, so a later call searches the disk again.
  return nullptr;
}

void ClipLoader::Add(const std::string& path, AudioClip clip) {
  clip.path = path;
  // Replaces a cached clip; holders of the old pointer keep the old samples.
  cache_[path] = std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace TW::RH::Engine::Audio
