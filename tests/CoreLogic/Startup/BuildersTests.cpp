/*
 * Checks how objects are made from registered prototypes and how a builder hands out the object it
 * is working on. For the first, modules of prototypes are put into a static registry by kind, and
 * a row's kind then selects the one that creates the instance. For the second, a small builder
 * counts the hook calls of its base class, so the test can follow when work is kept and when it is
 * dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreLogic/Builder.h"
#include "CoreLogic/IBuildable.h"
#include "CoreLogic/InstancesBuilder.h"

namespace {

using TW::RH::CoreLogic::Builder;
using TW::RH::CoreLogic::IBuildable;
using TW::RH::CoreLogic::IBuildableInstanceData;
using TW::RH::CoreLogic::InstancesBuilder;

// Poison is left without a class, to show what an unregistered kind does.
enum class EffectKind { Burn, Freeze, Poison };

struct EffectRow : IBuildableInstanceData<EffectKind> {
  explicit EffectRow(EffectKind k, std::string id = {}) : kind(k), id(std::move(id)) {}
  EffectKind Kind() const override { return kind; }
  EffectKind kind;
  std::string id;
};

struct Effect : IBuildable<EffectKind, Effect, EffectRow> {
  std::string builtBy;
  std::string forRow;
};

// Serves both as the registered prototype and as the class of what it creates. Tag tells apart
// classes that share a kind, so a test can see which one was chosen.
template <EffectKind K, char Tag>
struct TaggedEffect : Effect {
  EffectKind Kind() const override { return K; }
  std::shared_ptr<Effect> CreateInstance(const EffectRow& row) const override {
    auto effect = std::make_shared<TaggedEffect>();
    effect->builtBy = std::string(1, Tag);
    effect->forRow = row.id;
    return effect;
  }
};

using Registry = InstancesBuilder<EffectKind, Effect, EffectRow>;

TEST(InstancesBuilder, TheLaterClassOfAKindWins) {
  // The map is static and shared by the whole process, so entries from earlier use must go first.
  Registry::PrototypesByKind().clear();
  const auto rules =
      Registry::MakeModule<TaggedEffect<EffectKind::Burn, 'a'>, TaggedEffect<EffectKind::Freeze, 'b'>,
                           TaggedEffect<EffectKind::Burn, 'c'>>();
  const auto scenic = Registry::MakeModule<TaggedEffect<EffectKind::Freeze, 'd'>>();
  // Within `rules` the later Burn class 'c' replaces 'a'; across modules `scenic` comes second, so
  // its 'd' replaces 'b'.
  Registry::Initialize({rules, scenic});

  struct Case {
    EffectKind kind;
    std::string builtBy;
  };
  for (const auto& c : std::vector<Case>{{EffectKind::Burn, "c"}, {EffectKind::Freeze, "d"}}) {
    const auto effect = Registry::CreateInstance(EffectRow(c.kind, "row"));
    EXPECT_EQ(effect->builtBy, c.builtBy);
    EXPECT_EQ(effect->forRow, "row");
  }
  EXPECT_THROW((void)Registry::CreateInstance(EffectRow(EffectKind::Poison)), std::out_of_range);

  // Initializing again adds to the map without emptying it: Burn moves to 'e' while Freeze keeps
  // 'd'.
  Registry::Initialize({Registry::MakeModule<TaggedEffect<EffectKind::Burn, 'e'>>()});
  EXPECT_EQ(Registry::CreateInstance(EffectRow(EffectKind::Burn))->builtBy, "e");
  EXPECT_EQ(Registry::CreateInstance(EffectRow(EffectKind::Freeze))->builtBy, "d");
}

struct Bundle {
  std::vector<int> items;
};

class BundleBuilder : public Builder<Bundle> {
 public:
  BundleBuilder& Add(int item) {
    GetWorkInstance()->items.push_back(item);
    return *this;
  }
  int prepared = 0;
  int cleanups = 0;
  bool lastPreparedWasNone = false;

 protected:
  void PrepareInstance(const std::shared_ptr<Bundle>& instance) override {
    ++prepared;
    lastPreparedWasNone = instance == nullptr;
  }
  void Cleanup() override { ++cleanups; }
  std::shared_ptr<Bundle> CreateNewInstance() override { return std::make_shared<Bundle>(); }
  // Null stays null; otherwise the vector is copied too, so later additions cannot reach an object
  // already handed out.
  std::shared_ptr<Bundle> CreateInstanceCopy(const std::shared_ptr<Bundle>& instance) override {
    return instance ? std::make_shared<Bundle>(*instance) : nullptr;
  }
};

TEST(Builder, HandsOutTheWorkInstanceAndContinuesFromACopyOrAfresh) {
  BundleBuilder builder;
  // With nothing added there is no work instance: the hook still runs, with null, and null is
  // returned.
  EXPECT_EQ(builder.CreateInstance(true), nullptr);
  EXPECT_TRUE(builder.lastPreparedWasNone);

  // False goes on from a copy, so adding 3 gives {1, 2, 3} while `first` stays {1, 2}. True drops
  // the work, so `third` starts empty and holds just 9.
  const auto first = builder.Add(1).Add(2).CreateInstance(false);
  const auto second = builder.Add(3).CreateInstance(true);
  EXPECT_EQ(first->items, (std::vector<int>{1, 2}));
  EXPECT_EQ(second->items, (std::vector<int>{1, 2, 3}));
  EXPECT_NE(first, second);
  EXPECT_EQ(builder.cleanups, 2);

  const auto third = builder.Add(9).CreateInstance(true);
  EXPECT_EQ(third->items, (std::vector<int>{9}));
}

}  // namespace
