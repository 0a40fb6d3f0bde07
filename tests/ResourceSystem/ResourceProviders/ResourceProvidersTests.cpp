/*
 * Loads assets by name through a served bundle, packed content, a composite of the two and a cache
 * over a counting stub, and compares what each gives. The fixture serves one bundle and builds a
 * manager on the test bed's client and scheduler, so a bundle load ends while RunUntil drives the
 * bed. The cache test needs no bed: its stub counts calls and hands out one operation that the
 * test resolves by hand.
 */
#include <gtest/gtest.h>

#include "Engine/Resources.h"
#include "ResourceSystem/BundleTestBed.h"
#include "ResourceSystem/Bundles/BundleResourceManager.h"
#include "ResourceSystem/JsonAsset.h"
#include "ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"
#include "ResourceSystem/ResourceProviders/CachedResourceProvider.h"
#include "ResourceSystem/ResourceProviders/CompositeResourceProvider.h"

namespace TW::RH::Packages::ResourceSystem::ResourceProviders {
namespace {

using Bundles::AssetsBundlesLoader;
using Bundles::BundleResourceManager;
using Bundles::Configuration::BundlesManifest;

// The manager works with the bed's client, scheduler and log, so bed_ is declared first and is
// destroyed after manager_.
class ResourceProvidersTest : public ::testing::Test {
 protected:
  ResourceProvidersTest() {
    BundlesManifest manifest = BundlesManifest::CreateEmpty();
    manifest.Set(bed_.PackAndServe("chapter_1", 1));
    manager_ = std::make_shared<BundleResourceManager>(
        std::make_shared<AssetsBundlesLoader>(bed_.Config(), &bed_.http, bed_.scheduler, bed_.log), manifest,
        bed_.scheduler, bed_.log);
  }

  Tests::BundleTestBed bed_;
  Engine::Resources packed_{Tests::FixturesDir() / "Bundles" / "Packed"};
  std::shared_ptr<BundleResourceManager> manager_;
};

TEST_F(ResourceProvidersTest, AssetFromABundleEqualsTheSameFilePacked) {
  auto fromPacked = ByResourcesResourceProvider::CreateFromGennedResMap(packed_).Load<JsonAsset>("Chapter_1");
  // An ASSERT, because the pointer is dereferenced further down.
  ASSERT_TRUE(fromPacked);
  const auto fromBundle = manager_->LoadAsync<JsonAsset>("Chapter_1");
  ASSERT_TRUE(bed_.RunUntil([&] { return fromBundle.IsDone(); }));
  ASSERT_TRUE(fromBundle.Get());
  EXPECT_EQ(fromBundle.Get()->Name(), fromPacked->Name());
  EXPECT_EQ(fromBundle.Get()->Text(), fromPacked->Text());
  EXPECT_EQ(fromBundle.Get()->Json(), fromPacked->Json());
}

TEST_F(ResourceProvidersTest, MappedNamesStayInsideThePackedContent) {
  auto provider = ByResourcesResourceProvider::CreateFromGennedResMap(packed_);
  // Existing and loading are separate answers: "Outside" exists but its load gives null, while a
  // name without a mapping throws.
  EXPECT_TRUE(provider.Exist("Outside"));
  EXPECT_FALSE(provider.LoadAsset("Outside"));
  EXPECT_THROW((void)provider.LoadAsset("Unmapped"), std::out_of_range);
}

TEST_F(ResourceProvidersTest, CompositeNamesWhyItCannotLoad) {
  auto packedProvider = std::make_shared<ByResourcesResourceProvider>(
      std::map<std::string, std::string, std::less<>>{{"Packed_1", "Chapters/Chapter_1"}}, packed_);
  // The packed provider maps just "Packed_1", so "Intro" can come from the bundle manager alone.
  CompositeResourceProvider composite({manager_, packedProvider});
  const std::vector<std::pair<std::string, std::string>> failures = {
      {"Intro", "Resource with name Intro exist in resource system, but can not load synchronously!"},
      {"Nothing", "Resource with name Nothing not exist in resource system"},
  };
  for (const auto& [name, message] : failures) {
    try {
      (void)composite.LoadAsset(name);
      // Reached when the load returns instead of throwing; the name tells which row failed.
      ADD_FAILURE() << name;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
  EXPECT_TRUE(composite.Exist("Intro"));
  EXPECT_FALSE(composite.CanLoadSynchronously("Intro"));
  EXPECT_TRUE(composite.Load<JsonAsset>("Packed_1"));
  // The asynchronous call reports an unknown name through a failed operation, where the
  // synchronous one throws.
  EXPECT_TRUE(composite.LoadAssetAsync("Nothing", {}).Failed());

  const auto intro = composite.LoadAsync<TextAsset>("Intro");
  ASSERT_TRUE(bed_.RunUntil([&] { return intro.IsDone(); }));
  EXPECT_EQ(intro.Get()->Text(), "The road into the first chapter.\n");
}

// Counts what reaches it; its asynchronous loads end when the test says.
class CountingProvider final : public IResourceProvider {
 public:
  std::shared_ptr<Asset> LoadAsset(std::string_view name) override {
    ++loads;
    // Null for other names lets the test see whether a miss is cached too.
    return name == "Known" ? std::make_shared<TextAsset>("Known", "k") : nullptr;
  }
  Operation<std::shared_ptr<Asset>> LoadAssetAsync(std::string_view,
                                                   Engine::Tasks::CancellationToken) override {
    ++asyncLoads;
    // Copies share one result, so resolving this member ends the loads already handed out.
    return pending;
  }
  bool Exist(std::string_view) override { return true; }
  bool CanLoadSynchronously(std::string_view) override { return true; }

  int loads = 0;
  int asyncLoads = 0;
  Operation<std::shared_ptr<Asset>> pending;
};

TEST(CachedResourceProviderTest, EachNameReachesTheWrappedProviderOnce) {
  auto counting = std::make_shared<CountingProvider>();
  CachedResourceProvider cached(counting);
  // Two names loaded twice are four calls, of which two reach the stub; the null for "Missing"
  // counts as a cached answer.
  for (const char* name : {"Known", "Missing"}) {
    const auto first = cached.LoadAsset(name);
    EXPECT_EQ(cached.LoadAsset(name), first);
  }
  EXPECT_EQ(counting->loads, 2);

  const auto a = cached.LoadAsync<TextAsset>("Later");
  const auto b = cached.LoadAsync<TextAsset>("Later");
  // The second request came while the first was still pending and joined it.
  EXPECT_EQ(counting->asyncLoads, 1);
  counting->pending.Resolve(std::make_shared<TextAsset>("Later", "l"));
  EXPECT_EQ(a.Get(), b.Get());
  // The finished asynchronous load also serves synchronous callers; the stub itself would have
  // given null for "Later".
  EXPECT_EQ(cached.LoadAsset("Later"), a.Get());
  EXPECT_EQ(counting->loads, 2);

  // Dispose forgets the cached assets, so "Known" reaches the stub again and the count goes from 2
  // to 3.
  cached.Dispose();
  (void)cached.LoadAsset("Known");
  EXPECT_EQ(counting->loads, 3);
}

}  // namespace
}  // namespace TW::RH::Packages::ResourceSystem::ResourceProviders
