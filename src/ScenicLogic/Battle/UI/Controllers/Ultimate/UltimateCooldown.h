// The countdown over the ultimate button while it is busy: the overlay `root` shows the whole seconds
// left (rounded up) over an image whose fill shrinks with the time left. It counts on real time, so it
// runs on while the game is paused.
//
// Fields (paths in the interface tree): "root", "image", "text"; "updateDelaySec" is the step of the
// countdown in seconds, and 0 or less steps once per frame by the frame's real time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Ui {
class UiSystem;
class Image;
class Text;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

class UltimateCooldown final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "ScenicLogic.Battle.UI.Controllers.UltimateCooldown";

  // Keys: ScenicLogic/Battle/UI/Controllers/ControllersFields.cpp
  static const Json::Fields<UltimateCooldown>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void Update() override;

  // Counts `seconds` down from now; 0 or less hides the overlay at once. A new span replaces a running one.
  void Show(float seconds);

  [[nodiscard]] bool IsCounting() const { return counting_; }
  [[nodiscard]] int32_t Shown() const { return shown_; }
  [[nodiscard]] float Remaining() const { return remaining_; }
  [[nodiscard]] float UpdateDelaySec() const { return updateDelaySec_; }
  void SetUpdateDelaySec(float seconds) { updateDelaySec_ = seconds; }

 protected:
  void OnAwake() override;

 private:
  void Bind();
  // One step of the countdown: the fill and, when the rounded-up seconds changed, the text.
  void Step();
  void Finish();
  void SetText();
  [[nodiscard]] bool Alive() const { return !life_.expired(); }

  std::string rootPath_;
  std::string imagePath_;
  std::string textPath_;
  float updateDelaySec_ = 0.1f;

  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  Engine::Ui::Element* root_ = nullptr;
  Engine::Ui::Image* image_ = nullptr;
  Engine::Ui::Text* text_ = nullptr;
  std::weak_ptr<const void> life_;
  bool counting_ = false;
  float total_ = 0.0f;
  float remaining_ = 0.0f;
  int32_t shown_ = 0;
  // Real seconds until the next step.
  double wait_ = 0.0;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
