// The rating prompt: the later and never answers, a low rating leading to the problem form, five stars
// leading to the store review (also when the store fails), each answer recorded and raised, and the
// prompt brought by a boss's fall.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "Engine/Ui/InputField.h"
#include "ScenicLogic/Advertisement/ShowAdvertisingManager.h"
#include "ScenicLogic/RateUsBed.h"

namespace TW::RH::Tests::RateUs {
namespace {

// The count of "later" answers is carried from one showing to the next, so the four passes build
// on each other: three showings offer "later" and the fourth offers "never" in its place.
TEST_F(RateUsBed, LaterIsOfferedUntilItHasBeenAnsweredThreeTimesThenNever) {
  for (int showing = 1; showing <= 4; ++showing) {
    SCOPED_TRACE(showing);
    Open();
    EXPECT_TRUE(tw.pause->IsPaused());
    EXPECT_FALSE(tw.driver.Interactable(kPanel + "openButton")) << "no star is picked yet";
    const bool never = showing == 4;
    EXPECT_EQ(tw.driver.IsActive(kPanel + "neverButton"), never);
    EXPECT_EQ(tw.driver.IsActive(kPanel + "laterButton"), !never);
    // The button pressed is the one just checked as active. An assert, because an unanswered
    // prompt would stay open and spoil the passes that follow.
    ASSERT_TRUE(tw.driver.Click(kPanel + (never ? "neverButton" : "laterButton")));
    tw.loop.Step(2);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(tw.pause->IsPaused());
  }
  // In the recorded answers -1 stands for later and -2 for never, while a rating is stored as its
  // number of stars.
  EXPECT_EQ(Answers(), (std::vector<int32_t>{-1, -1, -1, -2}));
  EXPECT_EQ(Status(), RateUsStatus::Never);
  // The fourth showing is answered with never, so the count stays at 3.
  EXPECT_EQ(state()->LaterCount, 3);
  EXPECT_FALSE(rateUs->TryToShow()) << "never means never";
  EXPECT_EQ(store->requests, 0);
  EXPECT_GT(tw.saves->asyncSaves, 0) << "each answer reaches the save with the window's close";
}

// Covers 1 to 4 stars, the whole range that leads to the form. The low rating is recorded when the
// rate button is pressed, before anything is written or sent.
TEST_F(RateUsBed, APickEnablesTheRateButtonAndFewerThanFiveStarsOpenTheForm) {
  for (int stars = 1; stars <= 4; ++stars) {
    SCOPED_TRACE(stars);
    Open();
    Pick(stars);
    EXPECT_TRUE(tw.driver.Interactable(kPanel + "openButton"));
    ASSERT_TRUE(tw.driver.Click(kPanel + "openButton"));
    EXPECT_TRUE(FormShown());
    EXPECT_EQ(Status(), RateUsStatus::LowRate);
    // Pass n picks n stars and is also the nth low rating, so the two numbers agree in this loop.
    // Changing the range or order of the loop changes what this line may expect.
    EXPECT_EQ(state()->LowRateCount, stars);
    EXPECT_EQ(Answers().back(), stars);
    // Closing the form without sending hides the whole prompt and sends nothing.
    ASSERT_TRUE(tw.driver.Click(kForm + "closeButton"));
    tw.loop.Step(2);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(tw.pause->IsPaused());
  }
  EXPECT_TRUE(events.Of<WM::SendProblemFeedbackEvent>().empty());
  EXPECT_EQ(store->requests, 0) << "a low rating never goes to the store";
}

// Each case types a text, erases its last letter and sends the rest. "Boss too hardd" loses one
// byte, while the last Cyrillic letter takes two bytes in UTF-8, so erasing by bytes would leave
// half a letter behind. The last case sends without typing.
TEST_F(RateUsBed, SentFeedbackCarriesTheRateAndTheTypedTextAndLeavesTheInputEmpty) {
  const struct {
    int stars;
    const char* typed;
    const char* sent;
  } cases[] = {{4, "Boss too hardd", "Boss too hard"}, {2, "Вылетает", "Вылетае"}, {1, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    Open();
    Pick(c.stars);
    ASSERT_TRUE(tw.driver.Click(kPanel + "openButton"));
    ASSERT_TRUE(FormShown());
    const std::string input = kForm + "input";
    EXPECT_TRUE(tw.driver.IsActive(input + "/hint")) << "the hint shows while nothing is typed";
    ASSERT_TRUE(tw.driver.Click(input));
    Engine::Ui::TypeText(*tw.ui, c.typed);
    if (*c.typed != '\0') Engine::Ui::EraseText(*tw.ui);  // the last letter, whatever its width
    tw.loop.Step();
    // The caret belongs to the drawn text and not to the value: the label ends in "|", but the
    // event below carries the text without it.
    EXPECT_EQ(tw.driver.Text(input + "/text"), std::string(c.sent) + "|") << "a caret while focused";
    // Fetched while the form is up and read again after the OK press, before the frames that take
    // the prompt down.
    auto* field = tw.driver.Get(input).Get<Engine::Ui::InputField>();
    ASSERT_TRUE(tw.driver.Click(kForm + "sendButton"));
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(events.Of<WM::SendProblemFeedbackEvent>().empty());
    EXPECT_EQ(events.Of<WM::SendProblemFeedbackEvent>().back(),
              (WM::SendProblemFeedbackEvent{c.stars, c.sent}));
    // The player is told it went before the prompt goes.
    const std::string notice = std::string(kWindow) + "/Feedback/Sent";
    tw.loop.Step();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(tw.driver.IsActive(notice));
    EXPECT_FALSE(tw.driver.IsActive(std::string(kWindow) + "/Feedback/Panel"));
    EXPECT_EQ(tw.driver.Text(notice + "/message"), "Thank you! Your message has been sent.");
    // The events add up over the cases, so the expected size is the case's position plus one: 1,
    // 2, 3. The subtraction needs c to be a reference into the array; with a copy it would be
    // meaningless.
    EXPECT_EQ(events.Of<WM::SendProblemFeedbackEvent>().size(), static_cast<size_t>(&c - cases + 1))
        << "sent once";
    ASSERT_TRUE(tw.driver.Click(notice + "/okButton"));
    // The input is emptied by the time OK is pressed, so the next case starts with the hint
    // showing.
    EXPECT_EQ(field->Value(), "");
    tw.loop.Step(2);
    EXPECT_FALSE(Shown());
  }
  EXPECT_EQ(events.Of<WM::SendProblemFeedbackEvent>().size(), 3u);
}

// The fake store answers the request and the launch with the errors of each case, and the released
// flag holds the review open until the test lets it end.
TEST_F(RateUsBed, FiveStarsRunTheStoreReviewAndThePromptHidesWhenItEndsEvenOnAnError) {
  const struct {
    WM::ReviewErrorCode request, launch;
    std::vector<std::string> logged;
  } cases[] = {
      {WM::ReviewErrorCode::NoError, WM::ReviewErrorCode::NoError, {}},
      {WM::ReviewErrorCode::StoreNotFound,
       WM::ReviewErrorCode::NoError,
       {"Failed to request review flow: StoreNotFound"}},
      {WM::ReviewErrorCode::NoError,
       WM::ReviewErrorCode::LaunchFailed,
       {"Failed to launch review flow: LaunchFailed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.request) << static_cast<int>(c.launch));
    errors.clear();
    store->requestError = c.request;
    store->launchError = c.launch;
    store->released = false;
    // The store's counters run on through the cases, so each case compares with the numbers it
    // started from.
    const int launches = store->launches;
    const int requests = store->requests;
    Open();
    Pick(5);
    ASSERT_TRUE(tw.driver.Click(kPanel + "openButton"));
    EXPECT_EQ(Status(), RateUsStatus::Open);
    EXPECT_EQ(Answers().back(), 5);
    EXPECT_FALSE(FormShown()) << "five stars open no form";
    if (c.request == WM::ReviewErrorCode::NoError) {
      EXPECT_EQ(store->launches, launches + 1);
      EXPECT_EQ(store->launchedWith, "flow") << "the launch gets the request's review information";
      // The launch has been made but not released. The prompt must therefore still be there after
      // five frames, even in the case where the launch will end in an error.
      tw.loop.Step(5);
      EXPECT_TRUE(Shown()) << "the prompt waits for the review flow";
      // The click itself succeeds, so the button still takes input; the second review is held back
      // behind it.
      ASSERT_TRUE(tw.driver.Click(kPanel + "openButton"));
      EXPECT_EQ(store->requests, requests + 1) << "a second press while waiting starts nothing";
      store->released = true;
    } else {
      // A failed request ends the flow by itself. Nothing needs releasing, and the prompt closes
      // in the frames below.
      EXPECT_EQ(store->launches, launches) << "nothing is launched after a failed request";
    }
    tw.loop.Step(3);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(tw.pause->IsPaused());
    EXPECT_EQ(errors, c.logged);
  }
  // The button was pressed five times, twice in the first and third cases and once in the second,
  // yet each case gives one answer.
  EXPECT_EQ(Answers(), (std::vector<int32_t>{5, 5, 5})) << "a second press while waiting answers nothing";
}

TEST_F(RateUsBed, ABossBringsThePromptTwoSecondsOfGameTimeLaterAtMostOnceADay) {
  using Killed = CL::BattleLogic::Events::MonsterKilledEvent;
  constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;
  // The locked UTC clock stands still while the loop advances. This keeps the two rules apart: the
  // two-second delay runs on game time and the daily limit on this clock.
  utc->LockTime(1'800'000'000'000);
  // Listens on the bus for as long as it lives, so it must exist before the first kill is pushed.
  SL::Advertisement::ShowAdvertisingManager placement(nullptr, tw.bus, rateUs, tw.scheduler);
  tw.bus->PushEvent(Killed("bat", false, false));
  tw.loop.Advance(3.0);
  EXPECT_FALSE(Shown()) << "an ordinary enemy brings nothing";

  tw.bus->PushEvent(Killed("boss", true, false));
  // Looks at 1.9 and then 2.1 seconds after the kill, one step on each side of the two-second
  // delay.
  tw.loop.Advance(1.9);
  EXPECT_FALSE(Shown());
  tw.loop.Advance(0.2);
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(tw.driver.Click(kPanel + "laterButton"));
  tw.loop.Step(2);

  const struct {
    int64_t sinceFirstMs;
    bool shown;
  } cases[] = {{kDayMs - 1, false}, {kDayMs + 1, true}};
  // The clock is set one millisecond before and after a full day, 86,400,000 ms, from the first
  // showing. The 2.5 seconds of game time rule out the delay as the reason for a prompt that does
  // not come.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sinceFirstMs);
    utc->LockTime(1'800'000'000'000 + c.sinceFirstMs);
    tw.bus->PushEvent(Killed("boss", true, false));
    tw.loop.Advance(2.5);
    EXPECT_EQ(Shown(), c.shown);
  }
}

// The boss's fall opens the level-up choice and the results: the prompt waits until no battle window is
// busy, and then comes at once.
TEST_F(RateUsBed, AfterABossThePromptWaitsWhileABattleWindowIsBusy) {
  utc->LockTime(1'800'000'000'000);
  // Declared before the manager, because the callback holds it by reference and the manager must
  // go first.
  bool busy = true;
  SL::Advertisement::ShowAdvertisingManager placement(nullptr, tw.bus, rateUs, tw.scheduler,
                                                      [&busy] { return busy; });
  tw.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("boss", true, false));
  // Five seconds are well past the two-second delay, so the busy window is all that holds the
  // prompt back.
  tw.loop.Advance(5.0);
  EXPECT_FALSE(Shown()) << "the results are still up";
  busy = false;
  tw.loop.Step(3);
  EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace TW::RH::Tests::RateUs
