// The registry of the quest givers of the loaded scene, one per scene: it turns the quest rules'
// callbacks and bus events into the givers' looks, and drops a paid reward's loot at its giver.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "Engine/Object.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::LocalQuests::Events {
struct StartLocalQuestEvent;
struct CompleteLocalQuestEvent;
struct CompleteQuestsLineEvent;
}  // namespace TW::RH::CoreLogic::LocalQuests::Events
namespace TW::RH::CoreLogic::LocalQuests::State {
class LocalQuestsManager;
}

namespace TW::RH::ScenicLogic::LocalQuests {

namespace Entities {
class LocalQuestSender;
}

class LocalQuestsController final : public Injection::SceneSingletone<LocalQuestsController> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LocalQuests.LocalQuestsController";

  // None without the rules layer.
  [[nodiscard]] const std::shared_ptr<CoreLogic::LocalQuests::State::LocalQuestsManager>& LocalQuestsManager()
      const {
    return manager_;
  }
  // Registers a giver once and shows its current quest.
  void AddSender(Entities::LocalQuestSender& sender);
  // The first registered giver of the hash; none when none is.
  [[nodiscard]] Entities::LocalQuestSender* TryGetSenderWithHash(int32_t senderHash) const;

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void StartQuestEvent(const CoreLogic::LocalQuests::Events::StartLocalQuestEvent& e);
  void CompleteQuestEvent(const CoreLogic::LocalQuests::Events::CompleteLocalQuestEvent& e);
  void CompleteQuestsLine(const CoreLogic::LocalQuests::Events::CompleteQuestsLineEvent& e);

  std::vector<Engine::Handle<Entities::LocalQuestSender>> senders_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<CoreLogic::LocalQuests::State::LocalQuestsManager> manager_;
  Connection progressAdded_;
  Connection conditionsMet_;
  Connection lootSpawned_;
};

}  // namespace TW::RH::ScenicLogic::LocalQuests
