# Warnings every target of ours gets.
add_library(velmora_warnings INTERFACE)
# Third-party headers come in as system includes (imported targets), so these cover our code only.
target_compile_options(velmora_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter -Wshadow -Wconversion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these inside libstdc++ string/map code at -O2 (known false positives).
  target_compile_options(velmora_warnings INTERFACE -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow)
endif()
if(VELMORA_WERROR)
  target_compile_options(velmora_warnings INTERFACE -Werror)
endif()
