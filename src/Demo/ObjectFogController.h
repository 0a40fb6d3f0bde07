// Fog on one object's material, and the scene-wide fog of the demonstration scene.
//
// ObjectFogController: when enabled it reads its fog settings from its renderer's material (its own
// MeshRenderer when `renderer` is not set) and joins the scene's GlobalObjectFogController; each frame it
// writes them to the renderer's property block under the material's names, unless the scene's controller
// is there and `overridedFromGlobalController` is set; when disabled it clears the block and leaves. A
// colour is four material floats, "<name>.r", ".g", ".b", ".a" (materials here hold floats only); a switch
// reads as on above 0.5 and is written as 1 or 0; the fog space as its number.
//
// GlobalObjectFogController: the same settings for the whole scene and the list of the object
// controllers; Exists while its one instance is there and enabled. It has no per-frame work of its own.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Engine/Component.h"
#include "Engine/Rendering/MaterialPropertyBlock.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneCamera.h"

namespace TW::RH {

enum class FogSpace : int32_t { Local = 0, World = 1 };

// The fog settings of an object or a scene, named as the material's properties are.
struct FogSettings {
  Common::Color mainColor{1.0f, 1.0f, 1.0f, 1.0f};
  FogSpace fogSimulationSpace = FogSpace::Local;
  Common::Color fogColor{1.0f, 1.0f, 1.0f, 1.0f};
  float fogMinimalHeight = 0.0f;
  float fogMaximalHeight = 0.0f;
  float fogFalloff = 0.0f;
  Common::Color fogEmissionColor{0.0f, 0.0f, 0.0f, 1.0f};
  float fogEmissionPower = 0.0f;
  float fogEmissionFalloff = 0.0f;
  Common::Color emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
  float emissionPower = 0.0f;
  bool combineWithStandardFog = false;
  bool overrideStandardFogColor = false;
  bool useFogAnimation = false;
  float fogWaveSpeedX = 0.0f;
  float fogWaveSpeedZ = 0.0f;
  float fogWaveAmplitudeX = 0.0f;
  float fogWaveAmplitudeZ = 0.0f;
  float fogWaveFreqX = 0.0f;
  float fogWaveFreqZ = 0.0f;

  // From the material (a property it lacks reads 0).
  void ReadFrom(const Engine::Rendering::Material& material);
  void WriteTo(Engine::Rendering::MaterialPropertyBlock& block) const;
};

class ObjectFogController;

class GlobalObjectFogController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "GlobalObjectFogController";

  // Keys: Demo/DemoFields.cpp
  static const TW::RH::Common::Json::Fields<GlobalObjectFogController>& JsonFields();

  void Awake() override;
  void OnDestroy() override;

  [[nodiscard]] static GlobalObjectFogController* Instance() { return instance_.Get(); }
  [[nodiscard]] static bool Exists();
  // Nothing without an instance; a controller already listed is not listed twice.
  static void AddFogController(ObjectFogController& controller);
  static void RemoveFogController(ObjectFogController& controller);

  FogSettings settings;
  std::vector<Engine::Handle<ObjectFogController>> controllers;
  Engine::Handle<Engine::Rendering::SceneCamera> cam;

 private:
  inline static Engine::Handle<GlobalObjectFogController> instance_;
};

class ObjectFogController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "ObjectFogController";

  // Keys: Demo/DemoFields.cpp
  static const TW::RH::Common::Json::Fields<ObjectFogController>& JsonFields();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  FogSettings settings;
  Engine::Handle<Engine::Rendering::MeshRenderer> renderer;
  Engine::Rendering::MaterialPropertyBlock mpb;
  bool overridedFromGlobalController = false;

 private:
  [[nodiscard]] Engine::Rendering::MeshRenderer* Renderer();
};

}  // namespace TW::RH
