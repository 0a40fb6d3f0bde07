/*
 * Drives the on-screen side of a mob-wave run from two directions: wave events open and close the
 * kill bar and result views, while direct calls bring up announcements, the countdown and the
 * enemy counts. Start builds one element tree, and later access goes through View and At, which
 * give null once the tree is gone, so calls without an interface change no element. The kill bar,
 * the announcements and the title share a single tween, so starting one animation finishes the one
 * before it. Coroutines hold a handle to the display and look it up again after a wait, because
 * the scene may have ended meanwhile.
 */
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/MobsWaveWindow.h"

#include <cmath>
#include <exception>
#include <initializer_list>
#include <string>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/GameModes/MobsWave/MobsWaveEvents.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/Meta/UI/AnimationTimer.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI {

namespace MW = CoreLogic::GameModes::MobsWave;

namespace {
// Paths are searched from the root of the built template. A name the template lacks makes At
// return null, and the part is then skipped without an error.
constexpr std::string_view kKillBar = "KillBar";
constexpr std::string_view kWaveAnnouncement = "WaveAnnouncement";
constexpr std::string_view kBossWaveAnnouncement = "BossWaveAnnouncement";
constexpr std::string_view kSuccessTitle = "SuccessTitle";
constexpr std::string_view kTimer = "Timer";
}  // namespace

MobsWaveWindow::MobsWaveWindow() = default;
MobsWaveWindow::~MobsWaveWindow() = default;

// The services_ bundle is also handed to the views through Services(), while ui_ and resources_
// serve only the building in Start.
void MobsWaveWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  services_.eventManager = provider.GetService<CoreLogic::Events::EventManager>();
  services_.pauseManager = provider.GetService<CoreLogic::TimeManagement::PauseManager>();
  services_.advertisement = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  services_.noAds = provider.GetService<CoreLogic::NoAds::NoAdsManager>();
  services_.mobsWaves = provider.GetService<MW::MobsWavesManager>();
  services_.localization = provider.GetService<Localization::LocalizationManager>();
  services_.tweens = provider.GetService<Engine::Tween::TweenManager>();
  services_.scheduler = provider.GetService<Engine::Tasks::TaskScheduler>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
}

// The flag records that the handlers were really registered, so Unsubscribe removes them only in
// that case.
void MobsWaveWindow::Subscribe() {
  if (!services_.eventManager) return;
  services_.eventManager->SubscribeTo<&MobsWaveWindow::StartWave>(this);
  services_.eventManager->SubscribeTo<&MobsWaveWindow::FailWave>(this);
  services_.eventManager->SubscribeTo<&MobsWaveWindow::CompleteWave>(this);
  subscribed_ = true;
}

void MobsWaveWindow::Unsubscribe() {
  // The tween is stopped before the element it scales is destroyed below.
  running_.Kill();
  // Dropping the hold here keeps a display that goes away with a view open from leaving the game
  // paused.
  pause_.reset();
  if (subscribed_ && services_.eventManager) {
    services_.eventManager->UnSubscribeFrom<&MobsWaveWindow::StartWave>(this);
    services_.eventManager->UnSubscribeFrom<&MobsWaveWindow::FailWave>(this);
    services_.eventManager->UnSubscribeFrom<&MobsWaveWindow::CompleteWave>(this);
  }
  subscribed_ = false;
  if (Engine::Ui::Element* view = View()) view->Destroy();
  view_ = nullptr;
}

// Builds the interface once; a second call with a living view returns at once. After a failed
// build view_ stays null, so the lookups through At find nothing and the rest of the scene carries
// on without this display.
void MobsWaveWindow::Start() {
  if (View() != nullptr) return;
  const auto& ui = ui_;
  const auto& resources = resources_;
  Engine::Ui::Element* container = ui ? ui->Find(container_) : nullptr;
  if (container == nullptr || !resources) {
    CoreLogic::Debug::LogError("The mob-wave display has no container " + container_);
    return;
  }
  try {
    view_ = &container->Adopt(Engine::Ui::LoadWindowTemplate(*resources, template_, WidgetTypes()));
    // The container owns the adopted element and view_ is only a raw pointer, so this token is
    // what tells later whether the pointer may still be followed.
    viewLife_ = view_->LifeToken();
  } catch (const std::exception& e) {
    CoreLogic::Debug::LogError("The mob-wave display cannot be built: " + std::string(e.what()));
    view_ = nullptr;
    return;
  }
  // Binding has to follow the assignment of view_, because At searches from it, and to precede
  // HideViews, which works on the bound views.
  continueView_.Bind(*this, At("ContinueView"));
  rewardView_.Bind(*this, At("RewardView"));
  healingView_.Bind(*this, At("HealingView"));
  failView_.Bind(*this, At("FailView"));
  deathOfferView_.Bind(*this, At("DeathOfferView"));
  HideViews();
  HideAnnouncements();
  if (Engine::Ui::Element* bar = At(kKillBar)) bar->SetActive(false);
  // The root starts switched off; Reveal switches it on when a part is about to show.
  view_->SetActive(false);
}

void MobsWaveWindow::Reveal() const {
  if (Engine::Ui::Element* view = View()) view->SetActive(true);
}

// Asks each part for its own active flag, not whether it is visible through its parents, so the
// answer does not depend on whether the root is on. The countdown counts as shown while its timer
// has a playing clip.
bool MobsWaveWindow::ShowsAnything() const {
  for (const Views::MobsWaveScreenView* part : std::initializer_list<const Views::MobsWaveScreenView*>{
           &continueView_, &rewardView_, &healingView_, &failView_, &deathOfferView_})
    if (part->IsShown()) return true;
  for (const std::string_view path : {kKillBar, kWaveAnnouncement, kBossWaveAnnouncement, kSuccessTitle})
    if (const Engine::Ui::Element* element = At(path); element != nullptr && element->ActiveSelf())
      return true;
  const Meta::UI::AnimationTimer* timer = Timer();
  return timer != nullptr && !timer->PlayingClip().empty();
}

Engine::Ui::Element* MobsWaveWindow::View() const {
  // The token is tested before IsDestroyed, since calling that on a freed element would already be
  // an invalid access.
  return view_ != nullptr && !viewLife_.expired() && !view_->IsDestroyed() ? view_ : nullptr;
}

Engine::Ui::Element* MobsWaveWindow::At(std::string_view path) const {
  Engine::Ui::Element* view = View();
  return view != nullptr ? view->Find(path) : nullptr;
}

Engine::Ui::Slider* MobsWaveWindow::KillSlider() const {
  Engine::Ui::Element* bar = At(kKillBar);
  return bar != nullptr ? bar->Get<Engine::Ui::Slider>() : nullptr;
}

Meta::UI::AnimationTimer* MobsWaveWindow::Timer() const {
  Engine::Ui::Element* timer = At(kTimer);
  return timer != nullptr ? timer->Get<Meta::UI::AnimationTimer>() : nullptr;
}

void MobsWaveWindow::Update() {
  // With nothing on it the display steps down, so that it no longer counts among the windows up.
  if (Engine::Ui::Element* view = View(); view != nullptr && view->ActiveSelf() && !ShowsAnything())
    view->SetActive(false);
  // The clip of a countdown shows the whole seconds left.
  Meta::UI::AnimationTimer* timer = Timer();
  if (timer == nullptr || timer->PlayingClip().empty()) return;
  // Clamped at zero so that a long frame cannot give a negative number. Rounding up below means
  // 2.3 seconds left reads 3, and 0 appears only when the time is used up.
  timerLeft_ = std::max(0.0, timerLeft_ - GetWorld().GetTime().DeltaTime());
  // Each clip has its own element under the timer, named after the clip, and the number goes to
  // the one now playing.
  Engine::Ui::Element* clip = At(std::string(kTimer) + "/Clips/" + timer->PlayingClip());
  if (auto* text = clip != nullptr ? clip->Get<Engine::Ui::Text>() : nullptr)
    text->SetValue(std::to_string(static_cast<int32_t>(std::ceil(timerLeft_))));
}

void MobsWaveWindow::HideViews() {
  continueView_.Hide();
  rewardView_.Hide();
  healingView_.Hide();
  failView_.Hide();
  deathOfferView_.Hide();
}

// Ends the countdown as well, but leaves the kill bar alone, which has its own hide animation.
void MobsWaveWindow::HideAnnouncements() {
  for (const std::string_view path : {kWaveAnnouncement, kBossWaveAnnouncement, kSuccessTitle})
    if (Engine::Ui::Element* element = At(path)) element->SetActive(false);
  StopTimer();
}

// A sequence cut short by the next one ends where it was going, so nothing stays half scaled.
void MobsWaveWindow::PlayShowAnimation(Engine::Ui::Element* element) {
  // Done before the checks, so the previous animation is completed even when this one is then
  // refused.
  running_.Kill(true);
  const MobsWaveController* mode = MobsWaveController::Instance();
  // Nothing is shown outside a running battle, so an announcement that comes due after the run has
  // ended does not appear.
  if (element == nullptr || mode == nullptr || !mode->IsPlaying()) return;
  Reveal();
  element->SetActive(true);
  element->SetLocalScale({0.0f, 0.0f, 0.0f});
  // Without a tween manager the element jumps to full size; otherwise it would stay at the zero
  // scale just set.
  if (!services_.tweens) {
    element->SetLocalScale({1.0f, 1.0f, 1.0f});
    return;
  }
  running_ = Engine::Ui::Scale(*services_.tweens, *element, 1.0f, AnimationDuration);
  running_.SetEase(Engine::Tween::Ease::InQuad);
}

// Shrinks the element, switches it off and then calls done. Because a later animation completes
// this one early, done may run from inside that later call and not only after the full duration.
void MobsWaveWindow::PlayHideAnimation(Engine::Ui::Element* element, std::function<void()> done) {
  running_.Kill(true);
  if (element == nullptr) return;
  // The element may be destroyed before the tween completes. The token guards only the switching
  // off; done is called either way, so it has to check for itself whatever it uses.
  const std::weak_ptr<const void> life = element->LifeToken();
  const auto finish = [element, life, done = std::move(done)] {
    if (!life.expired()) element->SetActive(false);
    if (done) done();
  };
  if (!services_.tweens) {
    finish();
    return;
  }
  running_ = Engine::Ui::Scale(*services_.tweens, *element, 0.0f, AnimationDuration);
  running_.SetEase(Engine::Tween::Ease::InQuad).OnComplete(finish);
}

void MobsWaveWindow::SetAnnouncementNumber(std::string_view path, int32_t number) const {
  Engine::Ui::Element* element = At(path);
  if (element == nullptr) return;
  if (auto* text = element->Get<Engine::Ui::Text>(); text != nullptr && services_.localization)
    text->SetFont(services_.localization->CurrentFontName());
  if (auto* localized = element->Get<Localization::UI::LocalizationText>())
    localized->SetLocalizationArgs(std::to_string(number));
}

void MobsWaveWindow::StartWave(const MW::StartWaveEvent& event) {
  totalEnemiesCount_ = 0;
  killedEnemiesCount_ = 0;
  // A boss wave does not bring up the kill bar, though the counts and the slider are reset for it
  // too.
  if (!event.BossWave) PlayShowAnimation(At(kKillBar));
  if (Engine::Ui::Slider* slider = KillSlider()) slider->SetValue(0.0f);
  // Ends the wait that a checkpoint set in CompleteWave.
  isWaitingPlayer_ = false;
  HideViews();
}

void MobsWaveWindow::FailWave(const MW::FailWaveEvent& event) {
  PlayHideAnimation(At(kKillBar));
  // Stops a running countdown and any announcement, so the fail view does not share the screen
  // with them.
  HideAnnouncements();
  failView_.Show(event.WaveLevel, event.WaveIndex, event.WaveProgress, event.ResultPercent);
}

void MobsWaveWindow::CompleteWave(const MW::CompleteWaveEvent& event) {
  PlayHideAnimation(At(kKillBar));
  // An ordinary wave ends here with only the bar hidden; the views and the wait belong to
  // checkpoints.
  if (!event.CheckpointWave) return;
  isWaitingPlayer_ = true;
  int32_t needed = 0;
  // The continue view is offered only if the hero's level allows the next wave. If it does not, or
  // the rules are absent, the player goes straight to the reward view. The level written to needed
  // is not used here.
  if (services_.mobsWaves && services_.mobsWaves->IsEnoughCharacterLevelToNextWave(needed)) {
    continueView_.Show(event.IsLastWave, event.ResultPercent);
  } else {
    continueView_.Hide();
    rewardView_.Show();
  }
}

void MobsWaveWindow::AnnounceWave(int32_t number, bool boss, Engine::Tasks::CancellationToken token) {
  // The token may already be cancelled when this is called from the end of the title's hide
  // animation, so the running animation is completed and everything put away instead of starting a
  // new one.
  if (token.IsCancellationRequested()) {
    running_.Kill(true);
    HideAnnouncements();
    return;
  }
  const std::string_view path = boss ? kBossWaveAnnouncement : kWaveAnnouncement;
  PlayShowAnimation(At(path));
  SetAnnouncementNumber(path, number);
  // Not awaited, so the caller continues while the announcement is up. The coroutine gets its own
  // string because its parameters must outlive this call.
  Engine::Tasks::Forget(HideAnnouncementLater(std::string(path), std::move(token)));
}

// The delay starts together with the show animation, so of the 2.0 seconds the first 0.25 go to
// growing, and the shrinking ends at about 2.25.
Engine::Tasks::Task<> MobsWaveWindow::HideAnnouncementLater(std::string path,
                                                            Engine::Tasks::CancellationToken token) {
  Engine::Tasks::TaskScheduler* const scheduler = services_.scheduler.get();
  if (!scheduler) co_return;
  const Engine::Handle<MobsWaveWindow> self(*this);
  // Not cancelled by the token: the announcement must go either way.
  co_await scheduler->Delay(WaveAnnouncementTime, Engine::Tasks::TimeKind::Game);
  // The display may have been destroyed during the delay, so no member is touched before the
  // handle has been resolved again.
  MobsWaveWindow* display = self.Get();
  if (display == nullptr) co_return;
  if (token.IsCancellationRequested()) {
    display->HideAnnouncements();
  } else {
    display->PlayHideAnimation(display->At(path));
  }
}

// Counted from the call, the title appears at 0.25 seconds, starts to shrink at 2.25 and is gone
// at about 2.5, when the announcement begins. The task itself finishes as the shrinking starts, so
// awaiting it does not wait for the announcement.
Engine::Tasks::Task<> MobsWaveWindow::CongratsAndAnnounceNextWave(int32_t number, bool boss,
                                                                  Engine::Tasks::CancellationToken token) {
  Engine::Tasks::TaskScheduler* const scheduler = services_.scheduler.get();
  if (!scheduler) co_return;
  const Engine::Handle<MobsWaveWindow> self(*this);
  // One animation length, which lets a kill-bar hide begun just before play out; the title would
  // otherwise cut it short, as both use the same tween.
  co_await scheduler->Delay(AnimationDuration, Engine::Tasks::TimeKind::Game);
  MobsWaveWindow* display = self.Get();
  if (display == nullptr) co_return;
  if (token.IsCancellationRequested()) {
    display->HideAnnouncements();
    co_return;
  }
  display->PlayShowAnimation(display->At(kSuccessTitle));
  co_await scheduler->Delay(SuccessTitleShowingTime, Engine::Tasks::TimeKind::Game);
  display = self.Get();
  if (display == nullptr) co_return;
  if (token.IsCancellationRequested()) {
    display->HideAnnouncements();
    co_return;
  }
  // The callback runs after this coroutine has ended, so it captures the handle and copies of the
  // values, and AnnounceWave tests the token once more.
  display->PlayHideAnimation(display->At(kSuccessTitle), [self, number, boss, token] {
    if (MobsWaveWindow* shown = self.Get()) shown->AnnounceWave(number, boss, token);
  });
}

Engine::Tasks::Task<> MobsWaveWindow::StartTimer(double seconds, Engine::Tasks::CancellationToken token) {
  Meta::UI::AnimationTimer* timer = Timer();
  if (timer == nullptr) {
    // With no timer in the interface the same time is still waited, so the pause between waves
    // keeps its length.
    if (services_.scheduler)
      co_await services_.scheduler->Delay(seconds, Engine::Tasks::TimeKind::Game, token);
    co_return;
  }
  // Set before the clip starts, so that Update counts down from the full duration.
  timerLeft_ = seconds;
  Reveal();
  const Engine::Handle<MobsWaveWindow> self(*this);
  co_await timer->AsyncSet(seconds, token);
  if (MobsWaveWindow* display = self.Get()) display->StopTimer();
}

void MobsWaveWindow::StopTimer() {
  timerLeft_ = 0.0;
  // Clearing the clip also stops Update from writing the number and lets ShowsAnything become
  // false.
  if (Meta::UI::AnimationTimer* timer = Timer()) timer->ClearTimer();
}

float MobsWaveWindow::GetWaveProgress() const {
  // Avoids dividing by zero before the first enemy is counted. The total grows as enemies are
  // added, so progress can fall: 3 of 4 killed is 0.75, and one more enemy makes it 0.6.
  if (totalEnemiesCount_ < 1) return 0.0f;
  return static_cast<float>(killedEnemiesCount_) / static_cast<float>(totalEnemiesCount_);
}

void MobsWaveWindow::UpdateSlider() const {
  if (Engine::Ui::Slider* slider = KillSlider()) slider->SetValue(GetWaveProgress());
}

void MobsWaveWindow::AddKilledEnemy() {
  ++killedEnemiesCount_;
  UpdateSlider();
}

void MobsWaveWindow::AddTotalEnemy() {
  ++totalEnemiesCount_;
  UpdateSlider();
}

void MobsWaveWindow::CollectExtraReward() {
  if (services_.mobsWaves) (void)services_.mobsWaves->CollectExtraReward();
}

void MobsWaveWindow::ShowRewardView() {
  continueView_.Hide();
  rewardView_.Show();
}

void MobsWaveWindow::ShowHealingView() {
  continueView_.Hide();
  healingView_.Show();
}

void MobsWaveWindow::ShowDeathOffer(int32_t waveLevel, int32_t waveIndex, float waveProgress) {
  failView_.Hide();
  deathOfferView_.Show(waveLevel, waveIndex, waveProgress);
}

void MobsWaveWindow::PauseGame() {
  // At most one hold is kept, so several views may ask for the pause and a single UnpauseGame
  // still ends this display's share of it.
  if (!pause_ && services_.pauseManager) pause_.emplace(services_.pauseManager->HoldPause());
}

void MobsWaveWindow::UnpauseGame() {
  pause_.reset();
}

void MobsWaveWindow::LeaveArena() {
  if (MobsWaveController* mode = MobsWaveController::Instance()) mode->ExitBattleOnModeQuit();
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI
