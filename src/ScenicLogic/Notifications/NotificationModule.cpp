/*
 * Keeps planned notifications in memory and mirrors them to a JSON file. `Initialize` loads the
 * file, `UpdateNotifications` and `CleanNotifications` replace or drop plans by id, and `TakeDue`
 * hands over those whose time has come; each of these three then writes the schedule back,
 * `TakeDue` only if it took something. Call `Initialize` first: it clears the schedule, so plans
 * made before it would be lost from memory.
 */
#include "ScenicLogic/Notifications/NotificationModule.h"
#include "Common/Json/JsonIo.h"

#include <algorithm>
#include <ctime>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Common/Files/AtomicFile.h"
#include "Common/Json/JsonText.h"
#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::Notifications {
namespace {

constexpr int64_t kMinute = 60'000;
constexpr int64_t kDay = 86'400'000;

// `tm_gmtoff` is in seconds east of UTC with daylight saving included: at UTC+5:30 it is 19800,
// which gives 330 minutes.
int LocalUtcOffsetMinutes() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

// Floor division, so that times before 1970 fall on the right day.
int64_t FloorDiv(int64_t a, int64_t b) {
  // Plain division rounds towards zero, so one is taken off when there is a remainder and the
  // signs differ: -1 / kDay is 0 and becomes -1, while -kDay / kDay stays -1.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

// An empty `utcOffsetMinutes` falls back to the system's zone. `now` has no fallback and must be
// callable before anything is planned or taken.
DesktopNotificationModule::DesktopNotificationModule(std::filesystem::path dataFolder,
                                                     std::function<int64_t()> now,
                                                     std::function<int()> utcOffsetMinutes, Engine::Log* log)
    : file_(std::move(dataFolder) / kFileName),
      now_(std::move(now)),
      utcOffsetMinutes_(utcOffsetMinutes ? std::move(utcOffsetMinutes)
                                         : std::function<int()>(LocalUtcOffsetMinutes)),
      log_(log) {}

void DesktopNotificationModule::Initialize() {
  namespace Json = TW::RH::Common::Json;
  // Cleared before reading, so both early returns leave an empty schedule and a repeated call does
  // not double the entries.
  schedule_.clear();
  nlohmann::json json;
  try {
    const auto text = TW::RH::Common::Files::ReadFile(file_);
    if (!text) return;
    json = Json::ParseText(*text, {.root = Json::TextRoot::Array});
  } catch (const std::exception& error) {
    if (log_ != nullptr)
      log_->Warning(std::string(kFileName) + " is damaged; the schedule starts empty: " + error.what());
    return;
  }
  for (size_t i = 0; i < json.size(); ++i) {
    const auto& entry = json[i];
    try {
      if (!entry.is_object()) throw Json::JsonReadError("expected an object");
      // Whole numbers only: a float id or due time would be cast, undefined beyond the integer's range.
      const auto integer = [&entry](const char* key, auto fallback) {
        const auto it = entry.find(key);
        if (it != entry.end() && !it->is_number_integer())
          throw Json::JsonReadError("expected an integer", key);
        return Json::ValueOr(entry, key, fallback);
      };
      // All four values are read before the entry is added, so one that throws halfway leaves
      // nothing behind.
      schedule_.push_back({integer("id", 0), Json::ValueOr(entry, "title", std::string()),
                           Json::ValueOr(entry, "text", std::string()), integer("dueAt", int64_t{0})});
    } catch (const Json::JsonReadError& error) {
      if (log_ != nullptr) {
        log_->Warning(std::string(kFileName) + ": dropped entry " + std::to_string(i) + ": " + error.what());
      }
    }
  }
}

void DesktopNotificationModule::CleanNotifications(NotificationList notifications) {
  for (const NotificationConfig& config : notifications) Remove(config.ID);
  Write();
}

void DesktopNotificationModule::UpdateNotifications(NotificationList notifications) {
  const int64_t offset = static_cast<int64_t>(utcOffsetMinutes_()) * kMinute;
  const int64_t localNow = now_() + offset;
  for (const NotificationConfig& config : notifications) {
    // Removing first keeps one plan per id; if the list repeats an id, its last config wins.
    Remove(config.ID);
    const int64_t timeOfDay = (static_cast<int64_t>(config.Hour()) * 60 + config.Minute()) * kMinute;
    // The sum is done in local time and turned back to UTC at the end. With an offset of 120
    // minutes and 12:00 local now, a config for 9:30 with `Cooldown` 2 gives today 9:30, which has
    // passed, so tomorrow, then two days more; it is stored as 7:30 UTC.
    int64_t due = FloorDiv(localNow, kDay) * kDay + timeOfDay;
    // A time equal to now also moves to tomorrow, so a fresh plan is never due at once.
    if (due <= localNow) due += kDay;
    due += static_cast<int64_t>(std::max(config.Cooldown, 0)) * kDay;
    schedule_.push_back({config.ID, config.TitleKey, config.TextKey, due - offset});
  }
  Write();
}

std::vector<ScheduledNotification> DesktopNotificationModule::TakeDue() {
  const int64_t now = now_();
  std::vector<ScheduledNotification> due;
  // The predicate copies each due entry out before `erase_if` overwrites its place.
  std::erase_if(schedule_, [&](const ScheduledNotification& entry) {
    if (entry.dueAt > now) return false;
    due.push_back(entry);
    return true;
  });
  if (due.empty()) return due;
  // Entries due at the same moment keep their order in the schedule.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.dueAt < b.dueAt; });
  // Saved before the entries are returned, so a restart does not hand them out again.
  Write();
  return due;
}

void DesktopNotificationModule::Remove(int id) {
  std::erase_if(schedule_, [id](const ScheduledNotification& entry) { return entry.id == id; });
}

// Written whole to a temporary file and renamed over the old one, so a crash never leaves half a schedule.
void DesktopNotificationModule::Write() const {
  nlohmann::json json = nlohmann::json::array();
  for (const auto& entry : schedule_)
    json.push_back(
        {{"id", entry.id}, {"title", entry.titleKey}, {"text", entry.textKey}, {"dueAt", entry.dueAt}});
  try {
    // `dump` belongs inside the `try` as well: it throws on text that is not valid UTF-8.
    TW::RH::Common::Files::WriteFileAtomically(file_, json.dump(1));
  } catch (const std::exception&) {
    // The previous schedule file stays whole; the next change writes the schedule again.
  }
}

}  // namespace TW::RH::ScenicLogic::Notifications
