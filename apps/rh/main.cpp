// The game's executable.
#include <CLI/CLI.hpp>

#include <iostream>

#include "Version.h"

int main(int argc, char** argv) {
  CLI::App app{"RH: a single-player action role-playing game"};
  app.set_version_flag("--version", std::string("rh ") + RH_VERSION);
  CLI11_PARSE(app, argc, argv);

  std::cout << "rh " << RH_VERSION << "\n" << app.help();
  return 0;
}
