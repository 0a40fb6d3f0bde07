// The field lists of GameResources's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/GameResources/BattleResourcesManager.h"
#include "ScenicLogic/GameResources/ChapterDropoutRateManager.h"
#include "ScenicLogic/GameResources/ChapterPrefResourse.h"
#include "ScenicLogic/GameResources/CharacterAssets.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"

namespace TW::RH::ScenicLogic::GameResources {

// Defined in this source and not in the header, so other sources can link only to the
// instantiations listed below. The function-local static is built on the first call, and the
// returned reference stays valid for the rest of the run; the other lists here follow the same
// pattern.
template <class T>
const Json::Fields<ResourceItem<T>>& ResourceItem<T>::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ResourceItem>(Field("id", &ResourceItem::id), Field("item", &ResourceItem::item));
  return fields;
}

// Only the entries are content: itemsById_ and built_ are lookup state that the first
// TryGetItemById fills from items. Entries read after that lookup do not reach the map.
template <class TItem, class T>
const Json::Fields<CommonResources<TItem, T>>& CommonResources<TItem, T>::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<CommonResources>(Field("items", &CommonResources::items));
  return fields;
}

// The tables of CommonResources.h: every entry and table type content reads.
template struct ResourceItem<std::string>;
template struct ResourceItem<BattleAssetTemplate>;
// One instantiation serves the interface icon, battle-pass icon and battle-pass chest tables,
// since their entry aliases all name the string ResourceItem. A table with another item type needs
// its own entry and table lines here, or its JsonFields does not link.
template class CommonResources<ResourceItem<std::string>, std::string>;
// The base of BattleCommonResources; its entries nest a BattleAssetTemplate, which has a field
// list of its own further down.
template class CommonResources<BattleResourcesItem, BattleAssetTemplate>;

const Json::Fields<AtlasSpritesResource::IdToSpriteNameData>&
AtlasSpritesResource::IdToSpriteNameData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<IdToSpriteNameData>(
      Field("id", &IdToSpriteNameData::id), Field("spriteName", &IdToSpriteNameData::spriteName));
  return fields;
}

const Json::Fields<AtlasSpritesResource::IdToSpriteContainer>&
AtlasSpritesResource::IdToSpriteContainer::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<IdToSpriteContainer>(
      Field("id", &IdToSpriteContainer::id), Field("spriteImage", &IdToSpriteContainer::spriteImage));
  return fields;
}

const Json::Fields<AtlasSpritesResource>& AtlasSpritesResource::JsonFields() {
  using namespace Json;
  using A = AtlasSpritesResource;
  static const auto fields =
      MakeFields<A>(Field("atlas", &A::atlas), Field("spriteNamesData", &A::spriteNamesData),
                    Field("spriteContainer", &A::spriteContainer));
  return fields;
}

// Key and member differ in name here: battleCommonResources in the JSON is tablePath_ in the
// class.
const Json::Fields<BattleResourcesManager>& BattleResourcesManager::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<BattleResourcesManager>(Field("battleCommonResources", &BattleResourcesManager::tablePath_));
  return fields;
}

const Json::Fields<ChapterDropoutRateStage>& ChapterDropoutRateStage::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ChapterDropoutRateStage>(
      Field("id", &ChapterDropoutRateStage::id), Field("rate", &ChapterDropoutRateStage::rate));
  return fields;
}

// dict_ and built_ stay out of the list, as they are lookup state that belongs to UpdateCache. It
// builds only once, so the stages must be read before it runs.
const Json::Fields<ChapterDropoutRateResource>& ChapterDropoutRateResource::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ChapterDropoutRateResource>(Field("chapterId", &ChapterDropoutRateResource::chapterId),
                                             Field("stages", &ChapterDropoutRateResource::stages));
  return fields;
}

// The private dict_ holds positions in chapters, so the list has to be complete before UpdateCache
// and keep its order afterwards.
const Json::Fields<ChapterDropoutRateManager>& ChapterDropoutRateManager::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ChapterDropoutRateManager>(Field("chapters", &ChapterDropoutRateManager::chapters));
  return fields;
}

const Json::Fields<ChapterPrefResourse::IdToPrefNameData>&
ChapterPrefResourse::IdToPrefNameData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<IdToPrefNameData>(Field("id", &IdToPrefNameData::id),
                                                          Field("pref", &IdToPrefNameData::pref));
  return fields;
}

// Order in prefsData matters, since the last match wins: entries a to x and then a to y give y for
// a.
const Json::Fields<ChapterPrefResourse>& ChapterPrefResourse::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ChapterPrefResourse>(Field("prefsData", &ChapterPrefResourse::prefsData));
  return fields;
}

const Json::Fields<CharacterAssetsContainer::CharacterSkin>&
CharacterAssetsContainer::CharacterSkin::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<CharacterSkin>(Field("id", &CharacterSkin::id), Field("prefab", &CharacterSkin::prefab));
  return fields;
}

// Skins are searched in list order and the first match wins, the opposite of ChapterPrefResourse.
const Json::Fields<CharacterAssetsContainer::CharacterAsset>&
CharacterAssetsContainer::CharacterAsset::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<CharacterAsset>(
      Field("id", &CharacterAsset::id), Field("characterSkins", &CharacterAsset::characterSkins));
  return fields;
}

// A hero may be split over several entries: when the first holds skins 1 and 2 and the second
// holds skin 3, a lookup of skin 3 goes on to the second.
const Json::Fields<CharacterAssetsContainer>& CharacterAssetsContainer::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<CharacterAssetsContainer>(Field("assets", &CharacterAssetsContainer::assets));
  return fields;
}

// Content gives only a path under the key container; OnAwake loads the table from it.
const Json::Fields<CharactersAssetsController>& CharactersAssetsController::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<CharactersAssetsController>(Field("container", &CharactersAssetsController::containerPath_));
  return fields;
}

// Id is left out because BattleCommonResources sets it to the lookup id on each hit. The key
// template is a C++ keyword and so cannot be the member's name.
const Json::Fields<BattleAssetTemplate>& BattleAssetTemplate::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<BattleAssetTemplate>(Field("template", &BattleAssetTemplate::templatePath));
  return fields;
}

// Only the two scene references are listed; heroes_ and log_ arrive through Construct, and player_
// is set by LoadPlayer.
const Json::Fields<CoreResourceManager>& CoreResourceManager::JsonFields() {
  using namespace Json;
  using C = CoreResourceManager;
  static const auto fields =
      MakeFields<C>(Field("battleResourceManager", &C::battleResourceManager_),
                    Field("charactersAssetsController", &C::charactersAssetsController_));
  return fields;
}

// A new entry starts with the Default placement, which CurrencyIcons::Get treats as the currency's
// fallback.
const Json::Fields<CurrencyIcons::SpriteByEnum>& CurrencyIcons::SpriteByEnum::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<SpriteByEnum>(Field("placement", &SpriteByEnum::placement),
                                                      Field("sprite", &SpriteByEnum::sprite));
  return fields;
}

const Json::Fields<CurrencyIcons::CurrencyResources>& CurrencyIcons::CurrencyResources::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<CurrencyResources>(Field("currencyType", &CurrencyResources::currencyType),
                                    Field("spriteByEnums", &CurrencyResources::spriteByEnums));
  return fields;
}

// CurrencyIcons::Get throws when this list yields no sprite, so a currency needs an entry with
// either the requested placement or a default.
const Json::Fields<CurrencyIcons>& CurrencyIcons::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<CurrencyIcons>(Field("currencyResources", &CurrencyIcons::currencyResources));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::GameResources
