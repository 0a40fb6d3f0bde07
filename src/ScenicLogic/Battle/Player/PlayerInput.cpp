/*
 * Steers from one source at a time, chosen afresh on each read, while Reset, Show and Hide reach
 * all sources.
 */
#include "ScenicLogic/Battle/Player/PlayerInput.h"

#include <stdexcept>

namespace TW::RH::ScenicLogic::Battle::Player {

PlayerInput::PlayerInput(std::vector<std::shared_ptr<IPlayerInputSource>> sources)
    : sources_(std::move(sources)) {
  for (const auto& source : sources_) {
    // Rejected here because the later loops dereference sources unchecked.
    if (!source) throw std::invalid_argument("an input source is missing");
  }
}

void PlayerInput::Refresh() {
  if (activeSource_ != nullptr && !activeSource_->IsActive()) activeSource_ = nullptr;
  // A held source keeps its place: if the keyboard is in use, an earlier source becoming active
  // takes over only after the keyboard goes inactive.
  if (activeSource_ != nullptr) return;
  for (const auto& source : sources_) {
    if (!source->IsActive()) continue;
    // A non-owning pointer; sources_ keeps the object alive and is not changed after construction.
    activeSource_ = source.get();
    return;
  }
}

IPlayerInputSource* PlayerInput::ActiveSource() {
  Refresh();
  return activeSource_;
}

bool PlayerInput::IsPressed() {
  IPlayerInputSource* source = ActiveSource();
  return source != nullptr && source->IsPressed();
}

float PlayerInput::Vertical() {
  IPlayerInputSource* source = ActiveSource();
  return source != nullptr ? source->Vertical() : 0.0f;
}

float PlayerInput::Horizontal() {
  IPlayerInputSource* source = ActiveSource();
  return source != nullptr ? source->Horizontal() : 0.0f;
}

void PlayerInput::Reset() {
  for (const auto& source : sources_) source->Reset();
}

void PlayerInput::Show() {
  for (const auto& source : sources_) source->Show();
}

void PlayerInput::Hide() {
  for (const auto& source : sources_) source->Hide();
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
