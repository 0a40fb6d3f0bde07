// The field lists of the keyed lists (ScriptableObjectList.h), for the files that read a list of their own
// key and value types; the game's lists are made in the Fields files of the records built on them.
#pragma once

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Utility/AuthoredAssetUtils/ScriptableObjectList.h"

namespace TW::RH::ScenicLogic::Utility::AuthoredAssetUtils {

template <class TKey, class TValue>
const Json::Fields<ScriptableObjectListElement<TKey, TValue>>&
ScriptableObjectListElement<TKey, TValue>::JsonFields() {
  using namespace Json;
  using E = ScriptableObjectListElement;
  static const auto fields = [] {
    if constexpr (TW::RH::Common::NamedEnum<TKey>)
      return MakeFields<E>(Field("Item1", &E::Item1, EnumByName<TKey>()), Field("Item2", &E::Item2));
    else
      return MakeFields<E>(Field("Item1", &E::Item1), Field("Item2", &E::Item2));
  }();
  return fields;
}

template <class TKey, class TValue>
const Json::Fields<ScriptableObjectList<TKey, TValue>>& ScriptableObjectList<TKey, TValue>::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ScriptableObjectList>(Field("Elements", &ScriptableObjectList::Elements));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Utility::AuthoredAssetUtils
