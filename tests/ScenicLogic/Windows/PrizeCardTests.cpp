// The prize cards a chest shows as it opens (one chest, many chests, a premium chest): the prize's name and
// its description each stand on a line of their own under the card's picture, none drawn over another.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/ScenicComponents.h"
#include "TestPaths.h"

namespace TW::RH::Tests {
namespace {

using Engine::Ui::Element;
using Engine::Ui::Rect;

Rect RectIn(const Element& element) {
  const Rect local = element.LocalRect();
  return {Engine::Ui::TransformPoint(element.WorldMatrix(), local.min),
          Engine::Ui::TransformPoint(element.WorldMatrix(), local.max)};
}

bool Apart(const Rect& a, const Rect& b) {
  return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

TEST(PrizeCard, TheNameAndTheDescriptionStandUnderThePictureApart) {
  const Engine::Resources resources(ContentDir());
  const auto window =
      Engine::Ui::LoadWindowTemplate(resources, "LootBoxShopWindow", ScenicLogic::WidgetTypes());
  for (const char* card : {"ChestOpen/rewards/Template", "ChestOpenMany/rewards/Template",
                           "PremiumChestOpen/rewardPanel/Template"}) {
    SCOPED_TRACE(card);
    const Element* template_ = window->Find(card);
    ASSERT_NE(template_, nullptr);
    const Rect picture = RectIn(*template_->Find("panel/background"));
    const Rect name = RectIn(*template_->Find("panel/name"));
    const Rect description = RectIn(*template_->Find("panel/description"));
    EXPECT_TRUE(Apart(name, picture)) << "the name on the picture";
    EXPECT_TRUE(Apart(description, picture)) << "the description on the picture";
    EXPECT_TRUE(Apart(name, description));
    EXPECT_LT(name.max.y, picture.min.y) << "under it";
  }
}

}  // namespace
}  // namespace TW::RH::Tests
