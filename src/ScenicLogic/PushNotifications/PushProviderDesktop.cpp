/*
 * Keeps the current notification plan in memory and mirrors it to a file, which is rewritten from
 * the whole list after each change. Reset empties the plan, sets up the channel and reports an
 * opening at most once per intent; SchedulePush then adds the entries that CanSend lets through.
 * CanSend compares against times kept in the preferences, so its limit reaches across runs, while
 * the plan itself starts empty in each run. The "kind&time" text built when scheduling has the
 * form that Reset takes apart for an opening.
 */
#include "ScenicLogic/PushNotifications/PushProviderDesktop.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Files/AtomicFile.h"
#include "CoreLogic/IPreferences.h"
#include "CoreLogic/TimeManagement/DateTimeText.h"
#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::PushNotifications {

namespace {

using CoreLogic::TimeManagement::DateTimeText;
using CoreLogic::TimeManagement::LocalDateTime;

// The loop runs one step past the end so that the last part is added too: "a&b" gives "a" and "b",
// "a&" gives "a" and an empty part, and empty text gives one empty part. The views point into
// `text`, so they are valid only as long as it is.
std::vector<std::string_view> SplitIntentData(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

PushProviderDesktop::PushProviderDesktop(std::filesystem::path dataFolder,
                                         std::shared_ptr<CoreLogic::IPreferences> preferences,
                                         std::shared_ptr<const CoreLogic::TimeManagement::LocalClock> clock,
                                         Engine::Log* log)
    : file_(std::move(dataFolder) / kFileName),
      preferences_(std::move(preferences)),
      clock_(std::move(clock)),
      log_(log) {
  // Both checks come before the clock is read for the start time, which CanSend later uses to tell
  // this run's stored times from earlier ones.
  if (!preferences_) throw std::invalid_argument("preferences");
  if (!clock_) throw std::invalid_argument("clock");
  _timeStarted = clock_->Now();
}

std::optional<PushNotificationOpenEvent> PushProviderDesktop::Reset(std::string_view gameName) {
  scheduled_.clear();
  PushChannel channel;
  channel.id = std::string(gameName);
  channel.name = std::string(gameName);
  channel.description = fmt::format("{} Notifications", gameName);
  channel_ = std::move(channel);
  Write();
  if (!openedFrom_ || openedFrom_->first == _lastOpenedPushId) return std::nullopt;
  const auto parts = SplitIntentData(openedFrom_->second, '&');
  // Data with more or fewer than one '&' is ignored, and its intent is not marked as reported.
  if (parts.size() != 2) return std::nullopt;
  _lastOpenedPushId = openedFrom_->first;
  return PushNotificationOpenEvent{std::string(parts[0]), std::string(parts[1])};
}

void PushProviderDesktop::SchedulePush(std::string_view id, std::string_view title,
                                       std::string_view description, LocalDateTime time,
                                       std::string_view identifier) {
  // CanSend also stores the time, so it should be called just once per notification.
  if (!CanSend(title, time)) return;
  ScheduledPush push;
  push.kind = std::string(id);
  push.title = std::string(title);
  push.text = std::string(description);
  push.time = time;
  push.fireTimeUtc = clock_->ToUtc(time).value;
  push.channel = std::string(identifier);
  push.smallIcon = std::string(kSmallIcon);
  push.largeIcon = std::string(kLargeIcon);
  push.data = fmt::format("{0}&{1}", id, DateTimeText::FormatGeneral(push.fireTimeUtc));
  scheduled_.push_back(std::move(push));
  Write();
}

bool PushProviderDesktop::CanSend(std::string_view name, LocalDateTime time) {
  const std::string key = fmt::format("{}{}", kDateKeyPrefix, name);
  bool can = true;
  if (preferences_->HasKey(key)) {
    const auto stored = DateTimeText::ParseGeneral(preferences_->GetString(key, {}));
    if (stored) {
      const LocalDateTime last{std::chrono::milliseconds(*stored)};
      // With 10:00 stored and a run started at 11:00, 13:00 is refused because it is before 14:00,
      // while 14:00 itself passes. A stored time at or after the start never blocks.
      can = !(last < _timeStarted && time < last + kResendGap);
    }
  }
  preferences_->SetString(key, DateTimeText::FormatGeneral(time.time_since_epoch().count()));
  return can;
}

void PushProviderDesktop::SetOpenedFrom(int32_t intentId, std::string data) {
  openedFrom_ = std::make_pair(intentId, std::move(data));
}

void PushProviderDesktop::Write() const {
  std::string text;
  for (const ScheduledPush& push : scheduled_) {
    const nlohmann::ordered_json line = {{"kind", push.kind},
                                         {"title", push.title},
                                         {"text", push.text},
                                         {"fireTimeUtc", DateTimeText::FormatIso(push.fireTimeUtc, 0)},
                                         {"channel", push.channel}};
    text += line.dump();
    text += '\n';
  }
  // A failed write costs only the file: the plan in memory stays and the caller goes on.
  try {
    TW::RH::Common::Files::WriteFileAtomically(file_, text);
  } catch (const std::exception& e) {
    if (log_)
      log_->Warning(
          fmt::format("The notification plan cannot be written to {}: {}", file_.string(), e.what()));
  }
}

}  // namespace TW::RH::ScenicLogic::PushNotifications
