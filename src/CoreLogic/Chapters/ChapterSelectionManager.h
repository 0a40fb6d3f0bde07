// The older saved record of the selected chapter, from before chapters had modes. It is kept so that
// such saves still load; the chapters manager takes its chapter once when its own record has none.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Chapters/ChaptersManagerState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Chapters {

class ChapterSelectionManager final : public StateManager<ChapterSelectionState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::ChapterSelectionManager;

  ChapterSelectionManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                          std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                          std::shared_ptr<ChaptersManager> chapters)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        chapters_(std::move(chapters)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  [[nodiscard]] const std::string& SelectedChapter() const { return state_->selectedChapterId; }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<ChapterSelectionState>(); }
  // An empty selection takes the first chapter that opened.
  void OnStateLoaded() override {
    const auto& opened = chapters_->GetAllChaptersProgression();
    if (state_->selectedChapterId.empty() && !opened.empty())
      state_->selectedChapterId = opened.front().ChapterId;
  }

 private:
  std::shared_ptr<ChaptersManager> chapters_;
};

}  // namespace TW::RH::CoreLogic::Chapters
