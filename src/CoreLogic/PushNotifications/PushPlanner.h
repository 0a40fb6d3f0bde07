// The rules of the local notifications' plan: which kinds are planned and when, kept clear of the night
// hours, the cool-downs after a firing, the clash of two notifications closer than 10 hours, and the
// record of what fired, all over the preferences:
//
//   "GameStartKey"    first start, local time in the round-trip form; written once, read by every plan
//   "PushListKey"     the plan, a JSON array of {"Id", "Date", "Priority"}; written after every plan
//   "SentPushesKey"   the fired record, a JSON object kind -> {"Id", "Date"}
//
// Dates inside the JSON texts are ISO 8601 with the local offset. "Now" is the device's local clock (never
// the game clock's hour shift). A stored text above 64 KB reads as empty. Main thread.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/PushNotifications/PushPriority.h"
#include "CoreLogic/TimeManagement/LocalClock.h"

namespace TW::RH::CoreLogic {
class ILog;
class IPreferences;
}  // namespace TW::RH::CoreLogic

namespace TW::RH::CoreLogic::PushNotifications {

using TimeManagement::LocalDateTime;

// One planned notification.
struct PushData {
  std::string Id;
  LocalDateTime Date{};
  int32_t Priority = 0;

  bool operator==(const PushData&) const = default;
};

// One fired notification: its kind and the planned time at which it fired.
struct PushState {
  std::string Id;
  LocalDateTime Date{};

  bool operator==(const PushState&) const = default;
};

// What the plan reads of the rest of the game; each may be empty, and is asked only while planning.
struct PushPlanSources {
  // Milliseconds until the next login reward can be claimed; 0 while one can.
  std::function<int64_t()> leftTimeToNextReward;
  std::function<bool()> hasAnyMercenary;
  // The definitions' priorities; asked once, at the first plan.
  std::function<std::vector<PushPriority>()> priorities;
};

// What a start-up finds in the plan stored by the last run.
struct PushStartupReport {
  // Entries whose time has passed, in stored order.
  std::vector<PushData> shown;
  // Of those, the one closest to now (the first of equals).
  std::optional<PushData> works;
  // The entry with the latest date (the first of equals).
  std::optional<PushData> latest;
};

class PushPlanner {
 public:
  static constexpr std::string_view GameStartKey = "GameStartKey";
  static constexpr std::string_view PushListKey = "PushListKey";
  static constexpr std::string_view SentPushesKey = "SentPushesKey";
  static constexpr std::string_view EnemyRespawn = "push_enemy_respawn";
  static constexpr std::string_view DailyReward = "push_daily_reward";
  static constexpr std::string_view Mercenary = "push_mercenary";
  static constexpr std::string_view ReminderPrefix = "push_reminder_d";
  // The return reminders' days after the first start.
  static constexpr std::array<int32_t, 9> _days = {1, 2, 3, 4, 5, 7, 10, 14, 28};
  static constexpr size_t kMaxStoredTextBytes = size_t{64} << 10;
  static constexpr auto kMinimumLead = std::chrono::minutes(2);
  static constexpr auto kClashWindow = std::chrono::hours(10);
  static constexpr auto kMercenaryDelay = std::chrono::hours(1);

  // Stores the first start ("GameStartKey") when it is missing. None of the pointers may be null.
  PushPlanner(std::shared_ptr<IPreferences> preferences,
              std::shared_ptr<const TimeManagement::LocalClock> clock, std::shared_ptr<ILog> log,
              PushPlanSources sources);

  // A respawn countdown announced when its enemy comes back; the latest of the run is planned.
  void OnEnemyRespawn(LocalDateTime respawnTime);
  [[nodiscard]] LocalDateTime MaxTimeOfEnemyRespawn() const { return maxTimeOfEnemyRespawn_; }

  // Reads the fired record, records every stored entry whose time has passed, forgets records dated after
  // now (the clock was set back) and stores the record.
  void CacheSentPushes();
  // The stored plan; empty when it is missing or cannot be read.
  [[nodiscard]] std::vector<PushData> GetPushData() const;
  // What the stored plan says at start-up, against now.
  [[nodiscard]] PushStartupReport ReadStartupReport() const;

  // Empties the plan and plans every kind due now, in order: enemy respawn, login reward, mercenary income,
  // return reminders.
  void DefinePushes();
  // Stores the plan under "PushListKey".
  void StorePushList();
  [[nodiscard]] const std::vector<PushData>& PushList() const { return _pushList; }
  [[nodiscard]] const std::map<std::string, PushState>& SentPushes() const { return _sentPushes; }

  // Adds a kind at `date` unless it is too close, has no priority, is cooling down or loses a clash.
  void AddPushToList(std::string_view kind, LocalDateTime date);
  // The same at the quiet-hour-corrected date.
  void AddFixedPushToList(std::string_view kind, LocalDateTime date);
  // Moves a time out of the night: hour 23 goes 10 hours on, hours up to 8 to the same minute of 9 o'clock.
  [[nodiscard]] static LocalDateTime GetFixedPushTime(LocalDateTime time);
  // The first start; now when "GameStartKey" cannot be read.
  [[nodiscard]] LocalDateTime GetGameStarted() const;

  // The JSON forms of the stored texts.
  [[nodiscard]] std::string WritePushList(const std::vector<PushData>& list) const;
  [[nodiscard]] std::vector<PushData> ReadPushList(std::string_view text) const;
  [[nodiscard]] std::string WriteSentPushes(const std::map<std::string, PushState>& sent) const;
  [[nodiscard]] std::map<std::string, PushState> ReadSentPushes(std::string_view text) const;

  [[nodiscard]] LocalDateTime Now() const { return clock_->Now(); }
  [[nodiscard]] const TimeManagement::LocalClock& Clock() const { return *clock_; }

 private:
  // The stored text of `key`; none when absent, empty when above the limit.
  [[nodiscard]] std::optional<std::string> ReadStored(std::string_view key) const;
  [[nodiscard]] std::string Iso(LocalDateTime date) const;
  [[nodiscard]] std::optional<LocalDateTime> FromIso(std::string_view text) const;
  const std::vector<PushPriority>& Priorities();

  std::shared_ptr<IPreferences> preferences_;
  std::shared_ptr<const TimeManagement::LocalClock> clock_;
  std::shared_ptr<ILog> log_;
  PushPlanSources sources_;
  std::vector<PushData> _pushList;
  std::map<std::string, PushState> _sentPushes;
  std::optional<std::vector<PushPriority>> _commonDataPushPriorities;
  LocalDateTime maxTimeOfEnemyRespawn_ = LocalDateTime::min();
};

}  // namespace TW::RH::CoreLogic::PushNotifications
