// The field lists of Tutorial's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Tutorial/Data/Conditions/ConditionsData.h"
#include "ScenicLogic/Tutorial/TutorialAbilitiesConfig.h"
#include "ScenicLogic/Tutorial/TutorialBlockers.h"
#include "ScenicLogic/Tutorial/TutorialData.h"
#include "ScenicLogic/Tutorial/TutorialPointers.h"
#include "ScenicLogic/Tutorial/TutorialReporters.h"
#include "ScenicLogic/Tutorial/TutorialRunners.h"
#include "ScenicLogic/Tutorial/TutorialState.h"

namespace TW::RH::ScenicLogic::Tutorial {

// Binds JSON keys to the members of the tutorial's condition, action, step, ability, state,
// controller and widget records. Every JsonFields here builds its list in a function-local static
// on the first call and returns a reference to that one object, so all callers share it. Plain
// members take a bare Field, while enums and lists of mixed kinds add a converter as a third
// argument. Widget types instead extend the list of their base class. A key is a string of its
// own: renaming a member leaves the data format alone, while editing the string changes it.
const Json::Fields<ConditionCurrencyData>& ConditionCurrencyData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ConditionCurrencyData>(Field("currencySoft", &ConditionCurrencyData::currencySoft));
  return fields;
}

const Json::Fields<ConditionCompletedStepData>& ConditionCompletedStepData::JsonFields() {
  using namespace Json;
  // ConditionNotFinishedStepData and StepData use the key stepName too. Each record has its own
  // list, so the three do not clash, and a change to one does not carry over to the others.
  static const auto fields =
      MakeFields<ConditionCompletedStepData>(Field("stepName", &ConditionCompletedStepData::stepName));
  return fields;
}

const Json::Fields<ConditionNotFinishedStepData>& ConditionNotFinishedStepData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ConditionNotFinishedStepData>(Field("stepName", &ConditionNotFinishedStepData::stepName));
  return fields;
}

const Json::Fields<ConditionAvailableEquipmentData>& ConditionAvailableEquipmentData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ConditionAvailableEquipmentData>(Field("enable", &ConditionAvailableEquipmentData::enable));
  return fields;
}

const Json::Fields<ConditionClickObjectData>& ConditionClickObjectData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ConditionClickObjectData>(Field("objectName", &ConditionClickObjectData::objectName));
  return fields;
}

const Json::Fields<ConditionActiveWindowData>& ConditionActiveWindowData::JsonFields() {
  using namespace Json;
  // The key is windowsName, with an s in the middle, whereas TutorialHelperWindow reads
  // windowName. The two are not interchangeable: data written with the other spelling does not
  // match this field.
  static const auto fields =
      MakeFields<ConditionActiveWindowData>(Field("windowsName", &ConditionActiveWindowData::windowsName));
  return fields;
}

const Json::Fields<ConditionAvailableForPurchaseChestData>&
ConditionAvailableForPurchaseChestData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ConditionAvailableForPurchaseChestData>(
      Field("chestId", &ConditionAvailableForPurchaseChestData::chestId));
  return fields;
}

const Json::Fields<ConditionBattleStageStartData>& ConditionBattleStageStartData::JsonFields() {
  using namespace Json;
  // The start and finish conditions both use the key stageId, so the type of the record, not its
  // content, tells which of the two is meant.
  static const auto fields =
      MakeFields<ConditionBattleStageStartData>(Field("stageId", &ConditionBattleStageStartData::stageId));
  return fields;
}

const Json::Fields<ConditionBattleStageFinishData>& ConditionBattleStageFinishData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ConditionBattleStageFinishData>(Field("stageId", &ConditionBattleStageFinishData::stageId));
  return fields;
}

const Json::Fields<ActionSelectObjectData>& ActionSelectObjectData::JsonFields() {
  using namespace Json;
  using D = ActionSelectObjectData;
  // The last key differs from its member because template is a reserved word in C++ and cannot
  // name a member. The arrow, text and chapter actions below pair template with objectTemplate for
  // the same reason.
  static const auto fields = MakeFields<D>(Field("objectName", &D::objectName), Field("delay", &D::delay),
                                           Field("position", &D::position), Field("rotation", &D::rotation),
                                           Field("template", &D::objectTemplate));
  return fields;
}

const Json::Fields<ActionWorldArrowData>& ActionWorldArrowData::JsonFields() {
  using namespace Json;
  using D = ActionWorldArrowData;
  static const auto fields = MakeFields<D>(Field("position", &D::position), Field("rotation", &D::rotation),
                                           Field("template", &D::objectTemplate));
  return fields;
}

const Json::Fields<ActionWorldTextData>& ActionWorldTextData::JsonFields() {
  using namespace Json;
  using D = ActionWorldTextData;
  static const auto fields =
      MakeFields<D>(Field("text", &D::text), Field("position", &D::position), Field("rotation", &D::rotation),
                    Field("template", &D::objectTemplate));
  return fields;
}

const Json::Fields<ActionForceChapterData>& ActionForceChapterData::JsonFields() {
  using namespace Json;
  using D = ActionForceChapterData;
  // A chapter action carries no position or rotation, unlike the arrow and text actions, so only
  // the chapter name and the template are bound.
  static const auto fields =
      MakeFields<D>(Field("chapterName", &D::chapterName), Field("template", &D::objectTemplate));
  return fields;
}

const Json::Fields<StepData>& StepData::JsonFields() {
  using namespace Json;
  using S = StepData;
  // The step's lists are declared on base types, which do not tell which concrete record an entry
  // is; the converter gets the table of kinds for that. It is static, like the list built from it,
  // so it stays valid however that list refers to it, and it must be declared before fields, whose
  // initializer uses it.
  static const KindListConverter<ConditionBaseData> conditions{&ConditionKinds};
  static const KindListConverter<ActionBaseData> actions{&ActionKinds};
  // TutorialManager finds a step by stepName in the lock table, in the saved progress and in other
  // steps' stepsToBreak. Renaming a step in the data therefore detaches it from progress saved
  // under the old name, and the step counts as not done. The one conditions converter serves both
  // the start and the completion list, so a condition kind is usable in either.
  static const auto fields = MakeFields<S>(Field("stepName", &S::stepName), Field("save", &S::save),
                                           Field("activatedConditions", &S::activatedConditions, conditions),
                                           Field("activatedActions", &S::activatedActions, actions),
                                           Field("completedConditions", &S::completedConditions, conditions),
                                           Field("stepsToBreak", &S::stepsToBreak));
  return fields;
}

const Json::Fields<TutorialWorldArrow>& TutorialWorldArrow::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<TutorialWorldArrow>(Field("arrowRenderer", &TutorialWorldArrow::arrowRenderer));
  return fields;
}

const Json::Fields<TutorialWorldText>& TutorialWorldText::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<TutorialWorldText>(Field("textMesh", &TutorialWorldText::textMesh));
  return fields;
}

const Json::Fields<NpcArrow>& NpcArrow::JsonFields() {
  using namespace Json;
  using N = NpcArrow;
  static const auto fields =
      MakeFields<N>(Field("from", &N::from), Field("to", &N::to), Field("duration", &N::duration),
                    Field("lookAtCamera", &N::lookAtCamera), Field("arrowSprite", &N::arrowSprite));
  return fields;
}

const Json::Fields<TutorialHelperActiveSceneNode>& TutorialHelperActiveSceneNode::JsonFields() {
  // An empty list: this type binds no member of its own. The record type must be spelled out as a
  // template argument because there is no Field to deduce it from.
  static const auto fields = Json::MakeFields<TutorialHelperActiveSceneNode>();
  return fields;
}

const Json::Fields<TutorialAppStartController>& TutorialAppStartController::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<TutorialAppStartController>(
      Field("tutorialData", &TutorialAppStartController::tutorialData));
  return fields;
}

const Json::Fields<TutorialMetaController>& TutorialMetaController::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<TutorialMetaController>(Field("tutorialData", &TutorialMetaController::tutorialData));
  return fields;
}

const Json::Fields<TutorialBattleController>& TutorialBattleController::JsonFields() {
  using namespace Json;
  using T = TutorialBattleController;
  // Only the battle controller binds tutorialAbilities next to tutorialData; the app start and
  // meta controllers bind the step data alone.
  static const auto fields = MakeFields<T>(Field("tutorialData", &T::tutorialData),
                                           Field("tutorialAbilities", &T::tutorialAbilities));
  return fields;
}

const Json::Fields<TutorialAbility>& TutorialAbility::JsonFields() {
  using namespace Json;
  // These keys start with a capital, as the ones of TutorialState do, because the record is stored
  // inside that state. The variant nested in it keeps its own lower-case keys.
  static const auto fields = MakeFields<TutorialAbility>(Field("Variant", &TutorialAbility::Variant),
                                                         Field("AbilityId", &TutorialAbility::AbilityId));
  return fields;
}

const Json::Fields<TutorialState>& TutorialState::JsonFields() {
  using namespace Json;
  using S = TutorialState;
  // Only what is listed here reaches the saved state, so a new member of TutorialState is lost on
  // reload until it gets a Field. The key RecievedAbilities must keep this spelling, or picks in
  // existing saves no longer match it. The manager's cache of steps done since the last saving
  // step has no key here: if a non-saving step A is done and the game is reloaded before a saving
  // step completes, A is pending again.
  static const auto fields = MakeFields<S>(
      Field("CompletedSteps", &S::CompletedSteps), Field("OnceLeavingToMenu", &S::OnceLeavingToMenu),
      Field("IsFirstSession", &S::IsFirstSession), Field("RecievedAbilities", &S::RecievedAbilities),
      Field("LastSelectedPool", &S::LastSelectedPool), Field("LastSelectedVariant", &S::LastSelectedVariant),
      Field("VisitedNpc", &S::VisitedNpc));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Tutorial

namespace TW::RH::ScenicLogic::Tutorial::Data::Conditions {

const Json::Fields<ConditionCollectedTaroCardData>& ConditionCollectedTaroCardData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ConditionCollectedTaroCardData>(Field("enable", &ConditionCollectedTaroCardData::enable));
  return fields;
}

const Json::Fields<ConditionSufficientLevelData>& ConditionSufficientLevelData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ConditionSufficientLevelData>(Field("level", &ConditionSufficientLevelData::level));
  return fields;
}

const Json::Fields<ConditionHasEquipmentWithIdData>& ConditionHasEquipmentWithIdData::JsonFields() {
  using namespace Json;
  // The leading underscore belongs to the key, here and in the other conditions below that have
  // one; data that says ids does not match.
  static const auto fields =
      MakeFields<ConditionHasEquipmentWithIdData>(Field("_ids", &ConditionHasEquipmentWithIdData::_ids));
  return fields;
}

const Json::Fields<ConditionHasChestKeyData>& ConditionHasChestKeyData::JsonFields() {
  using namespace Json;
  // The enum goes through EnumByName, so the data holds the enumerator's name and not its number.
  // Reordering the enumerators is harmless to the data, while renaming one changes the format.
  static const auto fields = MakeFields<ConditionHasChestKeyData>(
      Field("_keyType", &ConditionHasChestKeyData::_keyType, EnumByName<CoreLogic::Shop::ChestKeyType>()));
  return fields;
}

const Json::Fields<ConditionCanUseHudMapTeleportData>& ConditionCanUseHudMapTeleportData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ConditionCanUseHudMapTeleportData>(
      Field("_canUse", &ConditionCanUseHudMapTeleportData::_canUse));
  return fields;
}

const Json::Fields<ConditionActiveSceneNodeData>& ConditionActiveSceneNodeData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ConditionActiveSceneNodeData>(
      Field("_sceneNodeNames", &ConditionActiveSceneNodeData::_sceneNodeNames));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Tutorial::Data::Conditions

namespace TW::RH::ScenicLogic::Tutorial {

const Json::Fields<TutorialAbilityVariant>& TutorialAbilityVariant::JsonFields() {
  using namespace Json;
  using V = TutorialAbilityVariant;
  // The list serves two places: the authored pools and, through LastSelectedVariant and the
  // recorded picks, the saved state, so a changed key affects both. Which fields count depends on
  // condition: SelectedAbilityInPrevPool reads prevPool and prevSelectedAbility,
  // UseUnselectedAbilityFromPrevPools reads prevPools, and the other two conditions read none of
  // these three.
  static const auto fields = MakeFields<V>(
      Field("abilities", &V::abilities), Field("condition", &V::condition, EnumByName<ConditionType>()),
      Field("prevPool", &V::prevPool), Field("prevSelectedAbility", &V::prevSelectedAbility),
      Field("prevPools", &V::prevPools));
  return fields;
}

const Json::Fields<TutorialAbilityPool>& TutorialAbilityPool::JsonFields() {
  using namespace Json;
  using P = TutorialAbilityPool;
  // The id is the key under which a pick is recorded, so it must be unique: with two pools of id
  // 3, a pick from the first also marks the second as used. The order of variants matters as well,
  // since the first one that applies is offered; a variant with condition None hides those after
  // it.
  static const auto fields = MakeFields<P>(
      Field("id", &P::id),
      Field("abilityHolder", &P::abilityHolder, EnumByName<CoreLogic::BattleLogic::AbilityHolder>()),
      Field("variants", &P::variants));
  return fields;
}

const Json::Fields<TutorialAbilitiesConfig>& TutorialAbilitiesConfig::JsonFields() {
  using namespace Json;
  // The order of pools is meaningful: for each ability holder the manager takes the first pool
  // that has no recorded pick.
  static const auto fields =
      MakeFields<TutorialAbilitiesConfig>(Field("pools", &TutorialAbilitiesConfig::pools));
  return fields;
}

const Json::Fields<TutorialBlockerBase>& TutorialBlockerBase::JsonFields() {
  using Engine::Ui::TemplateField;
  // Starts from the widget's own keys and adds one, so a blocker accepts everything a plain widget
  // does. Calling the base function inside the initializer makes sure that the base list exists
  // first, whichever type is asked for first.
  static const auto fields = Json::Extend<TutorialBlockerBase>(
      Engine::Ui::Widget::JsonFields(), TemplateField("stepToUnlock", &TutorialBlockerBase::stepToUnlock_));
  return fields;
}

const Json::Fields<TutorialBlockerBottomButton>& TutorialBlockerBottomButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // Extends the blocker's list, not the widget's, so stepToUnlock comes along with the widget
  // keys. A key added to TutorialBlockerBase appears here without a change.
  static const auto fields = Json::Extend<TutorialBlockerBottomButton>(
      TutorialBlockerBase::JsonFields(),
      TemplateField("targetImage", &TutorialBlockerBottomButton::targetImage_),
      TemplateField("iconImage", &TutorialBlockerBottomButton::iconImage_),
      TemplateField("backgroundImage", &TutorialBlockerBottomButton::backgroundImage_),
      TemplateField("lockedSprite", &TutorialBlockerBottomButton::lockedSprite_),
      TemplateField("backgroundLockedSprite", &TutorialBlockerBottomButton::backgroundLockedSprite_));
  return fields;
}

const Json::Fields<TutorialSelectArrow>& TutorialSelectArrow::JsonFields() {
  using Engine::Ui::TemplateField;
  // The key leaves out the trailing underscore of the member; the widget types here all follow
  // this pattern.
  static const auto fields = Json::Extend<TutorialSelectArrow>(
      Engine::Ui::Widget::JsonFields(), TemplateField("rectArrow", &TutorialSelectArrow::rectArrow_));
  return fields;
}

const Json::Fields<TutorialHelperClicking>& TutorialHelperClicking::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<TutorialHelperClicking>(
      Engine::Ui::Widget::JsonFields(), TemplateField("objectName", &TutorialHelperClicking::objectName_));
  return fields;
}

const Json::Fields<TutorialHelperWindow>& TutorialHelperWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // Binds the singular windowName, unlike the windowsName of ConditionActiveWindowData.
  static const auto fields = Json::Extend<TutorialHelperWindow>(
      Engine::Ui::Widget::JsonFields(), TemplateField("windowName", &TutorialHelperWindow::windowName_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Tutorial
