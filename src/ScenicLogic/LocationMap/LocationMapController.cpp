/*
 * Runs the map view: it keeps the list of markers, places the camera and switches what is drawn.
 * ShowMap stores the view shift first, because centring and clamping both convert it to world
 * units through the map camera's lens. HideMap undoes the switching but leaves the markers
 * registered and the camera where it was. The chapter map, the hero and the services are looked up
 * anew at each use, while scene objects are held by handles that are tested before they are
 * switched or moved.
 */
#include "ScenicLogic/LocationMap/LocationMapController.h"

#include <algorithm>

#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldCanvas.h"
#include "ScenicLogic/LocationMap/ChapterMapData.h"
#include "ScenicLogic/LocationMap/Markers/HubMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/LocationMapMarker.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::LocationMap {

std::shared_ptr<const CoreLogic::LocationMap::LocationMapDataContainer> LocationMapController::Definitions(
    const CoreLogic::Defaults::DefsManager* defs) {
  return defs != nullptr ? defs->LocationMapDataContainer() : nullptr;
}

// Missing definitions count as false, so rooms and markers then follow their own conditions.
bool LocationMapController::OpenAllMap(const CoreLogic::Defaults::DefsManager* defs) {
  const auto definitions = Definitions(defs);
  return definitions && definitions->MapCommonData.OpenAllMap;
}

bool LocationMapController::IsNpcVisited(const Tutorial::TutorialManager* tutorial, const std::string& name) {
  return tutorial != nullptr && tutorial->IsNpcVisited(name);
}

// Both the battle controller and its player may be missing, so callers must expect null.
Engine::Transform* LocationMapController::Hero(const Engine::World& world) {
  const auto* root = world.FindObjectOfType<Battle::BattleController>();
  Battle::Player::PlayerController* hero = root != nullptr ? root->PlayerController() : nullptr;
  return hero != nullptr ? &hero->GetTransform() : nullptr;
}

void LocationMapController::ShowWorldCanvas(bool shown) {
  const auto ui = Services().GetService<Engine::Ui::UiSystem>();
  if (!ui) return;
  if (auto* canvas = Battle::UI::WorldBars::WorldCanvas(*ui).Get<Engine::Ui::Canvas>())
    canvas->SetEnabled(shown);
}

void LocationMapController::OnEnable() {
  ImmortalSceneSingleton::OnEnable();
  std::vector<Markers::LocationMapMarker*> markers;
  GetWorld().FindObjectsOfType(markers);
  // A marker that also registers itself is still listed once, as AddMarker ignores repeats.
  for (Markers::LocationMapMarker* marker : markers)
    if (marker->Enabled()) AddMarker(*marker);
}

void LocationMapController::ShowMap(TW::RH::Common::Vector2 viewShift) {
  viewShift_ = viewShift;
  const auto defs = Services().GetService<CoreLogic::Defaults::DefsManager>();
  const bool openAll = OpenAllMap(defs.get());
  for (const auto& handle : activeMarkers_) {
    Markers::LocationMapMarker* marker = handle.Get();
    if (marker == nullptr) continue;
    // Both branches act, so a marker left showing is turned off when its place no longer counts as
    // open.
    if (openAll || marker->IsOpenedOnMap()) {
      marker->Show();
    } else {
      marker->Hide();
    }
  }
  if (ChapterMapData* chapter = GetCurrentChapterData())
    chapter->Show(OpenAllMap(defs.get()), Services().GetService<Tutorial::TutorialManager>().get());
  const Engine::Transform* hero = Hero(GetWorld());
  if (Engine::Transform* camera = cameraTransform_.Get(); camera != nullptr && hero != nullptr) {
    // The shift is subtracted so that the hero lands in the centre of the open part, not of the
    // whole screen: with the hero at z 50 and a shift of 10 world units up, the camera goes to z
    // 40 and he appears 10 units above its centre.
    const Vector3 at = hero->Position() - ViewShiftInWorld();
    camera->SetPosition(ClampCameraPosition({at.x, camera->Position().y, at.z}));
  }
  if (Engine::GameObject* marker = heroMarker_.Get()) {
    marker->SetActive(hero != nullptr);
    if (hero != nullptr) {
      Engine::Transform& mark = marker->GetTransform();
      // Only x and z come from the hero; the mark keeps its own height, whatever the ground under
      // him does.
      mark.SetPosition({hero->Position().x, mark.Position().y, hero->Position().z});
    }
  }
  if (Engine::GameObject* ground = groundTexture_.Get()) ground->SetActive(true);
  if (Engine::Rendering::SceneCamera* camera = mapCamera_.Get()) camera->SetEnabled(true);
  ShowWorldCanvas(false);
  shown_ = true;
}

void LocationMapController::HideMap() {
  if (Engine::GameObject* ground = groundTexture_.Get()) ground->SetActive(false);
  if (Engine::GameObject* marker = heroMarker_.Get()) marker->SetActive(false);
  if (Engine::Rendering::SceneCamera* camera = mapCamera_.Get()) camera->SetEnabled(false);
  // Markers are hidden whatever ShowMap decided for them, and stay in the list for the next
  // showing.
  for (const auto& handle : activeMarkers_)
    if (Markers::LocationMapMarker* marker = handle.Get()) marker->Hide();
  if (ChapterMapData* chapter = GetCurrentChapterData()) chapter->Hide();
  ShowWorldCanvas(true);
  shown_ = false;
}

void LocationMapController::AddMarker(Markers::LocationMapMarker& marker) {
  const auto same = [&](const Engine::Handle<Markers::LocationMapMarker>& h) { return h.Get() == &marker; };
  if (std::any_of(activeMarkers_.begin(), activeMarkers_.end(), same)) return;
  activeMarkers_.emplace_back(marker);
  // Taken only while no hub is held, so a second hub joins the list without replacing the first.
  if (auto* hub = dynamic_cast<Markers::HubMapMarker*>(&marker); hub != nullptr && !hubMapMarker_)
    hubMapMarker_ = Engine::Handle<Markers::HubMapMarker>(*hub);
}

void LocationMapController::RemoveMarker(Markers::LocationMapMarker& marker) {
  // Handles whose marker is gone are dropped on the way, so the list does not gather dead entries.
  std::erase_if(activeMarkers_, [&](const Engine::Handle<Markers::LocationMapMarker>& h) {
    return h.Get() == nullptr || h.Get() == &marker;
  });
  // The cast lets both be compared as base pointers; with no hub held the null pointer cannot
  // equal the marker's address, and nothing changes.
  if (static_cast<Markers::LocationMapMarker*>(hubMapMarker_.Get()) == &marker) hubMapMarker_ = nullptr;
}

Markers::HubMapMarker* LocationMapController::HubMarker() const {
  return hubMapMarker_.Get();
}

ChapterMapData* LocationMapController::GetCurrentChapterData() const {
  const auto chapters = Services().GetService<CoreLogic::Chapters::ChaptersManager>();
  if (!chapters) return nullptr;
  const std::string current = chapters->CurrentChapter();
  std::vector<ChapterMapData*> maps;
  // A chapter map's object is off while the map is hidden, so the search has to take in inactive
  // objects; otherwise ShowMap could not find the one it is to turn on.
  GetWorld().FindObjectsOfType(maps, true);
  for (ChapterMapData* map : maps)
    if (map->ChapterName() == current) return map;
  CoreLogic::Debug::LogError("No chapter data with id " + current);
  return nullptr;
}

Vector3 LocationMapController::ClampCameraPosition(const Vector3& position) const {
  const ChapterMapData* chapter = GetCurrentChapterData();
  if (chapter == nullptr) return position;
  const Vector3 shift = ViewShiftInWorld();
  // The corners limit the centre of the open part, so the shift is added for the clamp and taken
  // off again. With corners at x 0 and 100 and a shift of 10, a camera at 95 has its open centre
  // at 105, which is cut to 100, and the camera ends at 90.
  return chapter->ClampCameraPosition(position + shift) - shift;
}

float LocationMapController::WorldPerCanvasUnit() const {
  const Engine::Rendering::SceneCamera* camera = mapCamera_.Get();
  const auto ui = Services().GetService<Engine::Ui::UiSystem>();
  // Zero stands for no usable scale: the view shift then becomes zero and a drag adds no movement.
  // The height test also keeps the division below from dividing by zero.
  if (camera == nullptr || !ui || ui->ScreenPixels().y <= 0.0f) return 0.0f;
  // The orthographic size is half the screen's height in world units.
  return 2.0f * camera->lens.orthographicSize * ui->PixelsPerUnit() / ui->ScreenPixels().y;
}

Vector3 LocationMapController::ViewShiftInWorld() const {
  const float scale = WorldPerCanvasUnit();
  // The camera looks straight down with the screen's up along the world's +z.
  return {viewShift_.x * scale, 0.0f, viewShift_.y * scale};
}

// With no hub marker the answer is no; otherwise the marker itself decides.
bool LocationMapController::CanUseHubTeleport() const {
  const Markers::HubMapMarker* hub = hubMapMarker_.Get();
  return hub != nullptr && hub->CanUseTeleport();
}

}  // namespace TW::RH::ScenicLogic::LocationMap
