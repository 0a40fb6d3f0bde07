// The game's command line: its flags and options, read into the run's options.
#pragma once

#include <filesystem>
#include <optional>

#include "GameRun.h"

namespace TW::RH::Apps {

// Reads the command line into `options`. None: the game runs. Otherwise the process ends with the exit
// code given, after the help or the version was printed (0) or a broken rule was named on the standard
// error stream (2). `content` is the content folder whose platform settings --platform must name.
[[nodiscard]] std::optional<int> ReadCommandLine(int argc, char** argv, const std::filesystem::path& content,
                                                 RunOptions& options);

}  // namespace TW::RH::Apps
