// One authored sound of a battle object (an effect's sound), played from the start on request in the
// battle mixer group; its owner reads how long it is and how far it has played.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"

namespace TW::RH::ScenicLogic::Audio {

class BattleSoundSource final : public BattleSoundComponent {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Audio.BattleSoundSource";

  // Keys: ScenicLogic/Audio/AudioFields.cpp
  static const Json::Fields<BattleSoundSource>& JsonFields();

  // Plays the clip from its start; nothing without an audio system.
  void Play() {
    if (source_) source_->Play();
  }
  [[nodiscard]] bool IsPlaying() const { return source_ && source_->IsPlaying(); }
  // Seconds into the clip, and its length (0 when it cannot be loaded).
  [[nodiscard]] double Time() const { return source_ ? source_->Time() : 0.0; }
  [[nodiscard]] double ClipLength() const { return source_ ? source_->ClipLength() : 0.0; }

 protected:
  void OnAwake() override {
    source_ = MakeSource();
    if (source_) source_->SetClip(clip_);
  }
  void ReleaseSources() override { source_.reset(); }

 private:
  std::string clip_;
  std::unique_ptr<Engine::Audio::AudioSource> source_;
};

}  // namespace TW::RH::ScenicLogic::Audio
