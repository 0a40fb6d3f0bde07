// Finding components by their own type, a base type or an interface beside Component, on objects whose
// components differ in kind and order. Lookups run several rounds: later rounds answer from what the
// earlier ones learnt of each type, and must give the very same components.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/World.h"

namespace TW::RH::Engine::Tests {
namespace {

class ILookupFace {
 public:
  virtual ~ILookupFace() = default;
  [[nodiscard]] virtual int Id() const = 0;
};

// The interface after Component, before it, behind a virtual base, and on a derived component.
class Plain : public Component {};
class FaceAfter : public Component, public ILookupFace {
 public:
  explicit FaceAfter(int id) : id_(id) {}
  [[nodiscard]] int Id() const override { return id_; }

 private:
  int id_;
};
class FaceBefore : public ILookupFace, public Component {
 public:
  [[nodiscard]] int Id() const override { return 2; }
  double padding = 0.0;
};
class FaceVirtual : public Component, public virtual ILookupFace {
 public:
  [[nodiscard]] int Id() const override { return 3; }
};
class DerivedFace final : public FaceAfter {
 public:
  DerivedFace() : FaceAfter(4) {}
};
class Absent : public Component {};

std::vector<int> IdsOf(const std::vector<ILookupFace*>& faces) {
  std::vector<int> ids;
  for (const ILookupFace* face : faces) ids.push_back(face->Id());
  return ids;
}

TEST(ComponentLookupTest, FindsComponentsByTypeBaseAndInterfaceOnObjectsOfEveryOrder) {
  World world;
  GameObject& a = world.CreateGameObject("a");
  Plain& plainA = a.AddComponent<Plain>();
  FaceBefore& before = a.AddComponent<FaceBefore>();
  FaceAfter& afterA = a.AddComponent<FaceAfter>(1);
  DerivedFace& derived = a.AddComponent<DerivedFace>();
  FaceVirtual& virtualA = a.AddComponent<FaceVirtual>();
  // The same kinds in another order, so that a type's answer never depends on where it stands.
  GameObject& b = world.CreateGameObject("b");
  FaceVirtual& virtualB = b.AddComponent<FaceVirtual>();
  DerivedFace& derivedB = b.AddComponent<DerivedFace>();
  Plain& plainB = b.AddComponent<Plain>();

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(a.GetComponent<ILookupFace>(), static_cast<ILookupFace*>(&before));
    EXPECT_EQ(a.GetComponent<FaceAfter>(), &afterA) << "the first of the type or derived";
    EXPECT_EQ(a.GetComponent<DerivedFace>(), &derived);
    EXPECT_EQ(a.GetComponent<Plain>(), &plainA);
    EXPECT_EQ(a.GetComponent<Component>(), &a.GetTransform());
    EXPECT_EQ(a.GetComponent<Absent>(), nullptr);
    std::vector<ILookupFace*> faces;
    a.GetComponents(faces);
    EXPECT_EQ(IdsOf(faces), (std::vector<int>{2, 1, 4, 3}));
    EXPECT_EQ(faces.back(), static_cast<ILookupFace*>(&virtualA));

    EXPECT_EQ(b.GetComponent<ILookupFace>(), static_cast<ILookupFace*>(&virtualB));
    EXPECT_EQ(b.GetComponent<FaceAfter>(), &derivedB);
    EXPECT_EQ(b.GetComponent<FaceBefore>(), nullptr);
    EXPECT_EQ(b.GetComponent<Plain>(), &plainB);
  }

  // Destroyed components are passed over, as before.
  before.Destroy();
  virtualB.Destroy();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(a.GetComponent<ILookupFace>(), static_cast<ILookupFace*>(&afterA));
    EXPECT_EQ(b.GetComponent<ILookupFace>(), static_cast<ILookupFace*>(&derivedB));
  }
}

// Many kinds of component sought through one interface, more than a lookup keeps in mind at once, each
// object with a kind that lacks the interface before the one that has it.
template <int N>
class Numbered : public Component, public ILookupFace {
 public:
  [[nodiscard]] int Id() const override { return N; }
};
template <int N>
class Unfaced : public Component {};

template <int... N>
void AddNumbered(World& world, std::vector<GameObject*>& objects, std::integer_sequence<int, N...>) {
  (
      [&] {
        GameObject& object = world.CreateGameObject("n" + std::to_string(N));
        object.AddComponent<Unfaced<N>>();
        object.AddComponent<Numbered<N>>();
        objects.push_back(&object);
      }(),
      ...);
}

TEST(ComponentLookupTest, ManyKindsThroughOneInterfaceEachFindTheirOwn) {
  World world;
  GameObject& root = world.CreateGameObject("root");
  std::vector<GameObject*> objects;
  AddNumbered(world, objects, std::make_integer_sequence<int, 40>{});
  for (GameObject* object : objects) object->GetTransform().SetParent(&root.GetTransform());

  for (int round = 0; round < 3; ++round) {
    // Forward, then backward, so that the kinds take each other's places in what is remembered.
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
      const int index = round % 2 == 0 ? i : static_cast<int>(objects.size()) - 1 - i;
      ILookupFace* face = objects[static_cast<size_t>(index)]->GetComponentInChildren<ILookupFace>();
      ASSERT_NE(face, nullptr) << "object " << index << ", round " << round;
      EXPECT_EQ(face->Id(), index) << "round " << round;
    }
    std::vector<ILookupFace*> all;
    root.GetComponentsInChildren(all);
    ASSERT_EQ(all.size(), objects.size());
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->Id(), static_cast<int>(i)) << "round " << round;
  }
  EXPECT_EQ(objects[3]->GetComponent<Numbered<3>>()->Id(), 3);
  EXPECT_EQ(objects[3]->GetComponent<Numbered<4>>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Absent>(), nullptr);
}

}  // namespace
}  // namespace TW::RH::Engine::Tests
