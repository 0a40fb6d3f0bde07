// The field lists of Chapters's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Chapters/ChapterData.h"
#include "CoreLogic/Chapters/ChapterDescriptionData.h"
#include "CoreLogic/Chapters/ChaptersCommonData.h"
#include "CoreLogic/Chapters/ChaptersData.h"
#include "CoreLogic/Chapters/ChaptersManagerState.h"
#include "CoreLogic/Chapters/MonsterStageData.h"
#include "CoreLogic/Chapters/StageData.h"
#include "CoreLogic/Chapters/StageRewardData.h"

namespace TW::RH::CoreLogic::Chapters {

const Json::Fields<ArenaData>& ArenaData::JsonFields() {
  using namespace Json;
  using A = ArenaData;
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers that hold it. C++ makes this first initialisation thread-safe. The other lists
  // below work the same way.
  static const auto fields = MakeFields<A>(
      Field("delayBetweenWaves", &A::DelayBetweenWaves), Field("delayEffectsStart", &A::DelayEffectsStart),
      Field("delaySpawnEnemies", &A::DelaySpawnEnemies), Field("inactionEnemies", &A::InactionEnemies));
  return fields;
}

const Json::Fields<ObjectLoot>& ObjectLoot::JsonFields() {
  using namespace Json;
  // ObjectLoot derives from Entity, so its list starts from Entity's own and adds just the two
  // members declared here. A key added to Entity's list then reaches this record without a change
  // here.
  static const auto fields =
      Extend<ObjectLoot>(Common::Data::Entity::JsonFields(), Field("probability", &ObjectLoot::Probability),
                         Field("count", &ObjectLoot::Count));
  return fields;
}

const Json::Fields<ChapterData>& ChapterData::JsonFields() {
  using namespace Json;
  using C = ChapterData;
  // Wheel items, monsters and bosses are read into row buffers, not into the members that the
  // getters return. ChapterData::AfterJsonRead builds the lookups from these buffers and then
  // empties them, so a list written after that step would find them empty. The items need the
  // registry because the list holds pointers to a base type, and the concrete type has to be
  // chosen for each element.
  static const auto fields = MakeFields<C>(
      Field("items", &C::itemRows_, ListOf(Polymorphic(BattleLogic::LuckyWheel::LuckyWheelItemRegistry()))),
      Field("arena", &C::arena_), Field("loot", &C::loot_), Field("stages", &C::stages_),
      Field("monsters", &C::monsterRows_), Field("bosses", &C::bossRows_),
      Field("abilityProbabilities", &C::abilityProbabilities_), Field("angelsData", &C::angelsData_),
      Field("demonsData", &C::demonsData_));
  return fields;
}

const Json::Fields<StagesListAfterTutorial>& StagesListAfterTutorial::JsonFields() {
  using namespace Json;
  // Both keys are read, but ChaptersCommonData::AfterJsonRead keeps just the stage id; the order
  // of its list comes from the order of the rows, not from "number".
  static const auto fields = MakeFields<StagesListAfterTutorial>(
      Field("number", &StagesListAfterTutorial::Number), Field("stageId", &StagesListAfterTutorial::StageId));
  return fields;
}

const Json::Fields<ChapterModesData>& ChapterModesData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ChapterModesData>(Field("modeButtonShowing", &ChapterModesData::ModeButtonShowing));
  return fields;
}

const Json::Fields<ChaptersCommonData>& ChaptersCommonData::JsonFields() {
  using namespace Json;
  using C = ChaptersCommonData;
  // Descriptions and stages land in row buffers that AfterJsonRead turns into the lookups; the
  // rewards and the modes data go straight into the members their getters return. The derived
  // members have no key here, so a new lookup belongs in AfterJsonRead.
  static const auto fields = MakeFields<C>(
      Field("chapterDescriptions", &C::descriptionRows_), Field("stages", &C::stageRows_),
      Field("stageRewards", &C::stageRewards_), Field("chapterModesData", &C::chapterModesData_));
  return fields;
}

const Json::Fields<ChaptersData>& ChaptersData::JsonFields() {
  using namespace Json;
  // The chapter id is the key of the JSON object, so ChapterData itself has no id field.
  static const auto fields = MakeFields<ChaptersData>(Field("chapterById", &ChaptersData::chapterById_));
  return fields;
}

const Json::Fields<MonsterStageData>& MonsterStageData::JsonFields() {
  using namespace Json;
  using M = MonsterStageData;
  // JSON is matched by the quoted key and not by the member name: "expierence" fills Experience,
  // and "dropLoot" fills DropLootCells. A member can be renamed freely, while a changed key no
  // longer matches existing definitions.
  static const auto fields = MakeFields<M>(
      Field("id", &M::ID), Field("maxHP", &M::MaxHP), Field("collisionDamage", &M::CollisionDamage),
      Field("projectileDamage", &M::ProjectileDamage), Field("effectDamage", &M::EffectDamage),
      Field("expierence", &M::Experience), Field("gold", &M::Gold), Field("crystals", &M::crystals_),
      Field("amethysts", &M::Amethysts), Field("festival", &M::Festival),
      Field("homewardBone", &M::HomewardBone), Field("recurringEvent", &M::RecurringEvent),
      Field("bloodEssence", &M::BloodEssence), Field("healChance", &M::HealChance), Field("souls", &M::Souls),
      Field("dropLoot", &M::DropLootCells));
  return fields;
}

const Json::Fields<BossStageData>& BossStageData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<BossStageData>(Field("id", &BossStageData::ID), Field("totalHP", &BossStageData::TotalHP));
  return fields;
}

const Json::Fields<StageData>& StageData::JsonFields() {
  using namespace Json;
  using S = StageData;
  // "id" carries meaning beyond a name: it is compared with the number of completed stages to
  // choose the next stage, and the highest one serves as the chapter's stage count. The weights
  // under "levelNameToProbProbWeight" decide the level of every stage but the first.
  static const auto fields = MakeFields<S>(Field("id", &S::ID), Field("frameID", &S::FrameID),
                                           Field("groundID", &S::GroundID), Field("stageType", &S::StageType),
                                           Field("levelNameToProbProbWeight", &S::LevelNameToProbWeight),
                                           Field("minMiniBossesAmount", &S::MinMiniBossesAmount),
                                           Field("maxMiniBossesAmount", &S::MaxMiniBossesAmount));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Chapters

namespace TW::RH::CoreLogic::Chapters {

const Json::Fields<ChapterDescriptionData>& ChapterDescriptionData::JsonFields() {
  using namespace Json;
  using D = ChapterDescriptionData;
  // The kind is stored as its number, so 0 is Normal and 1 is Heroic; renumbering ChapterKind
  // would change the meaning of existing definitions. "isAvailable" is likewise a number, which
  // IsAvailable compares with 1.
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(), Field("title", &D::Title),
                Field("description", &D::Description), Field("energyCost", &D::EnergyCost),
                Field("isAvailable", &D::isAvailable_), Field("kind", &D::Kind, EnumByNumber<ChapterKind>()),
                Field("blockedByChapter", &D::BlockedByChapter), Field("levelsPath", &D::LevelsPath));
  return fields;
}

const Json::Fields<ChapterProgression>& ChapterProgression::JsonFields() {
  using namespace Json;
  // These keys are part of the player's save, so changing one would leave the progress in existing
  // saves unread.
  static const auto fields = MakeFields<ChapterProgression>(
      Field("ChapterId", &ChapterProgression::ChapterId),
      Field("CompletedLevelsCount", &ChapterProgression::CompletedLevelsCount));
  return fields;
}

const Json::Fields<ChaptersManagerState>& ChaptersManagerState::JsonFields() {
  using namespace Json;
  using S = ChaptersManagerState;
  // The selection map writes each mode by its enumerator's name, because the keys of a JSON object
  // are strings. Renaming an enumerator of ChapterKind would therefore break existing saves here,
  // whereas the chapter descriptions depend on its number.
  static const auto fields =
      MakeFields<S>(Field("SelectedChapterByMode", &S::SelectedChapterByMode,
                          MapOf(EnumByName<ChapterKind>(), Converter<std::string>{})),
                    Field("SelectedMode", &S::SelectedMode), Field("OpenedChapters", &S::OpenedChapters),
                    Field("ChaptersProgression", &S::ChaptersProgression),
                    Field("ContinueFirstSession", &S::ContinueFirstSession),
                    Field("HeroicModeWasOpened", &S::HeroicModeWasOpened),
                    Field("HasCompletedChapter", &S::HasCompletedChapter));
  return fields;
}

const Json::Fields<ChapterSelectionState>& ChapterSelectionState::JsonFields() {
  using namespace Json;
  // ChaptersManager reads this record too, when its own save has no selection for the normal mode.
  static const auto fields = MakeFields<ChapterSelectionState>(
      Field("selectedChapterId", &ChapterSelectionState::selectedChapterId));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Chapters

namespace TW::RH::CoreLogic::Meta::StageReward {

const Json::Fields<StageRewardData>& StageRewardData::JsonFields() {
  using namespace Json;
  using S = StageRewardData;
  static const auto fields = Extend<S>(Common::Data::Entity::JsonFields(), Field("chapter", &S::Chapter),
                                       Field("stage", &S::Stage), Field("rewards", &S::Rewards));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Meta::StageReward
