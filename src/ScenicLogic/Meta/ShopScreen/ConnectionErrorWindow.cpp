/*
 * Plays one short toast per Meta_SystemMessageEvent. The handler writes the text, then Show() puts
 * the element back at its start scale and position and builds a tween sequence that grows, moves
 * and fades it, and hides the view when it completes. Positions come from the template through
 * Read(), and the tween manager from InjectServices().
 */
#include "ScenicLogic/Meta/ShopScreen/ConnectionErrorWindow.h"

#include <nlohmann/json.hpp>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using TW::RH::Common::Vector2;

namespace {

// A missing key, a value that is not an array, fewer than two entries or a non-number among the
// first two gives `fallback`, so Read() keeps the position the window already had. Entries after
// the second are ignored.
Vector2 ReadAnchored(const nlohmann::json& fields, const char* key, Vector2 fallback) {
  const auto it = fields.find(key);
  if (it == fields.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() ||
      !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

ConnectionErrorWindow::~ConnectionErrorWindow() {
  UnSubscribe();
}

void ConnectionErrorWindow::Read(const nlohmann::json& fields) {
  startAnchored_ = ReadAnchored(fields, "startAnchored", startAnchored_);
  endAnchored_ = ReadAnchored(fields, "endAnchored", endAnchored_);
}

void ConnectionErrorWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  FlowBattleWindow::InjectServices(provider);
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void ConnectionErrorWindow::Subscribe() {
  // The check keeps a repeated Subscribe() from registering the handler twice.
  if (EventManager && !EventManager->IsSubscribed<&ConnectionErrorWindow::OnSystemMessageEvent>(this))
    EventManager->SubscribeTo<&ConnectionErrorWindow::OnSystemMessageEvent>(this);
}

void ConnectionErrorWindow::UnSubscribe() {
  if (EventManager) EventManager->UnSubscribeFrom<&ConnectionErrorWindow::OnSystemMessageEvent>(this);
}

void ConnectionErrorWindow::OnSystemMessageEvent(const Meta_SystemMessageEvent& event) {
  // Built with the first scene, before the rules' services exist: the texts are looked up when needed.
  if (!Localization) Injection::ScenicInjector::Inject(*this);
  if (auto* label = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Text>(Owner(), messageText_)) {
    if (Localization) {
      Localization->Translate(*label, event.message);
    } else {
      label->SetValue(event.message);
    }
  }
  Show();
}

void ConnectionErrorWindow::Show() {
  EnableView();
  Engine::Ui::Element& toast = Owner();
  toast.SetLocalScale(Vector3(startScale_));
  toast.SetAnchoredPosition(startAnchored_);
  // The sequence of the previous message goes first, so that two sequences do not drive the same
  // element.
  Sequence.Kill();
  Engine::Ui::CanvasGroup* group = CanvasGroup();
  if (!tweens_) return;
  Engine::Tween::Sequence sequence = tweens_->CreateSequence();
  sequence.Insert(0.0, Engine::Ui::Scale(*tweens_, toast, 1.0f, duration_));
  sequence.Insert(0.0, Engine::Ui::AnchorMove(*tweens_, toast, endAnchored_, duration_));
  // With the default fields the growth and the move run from 0 to 1.5 s and the fade from 1 to 2
  // s, so they overlap for half a second. Without a CanvasGroup the sequence ends at 1.5 s.
  if (group != nullptr) sequence.Insert(fadeDelay_, Engine::Ui::Fade(*tweens_, *group, 0.0f, fadeDuration_));
  sequence.OnComplete([this] { DisableView(); });
  // Real time: the toast also speaks over windows that pause the game.
  sequence.SetUpdate(Engine::Tasks::TimeKind::Real);
  Sequence = sequence;
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
