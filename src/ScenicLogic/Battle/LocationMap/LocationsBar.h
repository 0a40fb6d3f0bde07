// The chapters along the location map window: one button per chapter, open from the hero level the
// definitions give (the current chapter's marked as selected), locked below it. A click on another open
// chapter asks for a paid teleport there, or shows the notice when its content is not downloaded yet.
//
// Template fields of a slot: "_chapterId", "_chapterButton", "_lockVisual", "_activeButtonSprite",
// "_inactiveButtonSprite", "_selectedButtonSprite" (paths under the view, sprite ids).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/LocationMap/ViewElements.h"

namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::Battle::LocationMap {

class LocationMapWindow;

class LocationMapChapterSlot {
 public:
  static constexpr std::string_view ChapterCostKey = "Chapter";

  // Keys: ScenicLogic/Battle/LocationMap/LocationMapFields.cpp
  static const Json::Fields<LocationMapChapterSlot>& JsonFields();

  std::string chapterId;
  std::string chapterButton;
  std::string lockVisual;
  std::string activeButtonSprite;
  std::string inactiveButtonSprite;
  std::string selectedButtonSprite;

  // Takes the cost and shows the slot open, selected or locked.
  void Inject(LocationMapWindow& window, Engine::Ui::Element& view);
  void Unbind();
  void OnClick();
  [[nodiscard]] int64_t TeleportCost() const { return teleportCost_; }
  // "chapter_2" gives "2".
  [[nodiscard]] static std::string ChapterIndex(const std::string& chapterId);

 private:
  [[nodiscard]] bool IsTeleportAvailable() const;

  LocationMapWindow* window_ = nullptr;
  int64_t teleportCost_ = 0;
  ViewElements::Wires wires_;
};

struct LocationsBar {
  std::vector<LocationMapChapterSlot> _chapterSlots;

  // Keys: ScenicLogic/Battle/LocationMap/LocationMapFields.cpp
  static const Json::Fields<LocationsBar>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Battle::LocationMap
