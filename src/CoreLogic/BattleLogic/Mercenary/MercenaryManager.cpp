/*
 * Applies the level, place, gathering and payout rules to one saved state, looking up costs,
 * powers and caps in read-only definition tables. CreateNewState or OnStateLoaded prepares that
 * state; until OnStateLoaded has finished, Tick does nothing. CalculateOfflineReward and Tick then
 * fill two buffers per mercenary, whose caps UpdateMercenaryStats derives from collect power and
 * from whether the mercenary stands at the altar. The collect methods empty the buffers into the
 * wallet. Changes of level or place must be followed by a fresh calculation of the caps, because
 * gathering trusts the stored values.
 */
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "Common/MathUtils.h"
#include "CoreLogic/BattleLogic/HeroLevel.h"
#include "CoreLogic/BattleLogic/Mercenary/Events/MercenaryEvents.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/MercenariesChangedEvent.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {

namespace {

// These texts travel in the `From` field of MercenaryCollectedEvent, so changing one changes what
// the event's receivers see.
constexpr std::string_view kFromSpot = "mercenary_cross";
constexpr std::string_view kFromAltar = "mercenary_altar";
constexpr std::string_view kFromBanner = "mercenary_altar_banner";

bool Contains(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Turns a missing level into a null pointer, which lets callers choose between throwing (a current
// level must have a row) and treating it as the end of the table (a next level may not exist).
const AltarUpgradeData* RowAt(const MercenaryManager::Data::AltarRows& rows, int32_t level) {
  const auto it = rows.find(level);
  return it == rows.end() ? nullptr : &it->second;
}

}  // namespace

int32_t MercenaryManager::HeroLevel() const {
  return HeroLevelOf(battle_.Value().get());
}

// ---- queries

MercenaryState* MercenaryManager::GetMercenaryStateByType(std::string_view typeId) {
  // The returned pointer points into MercenaryList, so it stays valid only until the list grows or
  // is replaced, as happens while a state is loaded.
  for (auto& mercenary : state_->MercenaryList) {
    if (mercenary.MercenaryType == typeId) return &mercenary;
  }
  Debug::Log(fmt::format("No mercenary state of type {}", typeId));
  return nullptr;
}

const CoreLogic::Mercenary::Data::MercenaryData* MercenaryManager::GetMercenaryData(std::string_view typeId,
                                                                                    int32_t level) const {
  for (const auto& [id, row] : data_->Mercenaries) {
    if (row.MercenaryType == typeId && row.Level == level) return &row;
  }
  return nullptr;
}

const CoreLogic::Mercenary::Data::MercenaryCommonData& MercenaryManager::GetCommonDataByType(
    std::string_view typeId) const {
  for (const auto& [id, row] : data_->MercenaryCommon) {
    if (row.MercenaryType == typeId) return row;
  }
  throw std::out_of_range(fmt::format("No mercenary common data of type {}", typeId));
}

// An unknown state gives false, but a state whose kind is missing from the common definitions
// makes GetCommonDataByType throw. OnStateLoaded tests for that case before it asks.
bool MercenaryManager::IsMercenaryUpgradedToLastLevel(std::string_view typeId) {
  const auto* mercenary = GetMercenaryStateByType(typeId);
  return mercenary != nullptr && IsMercenaryUpgradedToLastLevel(*mercenary);
}

bool MercenaryManager::HasAnyMercenary() const {
  // Level 0 means the kind is listed but not bought yet, so a filled list alone does not count.
  return std::any_of(state_->MercenaryList.begin(), state_->MercenaryList.end(),
                     [](const MercenaryState& m) { return m.CurrentLevel > 0; });
}

bool MercenaryManager::IsMercenaryCollectFullSize(std::string_view mercenaryId) {
  if (IsMercenaryPlacedAtAltar(mercenaryId)) return false;
  const auto* mercenary = GetMercenaryStateByType(mercenaryId);
  // The level test is needed because a mercenary with no collect power has caps of 0, and empty
  // buffers would then compare as full (0 >= 0).
  if (mercenary == nullptr || mercenary->CurrentLevel == 0) return false;
  return mercenary->OfflineCollect >= mercenary->MaxOfflineCollectSize &&
         mercenary->OnlineCollect >= mercenary->MaxOnlineCollectSize;
}

int32_t MercenaryManager::GetAltarPlacedMercenaryIndex(std::string_view mercenaryId) const {
  const auto& placed = state_->AltarState.PlacedMercenaries;
  const auto it = std::find(placed.begin(), placed.end(), mercenaryId);
  return it == placed.end() ? -1 : static_cast<int32_t>(it - placed.begin());
}

int32_t MercenaryManager::GetAltarRosterValue() const {
  const auto* row = RowAt(data_->RosterAltarUpgradeData, state_->AltarState.RosterLevel);
  if (row == nullptr)
    throw std::out_of_range(
        fmt::format("No roster altar upgrade data for level {}", state_->AltarState.RosterLevel));
  return row->UpgradeValue;
}

int32_t MercenaryManager::GetAltarAvailablePlaces() const {
  // Testing this first also means that a closed altar never reaches the roster row lookup, which
  // can throw. With 3 places and 2 placed mercenaries the result is 1; it drops below 0 if more
  // are placed than the row allows, and AwaitingForPlaces takes that as 0.
  if (!IsAltarEnableByLevel()) return 0;
  return GetAltarRosterValue() - static_cast<int32_t>(state_->AltarState.PlacedMercenaries.size());
}

bool MercenaryManager::CanPlaceMercenaryAtAltar(int32_t& placeIndex) const {
  // Places fill from the front without gaps, so the count of placed mercenaries is also the index
  // of the next free place.
  placeIndex = static_cast<int32_t>(state_->AltarState.PlacedMercenaries.size());
  return IsAltarEnableByLevel() && placeIndex < GetAltarRosterValue();
}

int64_t MercenaryManager::GetAltarOfflineMaxCollectAmount() const {
  const auto* row = RowAt(data_->OfflineAltarUpgradeData, state_->AltarState.OfflineLevel);
  if (row == nullptr)
    throw std::out_of_range(
        fmt::format("No offline altar upgrade data for level {0}", state_->AltarState.OfflineLevel));
  return row->UpgradeValue;
}

int64_t MercenaryManager::GetAltarOnlineMaxCollectAmount() const {
  const auto* row = RowAt(data_->OnlineAltarUpgradeData, state_->AltarState.OnlineLevel);
  if (row == nullptr)
    throw std::out_of_range(
        fmt::format("No online altar upgrade data for level {0}", state_->AltarState.OnlineLevel));
  return row->UpgradeValue;
}

MercenaryManager::AltarUpgradesState MercenaryManager::GetAltarUpgradesData() const {
  // The saved level of each trait must have a row, so a missing one is an error here, while the
  // `next` lookup below reads the same gap as the end of the trait.
  const auto current = [this](UpgradeType type, int32_t level) {
    const auto* row = RowAt(data_->AltarRowsOf(type), level);
    if (row == nullptr) {
      throw std::out_of_range(fmt::format("No altar {0} upgrade data for current level : {1}",
                                          TW::RH::Common::EnumToString(type), level));
    }
    return *row;
  };
  const auto next = [this](UpgradeType type, int32_t level) -> std::optional<AltarUpgradeData> {
    const auto* row = RowAt(data_->AltarRowsOf(type), level + 1);
    return row ? std::optional<AltarUpgradeData>(*row) : std::nullopt;
  };
  const auto& altar = state_->AltarState;
  return {current(UpgradeType::OfflineTimer, altar.OfflineLevel),
          next(UpgradeType::OfflineTimer, altar.OfflineLevel),
          current(UpgradeType::OnlineTimer, altar.OnlineLevel),
          next(UpgradeType::OnlineTimer, altar.OnlineLevel),
          current(UpgradeType::Roster, altar.RosterLevel),
          next(UpgradeType::Roster, altar.RosterLevel)};
}

bool MercenaryManager::TryGetLevelsToIncreasingRosterValue(const AltarUpgradeData& rosterCurrentUpgradeState,
                                                           int32_t& levels) const {
  levels = 0;
  // Walks up one level at a time until a row gives more places or the rows run out. From level 2
  // with 3 places, where level 3 also gives 3 and level 4 gives 4, `levels` becomes 2. The walk
  // relies on levels without gaps: a missing row ends it with false and 0.
  for (int32_t k = 1;; ++k) {
    const auto* row = RowAt(data_->RosterAltarUpgradeData, rosterCurrentUpgradeState.UpgradeLevel + k);
    if (row == nullptr) return false;
    if (row->UpgradeValue > rosterCurrentUpgradeState.UpgradeValue) {
      levels = k;
      return true;
    }
  }
}

float MercenaryManager::GetRewardCollectingPercent(UpgradeType upgradeType) const {
  // The roster has no buffers, so its fill is bought levels over the last level: level 2 of 8
  // gives 0.25.
  if (upgradeType == UpgradeType::Roster) {
    return data_->MaxRosterUpgradeLevel == 0 ? 0.0f
                                             : static_cast<float>(state_->AltarState.RosterLevel) /
                                                   static_cast<float>(data_->MaxRosterUpgradeLevel);
  }
  int64_t collected = 0;
  int64_t capacity = 0;
  // Collected amounts and caps are summed separately before the division, so a mercenary with a
  // large cap weighs more than one with a small cap. Buffers of 50/100 and 0/300 give 50/400 =
  // 0.125, not the mean of the two shares.
  for (const auto& mercenary : state_->MercenaryList) {
    if (!IsMercenaryPlacedAtAltar(mercenary.MercenaryType)) continue;
    const bool online = upgradeType == UpgradeType::OnlineTimer;
    collected += online ? mercenary.OnlineCollect : mercenary.OfflineCollect;
    capacity += online ? mercenary.MaxOnlineCollectSize : mercenary.MaxOfflineCollectSize;
  }
  return capacity == 0 ? 0.0f : static_cast<float>(collected) / static_cast<float>(capacity);
}

// The multiplication is done in float and widened to double only for the clamp. An amount of 101
// at 1.5 makes 151.5 and becomes 151.
int64_t MercenaryManager::Truncated(int64_t amount, float multiplier) {
  return TW::RH::Common::ClampToInt64(static_cast<double>(multiplier * static_cast<float>(amount)));
}

int64_t MercenaryManager::GetAllAltarMercenariesCollectAmount(bool forRv) const {
  const auto& altar = data_->AltarCommon;
  int64_t sum = 0;
  for (const auto& mercenary : state_->MercenaryList) {
    if (IsMercenaryPlacedAtAltar(mercenary.MercenaryType))
      sum += mercenary.OfflineCollect + mercenary.OnlineCollect;
  }
  return Truncated(sum, forRv ? altar.RvAltarRewardMultiplier : altar.DefaultAltarRewardMultiplier);
}

int64_t MercenaryManager::GetAllMercenariesCollectAmount() const {
  // The placed mercenaries enter with the plain altar multiplier already applied, the others with
  // their buffers as they are. With 100 at the altar, a multiplier of 1.5 and 40 elsewhere, the
  // result is 190.
  int64_t sum = GetAllAltarMercenariesCollectAmount(false);
  for (const auto& mercenary : state_->MercenaryList) {
    if (!IsMercenaryPlacedAtAltar(mercenary.MercenaryType))
      sum += mercenary.OfflineCollect + mercenary.OnlineCollect;
  }
  return sum;
}

bool MercenaryManager::CanShowAltarBanner() const {
  if (!IsAltarEnableByLevel() || GetAllMercenariesCollectAmount() == 0) return false;
  // The wait runs on the game clock, the same clock SetAltarBannerTimestamp writes, so both times
  // are comparable. A banner shown at 10:00 with a timer of 300 s may show again from 10:05 on.
  const auto due = state_->AltarState.LastBannerShowingTimestamp +
                   TimeManagement::Timestamp::FromSeconds(data_->AltarCommon.BannerTimer);
  return clock_->GetTimestamp() >= due;
}

// ---- actions

void MercenaryManager::UpdateMercenaryStats(MercenaryState& mercenary) {
  // Where the mercenary stands decides which limits apply: the altar's trait values or the general
  // settings. Both are counts of gathering steps, and the cap is steps times power: 120 steps at
  // power 5 give 600. Call this after the level, power or place has changed, never before.
  const bool placed = IsMercenaryPlacedAtAltar(mercenary.MercenaryType);
  const int64_t offlineSteps = placed ? GetAltarOfflineMaxCollectAmount() : Settings().MaxOfflineDuration;
  const int64_t onlineSteps = placed ? GetAltarOnlineMaxCollectAmount() : Settings().MaxOnlineDuration;
  mercenary.MaxOfflineCollectSize = offlineSteps * mercenary.CollectPower;
  mercenary.MaxOnlineCollectSize = onlineSteps * mercenary.CollectPower;
  // A buffer above a lowered cap loses the surplus: 700 under a cap of 600 becomes 600. Tick
  // relies on this, since it recognises a full buffer by equality with the cap.
  mercenary.OnlineCollect = std::min(mercenary.OnlineCollect, mercenary.MaxOnlineCollectSize);
  mercenary.OfflineCollect = std::min(mercenary.OfflineCollect, mercenary.MaxOfflineCollectSize);
  Debug::Log(fmt::format("Mercenary {}: power {}, offline cap {}, online cap {}, at the altar {}",
                         mercenary.MercenaryType, mercenary.CollectPower, mercenary.MaxOfflineCollectSize,
                         mercenary.MaxOnlineCollectSize, placed));
}

std::vector<std::string> MercenaryManager::AwaitingForPlaces(int32_t places) const {
  const auto& awaiting = state_->AltarState.AwaitingMercenaries;
  // A negative number of places counts as 0, and the list's own length limits the rest, so the
  // range below never runs past the end. The front of the list has waited longest and goes first.
  const auto count = std::min<size_t>(static_cast<size_t>(std::max(0, places)), awaiting.size());
  return {awaiting.begin(), awaiting.begin() + static_cast<std::ptrdiff_t>(count)};
}

void MercenaryManager::UpgradeLevelMercenarySpotByType(std::string_view typeId) {
  auto* mercenary = GetMercenaryStateByType(typeId);
  // The row of the current level holds the price and the gains of leaving that level, so the
  // purchase of level 1 reads the row of level 0.
  const auto* data = mercenary ? GetMercenaryData(typeId, mercenary->CurrentLevel) : nullptr;
  if (data == nullptr) {
    Debug::LogError(
        fmt::format("Failed to upgrade mercenary spot by type: {}, Mercenary Data is NULL", typeId));
    return;
  }
  // Payment comes after every other condition, so a purchase refused for the last level or the
  // hero's level costs nothing.
  if (mercenary->CurrentLevel >= GetCommonDataByType(typeId).MaxLevel || IsNeedHeroLevel(*data)) return;
  if (!currency_->TryToSpendCurrency(data->CurrencyCost)) return;
  UpgradeLevelMercenarySpot(*mercenary);
  Save();
}

void MercenaryManager::UpgradeLevelMercenarySpot(MercenaryState& mercenary) {
  const auto* data = GetMercenaryData(mercenary.MercenaryType, mercenary.CurrentLevel);
  if (data == nullptr) {
    Debug::LogError("Failed to upgrade mercenary spot, Mercenary Data is NULL");
    return;
  }
  // `data` was fetched before this increment and describes the level just left. OnStateLoaded
  // rebuilds the power by the same rule, summing the rows below the level; the two must stay in
  // step.
  ++mercenary.CurrentLevel;
  mercenary.CollectPower += data->CollectPower;
  mercenary.PatrolmanDamage += data->PatrolmanDamage;
  UpdateMercenaryStats(mercenary);
  const bool isMax = IsMercenaryUpgradedToLastLevel(mercenary);
  bool movedToAltar = false;
  if (isMax) {
    const int32_t places = GetAltarAvailablePlaces();
    // The mercenary goes to the altar if it is among the waiting kinds that the free places can
    // take, or if nobody waits and a place is free. With 1 free place and another kind already
    // waiting, the result is false. This only reports the outcome in the event; the placing itself
    // is done by PlaceMercenaryAtAltar.
    movedToAltar = Contains(AwaitingForPlaces(places), mercenary.MercenaryType) ||
                   (places > 0 && state_->AltarState.AwaitingMercenaries.empty());
  }
  // The step time is shared by all mercenaries, so buying a level for one restarts the online wait
  // of every one: with a delay of 60 s the next step falls 60 s after the purchase.
  state_->NextCollectTime =
      (clock_->GetTimestamp() + TimeManagement::Timestamp::FromSeconds(Settings().TimerDelay)).value;
  PushEvent(Events::MercenaryUpgradedEvent{&mercenary, mercenary.MercenaryType, isMax, movedToAltar});
  Save();
}

void MercenaryManager::UpgradeAltar(const AltarUpgradeData& next) {
  if (!currency_->TryToSpendCurrency(Currency::CurrencyType::BloodEssence, next.Cost)) return;
  auto& altar = state_->AltarState;
  // In each branch the level is stored first, because the trait getters below read the stored
  // level; calculating the caps earlier would use the old row. Only placed mercenaries are
  // touched, as the others take their caps from the settings.
  switch (next.Upgrade) {
    case UpgradeType::OfflineTimer:
      altar.OfflineLevel = next.UpgradeLevel;
      for (auto& mercenary : state_->MercenaryList) {
        if (IsMercenaryPlacedAtAltar(mercenary.MercenaryType))
          mercenary.MaxOfflineCollectSize = mercenary.CollectPower * GetAltarOfflineMaxCollectAmount();
      }
      break;
    case UpgradeType::OnlineTimer:
      altar.OnlineLevel = next.UpgradeLevel;
      for (auto& mercenary : state_->MercenaryList) {
        if (IsMercenaryPlacedAtAltar(mercenary.MercenaryType))
          mercenary.MaxOnlineCollectSize = mercenary.CollectPower * GetAltarOnlineMaxCollectAmount();
      }
      break;
    case UpgradeType::Roster:
      altar.RosterLevel = next.UpgradeLevel;
      // The event only names the waiting kinds that now fit; the waiting and placed lists stay as
      // they are until PlaceMercenaryAtAltar is called for each. A closed altar reports 0 places
      // and sends nothing.
      if (const int32_t places = GetAltarAvailablePlaces(); places >= 1)
        PushEvent(Events::AltarRosterUpgradedEvent{AwaitingForPlaces(places)});
      break;
  }
  Save();
  PushEvent(Events::MercenariesAltarUpgradedEvent{next.Upgrade, next.UpgradeLevel});
}

void MercenaryManager::PlaceMercenaryAtAltar(std::string_view mercenaryId) {
  auto& altar = state_->AltarState;
  // Placing the same kind twice adds no second entry, though the caps are worked out again and the
  // event is sent again. Whether a place is free is not tested here; CanPlaceMercenaryAtAltar
  // answers that.
  if (!Contains(altar.PlacedMercenaries, mercenaryId)) {
    altar.PlacedMercenaries.emplace_back(mercenaryId);
    Save();
  }
  std::erase(altar.AwaitingMercenaries, mercenaryId);
  // Must follow the insertion above: UpdateMercenaryStats looks the kind up in the placed list to
  // switch from the settings' caps to the altar's.
  if (auto* mercenary = GetMercenaryStateByType(mercenaryId)) UpdateMercenaryStats(*mercenary);
  PushEvent(Events::MercenaryPlacedAtAltarEvent{std::string(mercenaryId)});
}

void MercenaryManager::AddAwaitingMercenaryToAltar(std::string_view mercenaryId) {
  auto& awaiting = state_->AltarState.AwaitingMercenaries;
  if (!Contains(awaiting, mercenaryId)) awaiting.emplace_back(mercenaryId);
  Save();
}

void MercenaryManager::Credit(const MercenaryState& mercenary, int64_t amount) {
  const Currency::CurrencyChanged source{Settings().CurrencyChangedMessage};
  currency_->AddCurrencyAmount(mercenary.CollectedCurrency, amount, &source);
}

void MercenaryManager::CollectSpotByType(std::string_view typeId, Vector3 position) {
  auto* mercenary = GetMercenaryStateByType(typeId);
  if (mercenary == nullptr) return;
  // The amount is taken before the buffers are cleared, and the event and the wallet both receive
  // this one value. Empty buffers end the call without an event or a save.
  const int64_t amount = mercenary->OnlineCollect + mercenary->OfflineCollect;
  if (amount == 0) return;
  PushEvent(Events::MercenaryCollectedEvent{amount, position, std::string(typeId), std::string(kFromSpot)});
  Credit(*mercenary, amount);
  mercenary->OnlineCollect = 0;
  mercenary->OfflineCollect = 0;
  Save();
}

void MercenaryManager::CollectAllCurrency(MercenaryState& mercenary, std::string_view from,
                                          float multiplier) {
  const int64_t amount = Truncated(mercenary.OfflineCollect + mercenary.OnlineCollect, multiplier);
  // A small amount can truncate to nothing, such as 1 at a multiplier of 0.5. Leaving here keeps
  // it in the buffers, where it can grow until a later collection pays it.
  if (amount == 0) return;
  PushEvent(Events::MercenaryCollectedEvent{amount, mercenary.MercenaryType, std::string(from)});
  Credit(mercenary, amount);
  mercenary.OnlineCollect = 0;
  mercenary.OfflineCollect = 0;
  Debug::Log(fmt::format("Mercenary {} collected {} ({})", mercenary.MercenaryType, amount, from));
  Save();
}

void MercenaryManager::CollectAllFromAltar(bool forRv) {
  const auto& altar = data_->AltarCommon;
  const float multiplier = forRv ? altar.RvAltarRewardMultiplier : altar.DefaultAltarRewardMultiplier;
  for (auto& mercenary : state_->MercenaryList) {
    if (IsMercenaryPlacedAtAltar(mercenary.MercenaryType))
      CollectAllCurrency(mercenary, kFromAltar, multiplier);
  }
  // Sent once per collection, after the single events of the mercenaries, and also when none of
  // them had anything to pay.
  PushEvent<Events::CollectAllRewardFromAltarEvent>();
}

void MercenaryManager::CollectAllFromAltarBanner() {
  const auto& altar = data_->AltarCommon;
  // Unlike CollectAllFromAltar, this pays out the mercenaries outside the altar as well. Placed
  // ones get both multipliers: with a banner multiplier of 2 and a plain one of 1.5, a buffer of
  // 100 pays 300 at the altar and 200 elsewhere.
  for (auto& mercenary : state_->MercenaryList) {
    const float multiplier = IsMercenaryPlacedAtAltar(mercenary.MercenaryType)
                                 ? altar.RvAltarBannerMultiplier * altar.DefaultAltarRewardMultiplier
                                 : altar.RvAltarBannerMultiplier;
    CollectAllCurrency(mercenary, kFromBanner, multiplier);
  }
  PushEvent<Events::CollectAllRewardFromAltarEvent>();
}

void MercenaryManager::CalculateOfflineReward() {
  const int64_t period = static_cast<int64_t>(Settings().TimerDelay) * 1000;
  // The period is a divisor further down, so zero must not get past this point.
  if (period <= 0) {
    Debug::LogError(
        fmt::format("Mercenaries: the gathering step of {} s gathers nothing", Settings().TimerDelay));
    return;
  }
  const int64_t now = systemClock_->UtcNow().value;
  const int64_t last = state_->LastCollectTime.time_since_epoch().count();
  // A state still at the earliest date has no earlier step to measure from, so it gathers nothing
  // here; its times are still moved forward below.
  if (state_->LastCollectTime > MercenariesState::kMinDate) {
    const double elapsed = static_cast<double>(now - last) / 1000.0;
    // The limits are minutes here, hence the factor 60, and the outer maximum turns a device clock
    // set back into 0 seconds instead of a negative gain.
    const double normal = std::max(0.0, std::min(Settings().MaxOfflineDuration * 60.0, elapsed));
    const double atAltar =
        std::max(0.0, std::min(static_cast<double>(GetAltarOfflineMaxCollectAmount()) * 60.0, elapsed));
    for (auto& mercenary : state_->MercenaryList) {
      if (mercenary.CurrentLevel == 0) continue;
      const double seconds = IsMercenaryPlacedAtAltar(mercenary.MercenaryType) ? atAltar : normal;
      // Only whole steps count: 150 s away with a delay of 60 s gives 2 steps, which at power 5
      // adds 10. The result joins what the offline buffer already held and is cut at the stored
      // cap.
      const int64_t steps = TW::RH::Common::ClampToInt64(std::trunc(seconds / Settings().TimerDelay));
      const int64_t collected = std::min(mercenary.OfflineCollect + steps * mercenary.CollectPower,
                                         mercenary.MaxOfflineCollectSize);
      mercenary.OfflineCollect = std::max<int64_t>(0, collected);
      Debug::Log(fmt::format("Mercenary {}: {} steps offline, {} gathered", mercenary.MercenaryType, steps,
                             mercenary.OfflineCollect));
    }
  }
  // The last period boundary not after now, counted from the old time, and at least one period on.
  const int64_t periods = now > last ? std::max<int64_t>(1, (now - last) / period) : 1;
  const int64_t moved = last + periods * period;
  state_->LastCollectTime = TimeManagement::DateTime(std::chrono::milliseconds(moved));
  state_->NextCollectTime = moved + period;
  Save();
}

void MercenaryManager::Tick(TimeManagement::Timestamp now) {
  if (!initialised_ || now.value < state_->NextCollectTime) return;
  // Records the time this step was due, not the time it ran, cut to whole seconds: 120450 ms is
  // stored as 120000. It has to happen before NextCollectTime moves on.
  state_->LastCollectTime =
      TimeManagement::DateTime(std::chrono::milliseconds(state_->NextCollectTime / 1000 * 1000));
  // Advancing from the due time and not from `now` keeps the rhythm free of drift. After a delay
  // the missed steps are made up one per call: due at 120 s with a period of 60 s and `now` at 250
  // s, three calls run the steps of 120, 180 and 240 s.
  state_->NextCollectTime += static_cast<int64_t>(Settings().TimerDelay) * 1000;
  changed_.clear();
  for (auto& mercenary : state_->MercenaryList) {
    // Full and unbought mercenaries are left out of the changed list, so the event below names
    // just the kinds whose amount grew.
    if (mercenary.CurrentLevel <= 0 || mercenary.OnlineCollect == mercenary.MaxOnlineCollectSize) continue;
    mercenary.OnlineCollect =
        std::min(mercenary.OnlineCollect + mercenary.CollectPower, mercenary.MaxOnlineCollectSize);
    changed_.push_back(mercenary.MercenaryType);
  }
  if (!changed_.empty()) PushEvent(MercenariesChangedEvent{changed_});
  currencyValueChanged_.Emit();
}

// ---- loading

void MercenaryManager::CreateNewState() {
  state_ = std::make_shared<MercenariesState>();
  for (const auto& [id, common] : data_->MercenaryCommon) {
    MercenaryState mercenary;
    mercenary.MercenaryType = common.MercenaryType;
    mercenary.CollectedCurrency = common.CurrencyType;
    state_->MercenaryList.push_back(std::move(mercenary));
  }
  // Makes the first online step due at once, unless CalculateOfflineReward sets a later time
  // before it.
  state_->NextCollectTime = clock_->GetTimestamp().value;
}

void MercenaryManager::OnStateLoaded() {
  for (const auto& [id, common] : data_->MercenaryCommon) {
    // Looked up anew for every kind, because adding a missing kind below may move the whole list
    // in memory and leave older pointers dangling.
    auto* mercenary = GetMercenaryStateByType(common.MercenaryType);
    if (mercenary == nullptr) {
      MercenaryState added;
      added.MercenaryType = common.MercenaryType;
      added.CollectedCurrency = common.CurrencyType;
      state_->MercenaryList.push_back(std::move(added));
      continue;
    }
    // Lowers a saved level that exceeds the definitions and rebuilds the power from the rows below
    // the new level. With a last level of 3 and rows 0, 1 and 2 giving 2, 3 and 4, the power
    // becomes 9.
    if (mercenary->CurrentLevel > common.MaxLevel) {
      mercenary->CurrentLevel = common.MaxLevel;
      mercenary->CollectPower = 0;
      for (const auto& [rowId, row] : data_->Mercenaries) {
        if (row.MercenaryType == common.MercenaryType && row.Level < common.MaxLevel)
          mercenary->CollectPower += row.CollectPower;
      }
    }
  }
  // Runs after levels and power are settled, so that the caps match the current definitions even
  // where the saved ones came from other values.
  for (auto& mercenary : state_->MercenaryList) UpdateMercenaryStats(mercenary);
  auto& altar = state_->AltarState;
  for (const auto& mercenary : state_->MercenaryList) {
    const auto& kind = mercenary.MercenaryType;
    // A kind no longer in the definitions has no last level to reach.
    const bool known = std::any_of(data_->MercenaryCommon.begin(), data_->MercenaryCommon.end(),
                                   [&kind](const auto& entry) { return entry.second.MercenaryType == kind; });
    // The `known` test has to come first, since the last-level check throws for a kind without
    // common data. Kinds at their last level that are neither placed nor waiting join the queue,
    // which also covers a last level that now lies lower.
    if (!known || !IsMercenaryUpgradedToLastLevel(mercenary)) continue;
    if (!Contains(altar.PlacedMercenaries, kind) && !Contains(altar.AwaitingMercenaries, kind))
      altar.AwaitingMercenaries.push_back(kind);
  }
  // Set after all repairs, so that Tick cannot gather into a state whose caps and levels are not
  // settled yet.
  initialised_ = true;
  Save();
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary

namespace TW::RH::CoreLogic::Container {

void RegisterMercenaryManager(ServiceCollection& services) {
  // A single shared instance is required: the buffers, step times and altar lists live in the
  // manager's state, and a second manager would gather and pay out separately.
  services.AddSingleton<BattleLogic::Mercenary::MercenaryManager>();
}

}  // namespace TW::RH::CoreLogic::Container
