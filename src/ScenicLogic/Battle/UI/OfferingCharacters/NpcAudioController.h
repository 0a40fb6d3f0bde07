// The appear and vanish sounds of a world character, played once each on the character's own source in
// the battle mixer group. An empty clip plays nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Audio/AudioSource.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"

namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters {

class NpcAudioController final : public Audio::BattleSoundComponent {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.OfferingCharacters.NpcAudioController";

  // Keys: ScenicLogic/Battle/UI/OfferingCharacters/OfferingCharactersFields.cpp
  static const Json::Fields<NpcAudioController>& JsonFields();

  void PlaySpawnSound() { PlaySound(spawnSound_); }
  void PlayUnspawnSound() { PlaySound(unspawnSound_); }
  // `clip` is a resource path ("Audio/Battle/NpcSpawn").
  void PlaySound(const std::string& clip);

 protected:
  void OnAwake() override { audioSource_ = MakeSource(); }
  void ReleaseSources() override { audioSource_.reset(); }

 private:
  // Made on first use too: a character hidden since the scene loaded has never woken up.
  Engine::Audio::AudioSource* Source();

  std::unique_ptr<Engine::Audio::AudioSource> audioSource_;
  std::string spawnSound_;
  std::string unspawnSound_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters
