// Runs the store's in-app review for the rating prompt: one scene service that asks the store for a
// review flow, launches it, logs what fails, and then calls the prompt back. Without a review service
// (a platform with no store) the callback runs at once.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Battle/UI/WindowManagement/InAppReviewService.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

class InAppRateUsController final : public Injection::SceneSingletone<InAppRateUsController> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.InAppRateUsController";

  // Starts the review routine on this object; `callback` (may be empty) runs when it ends, also after an
  // error. Nothing runs if the object is destroyed first.
  void RequestReviews(std::function<void()> callback);

 protected:
  // Takes the review service from the global provider (none: no store).
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 private:
  Engine::Tasks::Task<> RequestReviewsAsync(std::function<void()> callback);

  std::shared_ptr<IInAppReviewService> reviewManager_;
  std::shared_ptr<const ReviewInfo> playReviewInfo_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
