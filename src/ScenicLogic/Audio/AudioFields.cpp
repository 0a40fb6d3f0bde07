// The field lists of Audio's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Audio/BattleSoundSource.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Audio/UIAudioController.h"

namespace TW::RH::ScenicLogic::Audio {

// The list is built on the first call and kept in a function-local static, so the returned
// reference stays valid and later calls rebuild nothing. Being a member function, it may take the
// address of the private clip_.
const Json::Fields<BattleSoundSource>& BattleSoundSource::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<BattleSoundSource>(Field("clip", &BattleSoundSource::clip_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Audio

namespace TW::RH::ScenicLogic::Audio {

const Json::Fields<CharacterAudioController>& CharacterAudioController::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<CharacterAudioController>(Field("damageSound", &CharacterAudioController::damageSound_));
  return fields;
}

const Json::Fields<WeaponSound>& WeaponSound::JsonFields() {
  using namespace Json;
  // The weapon type is given by enumerator name, as in {"type": "Knife", "clip":
  // "Audio/Battle/Hit"}, so renaming an enumerator breaks content that uses the old name.
  static const auto fields = MakeFields<WeaponSound>(
      Field("type", &WeaponSound::type, EnumByName<CoreLogic::Equipment::WeaponType>()),
      Field("clip", &WeaponSound::clip));
  return fields;
}

const Json::Fields<PlayerAudioController>& PlayerAudioController::JsonFields() {
  using namespace Json;
  using P = PlayerAudioController;
  // damageSound_ is inherited and protected, so its address has to be taken through P, not through
  // the base class. The base list is not merged in: a key added to CharacterAudioController must
  // be repeated here to apply to the player.
  static const auto fields =
      MakeFields<P>(Field("damageSound", &P::damageSound_), Field("stepSound", &P::stepSound_),
                    Field("weaponSounds", &P::weaponSounds_), Field("spawnSound", &P::spawnSound_),
                    Field("levelupSound", &P::levelupSound_), Field("deathSound", &P::deathSound_),
                    Field("fallSound", &P::fallSound_));
  return fields;
}

const Json::Fields<EnemySound>& EnemySound::JsonFields() {
  using namespace Json;
  // The keys keep the capitals of the members, unlike the lower-case "clip" of WeaponSound.
  static const auto fields =
      MakeFields<EnemySound>(Field("Name", &EnemySound::Name), Field("Clip", &EnemySound::Clip));
  return fields;
}

const Json::Fields<EnemyAudioController>& EnemyAudioController::JsonFields() {
  using namespace Json;
  using E = EnemyAudioController;
  // The order of entries under "_allSounds" matters, because PlaySound takes the first one with
  // the requested name.
  static const auto fields =
      MakeFields<E>(Field("damageSound", &E::damageSound_), Field("IsCollisionSound", &E::IsCollisionSound),
                    Field("_allSounds", &E::allSounds_));
  return fields;
}

const Json::Fields<LootAudioController>& LootAudioController::JsonFields() {
  using namespace Json;
  using L = LootAudioController;
  static const auto fields = MakeFields<L>(
      Field("spawnLootSound", &L::spawnLootSound_), Field("spawnItemSound", &L::spawnItemSound_),
      Field("collectLootSound", &L::collectLootSound_), Field("collectHeartSound", &L::collectHeartSound_));
  return fields;
}

const Json::Fields<SFX>& SFX::JsonFields() {
  using namespace Json;
  // Sounds are given by name, so the numbers in UISounds can change without touching the table,
  // but the names cannot.
  static const auto fields =
      MakeFields<SFX>(Field("name", &SFX::name, EnumByName<UISounds>()), Field("clip", &SFX::clip));
  return fields;
}

const Json::Fields<UISoundResources>& UISoundResources::JsonFields() {
  using namespace Json;
  // Order within "assets" matters too: GetClip returns the first entry that matches.
  static const auto fields = MakeFields<UISoundResources>(Field("assets", &UISoundResources::assets));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Audio
