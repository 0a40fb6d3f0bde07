/*
 * Supplies the parts of the defaults that need code: two chapter tables, the quality label lookup
 * and two input streams. The tables are built on first use and then shared, while the streams are
 * made from the clock or event system the caller passes in.
 */
#include "ScenicLogic/Defaults/ConstDefaults.h"

#include "Engine/Reactive/FrameObservables.h"
#include "Engine/Ui/EventSystem.h"

namespace TW::RH::ScenicLogic::Defaults {

const OrderedMap<std::string, std::string>& ConstDefaults::SceneName::CoreResourcesByChapter() {
  // Built once, on the first call; the returned reference stays valid until the program's static
  // objects are destroyed.
  static const auto scenes = [] {
    OrderedMap<std::string, std::string> map;
    // Chapter 3 gives "chapter_3" and "Core_ResourceManagement_Chapter_3". A seventh chapter needs
    // a higher bound here.
    for (int chapter = 1; chapter <= 6; ++chapter)
      map["chapter_" + std::to_string(chapter)] =
          "Core_ResourceManagement_Chapter_" + std::to_string(chapter);
    return map;
  }();
  return scenes;
}

const OrderedMap<std::string, int32_t>& ConstDefaults::SceneName::CoreResourcesByChapterToLevelPreload() {
  static const auto levels = [] {
    OrderedMap<std::string, int32_t> map;
    // Chapters 2 and 3 are the sole entries, so a caller must expect other ids to be absent.
    map["chapter_2"] = 16;
    map["chapter_3"] = 30;
    return map;
  }();
  return levels;
}

TW::RH::Common::Reactive::Observable<TW::RH::Common::Reactive::Unit> ConstDefaults::Throttle::Clicks(
    TW::RH::Common::Reactive::Observable<TW::RH::Common::Reactive::Unit> clicks, const Engine::Time& time) {
  return Engine::Reactive::ThrottleFirst(std::move(clicks), Click, Engine::Tasks::TimeKind::Real, time);
}

std::string_view ConstDefaults::Settings::GetQualitySettingKey(Quality::QualitySetting setting) {
  switch (setting) {
    case Quality::QualitySetting::Low:
      return QualitySettingLowKey;
    case Quality::QualitySetting::Normal:
      return QualitySettingNormalKey;
    case Quality::QualitySetting::High:
      return QualitySettingHighKey;
    case Quality::QualitySetting::Ultra:
      return QualitySettingUltraKey;
  }
  // Reached when the value is none of the four levels, for instance after a cast from a number.
  return {};
}

TW::RH::Common::Reactive::Observable<TW::RH::Common::Reactive::Unit> ConstDefaults::Controls::ClickBackButton(
    Engine::Ui::EventSystem& events) {
  // The event system lets one back press through per frame, and the window back-end sends a press only
  // when the key goes down (not its repeats).
  return events.OnBack().AsObservable();
}

}  // namespace TW::RH::ScenicLogic::Defaults
