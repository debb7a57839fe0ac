#pragma once
// A growable array list that keeps its buffer: Clear() only resets the count, so a list refilled
// every frame allocates once. Entries 0 .. Size()-1 are valid; the rest of the buffer keeps whatever
// was last stored there (removed slots are reset to T{}).
//
//   growth     a missing or full buffer becomes max(2 x capacity, 32) entries (32 at first)
//   Insert     0 <= index < Size() shifts the tail up; any other index appends
//   operator[] reads and writes the buffer directly: bounded by the capacity, not by Size()
//   Sort       an in-place, stable bubble sort that restarts each pass just before the first swap
//              of the previous one; an ordered list costs one pass (Size()-1 comparisons)
//   iteration  yields entries 0 .. Size()-1, reading the count and the buffer at every step, so
//              adding while iterating is safe and the added entries are visited too
// T must be default-constructible. Main thread only, like the rest of the game.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

#include "engine/core/Assert.h"

namespace Velmora {

template <typename T> class BetterList {
public:
    // Negative when left goes first, positive when right does, 0 when either order is fine.
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    BetterList() = default;
    BetterList(const BetterList& other) { *this = other; }
    BetterList& operator=(const BetterList& other) {
        if (this == &other) return *this;
        Release();
        if (other._buffer) {
            Reallocate(other._capacity);
            std::copy(other._buffer.get(), other._buffer.get() + other._size, _buffer.get());
            _size = other._size;
        }
        return *this;
    }
    BetterList(BetterList&& other) noexcept { *this = std::move(other); }
    BetterList& operator=(BetterList&& other) noexcept {
        _buffer = std::move(other._buffer);
        _capacity = std::exchange(other._capacity, 0);
        _size = std::exchange(other._size, 0);
        return *this;
    }

    int Size() const { return _size; }
    int Capacity() const { return _capacity; }
    bool HasBuffer() const { return _buffer != nullptr; }

    T& operator[](int index) {
        VLM_ASSERT(index >= 0 && index < _capacity, "BetterList index {} outside the buffer of {}", index,
                   _capacity);
        return _buffer[static_cast<std::size_t>(index)];
    }
    const T& operator[](int index) const {
        VLM_ASSERT(index >= 0 && index < _capacity, "BetterList index {} outside the buffer of {}", index,
                   _capacity);
        return _buffer[static_cast<std::size_t>(index)];
    }

    void Add(T item) {
        if (!_buffer || _size == _capacity) AllocateMore();
        _buffer[static_cast<std::size_t>(_size++)] = std::move(item);
    }

    void Insert(int index, T item) {
        if (!_buffer || _size == _capacity) AllocateMore();
        if (index < 0 || index >= _size) {
            Add(std::move(item));
            return;
        }
        std::move_backward(At(index), At(_size), At(_size + 1));
        *At(index) = std::move(item);
        ++_size;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // Index of the first entry equal to `item`, or -1.
    int IndexOf(const T& item) const {
        for (int i = 0; i < _size; ++i)
            if (_buffer[static_cast<std::size_t>(i)] == item) return i;
        return -1;
    }

    bool Remove(const T& item) {
        int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    // Ignored outside 0 .. Size()-1.
    void RemoveAt(int index) {
        if (!_buffer || index < 0 || index >= _size) return;
        std::move(At(index + 1), At(_size), At(index));
        --_size;
        *At(_size) = T{};
    }

    // The last entry (its slot reset), or T{} when the list is empty.
    T Pop() {
        if (!_buffer || _size == 0) return T{};
        --_size;
        T last = std::move(*At(_size));
        *At(_size) = T{};
        return last;
    }

    // Forgets the entries but keeps the buffer (and what it holds).
    void Clear() { _size = 0; }
    // Forgets the entries and frees the buffer.
    void Release() {
        _size = 0;
        _capacity = 0;
        _buffer.reset();
    }
    // Shrinks the buffer to exactly Size() entries (no buffer when empty).
    void Trim() {
        if (_size == 0) {
            Release();
            return;
        }
        if (_size < _capacity) Reallocate(_size);
    }
    // Trim(), then the list's own buffer (not a copy): writes through it change the list.
    std::span<T> ToArray() {
        Trim();
        return {_buffer.get(), static_cast<std::size_t>(_size)};
    }

    template <typename Compare> void Sort(Compare&& compare) {
        int start = 0;
        bool changed = true;
        while (changed) {
            changed = false;
            for (int i = start; i < _size - 1; ++i) {
                if (compare(std::as_const(*At(i)), std::as_const(*At(i + 1))) > 0) {
                    std::swap(*At(i), *At(i + 1));
                    changed = true;
                } else if (!changed) {
                    start = std::max(i - 1, 0);
                }
            }
        }
    }

    template <typename List, typename Value> class Iterator {
    public:
        Iterator(List* list, int index) : _list(list), _index(index) {}
        Value& operator*() const { return (*_list)[_index]; }
        Value* operator->() const { return &(*_list)[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return _index >= _list->Size(); }

    private:
        List* _list;
        int _index;
    };
    Iterator<BetterList, T> begin() { return {this, 0}; }
    Iterator<const BetterList, const T> begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    T* At(int index) { return _buffer.get() + index; }

    void AllocateMore() { Reallocate(_buffer ? std::max(2 * _capacity, 32) : 32); }

    void Reallocate(int capacity) {
        auto fresh = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        if (_buffer) std::move(_buffer.get(), _buffer.get() + std::min(_size, capacity), fresh.get());
        _buffer = std::move(fresh);
        _capacity = capacity;
    }

    std::unique_ptr<T[]> _buffer;
    int _capacity = 0;
    int _size = 0;
};

} // namespace Velmora
