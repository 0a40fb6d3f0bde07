// Finds and decodes clips by resource path ("Audio/UI/click" looks for content/Audio/UI/click.wav, then
// .ogg), keeping each decoded clip for reuse. Decoders are registered per file extension.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "Engine/Audio/AudioClip.h"

namespace TW::RH::Engine::Audio {

class ClipLoader {
 public:
  using Decoder = std::function<std::optional<AudioClip>(std::span<const uint8_t>)>;

  // WAV is always known; other formats come from the back-ends.
  explicit ClipLoader(std::filesystem::path contentRoot);

  // `extension` with its dot (".ogg"); tried in registration order after WAV.
  void AddDecoder(std::string extension, Decoder decoder);
  // The clip at `path` (without extension), or nullptr when no file is found or it does not decode.
  [[nodiscard]] std::shared_ptr<const AudioClip> Load(const std::string& path);
  // Makes a clip available under `path` without a file (generated sounds, tests).
  void Add(const std::string& path, AudioClip clip);

 private:
  std::filesystem::path root_;
  std::vector<std::pair<std::string, Decoder>> decoders_;
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> cache_;
};

}  // namespace TW::RH::Engine::Audio
