/*
 * Decides when the rating prompt may appear and builds the link to the store page. TryToShow
 * grants a prompt and notes its time; SetStatus records the answer and saves it, and the next
 * TryToShow weighs that status and the counters.
 */
#include "CoreLogic/RateUs/RateUsManager.h"

#include <stdexcept>
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::RateUs {

bool RateUsManager::TryToShow() {
  if (state_->Status == RateUsStatus::Open || state_->Status == RateUsStatus::Never) return false;
  // A count of 2 still passes; the third low rating or the third postponement ends the prompts.
  if (state_->LowRateCount > 2 || state_->LaterCount > 2) return false;
  const TimeManagement::DateTime now = TimeManagement::Timestamp(utcTime_->GetTimeStamp()).ToDateTime();
  // kEmptyDate means no prompt was granted yet, so the 24-hour wait does not apply.
  if (state_->LastShowWindow != RateUsState::kEmptyDate &&
      now - state_->LastShowWindow < std::chrono::hours(24))
    return false;
  // Only a granted prompt moves the time, so refused calls do not lengthen the wait.
  state_->LastShowWindow = now;
  return true;
}

void RateUsManager::SetStatus(RateUsStatus status) {
  state_->Status = status;
  if (status == RateUsStatus::Later) ++state_->LaterCount;
  if (status == RateUsStatus::LowRate) ++state_->LowRateCount;
  Save();
}

std::string RateUsManager::CreateStoreUrl(std::string_view storeId) const {
  // Checked at use, so a configuration without StoreUrl fails only when a link is requested.
  if (!urlOption_) throw std::logic_error("the start-up configuration has no StoreUrl");
  return urlOption_->Format(storeId);
}

}  // namespace TW::RH::CoreLogic::RateUs

namespace TW::RH::CoreLogic::Container {

void RegisterRateUsManager(ServiceCollection& services) {
  services.AddSingleton<RateUs::RateUsManager>([](ServiceProvider& provider) {
    return std::make_shared<RateUs::RateUsManager>(
        provider.GetRequiredService<const Configurations::MainConfig>()->StoreUrl,
        provider.GetRequiredService<const TimeManagement::TimeTool>()->Source(),
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
