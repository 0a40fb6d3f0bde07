// The interface's sound player: one source in the "UI" mixer group and the table of interface sounds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Component.h"
#include "ScenicLogic/Audio/UISounds.h"

namespace TW::RH::ScenicLogic::Audio {

// One interface sound and its clip's resource path.
struct SFX {
  UISounds name = UISounds::ButtonClick;
  std::string clip;

  // Keys: ScenicLogic/Audio/AudioFields.cpp
  static const Json::Fields<SFX>& JsonFields();
};

// The authored table "Audio/UISoundResources": {"assets": [{"name": "WindowShow", "clip": "Audio/UI/..."}]}.
struct UISoundResources {
  static constexpr std::string_view kPath = "Audio/UISoundResources";

  std::vector<SFX> assets;

  // The clip of the first entry with that name; none without one.
  [[nodiscard]] std::optional<std::string> GetClip(UISounds name) const;

  // Keys: ScenicLogic/Audio/AudioFields.cpp
  static const Json::Fields<UISoundResources>& JsonFields();
};

class UIAudioController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Audio.UIAudioController";
  static constexpr std::string_view kMixerGroup = "UI";

  // Makes the source; `audio` is kept alive by the controller.
  void Initialize(std::shared_ptr<Engine::Audio::AudioSystem> audio, UISoundResources resources);

  // Plays the sound once; several overlap. A sound without a clip plays nothing.
  void PlaySound(UISounds sound);
  // Makes the sound the source's own looping clip, replacing any loop.
  void PlaySoundLoop(UISounds sound);
  // Ends the loop.
  void StopSound();

  [[nodiscard]] Engine::Audio::AudioSource* Source() const { return audioSource_.get(); }

  void OnDestroy() override { audioSource_.reset(); }

 private:
  std::shared_ptr<Engine::Audio::AudioSystem> audio_;
  std::unique_ptr<Engine::Audio::AudioSource> audioSource_;
  UISoundResources resources_;
};

}  // namespace TW::RH::ScenicLogic::Audio
