// Upgrades the text of an older single-document save to version 2 by giving the account record its
// progress value. Not part of loading: documents are read as they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TW::RH::ScenicLogic::Loader::Saves::Migration {

class RawSaveMigration {
 public:
  static constexpr int32_t ProgressValueVer = 2;
  // Full type names of the managers whose records the upgrade reads.
  static constexpr std::string_view kShopManager = "TW.RH.CoreLogic.Shop.ShopManager";
  static constexpr std::string_view kAccountManager = "TW.RH.CoreLogic.Account.AccountManager";

  // The document text with "ProgressValue" of the account record set to the account experience plus
  // every purchase count of the shop (indented); the input unchanged when the document is version 2 or
  // later, has no version, or lacks either record.
  [[nodiscard]] static std::string Migrate(std::string_view jsonData);
};

}  // namespace TW::RH::ScenicLogic::Loader::Saves::Migration
