// The input is a tutorial data file: it reads, or fails with a reading error (a foreign kind, an empty
// entry, malformed text), and nothing else; each step read builds its conditions and actions.
#include "Common/Json/JsonRead.h"
#include "FuzzSupport.h"
#include "ScenicLogic/Tutorial/TutorialData.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/Tutorial/TutorialStep.h"
#include "support/TextStateProvider.h"

using namespace TW::RH::ScenicLogic::Tutorial;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<const TutorialData> tutorial;
  try {
    tutorial = TutorialData::FromJson(TW::RH::Fuzz::Text(data, size));
  } catch (const TutorialConfigError&) {
    return 0;
  } catch (const TW::RH::Common::Json::JsonReadError&) {
    return 0;
  }
  TutorialManager manager(
      std::make_shared<TW::RH::Tests::TextStateProvider>(), nullptr, nullptr,
      TW::RH::CoreLogic::Container::LazyDependency<TW::RH::CoreLogic::BattleLogic::IBattleManager>({}), {},
      nullptr, nullptr);
  manager.Setup();
  const TutorialFacts facts;
  for (const auto& step : tutorial->Steps()) {
    if (!step) continue;
    const TutorialStep built(step, false, manager, facts);
    (void)built.CheckActivatedCondition();
    (void)built.CheckCompletedCondition();
  }
  return 0;
}
