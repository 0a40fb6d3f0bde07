// Interface elements the tutorial keeps locked until a named step is reached: a blocker unlocks when
// `stepToUnlock` becomes current or is found completed, and never locks again. It looks from its first
// frame and at every start, break and completion of a step. With the tutorial off it does nothing and its
// element keeps its authored, usable look. There is no input lock beyond the blockers.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Ui {
class Image;
}

namespace TW::RH::ScenicLogic::Tutorial {

class TutorialManager;
class TutorialStep;

class TutorialBlockerBase : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  TutorialBlockerBase() = default;
  TutorialBlockerBase(const TutorialBlockerBase&) = default;
  TutorialBlockerBase& operator=(const TutorialBlockerBase&) = delete;
  ~TutorialBlockerBase() override { UnSubscribe(); }

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialBlockerBase>& JsonFields();
  // Takes the tutorial at the first frame.
  void Tick(float seconds) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] bool IsLocked() const { return isLocked_; }
  [[nodiscard]] const std::string& StepToUnlock() const { return stepToUnlock_; }

 protected:
  virtual void Subscribe();
  virtual void UnSubscribe();
  virtual void UpdateBlockState();
  virtual void OnInit() {}
  virtual void OnLocked() { isLocked_ = true; }
  virtual void OnUnlocked() { isLocked_ = false; }

 private:
  std::string stepToUnlock_;
  Engine::Ui::Fresh<bool> isLocked_ = true;
  Engine::Ui::Fresh<bool> unlocked_ = false;
  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<std::weak_ptr<TutorialManager>> tutorial_;
  Engine::Ui::Fresh<Connection> started_connection_, break_, completed_;
};

// A button's blocker: while locked the icon and the background show their locked pictures and the target
// image takes no pointer hits. Fields: "stepToUnlock", "targetImage" (a path below the element; empty: the
// element itself), "iconImage", "backgroundImage" (paths below the element; empty: none), "lockedSprite",
// "backgroundLockedSprite".
class TutorialBlockerBottomButton final : public TutorialBlockerBase {
 public:
  static constexpr const char* kTypeName = "TutorialBlockerBottomButton";

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<TutorialBlockerBottomButton>(*this);
  }
  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialBlockerBottomButton>& JsonFields();

 protected:
  void OnInit() override;
  void OnLocked() override;
  void OnUnlocked() override;

 private:
  [[nodiscard]] Engine::Ui::Image* ImageAt(const std::string& path) const;
  // The picture at `path`; none for an empty path.
  [[nodiscard]] Engine::Ui::Image* PictureAt(const std::string& path) const;

  std::string targetImage_, iconImage_, backgroundImage_;
  std::string lockedSprite_, backgroundLockedSprite_;
  std::string unlockedIconSprite_, unlockedBackgroundSprite_;
};

}  // namespace TW::RH::ScenicLogic::Tutorial
