// The store's in-app review, in two steps that each finish on the frame loop: a request that gives the
// review information (or an error), then the launch of the review flow with that information.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Tasks/Task.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

enum class ReviewErrorCode : int32_t { NoError = 0, StoreNotFound = 1, RequestFailed = 2, LaunchFailed = 3 };

// The code's name, as the review routine logs it.
[[nodiscard]] std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// What the store hands back for one review flow.
struct ReviewInfo {
  std::string flowId;
};

struct ReviewFlowRequest {
  ReviewErrorCode error = ReviewErrorCode::NoError;
  std::shared_ptr<const ReviewInfo> info;
};

class IInAppReviewService {
 public:
  virtual ~IInAppReviewService() = default;
  virtual Engine::Tasks::Task<ReviewFlowRequest> RequestReviewFlowAsync() = 0;
  virtual Engine::Tasks::Task<ReviewErrorCode> LaunchReviewFlowAsync(
      std::shared_ptr<const ReviewInfo> info) = 0;
};

// This platform has no store review: both steps answer at once, without an error.
class LocalInAppReviewService final : public IInAppReviewService {
 public:
  Engine::Tasks::Task<ReviewFlowRequest> RequestReviewFlowAsync() override {
    co_return ReviewFlowRequest{ReviewErrorCode::NoError, std::make_shared<const ReviewInfo>()};
  }
  Engine::Tasks::Task<ReviewErrorCode> LaunchReviewFlowAsync(std::shared_ptr<const ReviewInfo>) override {
    co_return ReviewErrorCode::NoError;
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
