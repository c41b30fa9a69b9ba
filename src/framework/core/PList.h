#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/core/Event.h"

namespace corvenly {

template <class T>
struct PListEventArgs {
    T Item;
    int Index;
};

/// A list that reports its insertions and removals, each after the change. Writing an element, `Clear` and changes
/// through `items()` report nothing. An index outside the list throws.
template <class T>
class PList {
public:
    Event<PList&, const PListEventArgs<T>&> OnInsert;
    Event<PList&, const PListEventArgs<T>&> OnDelete;

    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }
    int size() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    decltype(auto) operator[](int index) { return items_.at(size_t(index)); }
    T operator[](int index) const { return items_.at(size_t(index)); }

    /// -1 when there is none.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : int(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { Insert(size(), item); }
    void Insert(int index, T item) { InsertRange(index, {item}); }
    void AddRange(std::vector<T> collection) { InsertRange(size(), std::move(collection)); }
    void InsertRange(int index, std::vector<T> collection) {
        if (index < 0 || index > size()) throw std::out_of_range("PList: insertion outside the list");
        items_.insert(items_.begin() + index, collection.begin(), collection.end());
        for (T item : collection) OnInsert(*this, {item, index++});
    }

    /// Removes the first equal element. When there is none it still reports, with index -1.
    void Remove(T item) {
        const int index = IndexOf(item);
        if (index >= 0) items_.erase(items_.begin() + index);
        OnDelete(*this, {item, index});
    }
    void RemoveAt(int index) {
        const T item = (*this)[index];
        items_.erase(items_.begin() + index);
        OnDelete(*this, {item, index});
    }
    void RemoveRange(int index, int count) {
        for (int i = 0; i < count; ++i) RemoveAt(index);
    }
    void Clear() { items_.clear(); }

private:
    std::vector<T> items_;
};

}  // namespace corvenly
