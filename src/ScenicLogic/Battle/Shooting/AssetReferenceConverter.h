// How an asset reference reads and writes in a field list: as its content path. The field lists that
// hold references include it; the records' headers need only AssetReference (ShotAssets.h).
#pragma once

#include "Common/Json/JsonConverters.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"

namespace TW::RH::Common::Json {

// A reference reads from its path text (null: no reference) and writes the path.
template <class T>
struct Converter<ScenicLogic::Battle::Shooting::AssetReference<T>> {
  void Write(JsonWriter& w, const ScenicLogic::Battle::Shooting::AssetReference<T>& v) const {
    w.String(v.path);
  }
  template <class J>
  void Read(const J& j, ScenicLogic::Battle::Shooting::AssetReference<T>& out,
            const ReadOptions& options) const {
    out.asset.reset();
    if (j.is_null()) {
      out.path.clear();
      return;
    }
    Converter<std::string>{}.Read(j, out.path, options);
  }
};

}  // namespace TW::RH::Common::Json
