// The input is a bundle file with a matching checksum (so the archive itself is what is tried), and
// every asset it lists is decoded.
#include "FuzzSupport.h"
#include "ResourceSystem/Bundles/AssetBundle.h"
#include "ResourceSystem/Files.h"

using namespace TW::RH::Packages::ResourceSystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = TW::RH::Fuzz::ScratchFolder() / "bundle.scenic3d";
  TW::RH::Fuzz::WriteInput(file, TW::RH::Fuzz::Text(data, size));
  try {
    const auto bundle = Bundles::AssetBundle::LoadFromFile(file, FileCrc32(file).value_or(0));
    for (const auto& path : bundle->AssetPaths()) {
      try {
        (void)bundle->LoadAsset(AssetNameFromPath(path));
      } catch (const AssetDecodeError&) {
      }
    }
  } catch (const Bundles::BundleLoadError&) {
  }
  return 0;
}
