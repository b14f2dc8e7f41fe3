#pragma once

#include <concepts>
#include <stdexcept>
#include <vector>

/// An element of a Heap. `CompareTo` is positive when the item comes out before the other; only the heap writes the
/// index.
template <class T>
concept IHeapItem = requires(T& item, const T& other, int index) {
    { other.CompareTo(other) } -> std::convertible_to<int>;
    { other.HeapIndex() } -> std::convertible_to<int>;
    item.SetHeapIndex(index);
};

/// A binary heap of fixed capacity whose items know their own slot, so that testing for an item or promoting it needs
/// no search. It does not own the items. An item never passes an equal one.
template <IHeapItem T>
class Heap {
public:
    explicit Heap(int maxHeapSize) : capacity(maxHeapSize) { items.reserve(maxHeapSize); }

    int Count() const { return static_cast<int>(items.size()); }

    /// Throws std::out_of_range when the heap is full.
    void Add(T& item) {
        if (Count() == capacity) throw std::out_of_range("the heap is full");
        item.SetHeapIndex(Count());
        items.push_back(&item);
        SortUp(item);
    }

    /// Takes out the highest-ranked item. Throws std::out_of_range when the heap is empty.
    T& RemoveFirst() {
        if (items.empty()) throw std::out_of_range("the heap is empty");
        T& first = *items.front();
        T& last = *items.back();
        items.pop_back();
        if (!items.empty()) {
            Place(last, 0);
            SortDown(last);
        }
        return first;
    }

    /// For an item whose rank has risen; it never moves down.
    void UpdateItem(T& item) {
        if (Contains(item)) SortUp(item);
    }

    bool Contains(const T& item) const {
        const int index = item.HeapIndex();
        return index >= 0 && index < Count() && items[index] == &item;
    }

private:
    void SortUp(T& item) {
        while (item.HeapIndex() > 0) {
            T& parent = *items[(item.HeapIndex() - 1) / 2];
            if (item.CompareTo(parent) <= 0) return;
            Swap(item, parent);
        }
    }

    void SortDown(T& item) {
        while (true) {
            const int left = 2 * item.HeapIndex() + 1;
            const int right = left + 1;
            if (left >= Count()) return;
            T& child = *items[right < Count() && items[left]->CompareTo(*items[right]) < 0 ? right : left];
            if (item.CompareTo(child) >= 0) return;
            Swap(item, child);
        }
    }

    void Swap(T& a, T& b) {
        const int slotOfA = a.HeapIndex();
        Place(a, b.HeapIndex());
        Place(b, slotOfA);
    }

    void Place(T& item, int slot) {
        items[slot] = &item;
        item.SetHeapIndex(slot);
    }

    std::vector<T*> items;
    int capacity;
};
