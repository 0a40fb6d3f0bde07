/*
 * Checks at compile time that EventRecord accepts a record whose event_tag is IEvent, and refuses
 * a record without the tag, one whose tag is another type, and a plain int.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Events/IEvent.h"

namespace {

using TW::RH::CoreLogic::Events::EventRecord;
using TW::RH::CoreLogic::Events::IEvent;

struct TaggedRecord {
  using event_tag = IEvent;
  std::string Name;
};
struct UntaggedRecord {
  std::string Name;
};
struct WrongTagRecord {
  using event_tag = int;
};

TEST(EventRecordConcept, AcceptsOnlyTaggedRecords) {
  static_assert(EventRecord<TaggedRecord>);
  static_assert(!EventRecord<UntaggedRecord>);
  static_assert(!EventRecord<WrongTagRecord>);
  static_assert(!EventRecord<int>);
  TaggedRecord record{.Name = "x"};
  EXPECT_EQ(record.Name, "x");
}

}  // namespace
