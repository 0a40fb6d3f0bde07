/*
 * Sets a chapter button's look once, when the window injects itself, and decides on each click
 * what to ask of that window. Inject stores the window pointer that the other methods rely on, and
 * Unbind clears it, after which a click does nothing. The slot moves no one itself: it hands the
 * request back to the window.
 */
#include "ScenicLogic/Battle/LocationMap/LocationsBar.h"

#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "ScenicLogic/Battle/LocationMap/LocationMapWindow.h"
#include "ScenicLogic/Battle/LocationMap/ViewElements.h"
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"

namespace TW::RH::ScenicLogic::Battle::LocationMap {

std::string LocationMapChapterSlot::ChapterIndex(const std::string& chapterId) {
  constexpr std::string_view prefix = "chapter_";
  return chapterId.starts_with(prefix) ? chapterId.substr(prefix.size()) : chapterId;
}

// False outside the span between Inject and Unbind, so a true result also proves that the window
// and its chapters manager are there.
bool LocationMapChapterSlot::IsTeleportAvailable() const {
  const auto& chapters = window_ != nullptr ? window_->Chapters() : nullptr;
  return chapters && chapters->IsChapterTeleportAvailable(chapterId) && chapters->ChapterExists(chapterId);
}

void LocationMapChapterSlot::Inject(LocationMapWindow& window, Engine::Ui::Element& view) {
  window_ = &window;
  const auto& definitions = window.Definitions();
  teleportCost_ = definitions ? definitions->TeleportCost(ChapterCostKey) : 0;
  const bool open = IsTeleportAvailable();
  ViewElements::SetShown(view, lockVisual, !open);
  if (Engine::Ui::Button* button = ViewElements::ButtonAt(view, chapterButton)) button->SetInteractable(open);
  // `open` comes first because it guarantees a non-null manager. A locked chapter therefore takes
  // the inactive sprite even when it is the current one.
  const bool current = open && window.Chapters()->CurrentChapter() == chapterId;
  ViewElements::SetSprite(
      view, chapterButton,
      !open ? inactiveButtonSprite : (current ? selectedButtonSprite : activeButtonSprite));
  wires_.Add(ViewElements::OnClick(view, chapterButton, [this] { OnClick(); }));
}

void LocationMapChapterSlot::Unbind() {
  wires_.Clear();
  window_ = nullptr;
}

void LocationMapChapterSlot::OnClick() {
  // Availability is asked again here, as it may have changed since Inject set the button.
  if (window_ == nullptr || !IsTeleportAvailable() || window_->Chapters()->CurrentChapter() == chapterId)
    return;
  const std::string bundle = SceneManagement::GameSceneManager::ChapterObjectName(chapterId);
  const auto& bundles = window_->Bundles();
  // Only a bundle that is known and not downloaded leads to the notice; with no loader, or a
  // bundle it does not list, the teleport goes ahead.
  if (!bundles || !bundles->Exist(bundle) || bundles->IsDownloaded(bundle)) {
    window_->ShowConfirmToTeleport(chapterId, teleportCost_, chapterId);
    return;
  }
  window_->ShowBundlesNotLoadedWindow(ChapterIndex(chapterId));
}

}  // namespace TW::RH::ScenicLogic::Battle::LocationMap
