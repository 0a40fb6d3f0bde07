// links: CoreLogic Common
// Choosing the offer of a moment: the walk over 200 offers of five conditions each, none of which holds
// (so every condition of every offer is read), against the same walk over 20 offers. Goal: under 50 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "NoSaves.h"

namespace {

namespace CL = TW::RH::CoreLogic;

using TW::RH::Bench::NoSaves;

std::shared_ptr<const CL::Offer::Data::OfferDataContainer> Offers(int count) {
  auto data = std::make_shared<CL::Offer::Data::OfferDataContainer>();
  CL::Offer::Data::OfferTriggersConfig trigger;
  trigger.id_ = "start";
  trigger.TriggerType = CL::Offer::OfferTriggers::Start;
  data->triggerRows.push_back(trigger);
  for (int i = 0; i < count; ++i) {
    CL::Offer::Data::OfferConfig offer;
    offer.id_ = "offer_" + std::to_string(i);
    offer.TriggerId = "start";
    offer.IsActive = true;
    data->offerRows.push_back(offer);
    for (int c = 0; c < 5; ++c) {
      CL::Offer::Data::OfferCondition condition;
      condition.OfferId = offer.id_;
      condition.Action = CL::Offer::ActionType::PlayerLevel;
      // The hero is at level 1: level 2 or more never holds.
      condition.CompareCounter = 2 + c;
      condition.Compare = TW::RH::CommonModules::CompareType::GreaterEqual;
      condition.AndOrOr =
          c % 2 == 0 ? TW::RH::CommonModules::ComparerType::And : TW::RH::CommonModules::ComparerType::Or;
      data->conditionRows.push_back(condition);
    }
  }
  data->AfterJsonRead();
  return data;
}

void ChooseAnOffer(benchmark::State& state) {
  auto source = std::make_shared<CL::TimeManagement::SharedLogicTime>();
  source->LockTime(1'715'353'200'000);
  CL::Offer::OfferManager::Services services;
  services.Time = std::make_shared<CL::TimeManagement::TimeTool>(
      source, std::make_shared<CL::Configurations::MainConfig>(), nullptr);
  auto manager = std::make_shared<CL::Offer::OfferManager>(
      std::make_shared<NoSaves>(), nullptr, std::make_shared<CL::Events::EventManager>(),
      Offers(static_cast<int>(state.range(0))), services);
  manager->Setup();
  std::string id;
  for (auto _ : state) {
    benchmark::DoNotOptimize(manager->CanShowAnyOffer(CL::Offer::OfferTriggers::Start, id));
  }
  state.counters["per_offer"] = benchmark::Counter(static_cast<double>(state.iterations()) * state.range(0),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ChooseAnOffer)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
