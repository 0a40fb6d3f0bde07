/*
 * Declares the sheets of the quest and store record types and appends them to the caller's list.
 * Each SheetOf call takes the fields from the record type's JSON field list, then adds header
 * names and empty-cell defaults for the keys named here. Fields that are not named still get a
 * column if their type fits a cell, under their JSON key alone. A key that matches no such field
 * makes SheetOf throw while the list is being built.
 */
#include "ExportLib/QuestAndStoreSheets.h"

#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestData.h"
#include "CoreLogic/DailyQuests/Progress/ProgressRewardData.h"
#include "CoreLogic/MergeOfferModule/Data/MergeOfferStoreEntity.h"
#include "CoreLogic/Offer/Data/OfferPackData.h"
#include "CoreLogic/Shop/Data/PremiumChestPackData.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"
#include "ExportLib/RecordSheetOf.h"

namespace TW::RH::ExportLib {

void AppendQuestAndStoreSheets(std::vector<std::unique_ptr<RecordSheet>>& sheets) {
  namespace Core = TW::RH::CoreLogic;
  // The counts mark where the base's fields end. With a count of 5, the fields at index 0 to 4 get
  // level 0 and those from index 5 on get level 1. Taking them from the lists keeps the levels
  // right when a base gains a field.
  const size_t entity = Core::Common::Data::Entity::JsonFields().Count();
  const size_t storeEntity = Core::Shop::Data::StoreEntityFields().Count();
  // An empty LevelMin or LevelMax cell gives -1, while an empty TalentsLevelMin gives the empty
  // value of its type, which is 0 for an integer.
  sheets.push_back(SheetOf<Core::DailyQuests::Data::QuestRule>(
      "TW.RH.CoreLogic.DailyQuests.Data.QuestRule", "QuestRule",
      {kIdColumn,
       {.key = "lvlMin", .names = {"LevelMin"}, .defaultIfEmpty = -1},
       {.key = "lvlMax", .names = {"LevelMax"}, .defaultIfEmpty = -1},
       {.key = "talentsLvlMin", .names = {"TalentsLevelMin"}, .newIfEmpty = true}},
      {entity}));
  sheets.push_back(SheetOf<Core::DailyQuests::Progress::ProgressRewardData>(
      "TW.RH.CoreLogic.DailyQuests.Progress.ProgressRewardData", "ProgressRewardData",
      {kIdColumn,
       {.key = "lvlMin", .names = {"LevelMin"}, .defaultIfEmpty = -1},
       {.key = "lvlMax", .names = {"LevelMax"}, .defaultIfEmpty = -1}},
      {entity}));
  // The store's own field list serves as the base here, so its fields are read after the ones this
  // type adds.
  sheets.push_back(SheetOf<Core::MergeOfferModule::Data::MergeOfferStoreEntity>(
      "TW.RH.CoreLogic.MergeOfferModule.Data.MergeOfferStoreEntity", "MergeOfferStoreEntity",
      {kIdColumn,
       {.key = "discount", .names = {"Discount"}, .defaultIfEmpty = 0},
       {.key = "rarity", .names = {"Rarity"}, .defaultIfEmpty = 0}},
      {storeEntity}));
  sheets.push_back(SheetOf<Core::Offer::Data::OfferPackData>(
      "TW.RH.CoreLogic.Offer.Data.OfferPackData", "OfferPackData",
      {kIdColumn,
       {.key = "time", .names = {"Time"}, .defaultIfEmpty = 0},
       {.key = "discount", .names = {"Discount"}, .defaultIfEmpty = 0}},
      {storeEntity}));
  // Keys are compared exactly, including case and underscores; the names are the headers, and an
  // import writes the first of them.
  sheets.push_back(SheetOf<Core::Shop::Data::PremiumChestPackData>(
      "TW.RH.CoreLogic.Shop.Data.PremiumChestPackData", "PremiumChestPackData",
      {kIdColumn,
       {.key = "uncommon_percent", .names = {"UncommonPercent"}, .defaultIfEmpty = 0},
       {.key = "rare_percent", .names = {"RarePercent"}, .defaultIfEmpty = 0},
       {.key = "epic_percent", .names = {"EpicPercent"}, .defaultIfEmpty = 0},
       {.key = "enchanted_epic_percent", .names = {"EnchantedEpicPercent"}, .defaultIfEmpty = 0},
       {.key = "legendary_percent", .names = {"LegendaryPercent"}, .defaultIfEmpty = 0}},
      {storeEntity}));
}

}  // namespace TW::RH::ExportLib
