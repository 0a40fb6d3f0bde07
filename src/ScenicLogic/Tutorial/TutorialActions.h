// The run-time actions of tutorial steps. Running an action first stops it, so a second run removes what
// the first one made; Stop destroys everything the action made (and cancels a pending delay).
//   ActionSelectObject  after `delay` seconds of real time, the select arrow's interface template under
//                       the first active TutorialHelperClicking named `objectName`; nothing when none is
//                       there then (no retry)
//   ActionWorldArrow    the world arrow's scene template at the scene root, handed the action
//   ActionWorldText     the world text's scene template at the scene root, handed the action
//   ActionForceChapter  nothing
// An action shows itself through the scene services its runner hands to Run (scene loader, interface,
// timers); without them it makes nothing.
#pragma once

#include <memory>
#include <vector>

#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "ScenicLogic/Tutorial/TutorialData.h"

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}
namespace TW::RH::Engine {
class Resources;
class SceneLoader;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::Engine::Ui {
class Element;
class UiSystem;
class WidgetRegistry;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Tutorial {

// The scene services actions show themselves through; any may be none.
struct TutorialActionServices {
  std::shared_ptr<Engine::Timers::TimerService> timers;
  std::shared_ptr<Engine::Ui::UiSystem> ui;
  std::shared_ptr<Engine::Resources> resources;
  std::shared_ptr<Engine::Ui::WidgetRegistry> widgets;
  std::shared_ptr<Engine::SceneLoader> loader;

  [[nodiscard]] static TutorialActionServices From(CoreLogic::Container::IServiceProvider& provider);
};

class IActionBase {
 public:
  virtual ~IActionBase() = default;
  virtual void Run(const TutorialActionServices& services) = 0;
  virtual void Stop() = 0;
};

template <class D>
class ActionBase : public IActionBase {
 public:
  explicit ActionBase(std::shared_ptr<const D> data) : data_(std::move(data)) {}
  void Run(const TutorialActionServices& /*services*/) override { Stop(); }
  void Stop() override {}
  [[nodiscard]] const D& Data() const { return *data_; }

 protected:
  std::shared_ptr<const D> data_;
};

class ActionSelectObject final : public ActionBase<ActionSelectObjectData> {
 public:
  using ActionBase::ActionBase;
  ~ActionSelectObject() override { Stop(); }
  void Run(const TutorialActionServices& services) override;
  void Stop() override;
  // The arrows this action made that still exist.
  [[nodiscard]] std::vector<Engine::Ui::Element*> CreatedObjects() const;

 private:
  void Place();
  // Shows the arrows drawn transparent while a loading screen was up, once it is gone.
  void RevealAfterLoading();

  // Held weakly: the action is the tutorial's and outlives the scene services it is shown through; a
  // strong hold would keep the interface, and through its widgets the rules layer, alive after the game.
  std::weak_ptr<Engine::Timers::TimerService> timers_;
  std::weak_ptr<Engine::Ui::UiSystem> ui_;
  std::weak_ptr<Engine::Resources> resources_;
  std::weak_ptr<Engine::Ui::WidgetRegistry> widgets_;
  TW::RH::Common::Reactive::Disposable delay_;
  struct Made {
    Engine::Ui::Element* element;
    std::weak_ptr<const void> life;
  };
  std::vector<Made> created_;
};

// The world arrow and the world text: a scene template at the scene root that the action hands itself to.
template <class D>
class ActionWorldPointer : public ActionBase<D> {
 public:
  using ActionBase<D>::ActionBase;
  ~ActionWorldPointer() override { Stop(); }
  void Run(const TutorialActionServices& services) override;
  void Stop() override;
  [[nodiscard]] const Vector3& Position() const { return this->data_->position; }
  [[nodiscard]] const Vector3& Rotation() const { return this->data_->rotation; }
  [[nodiscard]] std::vector<Engine::GameObject*> CreatedObjects() const;

 private:
  std::vector<Engine::Handle<Engine::GameObject>> created_;
};

class ActionWorldArrow final : public ActionWorldPointer<ActionWorldArrowData> {
 public:
  using ActionWorldPointer::ActionWorldPointer;
};

class ActionWorldText final : public ActionWorldPointer<ActionWorldTextData> {
 public:
  using ActionWorldPointer::ActionWorldPointer;
  [[nodiscard]] const std::string& Text() const { return data_->text; }
};

extern template class ActionWorldPointer<ActionWorldArrowData>;
extern template class ActionWorldPointer<ActionWorldTextData>;

class ActionForceChapter final : public ActionBase<ActionForceChapterData> {
 public:
  using ActionBase::ActionBase;
  [[nodiscard]] const std::string& ChapterName() const { return data_->chapterName; }
};

// The run-time action of `data`; none for an absent record. Throws TutorialConfigError for a null record
// or a kind outside the table.
[[nodiscard]] std::unique_ptr<IActionBase> CreateAction(const std::shared_ptr<const ActionBaseData>& data);

}  // namespace TW::RH::ScenicLogic::Tutorial
