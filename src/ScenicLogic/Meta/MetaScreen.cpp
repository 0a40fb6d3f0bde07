/*
 * Drives a page's canvas and size through pointers fetched once in Init. They don't keep the page
 * alive, so each later use first checks the page's life token.
 */
#include "ScenicLogic/Meta/MetaScreen.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiSystem.h"

namespace TW::RH::ScenicLogic::Meta {

void MetaScreen::Init() {
  if (Engine::Ui::Element* page = PageRoot()) {
    layoutSettings_ = page->Get<Engine::Ui::LayoutElement>();
    canvas_ = page->Get<Engine::Ui::Canvas>();
    pageLife_ = page->LifeToken();
  }
  // The size is set only here, so InjectServices has to run before Init for the page to get one.
  SetupSize();
  OnInit();
}

void MetaScreen::SetupSize() {
  if (layoutSettings_ == nullptr || pageLife_.expired()) return;
  if (ui_) layoutSettings_->preferredSize = ui_->ScreenPixels();
}

void MetaScreen::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

void MetaScreen::SetCanvas(bool on) {
  if (canvas_ != nullptr && !pageLife_.expired()) canvas_->SetEnabled(on);
}

void MetaScreen::DisableOnStart() {
  screenIsEnabled_ = false;
  OnBeforeInitiallyDisabled();
  SetCanvas(false);
}

void MetaScreen::Enable(const IMetaScreenData& data) {
  if (screenIsEnabled_) return;
  SetupData(data);
  SetCanvas(true);
  // Set before the hook, so OnAfterEnabled already sees the page as enabled; OnBeforeDisabled
  // likewise still does.
  screenIsEnabled_ = true;
  OnAfterEnabled();
}

void MetaScreen::Disable() {
  if (!screenIsEnabled_) return;
  OnBeforeDisabled();
  SetCanvas(false);
  screenIsEnabled_ = false;
}

}  // namespace TW::RH::ScenicLogic::Meta
