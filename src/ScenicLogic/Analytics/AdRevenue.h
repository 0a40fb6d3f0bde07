// The paid revenue of one advertisement impression. The ad-mediation provider hands it straight to the
// analytics services; it never travels on the event bus.
#pragma once

#include <string>
#include <utility>

namespace TW::RH::ScenicLogic::Analytics {

class AdRevenue {
 public:
  // What the mediation service reports for a shown advertisement.
  struct ImpressionData {
    double Revenue = 0.0;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string Placement;
    std::string CreativeIdentifier;
    std::string NetworkPlacement;
    std::string RevenuePrecision;
  };

  AdRevenue() = default;
  // `currency` is the code of the revenue's currency, `adPlatform` the mediation platform's name.
  AdRevenue(ImpressionData impression, std::string currency, std::string adPlatform)
      : impression_(std::move(impression)),
        currency_(std::move(currency)),
        adPlatform_(std::move(adPlatform)) {}

  [[nodiscard]] double Revenue() const { return impression_.Revenue; }
  [[nodiscard]] const std::string& Currency() const { return currency_; }
  [[nodiscard]] const std::string& AdPlatform() const { return adPlatform_; }
  [[nodiscard]] const std::string& NetworkName() const { return impression_.NetworkName; }
  [[nodiscard]] const std::string& AdUnitIdentifier() const { return impression_.AdUnitIdentifier; }
  [[nodiscard]] const std::string& AdFormat() const { return impression_.AdFormat; }
  [[nodiscard]] const std::string& Placement() const { return impression_.Placement; }
  [[nodiscard]] const std::string& CreativeIdentifier() const { return impression_.CreativeIdentifier; }
  [[nodiscard]] const std::string& NetworkPlacement() const { return impression_.NetworkPlacement; }
  [[nodiscard]] const std::string& RevenuePrecision() const { return impression_.RevenuePrecision; }

 private:
  ImpressionData impression_;
  std::string currency_;
  std::string adPlatform_;
};

}  // namespace TW::RH::ScenicLogic::Analytics
