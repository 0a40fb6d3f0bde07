// The field lists of GameModes's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/ArenaController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/FakePlayerAnimationEvents.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/ArenaResultView.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerTab.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerWindow.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/ArenaMobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/SpawnerMobsWaveArena.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/MobsWaveWindow.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/Views/MobsWaveEnterWindow.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer {

// Being a static member, it can take pointers to the class's private fields. The key strings are
// the stored format: a member may be renamed freely, but a changed key no longer matches existing
// JSON.
const Json::Fields<ArenaController>& ArenaController::JsonFields() {
  using namespace Json;
  using A = ArenaController;
  // A function-local static is built on the first call and shared by later ones, so the returned
  // reference stays valid and no order of initialization among source files matters. The other
  // lists here work the same way.
  static const auto fields = MakeFields<A>(Field("fakePlayersSpawnPoint", &A::fakePlayersSpawnPoint_),
                                           Field("playerArenaSpawnPoint", &A::playerArenaSpawnPoint_),
                                           Field("playerHomeSpawnPoint", &A::playerHomeSpawnPoint_),
                                           Field("finishBattleDelaySec", &A::finishBattleDelaySec_),
                                           Field("fakePlayerWakeUpSec", &A::fakePlayerWakeUpSec_));
  return fields;
}

const Json::Fields<FakePlayerAnimationEvents>& FakePlayerAnimationEvents::JsonFields() {
  using namespace Json;
  using A = FakePlayerAnimationEvents;
  // The leading underscores belong to the keys. They have to match the JSON exactly, even though
  // the other keys of this mode have none.
  static const auto fields =
      MakeFields<A>(Field("_audioController", &A::audio_), Field("_animationController", &A::animation_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

// The keys are named after views and a button, but the values are strings: paths that OnCreated
// looks up under the window's view, such as "Panel/MainView". They go unused when the view holds a
// FakeMultiplayerTab.
const Json::Fields<FakeMultiplayerWindow>& FakeMultiplayerWindow::JsonFields() {
  using namespace Json;
  using W = FakeMultiplayerWindow;
  static const auto fields = MakeFields<W>(Field("fakeMultiplayerMainView", &W::mainViewPath_),
                                           Field("fakeMultiplayerLeaderboardView", &W::leaderboardViewPath_),
                                           Field("closeButton", &W::closeButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {

const Json::Fields<ArenaMobsWaveController>& ArenaMobsWaveController::JsonFields() {
  using namespace Json;
  using A = ArenaMobsWaveController;
  // A player point that resolves to nothing makes the arena's own position the start. The order of
  // the mob points matters, since mobs are dealt to them in turn, and an empty list means that no
  // mob is spawned.
  static const auto fields = MakeFields<A>(Field("playerStartPoint", &A::playerStartPoint_),
                                           Field("mobSpawnPoints", &A::mobSpawnPoints_));
  return fields;
}

// One key holds all the arena resources; the field list of a single ArenaResource follows below.
const Json::Fields<MobsWaveController>& MobsWaveController::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<MobsWaveController>(Field("arenaResources", &MobsWaveController::arenaResources_));
  return fields;
}

// A plain pair under the literal keys "key" and "value".
const Json::Fields<ArenaResource>& ArenaResource::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ArenaResource>(Field("key", &ArenaResource::key), Field("value", &ArenaResource::value));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI {

const Json::Fields<MobsWaveWindow>& MobsWaveWindow::JsonFields() {
  using namespace Json;
  using W = MobsWaveWindow;
  // The two keys follow different styles, "template" without an underscore and "_container" with
  // one; both are literal.
  static const auto fields =
      MakeFields<W>(Field("template", &W::template_), Field("_container", &W::container_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI::Views {

const Json::Fields<MobsWaveEnterWindow>& MobsWaveEnterWindow::JsonFields() {
  using namespace Json;
  using W = MobsWaveEnterWindow;
  // The two buttons, the level text, the offers' container, the two offers and the icons are each
  // read under the member's name without its trailing underscore.
  static const auto fields =
      MakeFields<W>(Field("startButton", &W::startButton_), Field("closeButton", &W::closeButton_),
                    Field("notEnoughLevelText", &W::notEnoughLevelText_),
                    Field("offersContainer", &W::offersContainer_), Field("loserOffer", &W::loserOffer_),
                    Field("winnerOffer", &W::winnerOffer_), Field("currencyIcons", &W::currencyIcons_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI::Views

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

const Json::Fields<ArenaResultView>& ArenaResultView::JsonFields() {
  using Engine::Ui::TemplateField;
  // Extend puts the fields of the Widget base in front, so the keys common to widgets keep working
  // here. Calling the base's JsonFields builds its static list first if nothing has asked for it
  // yet.
  static const auto fields = Json::Extend<ArenaResultView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("winView", &ArenaResultView::winView_),
      TemplateField("lostView", &ArenaResultView::lostView_),
      TemplateField("visibilityDurationSec", &ArenaResultView::visibilityDurationSec_));
  return fields;
}

// Uses the same three keys as FakeMultiplayerWindow, but on top of those of TabView. When a page
// is present, its paths are the ones that count, not the window's.
const Json::Fields<FakeMultiplayerTab>& FakeMultiplayerTab::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<FakeMultiplayerTab>(
      FakeMultiplayerTab::TabView::JsonFields(),
      TemplateField("fakeMultiplayerMainView", &FakeMultiplayerTab::mainViewPath_),
      TemplateField("fakeMultiplayerLeaderboardView", &FakeMultiplayerTab::leaderboardViewPath_),
      TemplateField("closeButton", &FakeMultiplayerTab::closeButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
