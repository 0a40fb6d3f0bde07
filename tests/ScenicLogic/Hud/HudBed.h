// A battle interface bed over the packed content: the world bars' controllers with their damage
// numbers, the battle HUD's template as a root, English texts, an engine log, and rules-side characters.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleTestBed.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WorldBars/DamageTextController.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldCanvas.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldHealthBar.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldResistsInfoBar.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Hud {

namespace CL = TW::RH::CoreLogic;
namespace WB = TW::RH::ScenicLogic::Battle::UI::WorldBars;
using CL::BattleLogic::HitInfo;
using CL::BattleLogic::HitType;
using CL::BattleLogic::ActiveEffects::ActiveEffectKind;

class HudBed {
 public:
  // `textCount` pooled damage numbers.
  explicit HudBed(int32_t textCount = 10) : tw(ContentDir()) {
    tw.AddLocalization();
    tw.services.AddInstance(log);
    logConnection =
        log->MessageLogged.Connect([this](const Engine::LogMessage& m) { logged.push_back(m.text); });
    tw.Install();
    Engine::GameObject& object = tw.world.CreateGameObject("WorldBars");
    texts = &object.AddComponent<WB::DamageTextMetaController>();
    texts->count = textCount;
    bars = &object.AddComponent<WB::WorldHealthBarController>();
    tw.loop.Step();
  }

  // A rect on the world canvas to lend numbers to.
  Engine::Ui::Element& Parent(const std::string& name) { return WB::WorldCanvas(*tw.ui).AddChild(name); }
  // The texts lent to `parent` right now.
  [[nodiscard]] std::vector<const WB::DamageTextController*> LentTo(const Engine::Ui::Element& parent) const {
    std::vector<const WB::DamageTextController*> found;
    for (const auto& text : texts->Texts())
      if (text->GetElement() != nullptr && text->GetElement()->Parent() == &parent)
        found.push_back(text.get());
    return found;
  }
  [[nodiscard]] static const Engine::Ui::Text& Label(const WB::DamageTextController& text) {
    return *text.GetElement()->Get<Engine::Ui::Text>();
  }
  [[nodiscard]] int ActiveTexts() const {
    int n = 0;
    for (const auto& text : texts->Texts()) n += text->IsActive() ? 1 : 0;
    return n;
  }
  // Hits `character` through its rules-side health, as a projectile would.
  static void Hit(const CL::Characters::ICharacter& character, float damage, HitType type = HitType::Normal) {
    character.BaseHealthCharacteristic()->ApplyDamage(damage, type, HitInfo(type, damage));
  }

  // Before the world, so that characters the world's bars hold outlive it.
  Battle::BattleTestBed rules;
  ScenicTestWorld tw;
  std::shared_ptr<Engine::Log> log = std::make_shared<Engine::Log>();
  std::vector<std::string> logged;
  TW::RH::Common::Connection logConnection;
  WB::DamageTextMetaController* texts = nullptr;
  WB::WorldHealthBarController* bars = nullptr;
};

}  // namespace TW::RH::Tests::Hud
