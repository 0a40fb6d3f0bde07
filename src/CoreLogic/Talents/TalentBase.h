// One talent kind: its rows by learned level, the keys of its parameters and the texts of the talents
// window. Each of the thirteen kinds is a TalentBase with constant answers (TalentOf<Info>, named below);
// CreateTalent makes the one of a kind.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "CoreLogic/Talents/TalentCommonData.h"
#include "CoreLogic/Talents/TalentType.h"

namespace TW::RH::CoreLogic::Talents {

class TalentBase {
 public:
  virtual ~TalentBase() = default;

  [[nodiscard]] virtual TalentType Type() const = 0;
  // The parameter keys, in parameter-index order.
  [[nodiscard]] virtual std::span<const std::string_view> Keys() const = 0;
  [[nodiscard]] virtual std::string_view LocalizationKeyName() const = 0;
  [[nodiscard]] virtual std::string_view LocalizationKeyInfo() const = 0;
  [[nodiscard]] virtual std::string_view LocalizationKeyInfoUpgrade() const = 0;
  // The display format of a value, one placeholder.
  [[nodiscard]] virtual std::string_view StringFormat() const = 0;
  // Whether the upgrade screen shows the old and the new value (else only the upgrade text).
  [[nodiscard]] virtual bool ShowOnUpgradeScreen() const = 0;

  // The smallest and largest level with a row; 0 without rows.
  [[nodiscard]] int32_t MinLevel() const { return rows_.empty() ? 0 : rows_.begin()->first; }
  [[nodiscard]] int32_t MaxLevel() const { return rows_.empty() ? 0 : rows_.rbegin()->first; }
  // Files the row under its level; a second row of one level throws std::invalid_argument.
  void AddData(const TalentCommonData& row);
  // The row of a level, or none.
  [[nodiscard]] const TalentCommonData* GetData(int32_t level) const;
  // Parameter `id` (an index into Keys) of the level's row; 0 without that row or that index. A row
  // without the key throws "TalentCommonData does not contain parameter '{key}' in config data".
  [[nodiscard]] float GetParam(int32_t level, int32_t id) const;

 private:
  std::map<int32_t, TalentCommonData> rows_;
};

// The constant answers of one kind.
struct TalentInfo {
  TalentType Type;
  std::span<const std::string_view> Keys;
  std::string_view LocalizationKeyName;
  std::string_view LocalizationKeyInfo;
  std::string_view LocalizationKeyInfoUpgrade;
  std::string_view StringFormat;
  bool ShowOnUpgradeScreen;
};

template <const TalentInfo& Info>
class TalentOf final : public TalentBase {
 public:
  [[nodiscard]] TalentType Type() const override { return Info.Type; }
  [[nodiscard]] std::span<const std::string_view> Keys() const override { return Info.Keys; }
  [[nodiscard]] std::string_view LocalizationKeyName() const override { return Info.LocalizationKeyName; }
  [[nodiscard]] std::string_view LocalizationKeyInfo() const override { return Info.LocalizationKeyInfo; }
  [[nodiscard]] std::string_view LocalizationKeyInfoUpgrade() const override {
    return Info.LocalizationKeyInfoUpgrade;
  }
  [[nodiscard]] std::string_view StringFormat() const override { return Info.StringFormat; }
  [[nodiscard]] bool ShowOnUpgradeScreen() const override { return Info.ShowOnUpgradeScreen; }
};

namespace TalentInfos {
extern const TalentInfo Strength, Power, Recover, IronBulwark, Agile, Inspire, EnhanceEquipment, TimeReward,
    Glory, Range, Vampirism, Regeneration, CriticalChance;
}  // namespace TalentInfos

using TalentStrength = TalentOf<TalentInfos::Strength>;
using TalentPower = TalentOf<TalentInfos::Power>;
using TalentRecover = TalentOf<TalentInfos::Recover>;
using TalentIronBulwark = TalentOf<TalentInfos::IronBulwark>;
using TalentAgile = TalentOf<TalentInfos::Agile>;
using TalentInspire = TalentOf<TalentInfos::Inspire>;
using TalentEnhanceEquipment = TalentOf<TalentInfos::EnhanceEquipment>;
using TalentTimeReward = TalentOf<TalentInfos::TimeReward>;
using TalentGlory = TalentOf<TalentInfos::Glory>;
using TalentRange = TalentOf<TalentInfos::Range>;
using TalentVampirism = TalentOf<TalentInfos::Vampirism>;
using TalentRegeneration = TalentOf<TalentInfos::Regeneration>;
using TalentCriticalChance = TalentOf<TalentInfos::CriticalChance>;

// The object of a kind; none for a value outside the thirteen kinds.
[[nodiscard]] std::unique_ptr<TalentBase> CreateTalent(TalentType type);

}  // namespace TW::RH::CoreLogic::Talents
