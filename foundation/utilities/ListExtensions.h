#pragma once

#include <climits>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Random.h"

namespace Glimmets {

// Anything with an integer weight.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int GetWeight() const = 0;
};

// Anything with an integer priority; a lower number is a higher priority.
class IPrioritised {
public:
    virtual ~IPrioritised() = default;
    virtual int GetPriority() const = 0;
};

// List operations with randomness, over the engine's random source.
struct ListExtensions {
    // None for an empty list.
    template <class T>
    static std::optional<T> GetRandomElement(const std::vector<T>& list) {
        if (list.empty())
            return std::nullopt;
        return list[engine::Random::Range(0, static_cast<int>(list.size()))];
    }

    // A weighted draw; none when the weights sum to 0.
    template <class T>
    static T* GetWeightedRandom(const std::vector<T*>& list) {
        int total = 0;
        for (const T* item : list)
            total += item->GetWeight();
        if (total <= 0)
            return nullptr;
        int r = engine::Random::Range(0, total);
        int running = 0;
        for (T* item : list) {
            running += item->GetWeight();
            if (r < running)
                return item;
        }
        return nullptr;
    }

    // Every order equally likely (backward Fisher-Yates).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::Random::Range(0, n);
            --n;
            Swap(list, n, k);
        }
    }

    // A random cyclic arrangement: no element keeps its place.
    template <class T>
    static void ShuffleAll(std::vector<T>& list) {
        for (int i = 1; i < static_cast<int>(list.size()); ++i)
            Swap(list, i, engine::Random::Range(0, i));
    }

    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        std::swap(list.at(indexA), list.at(indexB));
    }

    template <class T>
    static T& GetLast(std::vector<T>& list) {
        return list.at(list.size() - 1);
    }

    template <class T>
    static T Pop(std::vector<T>& list) {
        T last = std::move(GetLast(list));
        list.pop_back();
        return last;
    }

    template <class T>
    static T Dequeue(std::vector<T>& list) {
        T first = std::move(list.at(0));
        list.erase(list.begin());
        return first;
    }

    // A copy of the list without the element at index; the list is unchanged.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& list, int index) {
        std::vector<T> copy = list;
        copy.erase(copy.begin() + index);
        return copy;
    }

    // Keeps only the elements for which the condition holds.
    template <class T>
    static void FilterByCondition(std::vector<T>& list,
                                  const std::function<bool(const T&)>& condition) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            if (!condition(list[i]))
                list.erase(list.begin() + i);
    }

    template <class T>
    static void AppendByCondition(const std::vector<T>& list, std::vector<T>& listToAppend,
                                  const std::function<bool(const T&)>& condition) {
        for (const T& item : list)
            if (condition(item))
                listToAppend.push_back(item);
    }

    // Keeps only the elements with the lowest priority number, in their order.
    template <class T>
    static void FilterNonPrioritisedItems(std::vector<T*>& list) {
        int lowest = INT_MAX;
        for (const T* item : list)
            lowest = std::min(lowest, item->GetPriority());
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            if (list[i]->GetPriority() != lowest)
                list.erase(list.begin() + i);
    }
};

}  // namespace Glimmets
