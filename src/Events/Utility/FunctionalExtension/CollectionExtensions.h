#pragma once

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Sequence.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <vector>

/// Picking from collections and from sequences that can be walked more than once.
namespace Trelvik::Utility::FunctionalExtension::CollectionExtensions {
namespace Detail {

int NextShuffleKey();

template <class Range>
Engine::Generator<std::ranges::range_value_t<Range>> Shuffled(Range source) {
    using Keyed = std::pair<int, std::ranges::range_value_t<Range>>;
    std::vector<Keyed> keyed;
    for (auto&& element : source) {
        keyed.emplace_back(NextShuffleKey(), element);
    }
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    for (Keyed& entry : keyed) {
        co_yield std::move(entry.second);
    }
}

} // namespace Detail

/// Draws with the engine's generator. Throws `OutOfRangeException` when there is nothing to draw.
template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> RandomOne(const Range& collection) {
    const auto count = static_cast<int>(std::ranges::distance(collection));
    if (count == 0) {
        throw Engine::OutOfRangeException("There is nothing to pick from an empty collection");
    }
    return *std::ranges::next(std::ranges::begin(collection), Engine::Random::Range(0, count));
}

/// A copy of the elements that comes in a new order each time it is walked, whatever the engine's seed.
template <std::ranges::input_range Range>
Engine::Sequence<std::ranges::range_value_t<Range>> Shuffle(Range sequence) {
    return Engine::Sequence<std::ranges::range_value_t<Range>>(
        [source = std::move(sequence)] { return Detail::Shuffled(source); });
}

template <std::ranges::sized_range Range>
int LastIndex(const Range& collection) {
    return static_cast<int>(std::ranges::size(collection)) - 1;
}

template <std::ranges::input_range Range, class Predicate>
std::optional<std::ranges::range_value_t<Range>> TryFirst(Range&& sequence, Predicate predicate) {
    for (auto&& element : sequence) {
        if (std::invoke(predicate, element)) {
            return element;
        }
    }
    return std::nullopt;
}

template <std::ranges::input_range Range, class Predicate>
std::optional<std::ranges::range_value_t<Range>> TryLast(Range&& sequence, Predicate predicate) {
    std::optional<std::ranges::range_value_t<Range>> last;
    for (auto&& element : sequence) {
        if (std::invoke(predicate, element)) {
            last = element;
        }
    }
    return last;
}

/// A sequence of that one item.
template <class T>
std::array<T, 1> Yield(T item) {
    return {std::move(item)};
}

} // namespace Trelvik::Utility::FunctionalExtension::CollectionExtensions
