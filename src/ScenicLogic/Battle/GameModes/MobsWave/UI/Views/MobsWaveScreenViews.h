// The result views of the mob-wave display: parts of its interface shown one at a time, each with its
// buttons wired once when the display binds it.
//  - MobsWaveContinueView (checkpoint, a wave left within the hero's level): the result, continue
//    (to the healing offer, hidden on the last wave), exit or close (to the reward view). Pauses.
//  - MobsWaveOfferOfHealingView: heal (full health for a rewarded ad, or free with the no-ads
//    purchase), exit or close; every way out goes on with the run and unpauses.
//  - MobsWaveRewardView: the run's collected reward; an ad pays it once more; every way out leaves the
//    arena and unpauses.
//  - MobsWaveFailView (the hero died): the result; exit or close opens the death offer. Pauses.
//  - MobsWaveDeathOfferView: with a collected reward, an ad pays it once more; without one it closes at
//    once. Every way out raises MobsWaveDefeatEvent and unpauses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/OrderedMap.h"
#include "Common/Reactive/Disposable.h"

namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::GameModes::MobsWave {
class MobsWavesManager;
}
namespace TW::RH::CoreLogic::NoAds {
class NoAdsManager;
}
namespace TW::RH::CoreLogic::TimeManagement {
class PauseManager;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}
namespace TW::RH::Engine::Ui {
class Element;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI {
class MobsWaveWindow;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI::Views {

// What the display and its views take from the application root; each may be none.
struct MobsWaveServices {
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager;
  std::shared_ptr<CoreLogic::TimeManagement::PauseManager> pauseManager;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisement;
  std::shared_ptr<CoreLogic::NoAds::NoAdsManager> noAds;
  std::shared_ptr<CoreLogic::GameModes::MobsWave::MobsWavesManager> mobsWaves;
  std::shared_ptr<Localization::LocalizationManager> localization;
  std::shared_ptr<Engine::Tween::TweenManager> tweens;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler;
};

// The reward slots of a view: one per WaveRewardType name, each a container "<Type>" with its amount
// text "<Type>/amount" under the view's "reward" element.
class MobsWaveReward {
 public:
  void Bind(Engine::Ui::Element* root) { root_ = root; }
  // Hides every slot, then shows the first slot of each key that names a reward type with its amount.
  void SetupReward(const OrderedMap<std::string, int32_t>& reward) const;

 private:
  Engine::Ui::Element* root_ = nullptr;
};

class MobsWaveScreenView {
 public:
  virtual ~MobsWaveScreenView() = default;
  // `root` is the view's element; its buttons are wired here.
  void Bind(MobsWaveWindow& display, Engine::Ui::Element* root);
  void Hide();
  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] Engine::Ui::Element* Root() const { return root_; }

 protected:
  virtual void OnBind() {}
  void Activate();
  void OnClick(std::string_view path, std::function<void()> handler);
  void SetTitle(std::string_view path, int32_t percent) const;
  void AnimateSlider(std::string_view path, int32_t percent) const;

  MobsWaveWindow* display_ = nullptr;
  Engine::Ui::Element* root_ = nullptr;
  std::vector<TW::RH::Common::Reactive::Disposable> buttons_;
};

class MobsWaveContinueView final : public MobsWaveScreenView {
 public:
  void Show(bool isLastWave, int32_t resultPercent);

 protected:
  void OnBind() override;
};

class MobsWaveOfferOfHealingView final : public MobsWaveScreenView {
 public:
  void Show() { Activate(); }

 protected:
  void OnBind() override;

 private:
  void Heal();
  void Continue();
};

class MobsWaveRewardView final : public MobsWaveScreenView {
 public:
  void Show();

 protected:
  void OnBind() override;

 private:
  void Leave();
  MobsWaveReward reward_;
};

class MobsWaveFailView final : public MobsWaveScreenView {
 public:
  void Show(int32_t waveLevel, int32_t waveIndex, float waveProgress, int32_t resultPercent);

 protected:
  void OnBind() override;

 private:
  int32_t waveLevel_ = 0;
  int32_t waveIndex_ = 0;
  float waveProgress_ = 0.0f;
};

class MobsWaveDeathOfferView final : public MobsWaveScreenView {
 public:
  void Show(int32_t waveLevel, int32_t waveIndex, float waveProgress);

 protected:
  void OnBind() override;

 private:
  void Close(bool rvDone);
  MobsWaveReward reward_;
  int32_t waveLevel_ = 0;
  int32_t waveIndex_ = 0;
  float waveProgress_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::UI::Views
