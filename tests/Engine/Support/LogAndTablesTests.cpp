/*
 * Checks the log's filter, message text and stack capture, then the layer and tag name tables,
 * with fresh objects in each test. The log tests subscribe to MessageLogged and compare what the
 * handler collected, which relies on messages arriving before the logging call returns. The table
 * tests fill a table by name and read it back, including names and numbers that must be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/LayerTable.h"
#include "Engine/Log.h"
#include "Engine/TagTable.h"

namespace TW::RH::Engine {
namespace {

TEST(LogTest, FilterPassesTheMoreSevereTypesAndExceptionsAlways) {
  const LogType all[] = {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception};
  struct Case {
    LogType filter;
    std::vector<std::string> passed;
  };
  // Rows list the types in the order `all` sends them. Error outranks Assert: a Warning filter
  // lets Assert through, an Error filter does not.
  const Case cases[] = {
      {LogType::Log, {"Error", "Assert", "Warning", "Log", "Exception"}},
      {LogType::Warning, {"Error", "Assert", "Warning", "Exception"}},
      {LogType::Error, {"Error", "Exception"}},
      {LogType::Exception, {"Exception"}},
  };
  for (const auto& c : cases) {
    Log log;
    log.SetFilter(c.filter);
    std::vector<std::string> passed;
    auto connection =
        log.MessageLogged.Connect([&](const LogMessage& m) { passed.emplace_back(LogTypeName(m.type)); });
    for (const LogType type : all) log.Message(type, "text");
    EXPECT_EQ(passed, c.passed) << LogTypeName(c.filter);
  }
}

TEST(LogTest, MessagesCarryTheirTextAndStacksWhereAsked) {
  Log log;
  std::vector<LogMessage> messages;
  auto connection = log.MessageLogged.Connect([&](const LogMessage& m) { messages.push_back(m); });
  log.Info("hello");
  log.Error("broken");
  // The first two messages showed the defaults, no stack for Log and one for Error; these calls
  // swap them.
  log.SetCapturesStack(LogType::Log, true);
  log.SetCapturesStack(LogType::Error, false);
  log.Info("traced");
  log.Error("untraced");
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].text, "hello");
  EXPECT_TRUE(messages[0].stack.empty());
  EXPECT_FALSE(messages[1].stack.empty());
  EXPECT_FALSE(messages[2].stack.empty());
  EXPECT_TRUE(messages[3].stack.empty());
  EXPECT_FALSE(Log::CurrentStackText().empty());
}

TEST(LayerTableTest, NamesMasksAndUnknownLayers) {
  LayerTable layers;
  layers.SetName(8, "Player");
  layers.SetName(9, "Enemy");
  layers.SetName(31, "Frame");
  // 32 and -1 lie just outside the bits 0 to 31 of the mask, so both calls must leave no trace.
  layers.SetName(32, "Nowhere");
  layers.SetName(-1, "Nowhere");
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_EQ(layers.NameToLayer("Enemy"), 9);
  EXPECT_EQ(layers.NameToLayer("Nowhere"), -1);
  EXPECT_EQ(layers.NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
  EXPECT_EQ(layers.LayerToName(31), "Frame");
  EXPECT_EQ(layers.LayerToName(40), "");
  // An unknown name adds no bit: layers 8 and 9 give 0x300.
  EXPECT_EQ(layers.GetMask({"Player", "Enemy", "Nowhere"}), (1u << 8) | (1u << 9));
  EXPECT_EQ(layers.GetMask({"Frame"}), 1u << 31);
  // An empty name clears the slot, so the old name stops resolving.
  layers.SetName(9, "");
  EXPECT_EQ(layers.NameToLayer("Enemy"), -1);
}

TEST(TagTableTest, HoldsBuiltInAndAddedTagsOnce) {
  TagTable tags;
  EXPECT_TRUE(tags.Contains("Untagged"));
  EXPECT_TRUE(tags.Contains("Player"));
  EXPECT_FALSE(tags.Contains("Enemy"));
  const size_t before = tags.All().size();
  tags.Add("Enemy");
  tags.Add("Enemy");
  // Neither the repeat nor the empty tag may grow the table, hence one more entry after three
  // calls.
  tags.Add("");
  EXPECT_TRUE(tags.Contains("Enemy"));
  EXPECT_EQ(tags.All().size(), before + 1);
}

}  // namespace
}  // namespace TW::RH::Engine
