/*
 * Keeps a list of named readers and compares their text from before and after each test. A static
 * initialiser adds the three built-in readers and appends the listener to GoogleTest before main
 * runs. The listener matches old and new readings by index, so the list may grow but must keep its
 * order.
 */
#include "ProcessState.h"

#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <locale>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace TW::RH::Tests {

namespace {

struct Watch {
  std::string part;
  std::function<std::string()> read;
};

// Built on first call, because static initialisers in other files may add a watch before this
// file's own have run.
std::vector<Watch>& Watches() {
  static std::vector<Watch> watches;
  return watches;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines only one side has, each marked "-" (before) or "+" (after).
std::string Difference(const std::string& before, const std::string& after) {
  // A changed value shows as a pair: A=1 becoming A=2 gives "- A=1" and "+ A=2".
  const auto was = Lines(before);
  const auto is = Lines(after);
  std::string out;
  for (const auto& line : was)
    if (std::find(is.begin(), is.end(), line) == is.end()) out += "\n  - " + line;
  for (const auto& line : is)
    if (std::find(was.begin(), was.end(), line) == was.end()) out += "\n  + " + line;
  return out;
}

std::string Environment() {
  std::vector<std::string> variables;
  // The pointer itself can be null once the environment has been cleared.
  for (char** entry = environ; entry && *entry; ++entry) variables.emplace_back(*entry);
  // Sorted, so a mere reordering is not a change.
  std::sort(variables.begin(), variables.end());
  std::string text;
  for (const auto& variable : variables) text += variable + "\n";
  return text;
}

std::string WorkingFolder() {
  std::error_code error;
  // The error_code overload does not throw when the folder has been deleted.
  const auto folder = std::filesystem::current_path(error);
  return error ? "(none: " + error.message() + ")" : folder.string();
}

std::string Locale() {
  // A null locale name queries without setting.
  const char* c = std::setlocale(LC_ALL, nullptr);
  return std::string("C library: ") + (c ? c : "(none)") + "\nC++ global: " + std::locale().name();
}

// GoogleTest owns the appended listener and deletes it.
const bool kInstalled = [] {
  WatchProcessState("environment", Environment);
  WatchProcessState("working folder", WorkingFolder);
  WatchProcessState("locale", Locale);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateCheck);
  return true;
}();

}  // namespace

void WatchProcessState(std::string part, std::function<std::string()> read) {
  Watches().push_back({std::move(part), std::move(read)});
}

void ProcessStateCheck::OnTestStart(const ::testing::TestInfo&) {
  before_.clear();
  for (const auto& watch : Watches()) before_.push_back(watch.read());
}

void ProcessStateCheck::OnTestEnd(const ::testing::TestInfo&) {
  const auto& watches = Watches();
  // A watch added during the test has no earlier reading to compare, hence both bounds.
  for (size_t i = 0; i < watches.size() && i < before_.size(); ++i) {
    const std::string after = watches[i].read();
    if (after != before_[i])
      ADD_FAILURE() << "the test left the process changed: " << watches[i].part
                    << Difference(before_[i], after);
  }
}

}  // namespace TW::RH::Tests
