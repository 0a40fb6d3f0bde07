// Checks of texts bound for the definitions, for callers of the tool (the tool applies none itself).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace TW::RH::ExportLib {

class IValidatior {
 public:
  virtual ~IValidatior() = default;
  [[nodiscard]] virtual bool IsValid(std::string_view value) const = 0;
};

// Valid when every member is; stops at the first that is not.
class CompositeValidator final : public IValidatior {
 public:
  explicit CompositeValidator(std::vector<std::shared_ptr<const IValidatior>> validatiors)
      : _validatiors(std::move(validatiors)) {}
  [[nodiscard]] bool IsValid(std::string_view value) const override {
    for (const auto& validatior : _validatiors) {
      if (!validatior->IsValid(value)) return false;
    }
    return true;
  }

 private:
  std::vector<std::shared_ptr<const IValidatior>> _validatiors;
};

// A localised text must not hold the feminine ordinal indicator U+00AA, which the fonts lack.
class LocalizationValidator final : public IValidatior {
 public:
  // `value` is UTF-8; U+00AA is the byte pair C2 AA.
  [[nodiscard]] bool IsValid(std::string_view value) const override {
    return value.find("\xC2\xAA") == std::string_view::npos;
  }
};

}  // namespace TW::RH::ExportLib
