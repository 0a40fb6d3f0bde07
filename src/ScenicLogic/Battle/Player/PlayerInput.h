// The hero's steering input: the sources the player may steer with (the on-screen stick first, then the
// keyboard) and the one in use. Every read first refreshes the source in use: a held source that is no
// longer active is dropped, and with none held the first active source in order is taken.
#pragma once

#include <memory>
#include <vector>

namespace TW::RH::ScenicLogic::Battle::Player {

class IPlayerInputSource {
 public:
  virtual ~IPlayerInputSource() = default;
  // Being operated now.
  [[nodiscard]] virtual bool IsPressed() const = 0;
  // May be chosen as the source in use.
  [[nodiscard]] virtual bool IsActive() const = 0;
  // Each -1..1; vertical is forward.
  [[nodiscard]] virtual float Vertical() const = 0;
  [[nodiscard]] virtual float Horizontal() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Reset() = 0;
};

class PlayerInput {
 public:
  // The sources in the order they are tried; none may be null.
  explicit PlayerInput(std::vector<std::shared_ptr<IPlayerInputSource>> sources);

  // Not pressed, with both axes 0, while no source is in use.
  [[nodiscard]] bool IsPressed();
  [[nodiscard]] float Vertical();
  [[nodiscard]] float Horizontal();
  // The source in use after a refresh; none when no source is active.
  [[nodiscard]] IPlayerInputSource* ActiveSource();

  // Passed to every source in order.
  void Reset();
  void Show();
  void Hide();

 private:
  void Refresh();

  std::vector<std::shared_ptr<IPlayerInputSource>> sources_;
  IPlayerInputSource* activeSource_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
