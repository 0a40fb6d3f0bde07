// The rating prompt over the game's content: the window manager, the rating rules on a settable UTC
// clock, a store whose answers the test sets, English texts, and the answers and errors recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/ApplicationEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "EventRecorder.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/InAppReviewService.h"
#include "ScenicLogic/Battle/UI/WindowManagement/WindowManagementEvents.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::RateUs {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
namespace WM = SL::Battle::UI::WindowManagement;
using CL::RateUs::RateUsStatus;
using Engine::Tasks::Task;

inline constexpr const char* kWindow = Tests::WindowPaths::RateUsWindow::kWindow;
// Both prefixes end in a slash, so a child's name is appended directly.
inline const std::string kPanel = std::string(kWindow) + "/Panel/";
inline const std::string kForm = std::string(kWindow) + "/Feedback/Panel/";

// A store whose answers the test sets; the launch waits until the test lets it end.
struct ScriptedStore final : WM::IInAppReviewService {
  Task<WM::ReviewFlowRequest> RequestReviewFlowAsync() override {
    ++requests;
    // A refused request is still counted, and it carries no review info.
    if (requestError != WM::ReviewErrorCode::NoError) co_return WM::ReviewFlowRequest{requestError, nullptr};
    co_return WM::ReviewFlowRequest{WM::ReviewErrorCode::NoError,
                                    std::make_shared<const WM::ReviewInfo>(WM::ReviewInfo{"flow"})};
  }
  Task<WM::ReviewErrorCode> LaunchReviewFlowAsync(std::shared_ptr<const WM::ReviewInfo> info) override {
    ++launches;
    // A launch without info is noted as an empty id; one that passes on the info from the request
    // above is noted as "flow".
    launchedWith = info ? info->flowId : "";
    // The scheduler must be set before a launch gets here. Once released is true, later launches
    // do not wait either, unless the test sets it back to false.
    co_await scheduler->WaitUntil([this] { return released; });
    // Read after the wait, so a test can still choose the result while the launch is pending.
    co_return launchError;
  }
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler;
  WM::ReviewErrorCode requestError = WM::ReviewErrorCode::NoError;
  WM::ReviewErrorCode launchError = WM::ReviewErrorCode::NoError;
  bool released = false;
  int requests = 0;
  int launches = 0;
  std::string launchedWith;
};

// Fixture that drives the prompt as a player would: Open shows it through the event bus, Pick
// clicks a star, and Answers, Status and errors tell what came of it. The test steers the store
// through its public fields and moves time through utc, which the rating manager shares.
class RateUsBed : public ::testing::Test {
 protected:
  RateUsBed() {
    store->scheduler = tw.scheduler;
    rateUs->Setup();
    tw.AddLocalization();
    tw.services.AddInstance(rateUs);
    tw.services.AddInstance<WM::IInAppReviewService>(store);
    tw.Install();
    tw.world.CreateGameObject("BattleWindows").AddComponent<WM::BattleWindowManagementController>();
    tw.loop.Step(2);
    // Created last, so errors logged during the set-up are not collected. The line arrives as a
    // view and is stored as a string of its own.
    rulesLog_.emplace([this](CL::LogType type, std::string_view line) {
      if (type == CL::LogType::Error) errors.emplace_back(line);
    });
  }

  void Open() {
    tw.bus->PushEvent(SL::Battle::BattleShowWindowEvent(
        std::make_shared<SL::Battle::Types::RateUsBattleWindowData>(), true));
    tw.loop.Step(3);
    // A fatal assertion leaves only Open, not the test that called it; a test that must stop there
    // checks HasFatalFailure.
    ASSERT_TRUE(Shown()) << "the prompt opened";
  }
  // Existence is checked first, so the active state is asked only of a window that is in the tree.
  [[nodiscard]] bool Shown() const { return tw.driver.Exists(kWindow) && tw.driver.IsActive(kWindow); }
  [[nodiscard]] bool FormShown() const {
    return Shown() && tw.driver.IsActive(std::string(kWindow) + "/Feedback");
  }
  // The number becomes part of the element's name: Pick(4) clicks "Panel/Stars/star4" under the
  // window, and a click that does not succeed fails the test.
  void Pick(int stars) { ASSERT_TRUE(tw.driver.Click(kPanel + "Stars/star" + std::to_string(stars))); }
  [[nodiscard]] std::vector<int32_t> Answers() const {
    std::vector<int32_t> answers;
    for (const auto& e : events.Of<CL::RateUsEvent>()) answers.push_back(e.Result);
    return answers;
  }
  [[nodiscard]] const CL::RateUs::RateUsState* state() const {
    // Looks up the state object registered with the save store under the manager's type name. A
    // missing entry throws, an entry of another type gives null, and the pointer is borrowed from
    // the store. Status dereferences it, so it needs the entry to be present and of this type.
    return dynamic_cast<const CL::RateUs::RateUsState*>(
        tw.saves->registered.at(std::string(rateUs->FullTypeName())).get());
  }
  [[nodiscard]] RateUsStatus Status() const { return state()->Status; }

  // The members below are built from this world's saves and bus, so it has to stay declared ahead
  // of them.
  ScenicTestWorld tw{ContentDir()};
  std::shared_ptr<CL::TimeManagement::SharedLogicTime> utc =
      std::make_shared<CL::TimeManagement::SharedLogicTime>();
  std::shared_ptr<CL::RateUs::RateUsManager> rateUs =
      std::make_shared<CL::RateUs::RateUsManager>(std::nullopt, utc, tw.saves, nullptr, tw.bus);
  std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
  EventRecorder<CL::RateUsEvent, WM::SendProblemFeedbackEvent> events{*tw.bus};
  std::vector<std::string> errors;

 private:
  // From the end of the set-up on.
  std::optional<RulesLogSink> rulesLog_;
};

}  // namespace TW::RH::Tests::RateUs
