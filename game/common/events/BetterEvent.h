#pragma once
// A list-backed multicast event. BetterEvent<> takes no argument, BetterEvent<T> one.
//   Add       appends; the same callback may be added twice and then runs twice
//   Remove    removes the first callback equal to the given one (see Callback for equality)
//   Invoke    calls the callbacks by index from the front, re-reading the count before each call, so
//             a callback added during the invocation also runs in it; removing one during the
//             invocation shifts the later ones down (the next one is then skipped this time)
// Each callback is copied before it is called, so removing it (or clearing the list) from inside
// its own call is safe. Main thread only.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/common/events/Callback.h"

namespace Velmora {

template <typename... Args> class BetterEvent {
public:
    using CallbackType = Callback<Args...>;

    explicit BetterEvent(std::size_t prealocate = 0) { _list.reserve(prealocate); }

    void Add(CallbackType callback) { _list.push_back(std::move(callback)); }

    void Remove(const CallbackType& callback) {
        auto it = std::find(_list.begin(), _list.end(), callback);
        if (it != _list.end()) _list.erase(it);
    }

    bool Contains(const CallbackType& callback) const {
        return std::find(_list.begin(), _list.end(), callback) != _list.end();
    }

    void Invoke(Args... args) {
        for (std::size_t i = 0; i < _list.size(); ++i) {
            CallbackType callback = _list[i];
            callback(args...);
        }
    }

    std::size_t Count() const { return _list.size(); }
    void Clear() { _list.clear(); }

private:
    std::vector<CallbackType> _list;
};

} // namespace Velmora
