// Records of the mob-wave arena: waves started, cleared and failed, the boss wave and the offer views.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Characteristics {
class IBaseHealthCharacteristic;
}

namespace TW::RH::CoreLogic::GameModes::MobsWave {

// A wave starts: its number in the run from 1; every fifth wave is a boss wave.
struct StartWaveEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t WaveIndex = 0;
  bool BossWave = false;

  bool operator==(const StartWaveEvent&) const = default;
};

// A boss wave's boss spawned; its health is followed until it dies.
struct StartBossWaveEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::shared_ptr<Characteristics::IBaseHealthCharacteristic> Boss;

  bool operator==(const StartBossWaveEvent&) const = default;
};

// Every enemy of the wave died. `ResultPercent` is the standing after it, 0 to 100.
struct CompleteWaveEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool IsLastWave = false;
  bool CheckpointWave = false;
  int32_t ResultPercent = 0;

  bool operator==(const CompleteWaveEvent&) const = default;
};

// The hero died during a run. `WaveIndex` is the wave's number from its data, `WaveProgress` the share of its
// enemies killed.
struct FailWaveEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t WaveLevel = 0;
  int32_t WaveIndex = 0;
  float WaveProgress = 0.0f;
  int32_t ResultPercent = 0;

  bool operator==(const FailWaveEvent&) const = default;
};

// An offer view after a checkpoint closed: "resume" or "exit", and whether a rewarded video was watched.
struct MobsWaveWinWindowClosedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Result;
  bool RvDone = false;

  bool operator==(const MobsWaveWinWindowClosedEvent&) const = default;
};

// The death offer closed, with the failed wave's values.
struct MobsWaveDefeatEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool RvDone = false;
  int32_t WaveLevel = 0;
  int32_t WaveIndex = 0;
  float WaveProgress = 0.0f;

  bool operator==(const MobsWaveDefeatEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::GameModes::MobsWave
