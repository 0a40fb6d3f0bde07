/*
 * Declares the game's options, parses them and sorts the outcome into "run the game" or "end with
 * this code". Values are checked by validators while parsing, so a bad frame count or platform is
 * reported before the game starts. Most options are written straight into the caller's struct; the
 * platform goes through a local string and is converted once parsing has succeeded.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <exception>
#include <iostream>
#include <string>

#include "ScenicLogic/Settings/PlatformSettingsLoader.h"
#include "Version.h"

namespace TW::RH::Apps {

// The options are complete only when nullopt comes back. With an exit code the platform has not
// been set, and the caller should end without using them. Options not given keep the values the
// caller passed in.
std::optional<int> ReadCommandLine(int argc, char** argv, const std::filesystem::path& content,
                                   RunOptions& options) {
  CLI::App app{"RH: a single-player action role-playing game"};
  app.set_version_flag("--version", std::string("rh ") + RH_VERSION);
  app.add_flag("--headless", options.headless, "Run without a window, sound or drawing");
  app.add_option("--frames", options.frames, "Stop after this many frames (a whole number, at least 1)")
      ->check(CLI::Validator(
          [](std::string& value) -> std::string {
            // stoll stops at the first character that is no digit, so the whole text must have
            // been used: "12abc" uses 3 of 6 characters and is refused. "0" fails the range test,
            // while "abc" and numbers too large for long long throw and get the same message.
            try {
              size_t used = 0;
              const long long frames = std::stoll(value, &used);
              if (used == value.size() && frames >= 1) return {};
            } catch (const std::exception&) {
            }
            return "must be a whole number of frames, at least 1";
          },
          "N>=1"));
  app.add_flag("--demo", options.demo,
               "Show the demonstration scene (content/Scenes/Demo.json) in place of the hub, for developers");
  app.add_option("--data-dir", options.dataDir,
                 "Keep saves and preferences in this folder (made if missing; by default "
                 "$XDG_DATA_HOME/RH, else ~/.local/share/RH)");
  app.footer(
      "Logs: errors go to the standard error stream, and a failed start-up, chapter load or rules tick also "
      "to CrashReporter.jsonl in the data folder. With a file named enablelog.txt in the data folder, every "
      "message also goes to LogFile there (the previous run's to LogFile.old).\n");
  // Must outlive the parse call, which writes into it; it stays empty when --platform is not
  // given.
  std::string platform;
  app.add_option("--platform", platform,
                 "Run as this platform (GoogleFree, GooglePaid, Apple, GoogleTest, AppleTest), one the "
                 "content has settings for")
      ->check(CLI::Validator(
          [&content](std::string& value) -> std::string {
            // Two steps: the name must be a known platform, and then the content must have
            // settings for it. The second step's answer is passed on as the reason, empty when the
            // platform is accepted.
            const auto type = TW::RH::Common::EnumFromString<Settings::PlatformType>(value);
            if (!type) return "must be one of GoogleFree, GooglePaid, Apple, GoogleTest, AppleTest";
            // Without its settings the game would start and never show.
            return ScenicLogic::Settings::PlatformSettingsLoader::WhyNotPlatform(content, *type);
          },
          "NAME"));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Must come before the ParseError handler, which is a base of this exception and would turn a
    // help request into an error with code 2.
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // One plain line naming the rule that was broken.
    std::cerr << "rh: " << e.what() << "\n";
    return 2;
  }
  // The validator has already converted this same text successfully, so a given platform always
  // yields a value here.
  if (!platform.empty()) options.platform = TW::RH::Common::EnumFromString<Settings::PlatformType>(platform);
  return std::nullopt;
}

}  // namespace TW::RH::Apps
