// The game's executable: a window by default, or a headless run with --headless; --frames N stops
// after N frames (smoke runs, CI), --data-dir DIR keeps the saves elsewhere, --platform NAME runs the
// build as another platform.
#include <exception>
#include <filesystem>
#include <iostream>

#include "CommandLine.h"
#include "ContentFolder.h"
#include "GameRun.h"

int main(int argc, char** argv) {
  using namespace TW::RH::Apps;
  const std::filesystem::path content = FindContent(argv[0]);
  RunOptions options;
  if (const auto exitCode = ReadCommandLine(argc, argv, content, options)) return *exitCode;
  try {
    return RunGame(options, content);
  } catch (const std::exception& error) {
    std::cerr << "rh: " << error.what() << "\n";
    return 1;
  }
}
