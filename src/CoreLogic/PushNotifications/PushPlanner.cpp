/*
 * Turns the plan stored by the previous run into a record of what fired, then builds the next
 * plan. CacheSentPushes belongs before DefinePushes, because AddPushToList checks cool-downs
 * against the record held in memory. It and ReadStartupReport both read the stored list, so they
 * have to run before StorePushList overwrites it. Each candidate goes through AddPushToList, which
 * may drop it or let it displace an entry already planned. Dates are local wall times in memory
 * and gain an offset only when written.
 */
#include "CoreLogic/PushNotifications/PushPlanner.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/ILog.h"
#include "CoreLogic/IPreferences.h"
#include "CoreLogic/TimeManagement/DateTimeText.h"

namespace TW::RH::CoreLogic::PushNotifications {

namespace PushPlannerStored {

// The stored forms: the dates as the texts hold them.
struct StoredPushData {
  std::string Id;
  std::string Date;
  int32_t Priority = 0;

  static const auto& JsonFields() {
    using namespace Json;
    using S = StoredPushData;
    static const auto fields =
        MakeFields<S>(Field("Id", &S::Id), Field("Date", &S::Date), Field("Priority", &S::Priority));
    return fields;
  }
};

struct StoredPushState {
  std::string Id;
  std::string Date;

  static const auto& JsonFields() {
    using namespace Json;
    using S = StoredPushState;
    static const auto fields = MakeFields<S>(Field("Id", &S::Id), Field("Date", &S::Date));
    return fields;
  }
};

std::string Describe(const std::exception& e) {
  return e.what();
}

std::string General(LocalDateTime date) {
  return TimeManagement::DateTimeText::FormatGeneral(date.time_since_epoch().count());
}

}  // namespace PushPlannerStored

using PushPlannerStored::Describe;
using PushPlannerStored::General;
using PushPlannerStored::StoredPushData;
using PushPlannerStored::StoredPushState;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::seconds;
using TimeManagement::DateTimeText;

PushPlanner::PushPlanner(std::shared_ptr<IPreferences> preferences,
                         std::shared_ptr<const TimeManagement::LocalClock> clock, std::shared_ptr<ILog> log,
                         PushPlanSources sources)
    : preferences_(std::move(preferences)),
      clock_(std::move(clock)),
      log_(std::move(log)),
      sources_(std::move(sources)) {
  // The sources get no such check, since each use tests its function first.
  if (!preferences_) throw std::invalid_argument("preferences");
  if (!clock_) throw std::invalid_argument("clock");
  if (!log_) throw std::invalid_argument("log");
  // An existing key is left alone, so the reminders keep counting from the first start and not
  // from this one.
  if (preferences_->HasKey(GameStartKey)) return;
  try {
    const LocalDateTime now = Now();
    // Wall time minus UTC in milliseconds: 12:00 local against 09:00 UTC gives 10,800,000, an
    // offset of three hours.
    const int64_t offset = now.time_since_epoch().count() - clock_->ToUtc(now).value;
    preferences_->SetString(GameStartKey,
                            DateTimeText::FormatRoundTrip(now.time_since_epoch().count(), offset));
    preferences_->Save();
  } catch (const std::exception& e) {
    // A failure to store the date is logged and construction still succeeds.
    log_->LogError(Describe(e));
  }
}

void PushPlanner::OnEnemyRespawn(LocalDateTime respawnTime) {
  // The field starts at the smallest date, so the first respawn replaces it; an earlier one
  // announced later changes nothing.
  maxTimeOfEnemyRespawn_ = std::max(maxTimeOfEnemyRespawn_, respawnTime);
}

std::optional<std::string> PushPlanner::ReadStored(std::string_view key) const {
  // None and empty differ for the callers: a missing key skips parsing, while an oversized text
  // still goes to the parser as an empty one.
  if (!preferences_->HasKey(key)) return std::nullopt;
  std::string text = preferences_->GetString(key, {});
  if (text.size() > kMaxStoredTextBytes) text.clear();
  return text;
}

std::string PushPlanner::Iso(LocalDateTime date) const {
  const int64_t wall = date.time_since_epoch().count();
  // The offset comes from the date being written and not from now, since the two can differ across
  // a daylight-saving change.
  return DateTimeText::FormatIso(wall, wall - clock_->ToUtc(date).value);
}

std::optional<LocalDateTime> PushPlanner::FromIso(std::string_view text) const {
  const auto reading = DateTimeText::ParseIso(text);
  if (!reading) return std::nullopt;
  // A date with an offset is the instant it names, seen on this device's clock.
  if (const auto utc = reading->UtcMilliseconds()) return clock_->ToLocal(TimeManagement::Timestamp(*utc));
  // Without an offset the text is taken as this device's wall time, unconverted.
  return LocalDateTime(milliseconds(reading->wallMilliseconds));
}

std::string PushPlanner::WritePushList(const std::vector<PushData>& list) const {
  std::vector<StoredPushData> stored;
  stored.reserve(list.size());
  for (const PushData& push : list) stored.push_back({push.Id, Iso(push.Date), push.Priority});
  return Json::Write(stored);
}

std::vector<PushData> PushPlanner::ReadPushList(std::string_view text) const {
  const auto stored = Json::ReadText<std::vector<StoredPushData>>(text);
  std::vector<PushData> list;
  list.reserve(stored.size());
  for (const StoredPushData& push : stored) {
    const auto date = FromIso(push.Date);
    // One bad date rejects the whole list; GetPushData catches this and returns an empty plan.
    if (!date) throw Json::JsonReadError(fmt::format("\"{}\" is not a date", push.Date));
    list.push_back({push.Id, *date, push.Priority});
  }
  return list;
}

std::string PushPlanner::WriteSentPushes(const std::map<std::string, PushState>& sent) const {
  std::map<std::string, StoredPushState> stored;
  for (const auto& [kind, state] : sent) stored[kind] = {state.Id, Iso(state.Date)};
  return Json::Write(stored);
}

std::map<std::string, PushState> PushPlanner::ReadSentPushes(std::string_view text) const {
  const auto stored = Json::ReadText<std::map<std::string, StoredPushState>>(text);
  std::map<std::string, PushState> sent;
  for (const auto& [kind, state] : stored) {
    const auto date = FromIso(state.Date);
    // Throwing here keeps CacheSentPushes from taking over a half-read record.
    if (!date) throw Json::JsonReadError(fmt::format("\"{}\" is not a date", state.Date));
    sent[kind] = {state.Id, *date};
  }
  return sent;
}

std::vector<PushData> PushPlanner::GetPushData() const {
  const auto text = ReadStored(PushListKey);
  if (!text) return {};
  try {
    return ReadPushList(*text);
  } catch (const std::exception& e) {
    log_->LogError(fmt::format("Failed to get push list from prefs {0}", Describe(e)));
    return {};
  }
}

void PushPlanner::CacheSentPushes() {
  if (const auto text = ReadStored(SentPushesKey)) {
    try {
      _sentPushes = ReadSentPushes(*text);
    } catch (const std::exception& e) {
      // _sentPushes keeps what it held before, because it is assigned only after a complete read.
      log_->LogError(fmt::format("Failed to get push list from prefs {0}", Describe(e)));
    }
  }
  const LocalDateTime now = Now();
  for (const PushData& push : GetPushData()) {
    // An entry due exactly now does not count as fired yet.
    if (push.Date >= now) continue;
    log_->Log(
        fmt::format("<color=#3c6dc3>process push {0} sent at {1}</color>", push.Id, General(push.Date)));
    // Replaces the kind's older record, so the cool-down runs from this firing. If a kind passed
    // twice, the later entry in the list stays.
    _sentPushes[push.Id] = {push.Id, push.Date};
  }
  for (auto it = _sentPushes.begin(); it != _sentPushes.end();) {
    // A record from the future would stretch the cool-down: dated tomorrow 10:00 with a one-hour
    // CoolDown, it would block the kind until tomorrow 11:00.
    if (it->second.Date > now) {
      log_->Log("<color=#3c6dc3>remove push " + it->first + " sent data cause clock shift </color>");
      it = _sentPushes.erase(it);
    } else {
      ++it;
    }
  }
  preferences_->SetString(SentPushesKey, WriteSentPushes(_sentPushes));
}

PushStartupReport PushPlanner::ReadStartupReport() const {
  PushStartupReport report;
  const LocalDateTime now = Now();
  for (const PushData& push : GetPushData()) {
    if (push.Date < now) {
      report.shown.push_back(push);
      if (!report.works || push.Date > report.works->Date) report.works = push;
    }
    // Looks at passed and future entries alike, unlike `works` above.
    if (!report.latest || push.Date > report.latest->Date) report.latest = push;
  }
  return report;
}

void PushPlanner::DefinePushes() {
  _pushList.clear();
  const LocalDateTime now = Now();
  // False as well when no respawn was announced, since the field then still holds the smallest
  // date.
  if (maxTimeOfEnemyRespawn_ > now) AddPushToList(EnemyRespawn, GetFixedPushTime(maxTimeOfEnemyRespawn_));
  const int64_t left = sources_.leftTimeToNextReward ? sources_.leftTimeToNextReward() : 0;
  if (left != 0) AddPushToList(DailyReward, GetFixedPushTime(now + milliseconds(left)));
  if (sources_.hasAnyMercenary && sources_.hasAnyMercenary())
    AddPushToList(Mercenary, GetFixedPushTime(now + kMercenaryDelay));
  // The start is moved out of the night first, so the reminders, whole 24-hour steps later, keep
  // that daytime hour. A start at 03:15 counts as 09:15.
  const LocalDateTime start = GetFixedPushTime(GetGameStarted());
  const auto elapsed = now - start;
  for (const int32_t day : _days) {
    // Days already reached are skipped: 60 hours after the start, 1 and 2 are out and 3 is the
    // first one planned.
    if (elapsed >= hours(24) * day) continue;
    AddPushToList(fmt::format("{}{}", ReminderPrefix, day), start + hours(24) * day);
  }
}

void PushPlanner::StorePushList() {
  preferences_->SetString(PushListKey, WritePushList(_pushList));
}

const std::vector<PushPriority>& PushPlanner::Priorities() {
  // The optional marks whether the source was asked, so even an empty answer is kept and not
  // requested again.
  if (!_commonDataPushPriorities)
    _commonDataPushPriorities = sources_.priorities ? sources_.priorities() : std::vector<PushPriority>{};
  return *_commonDataPushPriorities;
}

// The refusals all return before _pushList changes, so a rejected candidate leaves the plan as it
// was.
void PushPlanner::AddPushToList(std::string_view kind, LocalDateTime date) {
  // At 12:00:00 a date of 12:01:59 is refused and 12:02:00 passes.
  if (date < Now() + kMinimumLead) {
    log_->Log(fmt::format("Push with id: {} can't show so early", kind));
    return;
  }
  const auto& priorities = Priorities();
  const auto priority =
      std::find_if(priorities.begin(), priorities.end(), [&](const PushPriority& p) { return p.Id == kind; });
  if (priority == priorities.end()) {
    log_->LogError(fmt::format("Can't find id: {} in list of _priorities", kind));
    return;
  }
  if (const auto sent = _sentPushes.find(std::string(kind)); sent != _sentPushes.end()) {
    log_->Log(
        fmt::format("<color=#3c6dc3>push {0} last sent date {1}</color>", kind, General(sent->second.Date)));
    const LocalDateTime coolDownEnd = sent->second.Date + seconds(priority->CoolDown);
    // With a CoolDown of 3600 and a firing at 10:00, 10:59 is refused and 11:00 is accepted.
    if (date < coolDownEnd) {
      log_->Log(
          fmt::format("<color=#3c6dc3>can not add push cause push cd will complete at {0} but push time is "
                      "{1}</color>",
                      General(coolDownEnd), General(date)));
      return;
    }
  }
  for (auto it = _pushList.begin(); it != _pushList.end(); ++it) {
    const auto distance = it->Date > date ? it->Date - date : date - it->Date;
    // Exactly 10 hours apart is no clash: 19:00 can stand beside 09:00, but 18:59 cannot.
    if (distance >= kClashWindow) continue;
    // Only a strictly lower number defends its place. On a tie the newcomer replaces the planned
    // entry, so the order of calls in DefinePushes matters.
    if (it->Priority < priority->Priority) return;
    _pushList.erase(it);
    // The erase invalidated the iterator, so the loop must not go on.
    break;
  }
  _pushList.push_back({std::string(kind), date, priority->Priority});
}

void PushPlanner::AddFixedPushToList(std::string_view kind, LocalDateTime date) {
  AddPushToList(kind, GetFixedPushTime(date));
}

LocalDateTime PushPlanner::GetFixedPushTime(LocalDateTime time) {
  // Rounds down to midnight, which keeps the hour below within 0 to 23.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const auto hour = std::chrono::floor<hours>(time - day).count();
  // 23:40 becomes 09:40 the next day and 03:15 becomes 09:15 the same day, while 22:59 and 09:00
  // stay put. A time is never moved earlier.
  if (hour == 23) return time + hours(10);
  if (hour <= 8) return time + hours(9 - hour);
  return time;
}

LocalDateTime PushPlanner::GetGameStarted() const {
  const std::string text = preferences_->GetString(GameStartKey, {});
  const auto reading = text.size() > kMaxStoredTextBytes ? std::nullopt : DateTimeText::ParseRoundTrip(text);
  if (!reading) {
    log_->LogError(fmt::format("String '{}' was not recognized as a valid DateTime.", text));
    // The fallback is not stored, so a plan made in this state counts its reminders from its own
    // moment.
    return Now();
  }
  if (const auto utc = reading->UtcMilliseconds()) return clock_->ToLocal(TimeManagement::Timestamp(*utc));
  return LocalDateTime(milliseconds(reading->wallMilliseconds));
}

}  // namespace TW::RH::CoreLogic::PushNotifications
