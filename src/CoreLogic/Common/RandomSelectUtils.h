// The one way random picks are made. Every pick draws from the caller's seeded generator, and the
// number, order and use of the draws are fixed, so the same generator state always gives the same pick.
#pragma once

#include <concepts>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/Common/IWeighted.h"

namespace TW::RH::CoreLogic::Common {

// An item with a weight, held directly or through a pointer.
template <class Item>
concept HasWeight = requires(const Item& item) {
  item.Weight();
}
|| requires(const Item& item) {
  item->Weight();
};

class RandomSelectUtils {
 public:
  // A value with a weight, as the dictionary form of the weighted pick sees its entries.
  template <class T>
  struct WeightedItem final : IWeighted {
    WeightedItem() = default;
    WeightedItem(T value, float weight) : item(std::move(value)), weight_(weight) {}
    [[nodiscard]] float Weight() const override { return weight_; }

    T item{};
    float weight_ = 0.0f;
  };

  // Weighted pick over items with a Weight() (directly or through a pointer). Items of weight 0 or
  // less, and items found in existItems, are skipped without a draw; the first eligible item costs no
  // draw and each further one costs one. None when nothing is eligible.
  template <std::ranges::input_range Range>
  requires HasWeight<std::ranges::range_value_t<Range>>
  [[nodiscard]] static std::optional<std::ranges::range_value_t<Range>> SelectByWeight(
      const Range& collection, TW::RH::Common::SystemRandom& random,
      const std::vector<std::ranges::range_value_t<Range>>* existItems = nullptr) {
    using Item = std::ranges::range_value_t<Range>;
    return PickWeighted(
        collection, random, [](const Item& item) { return WeightOf(item); },
        [existItems](const Item& item) {
          if (!existItems) return false;
          for (const auto& excluded : *existItems) {
            if (excluded == item) return true;
          }
          return false;
        });
  }

  // Weighted pick over a map (or any range of key and float weight pairs) in its enumeration order;
  // the default key when nothing is eligible, an empty map included, without a draw.
  template <class Map>
  requires requires(const Map& map) { map.begin()->second + 0.0f; }
  [[nodiscard]] static auto SelectByWeight(const Map& dictionary, TW::RH::Common::SystemRandom& random) {
    using Key = std::remove_cvref_t<decltype(dictionary.begin()->first)>;
    using Entry = std::ranges::range_value_t<Map>;
    const auto picked = PickWeighted(
        dictionary, random, [](const Entry& entry) { return static_cast<float>(entry.second); },
        [](const Entry&) { return false; });
    return picked ? Key(picked->first) : Key{};
  }

  // The map's entries as weighted items; an empty map gives one default key of weight 1.
  template <class Map>
  [[nodiscard]] static auto ConvertToIWeighted(const Map& dictionary) {
    using Key = std::remove_cvref_t<decltype(dictionary.begin()->first)>;
    std::vector<WeightedItem<Key>> items;
    for (const auto& [key, weight] : dictionary) items.emplace_back(key, static_cast<float>(weight));
    if (items.empty()) items.emplace_back(Key{}, 1.0f);
    return items;
  }

  // Uniform pick in one pass over any sequence: element n (1-based) replaces the pick when a draw is at
  // most 1/n; the first costs no draw. None for an empty sequence.
  template <std::ranges::input_range Range>
  [[nodiscard]] static std::optional<std::ranges::range_value_t<Range>> SelectRandomFromSequence(
      const Range& collection, TW::RH::Common::SystemRandom& random) {
    std::optional<std::ranges::range_value_t<Range>> picked;
    int64_t position = 0;
    for (const auto& element : collection) {
      ++position;
      if (position == 1 || random.NextDouble() <= 1.0 / static_cast<double>(position))
        picked.emplace(element);
    }
    return picked;
  }

  // Uniform pick from a list (any sized random-access range: vector, array, span) with one ranged draw;
  // throws std::out_of_range when it is empty.
  template <std::ranges::random_access_range List>
  requires std::ranges::sized_range<List>
  [[nodiscard]] static const std::ranges::range_value_t<List>& SelectRandom(
      const List& list, TW::RH::Common::SystemRandom& random) {
    if (std::ranges::empty(list)) throw std::out_of_range("SelectRandom from an empty list");
    const auto index = random.Next(0, static_cast<int32_t>(std::ranges::size(list)));
    return std::ranges::begin(list)[index];
  }

  // Any other sequence takes the one-pass form.
  template <std::ranges::input_range Range>
  requires(!std::ranges::random_access_range<Range> || !std::ranges::sized_range<Range>)
      [[nodiscard]] static std::optional<std::ranges::range_value_t<Range>> SelectRandom(
          const Range& collection, TW::RH::Common::SystemRandom& random) {
    return SelectRandomFromSequence(collection, random);
  }

 private:
  template <class Item>
  [[nodiscard]] static float WeightOf(const Item& item) {
    if constexpr (requires { item.Weight(); }) {
      return item.Weight();
    } else {
      return item->Weight();
    }
  }

  template <class Range, class WeightFn, class SkipFn>
  [[nodiscard]] static std::optional<std::ranges::range_value_t<Range>> PickWeighted(
      const Range& items, TW::RH::Common::SystemRandom& random, WeightFn weightOf, SkipFn skip) {
    std::optional<std::ranges::range_value_t<Range>> picked;
    float total = 0.0f;
    for (const auto& item : items) {
      const float weight = weightOf(item);
      if (weight <= 0.0f || skip(item)) continue;
      if (!picked) {
        picked.emplace(item);
        total = weight;
        continue;
      }
      const double r = random.NextDouble();
      total += weight;
      const float p = weight / total;
      if (r <= static_cast<double>(p)) picked.emplace(item);
    }
    return picked;
  }
};

}  // namespace TW::RH::CoreLogic::Common
