/*
 * Fog settings travel one way: from the renderer's material into `settings` on enabling, then from
 * `settings` into the renderer's property block on each update. A later change to the material is
 * therefore not seen until the controller is enabled again, while a change to `settings` shows at
 * the next update that writes. Object controllers find the scene-wide one through a static handle
 * that its Awake fills, and they try to join it only in OnEnable.
 */
#include "Demo/ObjectFogController.h"

#include <algorithm>
#include <string>

#include "Engine/GameObject.h"

namespace TW::RH {

namespace {

// The suffixes must stay the same as in WriteColor, or a colour would be read under one name and
// written under another.
Common::Color ReadColor(const Engine::Rendering::Material& material, std::string_view name) {
  const std::string base(name);
  return {material.GetFloat(base + ".r"), material.GetFloat(base + ".g"), material.GetFloat(base + ".b"),
          material.GetFloat(base + ".a")};
}

void WriteColor(Engine::Rendering::MaterialPropertyBlock& block, std::string_view name,
                const Common::Color& color) {
  const std::string base(name);
  block.SetFloat(base + ".r", color.r);
  block.SetFloat(base + ".g", color.g);
  block.SetFloat(base + ".b", color.b);
  block.SetFloat(base + ".a", color.a);
}

}  // namespace

// Overwrites every field, so values set before enabling do not survive it when there is a
// renderer. The defaults of the struct do not stand in for a missing property: a material without
// "_FogColor" gives transparent black, not white. Names and encodings must match WriteTo.
void FogSettings::ReadFrom(const Engine::Rendering::Material& material) {
  mainColor = ReadColor(material, "_Color");
  // Exactly 0.5 counts as World here, whereas the switches below treat 0.5 as off.
  fogSimulationSpace =
      material.GetFloat("_FogRelativeWorldOrLocal") >= 0.5f ? FogSpace::World : FogSpace::Local;
  fogColor = ReadColor(material, "_FogColor");
  fogMinimalHeight = material.GetFloat("_FogMin");
  fogMaximalHeight = material.GetFloat("_FogMax");
  fogFalloff = material.GetFloat("_FogFalloff");
  fogEmissionColor = ReadColor(material, "_FogEmissionColor");
  fogEmissionPower = material.GetFloat("_FogEmissionPower");
  emissionColor = ReadColor(material, "_EmissionColor");
  emissionPower = material.GetFloat("_EmissionPower");
  fogEmissionFalloff = material.GetFloat("_FogEmissionFalloff");
  combineWithStandardFog = material.GetFloat("_STANDARD_FOG") > 0.5f;
  overrideStandardFogColor = material.GetFloat("_OVERRIDE_FOG_COLOR") > 0.5f;
  useFogAnimation = material.GetFloat("_ANIMATION") > 0.5f;
  fogWaveSpeedX = material.GetFloat("_FogWaveSpeedX");
  fogWaveSpeedZ = material.GetFloat("_FogWaveSpeedZ");
  fogWaveAmplitudeX = material.GetFloat("_FogWaveAmplitudeX");
  fogWaveAmplitudeZ = material.GetFloat("_FogWaveAmplitudeZ");
  fogWaveFreqX = material.GetFloat("_FogWaveFreqX");
  fogWaveFreqZ = material.GetFloat("_FogWaveFreqZ");
}

// Touches just the names listed here, so other properties already in the block stay as they are. A
// field added to the struct needs a line both here and in ReadFrom.
void FogSettings::WriteTo(Engine::Rendering::MaterialPropertyBlock& block) const {
  WriteColor(block, "_Color", mainColor);
  // Writes 0 for Local and 1 for World, which fall on either side of the 0.5 threshold in
  // ReadFrom.
  block.SetFloat("_FogRelativeWorldOrLocal", static_cast<float>(fogSimulationSpace));
  WriteColor(block, "_FogColor", fogColor);
  block.SetFloat("_FogMin", fogMinimalHeight);
  block.SetFloat("_FogMax", fogMaximalHeight);
  block.SetFloat("_FogFalloff", fogFalloff);
  WriteColor(block, "_FogEmissionColor", fogEmissionColor);
  block.SetFloat("_FogEmissionPower", fogEmissionPower);
  WriteColor(block, "_EmissionColor", emissionColor);
  block.SetFloat("_EmissionPower", emissionPower);
  block.SetFloat("_FogEmissionFalloff", fogEmissionFalloff);
  block.SetFloat("_STANDARD_FOG", combineWithStandardFog ? 1.0f : 0.0f);
  block.SetFloat("_OVERRIDE_FOG_COLOR", overrideStandardFogColor ? 1.0f : 0.0f);
  block.SetFloat("_ANIMATION", useFogAnimation ? 1.0f : 0.0f);
  block.SetFloat("_FogWaveSpeedX", fogWaveSpeedX);
  block.SetFloat("_FogWaveSpeedZ", fogWaveSpeedZ);
  block.SetFloat("_FogWaveAmplitudeX", fogWaveAmplitudeX);
  block.SetFloat("_FogWaveAmplitudeZ", fogWaveAmplitudeZ);
  block.SetFloat("_FogWaveFreqX", fogWaveFreqX);
  block.SetFloat("_FogWaveFreqZ", fogWaveFreqZ);
}

// --- GlobalObjectFogController ---

void GlobalObjectFogController::Awake() {
  // The first controller to awake keeps the role; a later one does not replace it while the handle
  // still resolves.
  if (instance_.Get() == nullptr) instance_ = Engine::Handle<GlobalObjectFogController>(*this);
}

void GlobalObjectFogController::OnDestroy() {
  // The comparison keeps a second controller from clearing the handle of the first when it is
  // destroyed.
  if (instance_.Get() == this) instance_ = nullptr;
}

// Stricter than a non-null Instance(): a controller that is present but disabled can still take
// new entries through AddFogController, yet it does not count as existing for Update.
bool GlobalObjectFogController::Exists() {
  const GlobalObjectFogController* instance = Instance();
  return instance != nullptr && instance->IsActiveAndEnabled();
}

void GlobalObjectFogController::AddFogController(ObjectFogController& controller) {
  GlobalObjectFogController* instance = Instance();
  if (instance == nullptr) return;
  auto& list = instance->controllers;
  // Compares by address, so a controller that is enabled again is not added a second time.
  if (std::none_of(list.begin(), list.end(), [&](const auto& listed) { return listed.Get() == &controller; }))
    list.emplace_back(controller);
}

void GlobalObjectFogController::RemoveFogController(ObjectFogController& controller) {
  if (GlobalObjectFogController* instance = Instance())
    std::erase_if(instance->controllers, [&](const auto& listed) { return listed.Get() == &controller; });
}

// --- ObjectFogController ---

Engine::Rendering::MeshRenderer* ObjectFogController::Renderer() {
  // The found renderer is stored in the public handle, so the component lookup runs again only
  // while that handle is empty. The result is null when neither source has a renderer, and callers
  // must check for it.
  if (renderer.Get() == nullptr)
    if (auto* own = GetComponent<Engine::Rendering::MeshRenderer>())
      renderer = Engine::Handle<Engine::Rendering::MeshRenderer>(*own);
  return renderer.Get();
}

void ObjectFogController::OnEnable() {
  if (Engine::Rendering::MeshRenderer* drawn = Renderer()) {
    drawn->GetPropertyBlock(mpb);
    settings.ReadFrom(drawn->material);
  }
  GlobalObjectFogController::AddFogController(*this);
}

void ObjectFogController::Update() {
  // The scene's settings are not applied here: the block simply keeps what it last held.
  if (overridedFromGlobalController && GlobalObjectFogController::Exists()) return;
  Engine::Rendering::MeshRenderer* drawn = Renderer();
  if (drawn == nullptr) return;
  // Taking the current block first carries over properties that other code has put on the
  // renderer, which writing back a block with fog values alone would drop.
  drawn->GetPropertyBlock(mpb);
  settings.WriteTo(mpb);
  drawn->SetPropertyBlock(mpb);
}

void ObjectFogController::OnDisable() {
  if (Engine::Rendering::MeshRenderer* drawn = Renderer()) {
    // Empties the whole block, properties set by others included, so that the material's own
    // values apply again.
    mpb.Clear();
    drawn->SetPropertyBlock(mpb);
  }
  if (GlobalObjectFogController::Exists()) GlobalObjectFogController::RemoveFogController(*this);
}

}  // namespace TW::RH
