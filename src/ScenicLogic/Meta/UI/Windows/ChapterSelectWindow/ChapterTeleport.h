// A free walk-in teleport of the chapter world to another chapter: the hero walking in brings up the
// loading screen, which then switches the selected chapter (and the battle session with it), reloads the
// chapter scene and the battle scene, and puts the hero at the new chapter's entry. No confirmation, no
// price, no level gate, and no MapLocationTeleportEvent (the location map's paid teleport raises that).
// A destination that is not a defined chapter makes the teleport inert. A failed reload leaves the loading
// screen up and the entry spawn asked for.
//
// A player trigger. Fields: "chapterId" (the destination).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Chapters {
class ChaptersManager;
}
namespace TW::RH::ScenicLogic::SceneManagement {
class GameSceneManager;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}

namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::ChapterSelectWindow {

// Behind the loading screen: the battle session and the selected chapter become `chapterId`, the running
// tweens stop, the chapter and battle scenes reload with the hero at the chapter's entry, and the
// loading screen goes. Holds only shared services, as the caller goes with the scene it stands in.
Engine::Tasks::Task<void> ChangeChapterAsync(std::string chapterId,
                                             std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters,
                                             std::shared_ptr<SceneManagement::GameSceneManager> scenes,
                                             std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle,
                                             std::shared_ptr<Engine::Tween::TweenManager> tweens,
                                             std::shared_ptr<CoreLogic::Events::EventManager> bus);

class ChapterTeleport final : public Battle::UI::Triggers::PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Meta.UI.Windows.ChapterSelectWindow.ChapterTeleport";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<ChapterTeleport>& JsonFields();

  std::string chapterId;

  // The chapters, the scenes and the battle session.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Asks for the loading screen when the destination is a defined chapter.
  void TryChangeLocation();
  // Runs once the loading screen covers the game.
  void OnLoadingComplete();

 protected:
  void OnPlayerInTrigger() override { TryChangeLocation(); }

 private:
  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters_;
  std::shared_ptr<SceneManagement::GameSceneManager> scenes_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::ChapterSelectWindow
