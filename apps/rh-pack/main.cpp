// rh-pack: packs a folder of content into a bundle file laid out as the content server serves it, and
// writes the bundle's entry into a manifest file.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "ResourceSystem/Bundles/BundlePacker.h"

namespace Bundles = TW::RH::Packages::ResourceSystem::Bundles;

// Exit codes: 0 after a successful pack, 1 for a failure while packing or recording. A usage error
// leaves with CLI11's own code.
int main(int argc, char** argv) {
  CLI::App app{"rh-pack: pack content into a bundle and record it in a manifest"};
  std::filesystem::path content;
  std::string name;
  int32_t version = 0;
  std::filesystem::path serverRoot;
  std::filesystem::path manifest;
  bool scenes = false;
  app.add_option("content", content, "Folder whose files go into the bundle")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--name", name, "Bundle name: letters, digits, '.', '_' and '-'")->required();
  app.add_option("--version", version, "Bundle version")->required();
  app.add_option("--out", serverRoot,
                 "Bundles folder of the content server; the file goes to <out>/" +
                     std::string(Bundles::kBundlePlatformFolder) + "/")
      ->required();
  app.add_option("--manifest", manifest, "Manifest file to add the bundle's entry to (created when missing)")
      ->required();
  app.add_flag("--scenes", scenes, "The bundle holds scenes");
  // On a parse error or a help request this macro returns from main, so the code below runs only
  // with every required option filled in.
  CLI11_PARSE(app, argc, argv);

  try {
    // The same name and version go into the file name here and into PackBundle below, so the
    // served file and its manifest entry describe one bundle.
    const auto file =
        serverRoot / Bundles::kBundlePlatformFolder / Bundles::BundleServerFileName(name, version);
    const auto info = Bundles::PackBundle(content, name, version, file, scenes);
    // The manifest comes last: when packing throws, control jumps to the handler and no entry is
    // added for a bundle that was not made.
    Bundles::AddToManifestFile(manifest, info);
    std::cout << file.string() << ": " << info.AssetsInfo.size() << " assets, " << info.Size << " bytes, crc "
              << info.Crc << "\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "rh-pack: " << error.what() << "\n";
    return 1;
  }
}
