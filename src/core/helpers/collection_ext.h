#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/math/random.h"

/// What the game wants of a list and the standard algorithms do not offer in one call. Indices are `int`, as they are
/// in content and saves. "Default" is the element's empty value: zero, or an empty `Ref`. Misuse throws
/// `std::out_of_range`, and random picks draw from the shared source.
namespace CollectionExt {

template <class R>
concept List = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

template <class R>
using Element = std::ranges::range_value_t<R>;

template <class R, class Selector>
using Selected = std::remove_cvref_t<std::invoke_result_t<Selector&, const Element<R>&>>;

// Access

int Count(const List auto& list) {
    return static_cast<int>(std::ranges::size(list));
}
bool IsNullOrEmpty(const List auto& list) {
    return std::ranges::empty(list);
}
bool HasIndex(const List auto& list, int index) {
    return index >= 0 && index < Count(list);
}

template <List R>
auto& First(R& list) {
    if (IsNullOrEmpty(list)) throw std::out_of_range("list is empty!");
    return list[0];
}
template <List R>
auto& Last(R& list) {
    if (IsNullOrEmpty(list)) throw std::out_of_range("list is empty!");
    return list[Count(list) - 1];
}

template <List R>
Element<R> ElementAtOrValue(const R& list, int index, Element<R> defaultValue) {
    return HasIndex(list, index) ? list[index] : defaultValue;
}
template <List R>
Element<R> ElementAtOrDefault(const R& list, int index) {
    return ElementAtOrValue(list, index, {});
}
/// Counts round the list as often as it takes. A negative index throws, unless the list is empty.
template <List R>
Element<R> ElementAtOrDefaultCircular(const R& list, int index) {
    if (IsNullOrEmpty(list)) return {};
    if (index < 0) throw std::out_of_range("index");
    return list[index % Count(list)];
}
template <List R>
Element<R> FirstOrValue(const R& list, auto predicate, Element<R> defaultValue) {
    const auto found = std::ranges::find_if(list, predicate);
    return found != std::ranges::end(list) ? *found : defaultValue;
}

// Adding and removing. A `bool` result says whether the list has changed.

template <class T>
bool AddIf(std::vector<T>& list, std::type_identity_t<T> item, auto condition) {
    if (!std::invoke(condition, item)) return false;
    list.push_back(std::move(item));
    return true;
}
/// `matches` is asked about the elements that are already there, never about `item`.
template <class T>
bool AddIfNotContains(std::vector<T>& list, std::type_identity_t<T> item, auto matches) {
    if (std::ranges::any_of(list, matches)) return false;
    list.push_back(std::move(item));
    return true;
}
template <class T>
bool AddIfNotContains(std::vector<T>& list, const std::type_identity_t<T>& item) {
    return AddIfNotContains(list, item, [&item](const T& element) { return element == item; });
}

template <class T>
bool RemoveFirst(std::vector<T>& list, auto matches) {
    const auto found = std::ranges::find_if(list, matches);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}
template <class T>
bool RemoveLast(std::vector<T>& list, auto matches) {
    const auto found = std::ranges::find_if(list.rbegin(), list.rend(), matches);
    if (found == list.rend()) return false;
    list.erase(std::prev(found.base()));
    return true;
}
template <class T>
bool RemoveFirst(std::vector<T>& list) {
    return RemoveFirst(list, [](const T&) { return true; });
}
template <class T>
bool RemoveLast(std::vector<T>& list) {
    return RemoveLast(list, [](const T&) { return true; });
}

template <class T>
T PopAt(std::vector<T>& list, int index) {
    T item = std::move(list.at(static_cast<std::size_t>(index)));
    list.erase(list.begin() + index);
    return item;
}
template <class T>
T PopFirst(std::vector<T>& list) {
    return PopAt(list, 0);
}
template <class T>
T PopLast(std::vector<T>& list) {
    return PopAt(list, Count(list) - 1);
}

/// References to destroyed things count as null.
template <class T>
bool RemoveNulls(std::vector<T>& list) {
    return std::erase_if(list, [](const T& element) { return !element; }) > 0;
}
template <class T>
std::vector<T> WithoutNulls(std::vector<T> list) {
    RemoveNulls(list);
    return list;
}

void Swap(List auto& list, int indexA, int indexB) {
    if (!HasIndex(list, indexA)) throw std::out_of_range("indexA");
    if (!HasIndex(list, indexB)) throw std::out_of_range("indexB");
    std::ranges::swap(list[indexA], list[indexB]);
}

/// Calls `action(element, index)` from the last element to the first. The action may remove the element it is given.
void ForEachReversed(List auto& list, auto action) {
    for (int index = Count(list) - 1; index >= 0; --index) {
        if (HasIndex(list, index)) action(Element<decltype(list)>(list[index]), index);
    }
}

// Random picks

int GetRandomIndexOrValue(const List auto& list, int defaultValue) {
    return IsNullOrEmpty(list) ? defaultValue : engine::Random::Shared().Range(0, Count(list));
}
template <List R>
Element<R> GetRandomOrValue(const R& list, Element<R> defaultValue) {
    return ElementAtOrValue(list, GetRandomIndexOrValue(list, -1), std::move(defaultValue));
}
template <List R>
Element<R> GetRandomOrDefault(const R& list) {
    return GetRandomOrValue(list, {});
}
/// A list of one gives its element even when that is the one to ignore.
template <List R>
Element<R> GetRandomOrDefaultIgnoringIndex(const R& list, int indexToIgnore) {
    if (!HasIndex(list, indexToIgnore)) return GetRandomOrDefault(list);
    if (Count(list) == 1) return list[0];
    const int draw = engine::Random::Shared().Range(0, Count(list) - 1);
    return list[draw < indexToIgnore ? draw : draw + 1];
}
template <List R>
const Element<R>& GetRandomElement(const R& list) {
    if (IsNullOrEmpty(list)) throw std::out_of_range("list is empty!");
    return list[GetRandomIndexOrValue(list, 0)];
}
template <class T>
T PopRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("list is empty");
    return PopAt(list, GetRandomIndexOrValue(list, 0));
}

/// In proportion to the weights; -1 when none is above zero. An infinite weight wins without a draw.
template <List R, class Selector = std::identity>
int GetRandomWeightedIndex(const R& list, Selector weightOf = {}) {
    if (IsNullOrEmpty(list)) return -1;

    float total = 0;
    for (int index = 0; index < Count(list); ++index) {
        const float weight = std::invoke(weightOf, list[index]);
        if (weight == std::numeric_limits<float>::infinity()) return index;
        if (weight > 0) total += weight;
    }

    const float draw = engine::Random::Shared().Value();
    float share = 0;
    int chosen = -1;
    for (int index = 0; index < Count(list); ++index) {
        const float weight = std::invoke(weightOf, list[index]);
        if (!(weight > 0)) continue;
        chosen = index;
        share += weight / total;
        if (share >= draw) break;
    }
    return chosen;
}
template <List R>
Element<R> GetRandomWeightedOrDefault(const R& list, auto weightOf) {
    return ElementAtOrDefault(list, GetRandomWeightedIndex(list, weightOf));
}

/// Unlike `std::shuffle`, gives the same order with every standard library.
void Shuffle(List auto& list) {
    for (int i = 0; i < Count(list) - 1; ++i) Swap(list, i, engine::Random::Shared().Range(i, Count(list)));
}

// Ordering and selection. Among equal keys the earlier element comes first.

template <class Comparer = std::ranges::less>
void SortBy(List auto& list, auto keyOf, Comparer less = {}) {
    std::ranges::stable_sort(list, less, keyOf);
}
template <class Comparer = std::ranges::less>
void SortByDescending(List auto& list, auto keyOf, Comparer less = {}) {
    SortBy(list, keyOf, [&less](const auto& a, const auto& b) { return less(b, a); });
}

template <List R>
Element<R> MinByOrDefault(const R& list, auto keyOf) {
    return IsNullOrEmpty(list) ? Element<R>{} : *std::ranges::min_element(list, {}, keyOf);
}
template <List R>
Element<R> MaxByOrDefault(const R& list, auto keyOf) {
    return IsNullOrEmpty(list) ? Element<R>{} : *std::ranges::max_element(list, {}, keyOf);
}
/// These three give the selected value, not the element.
template <List R, class Selector>
Selected<R, Selector> MinOrValue(const R& list, Selector select, Selected<R, Selector> value) {
    return IsNullOrEmpty(list) ? value : std::invoke(select, *std::ranges::min_element(list, {}, select));
}
template <List R, class Selector>
Selected<R, Selector> MinOrDefault(const R& list, Selector select) {
    return MinOrValue(list, select, {});
}
template <List R, class Selector>
Selected<R, Selector> MaxOrDefault(const R& list, Selector select) {
    if (IsNullOrEmpty(list)) return {};
    return std::invoke(select, *std::ranges::max_element(list, {}, select));
}

// Building

/// The first element of each key, in order.
template <List R, class Selector>
std::vector<Element<R>> DistinctBy(const R& list, Selector keyOf) {
    std::unordered_set<Selected<R, Selector>> seen;
    std::vector<Element<R>> distinct;
    for (const auto& element : list) {
        if (seen.insert(std::invoke(keyOf, element)).second) distinct.push_back(element);
    }
    return distinct;
}

template <class T>
std::vector<T> Concat(std::vector<T> first, const List auto&... others) {
    (first.insert(first.end(), std::ranges::begin(others), std::ranges::end(others)), ...);
    return first;
}

/// Moves the first `offset` elements to the end. An offset outside the list keeps the order.
template <class T>
std::vector<T> Rotate(std::vector<T> list, int offset) {
    if (HasIndex(list, offset)) std::ranges::rotate(list, list.begin() + offset);
    return list;
}

template <List R, class Selector = std::identity>
Selected<R, Selector> Sum(const R& list, Selector select = {}) {
    Selected<R, Selector> sum{};
    for (const auto& element : list) sum += std::invoke(select, element);
    return sum;
}
/// Not a number for an empty list.
template <List R, class Selector = std::identity>
auto Average(const R& list, Selector select = {}) {
    return Sum(list, select) / static_cast<float>(Count(list));
}

}  // namespace CollectionExt
