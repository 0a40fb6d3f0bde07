/*
 * Fills the arena's two views from the multiplayer and leaderboard services. The views work on
 * elements found by name under a root they do not own, so they have to be bound before they are
 * shown or given listeners; a missing element or service skips just the part that needs it. The
 * main view shows the rating and the reward slot, and reads both again after a claim. The
 * leaderboard inserts the player into a local copy of the rivals' list, works out which entry each
 * row gets, and then writes the rows.
 */
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerViews.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/FakeMultiplayer/FakeLeaderboardManager.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerManager.h"
#include "CoreLogic/QuestEvents.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

using CoreLogic::FakeMultiplayer::FakeLeaderboardManager;
using CoreLogic::FakeMultiplayer::LeaderboardPosition;

namespace {
// The child of this name divides the top rows from the rows around the player; it is not a row
// itself.
constexpr std::string_view kSeparator = "separator";
}  // namespace

FakeMultiplayerServices FakeMultiplayerServices::From(CoreLogic::Container::IServiceProvider& provider) {
  FakeMultiplayerServices services;
  services.eventManager = provider.GetService<CoreLogic::Events::EventManager>();
  services.multiplayer = provider.GetService<CoreLogic::FakeMultiplayer::FakeMultiplayerManager>();
  services.leaderboard = provider.GetService<CoreLogic::FakeMultiplayer::FakeLeaderboardManager>();
  services.localization = provider.GetService<Localization::LocalizationManager>();
  return services;
}

// Neither pointer is owned, so the element and the services must outlive the view's use of them. A
// null root is accepted and makes showing, hiding and lookups do nothing.
void FakeMultiplayerViewBase::Bind(Engine::Ui::Element* root, const FakeMultiplayerServices* services) {
  root_ = root;
  services_ = services;
}

void FakeMultiplayerViewBase::Show() {
  if (root_ != nullptr) root_->SetActive(true);
}

void FakeMultiplayerViewBase::Hide() {
  if (root_ != nullptr) root_->SetActive(false);
}

bool FakeMultiplayerViewBase::IsActive() const {
  return root_ != nullptr && root_->ActiveSelf();
}

Engine::Ui::Element* FakeMultiplayerViewBase::At(const std::string& path) const {
  return root_ != nullptr ? root_->Find(path) : nullptr;
}

Engine::Ui::Button* FakeMultiplayerViewBase::ButtonAt(const std::string& path) const {
  Engine::Ui::Element* element = At(path);
  return element != nullptr ? element->Get<Engine::Ui::Button>() : nullptr;
}

Engine::Ui::Button* FakeMultiplayerRewardSlot::RewardButton() const {
  Engine::Ui::Element* button = root_ != nullptr ? root_->Find("rewardButton") : nullptr;
  return button != nullptr ? button->Get<Engine::Ui::Button>() : nullptr;
}

void FakeMultiplayerRewardSlot::SetActiveView(bool active) const {
  if (root_ == nullptr) return;
  if (Engine::Ui::Element* view = root_->Find("activeView")) view->SetActive(active);
  if (Engine::Ui::Element* view = root_->Find("inactiveView")) view->SetActive(!active);
  // The button follows the state, so a reward can be clicked only while the active view is up.
  if (Engine::Ui::Button* button = RewardButton()) button->SetInteractable(active);
}

// Run this once per view: each run adds another click subscription. The handler captures this, so
// the view must also stay at its address afterwards.
void FakeMultiplayerMainView::Setup(Engine::Ui::Element* root, const FakeMultiplayerServices* services) {
  Bind(root, services);
  slot_.Bind(At("rewardSlot"));
  if (Engine::Ui::Button* button = slot_.RewardButton())
    listeners_.push_back(button->OnClick().Subscribe([this] { TryToAddReward(); }));
}

// The numbers are read on each showing and after a claim; a rating that changes while the view
// stays open is not followed.
void FakeMultiplayerMainView::Show() {
  FakeMultiplayerViewBase::Show();
  UpdateRatingTexts();
  UpdateRewardSlotView();
}

void FakeMultiplayerMainView::UpdateRatingTexts() const {
  const auto* multiplayer = services_ != nullptr ? services_->multiplayer.get() : nullptr;
  if (multiplayer == nullptr) return;
  const auto write = [this](const std::string& path, int32_t value) {
    Engine::Ui::Element* element = At(path);
    // The number goes in as an argument of the localized text, so the wording around it stays with
    // the translation.
    if (auto* text = element != nullptr ? element->Get<Localization::UI::LocalizationText>() : nullptr)
      text->SetLocalizationArgs(std::to_string(value));
  };
  write("currentRating", multiplayer->PlayerRating());
  write("rewardRequirement", multiplayer->NextRewardRequirement());
}

void FakeMultiplayerMainView::UpdateRewardSlotView() const {
  const auto* multiplayer = services_ != nullptr ? services_->multiplayer.get() : nullptr;
  slot_.SetActiveView(multiplayer != nullptr && multiplayer->HasCompletedRewardRequirements());
}

void FakeMultiplayerMainView::TryToAddReward() {
  auto* multiplayer = services_ != nullptr ? services_->multiplayer.get() : nullptr;
  // The manager both decides and grants. When it refuses, nothing on the view has changed and no
  // redraw is needed.
  if (multiplayer == nullptr || !multiplayer->TryGetReward()) return;
  UpdateRatingTexts();
  UpdateRewardSlotView();
}

// Call after the setup, since the button is looked up under the root; without a button the
// listener is dropped.
void FakeMultiplayerMainView::AddStartBattleListener(std::function<void()> listener) {
  if (Engine::Ui::Button* button = ButtonAt("startBattleButton"))
    listeners_.push_back(button->OnClick().Subscribe(std::move(listener)));
}

void FakeMultiplayerMainView::AddLeaderboardButtonListener(std::function<void()> listener) {
  if (Engine::Ui::Button* button = ButtonAt("leaderboardButton"))
    listeners_.push_back(button->OnClick().Subscribe(std::move(listener)));
}

void LeaderboardSectionView::Bind(Engine::Ui::Element* root, const FakeMultiplayerServices* services) {
  root_ = root;
  services_ = services;
}

void LeaderboardSectionView::UpdateView(int32_t position, const std::string& nickname, int32_t rating) const {
  if (root_ == nullptr) return;
  // These are plain texts, so the font of the current language is set here by hand. An empty name
  // leaves each text's own font in place.
  const std::string font = services_ != nullptr && services_->localization
                               ? services_->localization->CurrentFontName()
                               : std::string();
  const auto write = [this, &font](std::string_view path, const std::string& value) {
    Engine::Ui::Element* element = root_->Find(path);
    auto* text = element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr;
    if (text == nullptr) return;
    if (!font.empty()) text->SetFont(font);
    text->SetValue(value);
  };
  write("position", std::to_string(position));
  write("nickname", nickname);
  write("rating", std::to_string(rating));
}

// Resolves the hash to a name and passes it to the overload above; without a leaderboard the row
// shows the undefined player's name.
void LeaderboardSectionView::UpdateView(int32_t position, int32_t nicknameHash, int32_t rating) const {
  const auto* leaderboard = services_ != nullptr ? services_->leaderboard.get() : nullptr;
  UpdateView(position,
             leaderboard != nullptr ? leaderboard->GetNicknameByHash(nicknameHash)
                                    : std::string(FakeLeaderboardManager::kUndefinedPlayer),
             rating);
}

void FakeMultiplayerLeaderboardView::Setup(Engine::Ui::Element* root,
                                           const FakeMultiplayerServices* services) {
  Bind(root, services);
  // Starting from empty lets the setup run again without doubling the rows or keeping an old
  // separator.
  rows_.clear();
  separator_ = nullptr;
  Engine::Ui::Element* rows = At("rows");
  if (rows == nullptr) return;
  // Rows are taken in child order, which makes the order in the layout the order of ranks on
  // screen.
  for (const auto& child : rows->Children()) {
    if (child->Name() == kSeparator) {
      separator_ = child.get();
      continue;
    }
    LeaderboardSectionView row;
    row.Bind(child.get(), services);
    rows_.push_back(row);
  }
}

int32_t FakeMultiplayerLeaderboardView::SeparatorPosition() const {
  // All other children are rows, so the sibling index equals the number of rows above the
  // separator: three rows, the separator and five more rows give 3. Without a separator every row
  // counts as a top row.
  return separator_ != nullptr ? separator_->SiblingIndex() : TotalVisiblePositions();
}

void FakeMultiplayerLeaderboardView::Show() {
  FakeMultiplayerViewBase::Show();
  // The update comes first, so the rows below are drawn from its outcome.
  if (services_ != nullptr && services_->leaderboard) services_->leaderboard->TryUpdateLeaderboard();
  UpdateLeaderboardSectionViews();
}

// Expects a descending list and returns the first place whose rating is not above the player's,
// which puts the player ahead of equals. For 900, 700, 700, 500 and a rating of 700 the result is
// 1; for a rating of 400 it is 4, the end of the list.
int32_t FakeMultiplayerLeaderboardView::GetPlayerIndexInSortedPositions(
    const std::vector<LeaderboardPosition>& sorted, int32_t rating) {
  const auto at = std::find_if(sorted.begin(), sorted.end(),
                               [rating](const LeaderboardPosition& entry) { return entry.Rating <= rating; });
  return static_cast<int32_t>(at - sorted.begin());
}

void FakeMultiplayerLeaderboardView::InsertPlayer(std::vector<LeaderboardPosition>& sorted, int32_t index,
                                                  int32_t nicknameHash, int32_t rating) {
  // The upper bound is the size itself, not the last index, because inserting at the end is valid
  // for a player below everyone.
  const int32_t at = std::clamp(index, 0, static_cast<int32_t>(sorted.size()));
  sorted.insert(sorted.begin() + at, LeaderboardPosition{nicknameHash, rating, 0.0f});
}

// Returns for each row the zero-based list entry it shows, or kHiddenRow. The count includes the
// player. With 50 entries, 8 rows and the separator at 3, a player at index 20 gives 0, 1, 2 and
// then 18 to 22.
std::vector<int32_t> FakeMultiplayerLeaderboardView::DisplayPositionData(int32_t count, int32_t playerIndex,
                                                                         int32_t rows, int32_t separator) {
  std::vector<int32_t> entries(static_cast<size_t>(std::max(rows, 0)), kHiddenRow);
  // The player fits into the plain top list, so the rows run on without a gap. A list of 5 on 8
  // rows leaves the last 3 hidden.
  if (playerIndex < rows) {
    for (int32_t row = 0; row < rows && row < count; ++row) entries[static_cast<size_t>(row)] = row;
    return entries;
  }
  const int32_t top = std::clamp(separator, 0, rows);
  for (int32_t row = 0; row < top && row < count; ++row) entries[static_cast<size_t>(row)] = row;
  // The window around the player, kept between the top rows and the end of the list.
  const int32_t span = rows - top;
  // Half the span goes above the player: with a span of 5 and index 20 the window starts at 20 - 2
  // = 18. Near the end the list's length limits it: index 49 of 50 would start at 47, but 50 - 5 =
  // 45 wins and the lower rows stay filled.
  const int32_t first = std::max(top, std::min(playerIndex - span / 2, count - span));
  for (int32_t row = top; row < rows; ++row) {
    const int32_t entry = first + (row - top);
    if (entry < count) entries[static_cast<size_t>(row)] = entry;
  }
  return entries;
}

void FakeMultiplayerLeaderboardView::UpdateLeaderboardSectionViews() const {
  const auto* multiplayer = services_ != nullptr ? services_->multiplayer.get() : nullptr;
  const auto* leaderboard = services_ != nullptr ? services_->leaderboard.get() : nullptr;
  // Without either service the rows keep whatever they showed before.
  if (multiplayer == nullptr || leaderboard == nullptr) return;
  std::vector<LeaderboardPosition> sorted = leaderboard->GetDescendingSortedPositions();
  const int32_t rating = multiplayer->PlayerRating();
  const int32_t player = GetPlayerIndexInSortedPositions(sorted, rating);
  // The player is not taken from the rivals' list but added to this local copy, so the service's
  // own data stays as it is. From here on the index found above is the player's own entry.
  InsertPlayer(sorted, player, FakeLeaderboardManager::NicknameHash(leaderboard->PlayerNickname()), rating);
  // The size passed in must be the list's size after the insertion, or a player in last place
  // would fall outside it. The result needs one entry for each bound row, because the loop below
  // indexes it by row.
  const std::vector<int32_t> shown = DisplayPositionData(static_cast<int32_t>(sorted.size()), player,
                                                         TotalVisiblePositions(), SeparatorPosition());
  for (size_t row = 0; row < rows_.size(); ++row) {
    const int32_t entry = shown[row];
    if (Engine::Ui::Element* element = rows_[row].Root()) element->SetActive(entry != kHiddenRow);
    if (entry == kHiddenRow) continue;
    const LeaderboardPosition& position = sorted[static_cast<size_t>(entry)];
    // Entries count from 0 and ranks from 1, so entry 18 is shown as position 19.
    rows_[row].UpdateView(entry + 1, position.NicknameHash, position.Rating);
  }
  // The same limit as in the choice of rows: the separator appears only when the list really jumps
  // from the top rows to the player's surroundings.
  if (separator_ != nullptr) separator_->SetActive(player >= TotalVisiblePositions());
  // Sent on each redraw that gets this far. The event carries the zero-based index, one less than
  // the position on screen.
  if (services_->eventManager)
    services_->eventManager->PushEvent(CoreLogic::ArenaLeaderboardStatusEvent{rating, player});
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
