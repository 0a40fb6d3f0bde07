/*
 * Gives a store a record file it cannot turn into a state and checks that the one failed read is
 * reported twice with the same text, as an event on the bus and as an error line in the engine
 * log.
 */
#include <gtest/gtest.h>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "Engine/Log.h"
#include "ScenicLogic/Loader/SaveDeserializationErrorEvent.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "ScenicLogic/SaveTestSupport.h"

namespace SaveTests {
namespace {

using TW::RH::CoreLogic::Events::EventManager;
using TW::RH::CoreLogic::Events::Receiver;
using TW::RH::ScenicLogic::Loader::SaveDeserializationErrorEvent;
using TW::RH::ScenicLogic::Loader::Saves::PerFileStateProvider;

class Analytics : public Receiver {
 public:
  void OnSaveError(const SaveDeserializationErrorEvent& e) { messages.push_back(e.Message); }
  std::vector<std::string> messages;
};

class SaveServicesTest : public DataDirTest {};

TEST_F(SaveServicesTest, FailuresReachTheBusAndTheErrorLog) {
  auto bus = std::make_shared<EventManager>();
  Analytics analytics;
  bus->SubscribeTo<&Analytics::OnSaveError>(&analytics);
  TW::RH::Engine::Log engineLog;
  std::vector<std::pair<LogType, std::string>> lines;
  // The handler writes into lines by reference; lines is declared before connection and so
  // outlives it.
  const auto connection = engineLog.MessageLogged.Connect(
      [&](const TW::RH::Engine::LogMessage& m) { lines.emplace_back(m.type, m.text); });

  // The text is valid JSON but holds no object, so the file is found and the failure comes from
  // building the state.
  WriteText(SaveDir() / PerFileStateProvider::StateFileName("SaveTests.Manager"), "null");
  PerFileStateProvider store({dataDir, nullptr, [](auto) {}}, SaveServices::ForGame(bus, nullptr, engineLog));
  std::shared_ptr<CounterState> state;
  EXPECT_FALSE(store.TryGetState("SaveTests.Manager", state));

  const std::string message = "[PerFile] Failed to deserialize CounterState";
  EXPECT_EQ(analytics.messages, std::vector<std::string>{message});
  // The bus must carry exactly this one message, while the log is only searched for it and may
  // hold other lines.
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::pair{LogType::Error, message}), lines.end());
}

}  // namespace
}  // namespace SaveTests
