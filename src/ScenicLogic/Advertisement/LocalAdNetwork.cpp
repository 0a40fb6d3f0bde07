/*
 * Plays the part of an ad network inside the program, answering loads and showings from its
 * settings. A load makes one unit ready, ShowRewarded uses that up and opens a showing, and Finish
 * closes it and reports through the listener. The answer comes from the player, at once or after a
 * delay, and showing_ ensures that at most one showing is open.
 */
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"

#include <utility>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/ApplicationEvents.h"

namespace TW::RH::ScenicLogic::Advertisement {

std::string_view MediationErrorName(MediationErrorCode code) {
  switch (code) {
    case MediationErrorCode::NoFill:
      return "NoFill";
    case MediationErrorCode::NoNetwork:
      return "NoNetwork";
    case MediationErrorCode::AdLoadFailed:
      return "AdLoadFailed";
    case MediationErrorCode::AdDisplayFailed:
      return "AdDisplayFailed";
    case MediationErrorCode::Unspecified:
      break;
  }
  // Values outside the enumeration also end here.
  return "Unspecified";
}

std::optional<LocalAdOutcome> LocalAdNetwork::OutcomeNamed(std::string_view name) {
  return TW::RH::Common::EnumFromString<LocalAdOutcome>(name);
}

LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings settings,
                               std::shared_ptr<CoreLogic::Events::EventManager> bus,
                               std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler)
    : settings_(std::move(settings)), bus_(std::move(bus)), scheduler_(std::move(scheduler)) {
  outcome_ = OutcomeNamed(settings_.Outcome).value_or(LocalAdOutcome::RewardThenHidden);
  if (bus_) bus_->SubscribeTo<&LocalAdNetwork::OnAnswer>(this);
}

LocalAdNetwork::~LocalAdNetwork() {
  // Cancelling comes first so that a delayed answer still waiting does not go on with a destroyed
  // object.
  lifetime_.Cancel();
  if (bus_) bus_->UnSubscribeFrom<&LocalAdNetwork::OnAnswer>(this);
}

void LocalAdNetwork::Initialize(std::function<void()> initialized) {
  // Set before the callback, which may load and query a unit straight away.
  initialized_ = true;
  if (initialized) initialized();
}

void LocalAdNetwork::FailNextLoads(int32_t count, MediationErrorCode code) {
  // Each later load takes one code from the front: a count of 2 fails the next two loads and lets
  // the third succeed. Zero or less adds nothing.
  for (int32_t i = 0; i < count; ++i) failingLoads_.push_back(code);
}

void LocalAdNetwork::LoadRewarded(const std::string& adUnitId) {
  ++loadRequests_;
  if (!failingLoads_.empty()) {
    const MediationErrorCode code = failingLoads_.front();
    // Removed before the callback, so a retry from inside LoadFailed meets the next code and not
    // this one again.
    failingLoads_.pop_front();
    if (listener_.LoadFailed) listener_.LoadFailed(code);
    return;
  }
  ready_ = true;
  // Only one unit is remembered: loading a second one makes the first no longer ready.
  readyUnit_ = adUnitId;
  if (listener_.Loaded) listener_.Loaded();
}

bool LocalAdNetwork::IsRewardedReady(const std::string& adUnitId) const {
  return initialized_ && ready_ && readyUnit_ == adUnitId;
}

void LocalAdNetwork::ShowRewarded(const std::string& adUnitId, const std::string& placement) {
  // A second request during an open showing fails without disturbing the first.
  if (!IsRewardedReady(adUnitId) || showing_) {
    if (listener_.DisplayFailed) listener_.DisplayFailed(MediationErrorCode::AdDisplayFailed);
    return;
  }
  ready_ = false;
  showing_ = Showing{adUnitId, placement, ++lastShowing_};
  shown_.push_back(placement);
  if (settings_.PlayerAnswers) {
    SetPanel(true, placement);
    return;
  }
  // The showing stays open without callbacks, and further ones fail until Answer closes it.
  if (outcome_ == LocalAdOutcome::NoAnswer) return;
  if (!scheduler_ || settings_.AnswerDelaySec <= 0.0f) {
    // A copy is passed because Finish clears showing_ and still needs the unit and placement
    // afterwards.
    Finish(Showing(*showing_), outcome_);
    return;
  }
  Engine::Tasks::Forget(AnswerLaterAsync(showing_->id, outcome_));
}

Engine::Tasks::Task<> LocalAdNetwork::AnswerLaterAsync(uint64_t id, LocalAdOutcome outcome) {
  co_await scheduler_->Delay(settings_.AnswerDelaySec, Engine::Tasks::TimeKind::Real, lifetime_.Token());
  // The number guards against a late answer: if showing 1 was closed early and showing 2 is open
  // when the delay ends, nothing happens.
  if (showing_ && showing_->id == id) Finish(Showing(*showing_), outcome);
}

void LocalAdNetwork::Answer(bool watched) {
  if (!showing_) return;
  Finish(Showing(*showing_),
         watched ? LocalAdOutcome::RewardThenHidden : LocalAdOutcome::HiddenWithoutReward);
}

void LocalAdNetwork::Finish(const Showing& showing, LocalAdOutcome outcome) {
  // Cleared before the callbacks, so a listener can load and show the next ad from inside Hidden.
  showing_.reset();
  SetPanel(false, showing.placement);
  if (outcome == LocalAdOutcome::DisplayFailure) {
    if (listener_.DisplayFailed) listener_.DisplayFailed(MediationErrorCode::AdDisplayFailed);
    return;
  }
  // The impression was on screen, watched or not: it is paid.
  if (listener_.RevenuePaid)
    listener_.RevenuePaid(MediationAdInfo{settings_.Revenue, settings_.NetworkName, showing.adUnitId,
                                          "REWARDED", showing.placement, settings_.CreativeIdentifier,
                                          settings_.NetworkPlacement, settings_.RevenuePrecision});
  // Hidden comes last, so a listener already knows by then whether a reward was earned.
  if (outcome == LocalAdOutcome::RewardThenHidden && listener_.RewardReceived) listener_.RewardReceived();
  if (listener_.Hidden) listener_.Hidden();
}

void LocalAdNetwork::SetPanel(bool shown, const std::string& placement) {
  // Without a player's panel neither input event is sent, which keeps the unblock and block events
  // paired.
  if (!settings_.PlayerAnswers || !bus_) return;
  // The modal blocker has switched interface input off; the panel covers every window and takes the
  // player's answer, so input comes back for it and goes off again before the blocker is lifted.
  if (shown) bus_->PushEvent(UnblockEventSystemEvent{});
  bus_->PushEvent(LocalAdShownEvent{shown, placement});
  if (!shown) bus_->PushEvent(BlockEventSystemEvent{});
}

void LocalAdNetwork::ShowBanner(const std::string&) {
  // The list keeps each switch in order, repeated ones included, while bannerShown_ holds only the
  // latest state.
  bannerSwitches_.push_back(true);
  bannerShown_ = true;
  if (bus_) bus_->PushEvent(LocalAdBannerEvent{true});
}

void LocalAdNetwork::HideBanner(const std::string&) {
  bannerSwitches_.push_back(false);
  bannerShown_ = false;
  if (bus_) bus_->PushEvent(LocalAdBannerEvent{false});
}

}  // namespace TW::RH::ScenicLogic::Advertisement
