/*
 * Checks the container on small local types: what a lookup returns, how constructor arguments are
 * resolved, how cycles are handled and in what order objects are disposed. A ServiceCollection is
 * filled first and ServiceProvider::Build turns it into a provider, which creates singletons when
 * they are asked for. Errors therefore appear at the lookup and not at the build. The last test
 * puts several providers behind one ChainServiceProvider.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Container/ChainServiceProvider.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"

namespace {

using namespace TW::RH::CoreLogic::Container;

// Implemented by both Named and Greeter, which lets one interface have several registrations.
struct IGreeter {
  virtual ~IGreeter() = default;
  [[nodiscard]] virtual std::string Greet() const = 0;
};
struct IFarewell {
  virtual ~IFarewell() = default;
};
// Returns the text it was given, so a test can tell which registered instance answered.
struct Named : IGreeter {
  explicit Named(std::string name) : name(std::move(name)) {}
  [[nodiscard]] std::string Greet() const override { return name; }
  std::string name;
};
// Two interfaces over two bases, so a wrong pointer adjustment shows.
struct Padding {
  virtual ~Padding() = default;
  int pad = 7;
};
// IGreeter is the last of three bases, so its part normally does not lie at the start of the
// object. A container that reused the raw object address for the interface would end up in the
// wrong base.
struct Greeter : Padding, IFarewell, IGreeter {
  [[nodiscard]] std::string Greet() const override { return "greeter"; }
};
// Asks for three kinds of argument at once: an interface, a const view of a concrete class, and
// the provider itself, which is not registered by the test.
struct UsesGreeter {
  UsesGreeter(std::shared_ptr<IGreeter> greeter, std::shared_ptr<const Greeter> concrete,
              std::shared_ptr<IServiceProvider> provider)
      : greeter(std::move(greeter)), concrete(std::move(concrete)), provider(std::move(provider)) {}
  std::shared_ptr<IGreeter> greeter;
  std::shared_ptr<const Greeter> concrete;
  std::shared_ptr<IServiceProvider> provider;
};

TEST(ServiceProvider, LookupsFollowTheRegistrationRules) {
  const auto first = std::make_shared<Named>("first");
  const auto second = std::make_shared<Named>("second");
  ServiceCollection services;
  services.AddInstance<IGreeter>(first).AddInstance<IGreeter>(second);
  // One registration under three types: the class and both interfaces. As the last one for
  // IGreeter, it wins over the two instances added before it.
  services.AddSingleton<Greeter, IFarewell, IGreeter>();
  services.AddSingleton<UsesGreeter>();
  const auto provider = ServiceProvider::Build(services);

  // A single lookup answers the last registration; an enumeration answers all, in order.
  const auto greeter = provider->GetService<Greeter>();
  ASSERT_NE(greeter, nullptr);
  EXPECT_EQ(provider->GetService<IGreeter>().get(), static_cast<IGreeter*>(greeter.get()));
  EXPECT_EQ(provider->GetService<IGreeter>()->Greet(), "greeter");
  std::vector<std::string> all;
  for (const auto& each : provider->GetServices<IGreeter>()) all.push_back(each->Greet());
  EXPECT_EQ(all, (std::vector<std::string>{"first", "second", "greeter"}));

  // A class and its interfaces are one instance, created once; arguments are resolved by type.
  EXPECT_EQ(provider->GetService<IFarewell>().get(), static_cast<IFarewell*>(greeter.get()));
  const auto user = provider->GetService<UsesGreeter>();
  // The interface argument follows the same last-registration rule as a direct lookup, so it is
  // the Greeter and not "second".
  EXPECT_EQ(user->greeter.get(), static_cast<IGreeter*>(greeter.get()));
  EXPECT_EQ(user->concrete, greeter);
  EXPECT_EQ(user->provider.get(), static_cast<IServiceProvider*>(provider.get()));
  EXPECT_EQ(provider->GetService<UsesGreeter>(), user);

  // Unknown types: none from a plain lookup, an error naming the type from a required one.
  EXPECT_EQ(provider->GetService<Named>(), nullptr);
  // The message is part of the contract, so the exception is caught and read instead of being
  // checked with EXPECT_THROW.
  try {
    (void)provider->GetRequiredService<Named>();
    FAIL() << "an unregistered required service must throw";
  } catch (const ServiceResolutionError& error) {
    EXPECT_NE(std::string(error.what()).find("Named"), std::string::npos) << error.what();
  }
}

// The three structs need each other in a ring: A needs B, B needs C, C needs A. The forward
// declaration is enough because a shared_ptr member may point to an incomplete type.
struct CycleB;
struct CycleA {
  explicit CycleA(std::shared_ptr<CycleB> b) : b(std::move(b)) {}
  std::shared_ptr<CycleB> b;
};
struct CycleC {
  explicit CycleC(std::shared_ptr<CycleA> a) : a(std::move(a)) {}
  std::shared_ptr<CycleA> a;
};
struct CycleB {
  explicit CycleB(std::shared_ptr<CycleC> c) : c(std::move(c)) {}
  std::shared_ptr<CycleC> c;
};

struct LazyB;
struct LazyA {
  explicit LazyA(std::shared_ptr<LazyB> b) : b(std::move(b)) {}
  std::shared_ptr<LazyB> b;
};
// Takes its partner lazily, so it can be constructed before LazyA exists. The second dependency is
// for a type that is not registered.
struct LazyB {
  LazyB(LazyDependency<LazyA> a, LazyDependency<Named> missing)
      : a(std::move(a)), missing(std::move(missing)) {}
  LazyDependency<LazyA> a;
  LazyDependency<Named> missing;
};

TEST(ServiceProvider, ACycleIsRefusedByNameAndALazyDependencyBreaksIt) {
  ServiceCollection cyclic;
  cyclic.AddSingleton<CycleA>().AddSingleton<CycleB>().AddSingleton<CycleC>();
  // Building succeeds even with a cycle among the registrations; it is found when a service is
  // first resolved.
  const auto refusing = ServiceProvider::Build(cyclic);
  try {
    (void)refusing->GetService<CycleB>();
    FAIL() << "a cycle must be refused";
  } catch (const ServiceResolutionError& error) {
    EXPECT_NE(std::string(error.what()).find("CycleB -> CycleC -> CycleA -> CycleB"), std::string::npos)
        << error.what();
  }
  // The refusal leaves nothing half-built behind: asking again gives the same answer, not a false cycle.
  EXPECT_THROW((void)refusing->GetService<CycleA>(), ServiceResolutionError);

  ServiceCollection lazy;
  lazy.AddSingleton<LazyA>().AddSingleton<LazyB>();
  auto provider = ServiceProvider::Build(lazy);
  auto b = provider->GetService<LazyB>();
  auto a = provider->GetService<LazyA>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->b, b);
  // Asked twice to cover both the first resolution and the answer kept from it.
  EXPECT_EQ(b->a.Value(), a);
  EXPECT_EQ(b->a.Value(), a);
  // A lazy dependency on an unregistered type gives null when read, while a missing plain
  // constructor argument is an error.
  EXPECT_EQ(b->missing.Value(), nullptr);

  // The kept answer does not close an ownership cycle: the pair goes with its container.
  const std::weak_ptr<LazyA> weakA = a;
  // A copy held outside the container, to see what it answers once the provider is gone.
  const LazyDependency<LazyA> copy = b->a;
  // The test's own references have to go first, or they would keep LazyA alive and the check below
  // would say nothing about the container. LazyA owns LazyB, so an owning pointer back from LazyB
  // would keep both alive.
  a.reset();
  b.reset();
  provider.reset();
  EXPECT_TRUE(weakA.expired());
  EXPECT_EQ(copy.Value(), nullptr);
}

struct Recorder {
  std::vector<std::string> disposed;
};
// The number just makes distinct types with the same body. There is no shared interface, so the
// container has to find Dispose on the registered type itself.
template <int N>
struct Disposable {
  explicit Disposable(std::shared_ptr<Recorder> recorder) : recorder(std::move(recorder)) {}
  void Dispose() { recorder->disposed.push_back("Disposable<" + std::to_string(N) + ">"); }
  std::shared_ptr<Recorder> recorder;
};
struct NeedsBoth {
  NeedsBoth(std::shared_ptr<Disposable<1>> one, std::shared_ptr<Disposable<2>> two) : one(one), two(two) {}
  // Uses one, so it has to run while its dependency is still usable; this is why the newest object
  // is disposed first.
  void Dispose() { one->recorder->disposed.push_back("NeedsBoth"); }
  std::shared_ptr<Disposable<1>> one;
  std::shared_ptr<Disposable<2>> two;
};

TEST(ServiceProvider, DisposesWhatItCreatedLastCreatedFirst) {
  const auto recorder = std::make_shared<Recorder>();
  auto handedOver = std::make_shared<Disposable<3>>(recorder);
  ServiceCollection services;
  services.AddInstance(recorder).AddInstance(handedOver);
  // Registered in a different order from the one in which they are created. Going backwards
  // through the registrations would dispose Disposable<1> first, so the expected list can come
  // from creation order only.
  services.AddSingleton<NeedsBoth>().AddSingleton<Disposable<2>>().AddSingleton<Disposable<1>>();
  auto provider = ServiceProvider::Build(services);
  (void)provider->GetService<Disposable<1>>();
  (void)provider->GetService<NeedsBoth>();
  // Dropping the last reference to the provider triggers the disposal. The recorder survives
  // because the test holds it too.
  provider.reset();
  // Created: Disposable<1>, Disposable<2> (for NeedsBoth), NeedsBoth. The handed-over one is the caller's.
  EXPECT_EQ(recorder->disposed, (std::vector<std::string>{"NeedsBoth", "Disposable<2>", "Disposable<1>"}));
}

TEST(ChainServiceProvider, AsksEachProviderInTurn) {
  ServiceCollection front;
  front.AddInstance<IGreeter>(std::make_shared<Named>("front"));
  ServiceCollection back;
  back.AddInstance<IGreeter>(std::make_shared<Named>("back"));
  back.AddInstance(std::make_shared<Named>("only at the back"));
  // The null entry in the middle must be passed over without ending the search, or the back
  // provider would not be reached.
  ChainServiceProvider chain({ServiceProvider::Build(front), nullptr, ServiceProvider::Build(back)});

  EXPECT_EQ(chain.GetService<IGreeter>()->Greet(), "front");
  // The front provider holds a Named as well, but registered as IGreeter, so this lookup moves on
  // to the back.
  EXPECT_EQ(chain.GetService<Named>()->Greet(), "only at the back");
  EXPECT_EQ(chain.GetService<Greeter>(), nullptr);
}

}  // namespace
