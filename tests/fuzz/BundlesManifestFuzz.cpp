// The input is a manifest (from the server or the cache) and the bundles settings; a manifest that
// reads is written and must read back the same.
#include "FuzzSupport.h"
#include "ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"

using namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto text = TW::RH::Fuzz::Text(data, size);
  try {
    if (const auto manifest = BundlesManifest::Parse(text)) {
      const std::string written = manifest->ToJson();
      const auto again = BundlesManifest::Parse(written);
      TW::RH::Fuzz::Expect(again && again->ToJson() == written, "a written manifest reads back", written);
    }
  } catch (const ManifestError&) {
  }
  try {
    (void)BundlesConfig::FromJson(text, "/data");
  } catch (const BundlesConfigError&) {
  }
  return 0;
}
