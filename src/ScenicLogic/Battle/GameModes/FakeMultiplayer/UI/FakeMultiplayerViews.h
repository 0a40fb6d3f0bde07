// The two views of the arena window, each a part of the window's interface bound once:
//  - FakeMultiplayerMainView: the rating and the next reward's requirement (texts with one argument),
//    the reward slot (its active look once the requirement is met; its button claims the reward), the
//    leaderboard button and the start button.
//  - FakeMultiplayerLeaderboardView: rows of place, nickname and rating, with a separator among them.
//    Each showing lets the simulated players catch up, then puts the player into the list sorted
//    highest first. When he stands within the rows they show the top of the list; otherwise the rows
//    before the separator show the top and the rest a window around him, kept inside the list, so that
//    a row never asks for an entry that does not exist.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Reactive/Disposable.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerState.h"

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::FakeMultiplayer {
class FakeMultiplayerManager;
class FakeLeaderboardManager;
}  // namespace TW::RH::CoreLogic::FakeMultiplayer
namespace TW::RH::Engine::Ui {
class Button;
class Element;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

// What the arena window and its views take from the application root; each may be none.
struct FakeMultiplayerServices {
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager;
  std::shared_ptr<CoreLogic::FakeMultiplayer::FakeMultiplayerManager> multiplayer;
  std::shared_ptr<CoreLogic::FakeMultiplayer::FakeLeaderboardManager> leaderboard;
  std::shared_ptr<Localization::LocalizationManager> localization;

  // The ones `provider` holds, or none each.
  [[nodiscard]] static FakeMultiplayerServices From(CoreLogic::Container::IServiceProvider& provider);
};

class FakeMultiplayerViewBase {
 public:
  virtual ~FakeMultiplayerViewBase() = default;
  void Bind(Engine::Ui::Element* root, const FakeMultiplayerServices* services);
  virtual void Show();
  virtual void Hide();
  [[nodiscard]] bool IsActive() const;

 protected:
  [[nodiscard]] Engine::Ui::Element* At(const std::string& path) const;
  [[nodiscard]] Engine::Ui::Button* ButtonAt(const std::string& path) const;

  Engine::Ui::Element* root_ = nullptr;
  const FakeMultiplayerServices* services_ = nullptr;
};

// "rewardButton", "inactiveView" and "activeView" under the slot.
class FakeMultiplayerRewardSlot {
 public:
  void Bind(Engine::Ui::Element* root) { root_ = root; }
  [[nodiscard]] Engine::Ui::Button* RewardButton() const;
  void SetActiveView(bool active) const;

 private:
  Engine::Ui::Element* root_ = nullptr;
};

// "rewardSlot", "leaderboardButton", "startBattleButton", "currentRating" and "rewardRequirement".
class FakeMultiplayerMainView : public FakeMultiplayerViewBase {
 public:
  // Binds the view and wires the reward slot's button to TryToAddReward.
  void Setup(Engine::Ui::Element* root, const FakeMultiplayerServices* services);
  void Show() override;
  void UpdateRatingTexts() const;
  void UpdateRewardSlotView() const;
  // Claims the next rating reward; on success the texts and the slot follow.
  void TryToAddReward();
  void AddStartBattleListener(std::function<void()> listener);
  void AddLeaderboardButtonListener(std::function<void()> listener);

 private:
  FakeMultiplayerRewardSlot slot_;
  std::vector<TW::RH::Common::Reactive::Disposable> listeners_;
};

// One row: "position", "nickname" and "rating" texts.
class LeaderboardSectionView {
 public:
  void Bind(Engine::Ui::Element* root, const FakeMultiplayerServices* services);
  void UpdateView(int32_t position, const std::string& nickname, int32_t rating) const;
  void UpdateView(int32_t position, int32_t nicknameHash, int32_t rating) const;
  [[nodiscard]] Engine::Ui::Element* Root() const { return root_; }

 private:
  Engine::Ui::Element* root_ = nullptr;
  const FakeMultiplayerServices* services_ = nullptr;
};

// "rows": the rows, with the element named "separator" among them.
class FakeMultiplayerLeaderboardView : public FakeMultiplayerViewBase {
 public:
  // What a row shows when it shows nothing.
  static constexpr int32_t kHiddenRow = -1;

  void Setup(Engine::Ui::Element* root, const FakeMultiplayerServices* services);
  void Show() override;
  void UpdateLeaderboardSectionViews() const;
  [[nodiscard]] int32_t TotalVisiblePositions() const { return static_cast<int32_t>(rows_.size()); }
  [[nodiscard]] int32_t SeparatorPosition() const;

  // The player's index in a list sorted highest first: before the first entry whose rating his equals
  // or passes (a tie puts him above), after the last entry when he is below every one.
  [[nodiscard]] static int32_t GetPlayerIndexInSortedPositions(
      const std::vector<CoreLogic::FakeMultiplayer::LeaderboardPosition>& sorted, int32_t rating);
  // The sorted list with the player's entry at his index.
  static void InsertPlayer(std::vector<CoreLogic::FakeMultiplayer::LeaderboardPosition>& sorted,
                           int32_t index, int32_t nicknameHash, int32_t rating);
  // The entry each of `rows` rows shows (kHiddenRow past the end of a short list), for a list of
  // `count` entries with the player at `playerIndex` and the separator before row `separator`.
  [[nodiscard]] static std::vector<int32_t> DisplayPositionData(int32_t count, int32_t playerIndex,
                                                                int32_t rows, int32_t separator);

 private:
  Engine::Ui::Element* separator_ = nullptr;
  std::vector<LeaderboardSectionView> rows_;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
