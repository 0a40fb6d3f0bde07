/*
 * Checks how the level manager caches what its loader delivers: a level or a known absence is
 * kept, a failure is not. The loader only queues each read, so a test decides when and with what
 * it is answered, and can look at the state in between. Ask sends a request and returns an Outcome
 * that the completion fills in later. The number of queued reads shows whether a request was
 * served from the cache.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CoreLogic/Levels/LevelDataV1.h"
#include "CoreLogic/Levels/LevelManager.h"

namespace {

using namespace TW::RH::CoreLogic;
using Levels::ILevelData;
using Levels::LevelDataV1;
using Levels::LevelManager;

// Counts the reads and answers them when the test says so, as the packed files do a frame later.
class CountingLoader : public DataLoading::ILevelDataLoader {
 public:
  struct Read {
    std::string levelId;
    std::string chapterId;
    DataLoading::LevelDataCompletion done;
  };
  void GetDataAsync(const std::string& levelId, const std::string& chapterId,
                    DataLoading::LevelDataCompletion done) override {
    reads.push_back({levelId, chapterId, std::move(done)});
  }
  // Answers the oldest unanswered read.
  void Answer(std::shared_ptr<ILevelData> level, std::exception_ptr failure = nullptr) {
    // Moves the read out of the list before calling back, so a completion that asks for another
    // level may grow the list without harm. The emptied entry stays and still counts, but its ids
    // must be checked before the answer. With nothing left to answer, at throws.
    auto read = std::move(reads.at(answered++));
    read.done(std::move(level), std::move(failure));
  }
  std::vector<Read> reads;
  size_t answered = 0;
};

// What a request ended with.
struct Outcome {
  // Needed apart from the level, since a null level without a failure is a valid answer.
  bool completed = false;
  std::shared_ptr<ILevelData> level;
  std::exception_ptr failure;
};

class LevelManagerTest : public ::testing::Test {
 protected:
  std::shared_ptr<Outcome> Ask(const std::string& levelId, const std::string& chapterId) {
    // Shared with the completion, so the outcome outlives a caller that ignores the returned
    // pointer.
    auto outcome = std::make_shared<Outcome>();
    manager.GetLevelDataAsync(levelId, chapterId,
                              [outcome](std::shared_ptr<ILevelData> level, std::exception_ptr failure) {
                                EXPECT_FALSE(outcome->completed) << "a request completes once";
                                outcome->completed = true;
                                outcome->level = std::move(level);
                                outcome->failure = std::move(failure);
                              });
    return outcome;
  }

  // Declared before the manager, whose initializer uses it.
  std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
  LevelManager manager{loader, nullptr, nullptr, std::make_shared<TW::RH::CoreLogic::Events::EventManager>()};
};

TEST_F(LevelManagerTest, ALevelIsReadOnceAndThenServedAtOnce) {
  const auto first = Ask("Chapter1_Stage1_Map1", "chapter_1");
  ASSERT_EQ(loader->reads.size(), 1u);
  EXPECT_EQ(loader->reads[0].levelId, "Chapter1_Stage1_Map1") << "the loader is asked level first";
  EXPECT_EQ(loader->reads[0].chapterId, "chapter_1");
  // Nothing may complete before the loader answers; the cached request further down completes
  // inside the call.
  EXPECT_FALSE(first->completed);
  const auto level = std::make_shared<LevelDataV1>("Chapter1_Stage1_Map1", 20);
  loader->Answer(level);
  ASSERT_TRUE(first->completed);
  EXPECT_EQ(first->level, level);

  const auto again = Ask("Chapter1_Stage1_Map1", "chapter_1");
  EXPECT_TRUE(again->completed) << "a cached level completes before the request returns";
  EXPECT_EQ(again->level, level);
  EXPECT_EQ(loader->reads.size(), 1u);
}

// An absent level ends without a level and without a failure, and that result is cached like any
// other.
TEST_F(LevelManagerTest, AMissingLevelIsRememberedAsNone) {
  Ask("Chapter1_Stage9_Map1", "chapter_1");
  loader->Answer(nullptr);
  const auto again = Ask("Chapter1_Stage9_Map1", "chapter_1");
  EXPECT_TRUE(again->completed);
  EXPECT_EQ(again->level, nullptr);
  EXPECT_EQ(again->failure, nullptr);
  EXPECT_EQ(loader->reads.size(), 1u) << "not looked for again";
}

// A failure leaves nothing in the cache, so the retry causes a second read and can succeed.
TEST_F(LevelManagerTest, AFailureIsPassedOnAndTheNextRequestTriesAgain) {
  const auto first = Ask("Broken", "chapter_1");
  loader->Answer(nullptr, std::make_exception_ptr(std::runtime_error("malformed JSON")));
  ASSERT_TRUE(first->completed);
  EXPECT_EQ(first->level, nullptr);
  ASSERT_NE(first->failure, nullptr);
  EXPECT_THROW(std::rethrow_exception(first->failure), std::runtime_error);

  const auto retry = Ask("Broken", "chapter_1");
  EXPECT_FALSE(retry->completed);
  ASSERT_EQ(loader->reads.size(), 2u);
  const auto mended = std::make_shared<LevelDataV1>("Broken", 5);
  loader->Answer(mended);
  EXPECT_EQ(retry->level, mended);
}

// Requests under way are not merged: each caller gets the answer to its own read. The cache takes
// the answer that arrives last, here the newer one.
TEST_F(LevelManagerTest, OverlappingRequestsEachReadAndTheLaterAnswerIsKept) {
  const auto a = Ask("L", "chapter_1");
  const auto b = Ask("L", "chapter_1");
  ASSERT_EQ(loader->reads.size(), 2u);
  const auto older = std::make_shared<LevelDataV1>("L", 1);
  const auto newer = std::make_shared<LevelDataV1>("L", 2);
  loader->Answer(older);
  loader->Answer(newer);
  EXPECT_EQ(a->level, older);
  EXPECT_EQ(b->level, newer);
  EXPECT_EQ(Ask("L", "chapter_1")->level, newer);
}

TEST_F(LevelManagerTest, LevelsOfDifferentChaptersAreKeptApart) {
  // Joined with "_" these two would share the key "a_b_c".
  const std::pair<const char*, const char*> requests[] = {{"c", "a_b"}, {"b_c", "a"}, {"c", "other"}};
  for (const auto& [levelId, chapterId] : requests) {
    Ask(levelId, chapterId);
    loader->Answer(std::make_shared<LevelDataV1>(std::string(chapterId) + "/" + levelId, 1));
  }
  EXPECT_EQ(loader->reads.size(), 3u);
  for (const auto& [levelId, chapterId] : requests) {
    // Nothing is answered in this loop, so each level has to come from the cache.
    EXPECT_EQ(Ask(levelId, chapterId)->level->Id(), std::string(chapterId) + "/" + levelId);
  }
}

// The completion must not depend on the manager being alive: the caller is still told, and with
// the level itself.
TEST_F(LevelManagerTest, AnAnswerAfterTheManagerIsGoneStillReachesTheCaller) {
  auto shortLived = std::make_unique<LevelManager>(
      loader, nullptr, nullptr, std::make_shared<TW::RH::CoreLogic::Events::EventManager>());
  bool completed = false;
  shortLived->GetLevelDataAsync("L", "chapter_1", [&](std::shared_ptr<ILevelData> level, std::exception_ptr) {
    completed = level != nullptr;
  });
  shortLived.reset();
  loader->Answer(std::make_shared<LevelDataV1>("L", 1));
  EXPECT_TRUE(completed);
}

// A missing loader is rejected on construction, not at the first request.
TEST(LevelManager, NeedsALoader) {
  EXPECT_THROW(
      LevelManager(nullptr, nullptr, nullptr, std::make_shared<TW::RH::CoreLogic::Events::EventManager>()),
      std::invalid_argument);
}

}  // namespace
