# Precompiled headers: the heavy headers nearly every source of ours parses again (the standard library's
# containers and functional, GLM through engine/math/Math.h, fmt, nlohmann-json), parsed once per target.
# Only headers that do not change with our code: neither the generated entity layer (it changes with
# game/ecs/Components.json) nor game headers, so an edit never rebuilds the header and with it the
# whole target. VELMORA_PCH=OFF builds without (the browser build, an odd compiler).
set(VELMORA_PCH_HEADERS
  <algorithm> <array> <cstddef> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <unordered_set> <utility> <vector>
  <fmt/format.h> <nlohmann/json.hpp> "${CMAKE_SOURCE_DIR}/engine/math/Math.h")

function(velmora_precompile_headers target)
  if(VELMORA_PCH)
    target_precompile_headers(${target} PRIVATE ${VELMORA_PCH_HEADERS})
  endif()
endfunction()
