// The project's own ad network under the mediation SDK interface, so that every path of the ad adapter
// runs on this machine without a network. Loads succeed, or fail as the settings or a test say. A shown
// rewarded ad is answered by the player on a full-screen panel (in play: watched to the end, or closed
// early), or by itself after a short real-time delay with the outcome set (headless). Paid impressions
// carry the revenue fields of the settings; banner switches and cache drops are recorded.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Events/IEvent.h"
#include "Common/Events/Receiver.h"
#include "Common/Json/Fields.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Advertisement/IMediationSdk.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Advertisement {

// How a shown rewarded ad ends when nobody answers it on screen.
enum class LocalAdOutcome : int32_t {
  RewardThenHidden = 0,
  HiddenWithoutReward = 1,
  DisplayFailure = 2,
  // Nothing comes back: the adapter's watchdog must answer.
  NoAnswer = 3,
};

struct LocalAdNetworkSettings {
  // True: the player answers on the ad panel; false: the ad answers itself with `Outcome`.
  bool PlayerAnswers = false;
  std::string Outcome = "RewardThenHidden";
  // Real seconds before a self-answering ad answers.
  float AnswerDelaySec = 0.5f;
  double Revenue = 0.012;
  std::string NetworkName = "LocalAdNetwork";
  std::string CreativeIdentifier = "local-creative-1";
  std::string NetworkPlacement = "local-placement";
  std::string RevenuePrecision = "exact";

  // Keys: ScenicLogic/Advertisement/AdvertisementFields.cpp
  static const Json::Fields<LocalAdNetworkSettings>& JsonFields();
};

// The network's ad panel goes up with the placement's name, or down.
struct LocalAdShownEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Shown = false;
  std::string Placement;

  bool operator==(const LocalAdShownEvent&) const = default;
};

// The player's answer on the ad panel: watched to the end, or closed early.
struct LocalAdAnswerEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Watched = false;

  bool operator==(const LocalAdAnswerEvent&) const = default;
};

// The banner strip goes up or down.
struct LocalAdBannerEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Shown = false;

  bool operator==(const LocalAdBannerEvent&) const = default;
};

class LocalAdNetwork final : public IMediationSdk, public CoreLogic::Events::Receiver {
 public:
  // `bus` (may be none) carries the panel's records; `scheduler` (may be none: then self-answering ads
  // answer at once) times the answers.
  LocalAdNetwork(LocalAdNetworkSettings settings, std::shared_ptr<CoreLogic::Events::EventManager> bus,
                 std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler);
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  // ---- set by tests ----
  void SetOutcome(LocalAdOutcome outcome) { outcome_ = outcome; }
  [[nodiscard]] LocalAdOutcome Outcome() const { return outcome_; }
  void SetPlayerAnswers(bool value) { settings_.PlayerAnswers = value; }
  // The next `count` loads fail with `code`.
  void FailNextLoads(int32_t count, MediationErrorCode code = MediationErrorCode::NoFill);
  // Answers the ad on screen as the panel's buttons do; nothing when none is on screen.
  void Answer(bool watched);

  // ---- read by tests ----
  [[nodiscard]] int32_t LoadRequests() const { return loadRequests_; }
  [[nodiscard]] const std::vector<std::string>& ShownPlacements() const { return shown_; }
  [[nodiscard]] bool IsShowing() const { return showing_.has_value(); }
  [[nodiscard]] const std::vector<bool>& BannerSwitches() const { return bannerSwitches_; }
  [[nodiscard]] bool BannerShown() const { return bannerShown_; }
  [[nodiscard]] const std::string& SdkKey() const { return sdkKey_; }
  [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& ExtraParameters() const {
    return extraParameters_;
  }
  [[nodiscard]] bool Initialized() const { return initialized_; }

  // ---- the SDK ----
  void SetSdkKey(std::string key) override { sdkKey_ = std::move(key); }
  void Initialize(std::function<void()> initialized) override;
  void SetExtraParameter(std::string key, std::string value) override {
    extraParameters_.emplace_back(std::move(key), std::move(value));
  }
  void SetRewardedListener(MediationRewardedListener listener) override { listener_ = std::move(listener); }
  void LoadRewarded(const std::string& adUnitId) override;
  [[nodiscard]] bool IsRewardedReady(const std::string& adUnitId) const override;
  void ShowRewarded(const std::string& adUnitId, const std::string& placement) override;
  [[nodiscard]] bool IsInterstitialReady(const std::string&) const override { return false; }
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void SetBannerBackgroundColor(const std::string&, TW::RH::Common::Color color) override {
    bannerColor_ = color;
  }
  [[nodiscard]] TW::RH::Common::Color BannerColor() const { return bannerColor_; }

  void OnAnswer(const LocalAdAnswerEvent& answer) { Answer(answer.Watched); }

  [[nodiscard]] static std::optional<LocalAdOutcome> OutcomeNamed(std::string_view name);

 private:
  struct Showing {
    std::string adUnitId;
    std::string placement;
    uint64_t id = 0;
  };

  Engine::Tasks::Task<> AnswerLaterAsync(uint64_t id, LocalAdOutcome outcome);
  void Finish(const Showing& showing, LocalAdOutcome outcome);
  void SetPanel(bool shown, const std::string& placement);

  LocalAdNetworkSettings settings_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  MediationRewardedListener listener_;
  LocalAdOutcome outcome_ = LocalAdOutcome::RewardThenHidden;
  std::deque<MediationErrorCode> failingLoads_;
  std::string sdkKey_;
  std::vector<std::pair<std::string, std::string>> extraParameters_;
  std::string readyUnit_;
  bool ready_ = false;
  bool initialized_ = false;
  int32_t loadRequests_ = 0;
  std::vector<std::string> shown_;
  std::optional<Showing> showing_;
  uint64_t lastShowing_ = 0;
  std::vector<bool> bannerSwitches_;
  bool bannerShown_ = false;
  TW::RH::Common::Color bannerColor_{0.0f, 0.0f, 0.0f, 0.0f};
  Engine::Tasks::CancellationSource lifetime_;
};

}  // namespace TW::RH::ScenicLogic::Advertisement
