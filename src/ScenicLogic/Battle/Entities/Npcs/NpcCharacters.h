// The four offering characters. Offsets are grid cells (ox, oy) counted from the top of the stage's grid;
// each stands on (ox - 1, rows - oy). Delays and durations are seconds of game time.
//  - Demon: the base show and hide.
//  - Angel: glows in (its start effect, then after 1 s its steady one) while its body and skirt fade in
//    through "_TransparentKoef"; on hide it fades out and plays its end effect, and its base hide starts
//    3 s later.
//  - Fortune teller: its model appears at once for the starting wheel, else after its portal has opened
//    (`fortuneTellerDelay`); it leaves through the portal and hides when the portal's dust has settled.
//    The special wheel has its own cell.
//  - Engineer: comes and goes through a portal, its model shown or hidden `portalDelay` after it.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/GameObject.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/ParticleController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Npcs {

using CoreLogic::BattleLogic::NpcManagement::AngelAppearData;
using CoreLogic::BattleLogic::NpcManagement::DemonAppearData;
using CoreLogic::BattleLogic::NpcManagement::EngineerAppearData;
using CoreLogic::BattleLogic::NpcManagement::FortuneTellerAppearData;

class DemonController final : public NpcControllerOf<DemonAppearData> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Entities.Npcs.DemonController";

  // Keys: ScenicLogic/Battle/Entities/Npcs/NpcsFields.cpp
  static const Json::Fields<DemonController>& JsonFields();

  [[nodiscard]] NpcType Type() const override { return NpcType::Demon; }
  [[nodiscard]] TW::RH::Common::Vector2Int SpawnPosition() const override {
    return CellOf(appearOffset_, GridHeight());
  }

 private:
  TW::RH::Common::Vector2Int appearOffset_{6, 3};
};

class AngelController final : public NpcControllerOf<AngelAppearData> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Entities.Npcs.AngelController";
  static constexpr std::string_view ParamName = "_TransparentKoef";
  static constexpr double EffectSwitchSeconds = 1.0;
  static constexpr double HideDelaySeconds = 3.0;

  // Keys: ScenicLogic/Battle/Entities/Npcs/NpcsFields.cpp
  static const Json::Fields<AngelController>& JsonFields();

  [[nodiscard]] NpcType Type() const override { return NpcType::Angel; }
  [[nodiscard]] TW::RH::Common::Vector2Int SpawnPosition() const override {
    return CellOf(appearOffset_, GridHeight());
  }
  void Show(const Request& request) override;
  void Hide() override;
  void OnDestroy() override;

  // Authoring previews: the appearance without a request (no cell, collider or sound), and the hide.
  void SHOW();
  void HIDE() { Hide(); }

  // The fade value drawn now.
  [[nodiscard]] float Transparency() const;

 private:
  void SetActiveEffects(bool on);
  void SetTransparency(float value);
  void FadeTo(float value, float seconds);

  TW::RH::Common::Vector2Int appearOffset_{6, 4};
  Engine::Handle<Engine::GameObject> fx_angel_start_;
  Engine::Handle<Engine::GameObject> fx_angel_;
  Engine::Handle<Engine::GameObject> fx_angel_end_;
  Engine::Handle<Engine::Rendering::MeshRenderer> body_;
  Engine::Handle<Engine::Rendering::MeshRenderer> skirt_;
  float start_duration_ = 0.5f;
  float end_duration_ = 0.5f;
  float start_value_ = 1.0f;
  float end_value_ = 0.0f;
  Engine::Tween::Tween fade_;
};

class FortuneTellerController final : public NpcControllerOf<FortuneTellerAppearData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Npcs.FortuneTellerController";

  // Keys: ScenicLogic/Battle/Entities/Npcs/NpcsFields.cpp
  static const Json::Fields<FortuneTellerController>& JsonFields();

  [[nodiscard]] NpcType Type() const override { return NpcType::FortuneTeller; }
  [[nodiscard]] TW::RH::Common::Vector2Int SpawnPosition() const override {
    return CellOf(GetSpawnPosition(), GridHeight());
  }
  // The offset of the request shown: the special wheel's, or the default one.
  [[nodiscard]] TW::RH::Common::Vector2Int GetSpawnPosition() const;
  void Show(const Request& request) override;
  void Hide() override;

 private:
  void FinishHide() { BaseHide(); }

  TW::RH::Common::Vector2Int defaultOffset_{6, 5};
  TW::RH::Common::Vector2Int specialOffset_{6, 3};
  Engine::Handle<EnvironmentEffect::ParticleController> portal_;
  Engine::Handle<EnvironmentEffect::ParticleController> portalDust_;
  Engine::Handle<Engine::GameObject> fortuneTeller_;
  float fortuneTellerDelay_ = 0.35f;
};

class EngineerController final : public NpcControllerOf<EngineerAppearData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Npcs.EngineerController";

  // Keys: ScenicLogic/Battle/Entities/Npcs/NpcsFields.cpp
  static const Json::Fields<EngineerController>& JsonFields();

  [[nodiscard]] NpcType Type() const override { return NpcType::Engineer; }
  [[nodiscard]] TW::RH::Common::Vector2Int SpawnPosition() const override {
    return CellOf(appearOffset_, GridHeight());
  }
  void Show(const Request& request) override;
  void Hide() override;

 private:
  TW::RH::Common::Vector2Int appearOffset_{7, 3};
  Engine::Handle<EnvironmentEffect::ParticleController> portal_;
  float portalDelay_ = 0.3f;
  Engine::Handle<Engine::GameObject> npc_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Npcs
