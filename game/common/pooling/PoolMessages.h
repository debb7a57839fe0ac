#pragma once
// The two messages a pool sends to its instances (engine SendMessage by method name): when it hands
// one out and when it takes one back. Bindings and pooled behaviours react to them in OnMessage.

#include <string_view>

namespace Velmora {

inline constexpr std::string_view StartPooledMessage = "StartPooled";
inline constexpr std::string_view DestroyPooledMessage = "DestroyPooled";

} // namespace Velmora
