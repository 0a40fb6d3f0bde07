// An authoring asset of key and value pairs looked up by key: a keyed list asset (the first element whose
// key compares equal wins, and a key without an element gives the value type's default).
#pragma once

#include "ScenicLogic/Utility/AuthoredAssetUtils/ScriptableObjectList.h"

namespace TW::RH::ScenicLogic::Utility::AuthoredAssetUtils {

template <class TKey, class TValue>
using AuthoredAssetListElement = ScriptableObjectListElement<TKey, TValue>;

template <class TKey, class TValue>
class AuthoredAssetList : public ScriptableObjectList<TKey, TValue> {};

}  // namespace TW::RH::ScenicLogic::Utility::AuthoredAssetUtils
