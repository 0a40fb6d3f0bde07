/*
 * Drives the two review steps as one coroutine and calls back at its end. Each wait may outlast
 * this object, so a handle is checked before members are touched again, and a destroyed object
 * ends the run without the callback.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/InAppRateUsController.h"

#include <string>
#include <utility>

#include "Common/EnumNames.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
  return TW::RH::Common::EnumToString(code, "Unknown");
}

void InAppRateUsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  reviewManager_ = provider.GetService<IInAppReviewService>();
}

void InAppRateUsController::RequestReviews(std::function<void()> callback) {
  Engine::Tasks::Forget(RequestReviewsAsync(std::move(callback)));
}

Engine::Tasks::Task<> InAppRateUsController::RequestReviewsAsync(std::function<void()> callback) {
  // The store answers on a later frame: by then this object may be gone.
  const Engine::Handle<InAppRateUsController> self(*this);
  // The local pointer keeps the service alive through both waits, even if this object goes away
  // meanwhile.
  if (const std::shared_ptr<IInAppReviewService> store = reviewManager_) {
    const ReviewFlowRequest request = co_await store->RequestReviewFlowAsync();
    if (!self) co_return;
    // An answer without an error but also without review information can't be launched, so it is
    // logged as RequestFailed.
    if (request.error != ReviewErrorCode::NoError || !request.info) {
      const ReviewErrorCode error =
          request.error != ReviewErrorCode::NoError ? request.error : ReviewErrorCode::RequestFailed;
      CoreLogic::Debug::LogError("Failed to request review flow: " + std::string(ReviewErrorCodeName(error)));
    } else {
      playReviewInfo_ = request.info;
      const ReviewErrorCode launched = co_await store->LaunchReviewFlowAsync(playReviewInfo_);
      if (!self) co_return;
      playReviewInfo_.reset();
      if (launched != ReviewErrorCode::NoError)
        CoreLogic::Debug::LogError("Failed to launch review flow: " +
                                   std::string(ReviewErrorCodeName(launched)));
    }
  }
  // Reached after success, after either failure and without a store, so the caller can rely on it
  // to close its prompt.
  if (callback) callback();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
