#include "Common/Events/Receiver.h"

#include <cassert>

namespace TW::RH::CoreLogic::Events {

namespace Detail {

void AddRef(LifeToken* token) noexcept {
  ++token->refs;
}

void Release(LifeToken* token) noexcept {
  if (--token->refs == 0) {
    std::unique_ptr<LifeToken> last(token);
  }
}

LifeToken* TokenOf(const Receiver& receiver) noexcept {
  return receiver.token_;
}

}  // namespace Detail

Receiver::Receiver() : token_(std::make_unique<Detail::LifeToken>().release()) {
  token_->receiver = this;
}

Receiver::Receiver(const Receiver&) : Receiver() {}

Receiver::~Receiver() {
  // Destroying a receiver from inside its own handler leaves that handler running on a dead object.
  assert(token_->delivering == 0);
  token_->deadFlags |= Detail::LifeToken::kGone;
  token_->receiver = nullptr;
  Detail::Release(token_);
}

void Receiver::MarkDestroyed() noexcept {
  token_->deadFlags |= Detail::LifeToken::kDestroyed;
}

void ReceiverDeleter::operator()(Receiver* receiver) const noexcept {
  Detail::LifeToken* token = receiver->token_;
  if (token->delivering == 0) {
    std::unique_ptr<Receiver> owned(receiver);
    return;
  }
  // The owner has let go: the receiver reads as gone, but its running handler keeps the object.
  token->deadFlags |= Detail::LifeToken::kGone;
  token->deleteWhenIdle = true;
}

}  // namespace TW::RH::CoreLogic::Events
