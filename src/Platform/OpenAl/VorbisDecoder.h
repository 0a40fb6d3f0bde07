// Decodes Ogg Vorbis clips (stb_vorbis) for the clip loader.
#pragma once

#include <optional>
#include <span>

#include "Engine/Audio/AudioClip.h"

namespace TW::RH::Platform::OpenAl {

// nullopt when `bytes` is not an Ogg Vorbis stream of one or two channels.
[[nodiscard]] std::optional<Engine::Audio::AudioClip> DecodeVorbis(std::span<const uint8_t> bytes);

}  // namespace TW::RH::Platform::OpenAl
