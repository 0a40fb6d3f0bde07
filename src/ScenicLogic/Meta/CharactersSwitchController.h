// Keeps exactly one hero model of the showcase active: the hero and skin the player is looking at. A hero
// change shows that hero in his selected skin, a skin preview shows that skin; a pair without a model
// leaves none shown, and of two models of one pair the first is used.
//
// Scene fields: "charactersInfo" (the models, each an object with a MetaHeroController).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/Characters/MetaHeroController.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Heroes {
class HeroesManager;
}
namespace TW::RH::CoreLogic::Heroes::Events {
struct HeroChangedEvent;
}
namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::Events {
struct HeroSkinSelectedEvent;
}
namespace TamberWorks {
struct GameCoreInitializedEvent;
}

namespace TW::RH::ScenicLogic::Meta {

class CharactersSwitchController final : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Meta.CharactersSwitchController";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<CharactersSwitchController>& JsonFields();

  std::vector<Engine::Handle<Characters::MetaHeroController>> charactersInfo;

  // Takes the bus at its first frame; the heroes come with the rules, which the showcase of the first
  // scene may wake before.
  void Start() override;
  void OnDestroy() override;
  // Takes what it does not hold yet.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void Init();
  void SwapToHero(const std::string& heroId, const std::string& skinId);
  void OnHeroChanged(const CoreLogic::Heroes::Events::HeroChangedEvent& event);
  void OnSkinSelected(const UI::Screens::InventoryScreen::Events::HeroSkinSelectedEvent& event);
  void OnGameCoreInitialized(const ::TamberWorks::GameCoreInitializedEvent& event);

  // The model shown last, or none.
  [[nodiscard]] Characters::MetaHeroController* Shown() const { return heroController_.Get(); }

 private:
  // None until the rules are there.
  CoreLogic::Heroes::HeroesManager* Heroes();
  // The current hero in his selected skin, once the rules are there.
  void ShowCurrentHero();

  std::unordered_map<std::string,
                     std::unordered_map<std::string, Engine::Handle<Characters::MetaHeroController>>>
      controllersById_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::Heroes::HeroesManager> heroesManager_;
  Engine::Handle<Characters::MetaHeroController> heroController_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta
