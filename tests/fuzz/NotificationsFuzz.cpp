// The input is "LocalNotifications.json"; the schedule read from it is written and must read back.
#include "FuzzSupport.h"
#include "ScenicLogic/Notifications/NotificationModule.h"

using namespace TW::RH::ScenicLogic::Notifications;

// Two modules work on one folder in turn: the first reads the input and writes its schedule, the
// second reads that file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = TW::RH::Fuzz::ScratchFolder() / "notifications";
  TW::RH::Fuzz::WriteInput(folder / DesktopNotificationModule::kFileName, TW::RH::Fuzz::Text(data, size));
  DesktopNotificationModule module(
      folder, [] { return int64_t{0}; }, [] { return 0; });
  module.Initialize();
  // This is a copy taken before the write, so the call below cannot change what the second module
  // is compared with.
  const auto read = module.Schedule();
  module.CleanNotifications({});  // writes the schedule
  DesktopNotificationModule again(
      folder, [] { return int64_t{0}; }, [] { return 0; });
  again.Initialize();
  // With 3 entries read and 2 read back, same is already false and the loop never indexes past the
  // shorter list.
  bool same = again.Schedule().size() == read.size();
  for (size_t i = 0; same && i < read.size(); ++i) {
    const auto& a = read[i];
    const auto& b = again.Schedule()[i];
    same = a.id == b.id && a.titleKey == b.titleKey && a.textKey == b.textKey && a.dueAt == b.dueAt;
  }
  TW::RH::Fuzz::Expect(same, "a written schedule reads back");
  return 0;
}
