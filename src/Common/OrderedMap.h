// A map that enumerates its entries in insertion order, for results that depend on the order in
// which keys were first added. Lookups go through a hash index; erasing is linear in the size.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/FeatureNames.h"

namespace TW::RH::Common {

template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  [[nodiscard]] size_t size() const { return entries_.size(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  [[nodiscard]] bool contains(const Key& key) const { return index_.contains(key); }

  iterator find(const Key& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + it->second;
  }
  const_iterator find(const Key& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + it->second;
  }

  // Throws std::out_of_range for a missing key, as the standard maps do.
  [[nodiscard]] const Value& at(const Key& key) const {
    const auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("OrderedMap::at: no such key");
    return entries_[it->second].second;
  }

  // A new key goes to the end; an existing key keeps its place.
  Value& operator[](const Key& key) {
    const auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, Value{});
    return entries_[it->second].second;
  }

  // Replaces the value of an existing key in place, or appends a new entry.
  template <class V>
  void insert_or_assign(const Key& key, V&& value) {
    (*this)[key] = std::forward<V>(value);
  }

  // Returns whether the key was present. Later entries move up one place.
  bool erase(const Key& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t position = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }

  void clear() {
    entries_.clear();
    index_.clear();
  }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<Key, size_t, Hash, Equal> index_;
};

}  // namespace TW::RH::Common

namespace TW::RH::Common::FeatureNames {
using TW::RH::Common::OrderedMap;
}  // namespace TW::RH::Common::FeatureNames
