// Records of crystal (soft) and gold (hard) currency added to the wallet.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Common/Events/IEvent.h"

namespace TamberWorks {

class CrystalCurrencyCollectedEvent {
 public:
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  CrystalCurrencyCollectedEvent() = default;
  CrystalCurrencyCollectedEvent(std::string source, int64_t amount)
      : source_(std::move(source)), amount_(amount) {}

  // Where the currency came from; empty when the addition named no source.
  [[nodiscard]] const std::string& Source() const { return source_; }
  [[nodiscard]] int64_t Amount() const { return amount_; }

  bool operator==(const CrystalCurrencyCollectedEvent&) const = default;

 private:
  std::string source_;
  int64_t amount_ = 0;
};

class GoldCurrencyCollectedEvent {
 public:
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  GoldCurrencyCollectedEvent() = default;
  GoldCurrencyCollectedEvent(std::string source, int64_t amount)
      : source_(std::move(source)), amount_(amount) {}

  // Where the currency came from; empty when the addition named no source.
  [[nodiscard]] const std::string& Source() const { return source_; }
  [[nodiscard]] int64_t Amount() const { return amount_; }

  bool operator==(const GoldCurrencyCollectedEvent&) const = default;

 private:
  std::string source_;
  int64_t amount_ = 0;
};

}  // namespace TamberWorks
