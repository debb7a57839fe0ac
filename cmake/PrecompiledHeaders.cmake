# Precompiled headers: the heavy headers nearly every source of ours parses again (the standard library,
# GLM through engine/math/Math.h, fmt), parsed once per target. Only headers that do not change with our
# code: neither the generated entity layer (it changes with game/ecs/Components.json) nor game headers,
# so an edit of ours never rebuilds the header and with it the whole target. nlohmann-json stays out:
# in the header it costs every source about 0.3 s to load, more than the third of the game's sources
# that use it would save. VELMORA_PCH=OFF builds without (the browser build, an odd compiler).
set(VELMORA_PCH_HEADERS
  <algorithm> <any> <array> <coroutine> <cstddef> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <random> <span> <sstream> <string> <string_view> <tuple> <typeindex> <unordered_map>
  <utility> <vector> <fmt/format.h> "${CMAKE_SOURCE_DIR}/engine/math/Math.h")

function(velmora_precompile_headers target)
  if(VELMORA_PCH)
    target_precompile_headers(${target} PRIVATE ${VELMORA_PCH_HEADERS})
  endif()
endfunction()
