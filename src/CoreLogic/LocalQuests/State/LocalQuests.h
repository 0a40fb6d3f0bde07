// The running quest objects of the givers: one per giver with a current quest, telling its kind.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "CoreLogic/LocalQuests/Data/LocalQuestsDataContainer.h"

namespace TW::RH::CoreLogic::LocalQuests::State {

// Carries just the id and the kind; the counts live in the giver's saved data, so an object can be
// made again at any time.
class ILocalQuest {
 public:
  // Virtual, so that deleting through the interface runs the derived destructor.
  virtual ~ILocalQuest() = default;
  [[nodiscard]] virtual const std::string& Id() const = 0;
  [[nodiscard]] virtual Data::LocalQuestType QuestType() const = 0;
};

// Leaves QuestType open and so cannot be created itself. Each final class below fixes one kind,
// and UpdateCurrentQuest picks the class by the definition's type.
class LocalQuest : public ILocalQuest {
 public:
  explicit LocalQuest(std::string id) : id_(std::move(id)) {}
  [[nodiscard]] const std::string& Id() const override { return id_; }

 private:
  std::string id_;
};

class LocalQuestToKill final : public LocalQuest {
 public:
  using LocalQuest::LocalQuest;
  [[nodiscard]] Data::LocalQuestType QuestType() const override { return Data::LocalQuestType::Kill; }
};

class LocalQuestToTakeItem final : public LocalQuest {
 public:
  using LocalQuest::LocalQuest;
  [[nodiscard]] Data::LocalQuestType QuestType() const override { return Data::LocalQuestType::Take; }
};

class LocalQuestToProtect final : public LocalQuest {
 public:
  using LocalQuest::LocalQuest;
  [[nodiscard]] Data::LocalQuestType QuestType() const override { return Data::LocalQuestType::Protect; }
};

}  // namespace TW::RH::CoreLogic::LocalQuests::State
