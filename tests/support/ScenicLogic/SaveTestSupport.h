// Shared pieces of the save tests: a scratch data folder, a small record, and recorders for the save
// error events, the log and the completions posted to the main thread.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/StateLoading/IState.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "ScenicLogic/Loader/Saves/SaveServices.h"
#include "TempDir.h"

namespace SaveTests {

namespace fs = std::filesystem;
using TW::RH::Common::LogType;
using TW::RH::ScenicLogic::Loader::Saves::SaveServices;

struct CounterState : TW::RH::CoreLogic::StateLoading::IState {
  static constexpr std::string_view kFullTypeName = "SaveTests.CounterState";

  int32_t Value = 0;
  std::string Text;
  bool FailWrite = false;
  std::function<void()> OnWrite;

  void WriteJson(std::string& out) const override {
    if (OnWrite) OnWrite();
    if (FailWrite) throw std::runtime_error("cannot write");
    out += nlohmann::json{{"Value", Value}, {"Text", Text}}.dump();
  }
  void ReadJson(const nlohmann::json& json) override {
    if (const auto v = json.find("Value"); v != json.end()) Value = v->get<int32_t>();
    if (const auto t = json.find("Text"); t != json.end()) Text = t->get<std::string>();
  }
};

struct OtherState : TW::RH::CoreLogic::StateLoading::IState {
  static constexpr std::string_view kFullTypeName = "SaveTests.OtherState";
  void WriteJson(std::string& out) const override { out += "{}"; }
  void ReadJson(const nlohmann::json&) override {}
};

// Everything the save code reported, and the main-thread queue its completions go through.
class Recorder {
 public:
  SaveServices Services(SaveServices::StorageCheck check = {}) {
    return SaveServices([this](const std::string& m) { events.push_back(m); },
                        [this](LogType level, std::string_view m) {
                          logs.push_back({level, std::string(m)});
                        },
                        std::move(check));
  }

  // Called from the writer thread.
  void Post(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(task));
    }
    posted_.notify_all();
  }

  // Waits until `count` completions have been posted, then runs everything queued on this thread.
  void RunPosted(size_t count) {
    std::deque<std::function<void()>> ready;
    {
      std::unique_lock lock(mutex_);
      posted_.wait(lock, [&] { return queue_.size() >= count; });
      ready.swap(queue_);
    }
    for (auto& task : ready) task();
  }

  [[nodiscard]] bool Logged(LogType level, std::string_view text) const {
    for (const auto& [l, m] : logs)
      if (l == level && m.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> events;
  std::vector<std::pair<LogType, std::string>> logs;

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> queue_;
};

// A fresh data folder per test, removed afterwards.
class DataDirTest : public ::testing::Test {
 protected:
  [[nodiscard]] fs::path SaveDir() const { return dataDir / "SaveData"; }

  static void WriteText(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  [[nodiscard]] static std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  TW::RH::Tests::TempDir tempDir_;
  fs::path dataDir = tempDir_.Path();
};

}  // namespace SaveTests
