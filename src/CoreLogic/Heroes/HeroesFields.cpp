// The field lists of Heroes's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Heroes/Data/HeroesData.h"
#include "CoreLogic/Heroes/Data/SkinsCommonData.h"
#include "CoreLogic/Heroes/HeroPriceData.h"
#include "CoreLogic/Heroes/HeroesManagerState.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"

namespace TW::RH::CoreLogic::Heroes::Data {

// Extends the store entity's fields, so a skin row carries the store keys beside its own three.
const Json::Fields<SkinData>& SkinData::JsonFields() {
  using namespace Json;
  using S = SkinData;
  // Built on the first call and kept for the life of the program, which is why a reference can be
  // returned; the other lists here work the same way.
  static const auto fields =
      Extend<S>(Shop::Data::StoreEntityFields(), Field("nameKey", &S::NameKey),
                Field("descriptionKey", &S::DescriptionKey), Field("targetHeroId", &S::TargetHeroId));
  return fields;
}

// Only the raw row list has a key. The two lookups are derived from it by AfterJsonRead, which
// then empties the list.
const Json::Fields<SkinsCommonData>& SkinsCommonData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<SkinsCommonData>(Field("skins", &SkinsCommonData::skins_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Heroes::Data

namespace TW::RH::CoreLogic::Heroes {

// Saved records use capitalised keys, unlike the definitions' camelCase ones. These names are the
// format of the player's save, so renaming one breaks the match with records already written.
const Json::Fields<HeroState>& HeroState::JsonFields() {
  using namespace Json;
  using S = HeroState;
  static const auto fields =
      MakeFields<S>(Field("Id", &S::Id), Field("Level", &S::Level), Field("IsBought", &S::IsBought),
                    Field("SelectedSkin", &S::SelectedSkin), Field("IsDiscovered", &S::IsDiscovered));
  return fields;
}

// The selected hero is saved once beside the per-hero states, not as a flag inside each, so two
// heroes can't both be marked selected.
const Json::Fields<HeroesManagerState>& HeroesManagerState::JsonFields() {
  using namespace Json;
  using S = HeroesManagerState;
  static const auto fields =
      MakeFields<S>(Field("SelectedHero", &S::SelectedHero), Field("HeroStatesById", &S::HeroStatesById));
  return fields;
}

// The hero isn't saved with the skin; that link lives in the definitions, as SkinData's
// TargetHeroId.
const Json::Fields<SkinState>& SkinState::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<SkinState>(Field("Id", &SkinState::Id), Field("IsBought", &SkinState::IsBought),
                            Field("IsDiscovered", &SkinState::IsDiscovered));
  return fields;
}

// A single key wraps the states in an object, which leaves room for further keys beside it.
const Json::Fields<HeroesSkinsManagerStates>& HeroesSkinsManagerStates::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<HeroesSkinsManagerStates>(
      Field("SkinStatesById", &HeroesSkinsManagerStates::SkinStatesById));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Heroes

namespace TW::RH::CoreLogic::Heroes::Data {

// "stats" fills statValues_, keyed by name; the enum-keyed map behind Stats() and MaxHp() stays
// empty until AfterJsonRead converts it. Note that "description" goes to DescriptionKey.
const Json::Fields<HeroStatsData>& HeroStatsData::JsonFields() {
  using namespace Json;
  using H = HeroStatsData;
  static const auto fields =
      Extend<H>(CoreLogic::Common::Data::Entity::JsonFields(), Field("name", &H::Name),
                Field("description", &H::DescriptionKey), Field("defaultAbility", &H::DefaultAbility),
                Field("defaultSkin", &H::DefaultSkin), Field("stats", &H::statValues_),
                Field("equipments", &H::Equipments), Field("frameType", &H::FrameType));
  return fields;
}

// The enums are stored as numbers, unlike the stat names in HeroStatsData: target 2 with valueKind
// 1 is a percent multiplier for all heroes. Renumbering an enumerator would therefore change the
// meaning of existing rows. valueKind and formatValueKind are separate keys, so an effect can be
// shown differently from how it applies.
const Json::Fields<HeroProgressData>& HeroProgressData::JsonFields() {
  using namespace Json;
  using TW::RH::Common::kEnumNames;
  using P = HeroProgressData;
  static const auto fields =
      Extend<P>(CoreLogic::Common::Data::Entity::JsonFields(), Field("level", &P::Level),
                Field("target", &P::EffectTarget, EnumByNumber<ProgressEffectTarget>()),
                Field("stat", &P::Stat, EnumByNumber<Stats::Stat>()),
                Field("valueKind", &P::ValueKind, EnumByNumber<StatValueKind>()),
                Field("formatValueKind", &P::FormatValueKind, EnumByNumber<StatValueKind>()),
                Field("value", &P::Value));
  return fields;
}

// These rows have no entity id, hence MakeFields instead of Extend. The level identifies the row,
// and HeroesData::AfterJsonRead rejects a second row with the same one.
const Json::Fields<HeroesProgressData>& HeroesProgressData::JsonFields() {
  using namespace Json;
  using P = HeroesProgressData;
  static const auto fields =
      MakeFields<P>(Field("level", &P::Level), Field("softCurrencyPrice", &P::SoftCurrencyPrice),
                    Field("progressCurrencyPrice", &P::ProgressCurrencyPrice), Field("hp", &P::Hp),
                    Field("damage", &P::Damage));
  return fields;
}

// Read as the nested "defaultData" object of HeroesData.
const Json::Fields<HeroesDefaultsData>& HeroesDefaultsData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<HeroesDefaultsData>(Field("defaultHero", &HeroesDefaultsData::DefaultHero));
  return fields;
}

// Two keys differ by only two letters: "heroProgress" holds the effects unlocked by one hero's
// levels, "heroesProgress" the level rows shared by all heroes. Three of the row lists are
// regrouped by id and one by level in AfterJsonRead, while defaultData is kept as read.
const Json::Fields<HeroesData>& HeroesData::JsonFields() {
  using namespace Json;
  using H = HeroesData;
  static const auto fields =
      MakeFields<H>(Field("heroProgress", &H::heroProgressRows_),
                    Field("heroesProgress", &H::heroesProgressRows_), Field("defaultData", &H::defaultData_),
                    Field("heroStats", &H::heroStatsRows_), Field("priceData", &H::priceRows_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Heroes::Data

namespace TW::RH::CoreLogic::Heroes {

// One flat row serves every price kind, and priceKind tells which of the other keys matter: 3
// (Soft) or 4 (Hard) uses inGameCurrencyPrice, 2 (ChapterProgress) uses openingChapter with
// openingStage, and 6 (LevelProgress) uses openingLevel.
const Json::Fields<HeroPriceData>& HeroPriceData::JsonFields() {
  using namespace Json;
  using P = HeroPriceData;
  static const auto fields = Extend<P>(
      Shop::Data::StoreEntityFields(), Field("priceKind", &P::PriceKind, EnumByNumber<HeroPriceKind>()),
      Field("inGameCurrencyPrice", &P::InGameCurrencyPrice), Field("openingChapter", &P::OpeningChapter),
      Field("openingStage", &P::OpeningStage), Field("openingLevel", &P::OpeningLevel));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Heroes
