# The browser build's libraries: built for WebAssembly by scripts/web-deps into one prefix
# (VELMORA_WASM_PREFIX, default build/wasm-deps/prefix). The targets carry the names the native
# build finds through pkg-config and CMake packages, so the library and program files stay the same.
set(VELMORA_WASM_PREFIX "${CMAKE_SOURCE_DIR}/build/wasm-deps/prefix" CACHE PATH
  "Prefix of the libraries built for WebAssembly (scripts/web-deps)")
if(NOT EXISTS "${VELMORA_WASM_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly libraries in ${VELMORA_WASM_PREFIX}: run scripts/web-deps first")
endif()
set(WASM_INCLUDE "${VELMORA_WASM_PREFIX}/include")
set(WASM_LIB "${VELMORA_WASM_PREFIX}/lib")

function(velmora_wasm_target name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDES)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
  endif()
  if(ARG_LIBS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARG_LIBS}")
  endif()
  if(ARG_DEFINES)
    set_target_properties(${name} PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
  endif()
endfunction()

# Header-only, copied from the host's /usr/include (fmt in its header-only mode).
velmora_wasm_target(nlohmann_json::nlohmann_json INCLUDES ${WASM_INCLUDE})
velmora_wasm_target(glm::glm INCLUDES ${WASM_INCLUDE})
velmora_wasm_target(fmt::fmt INCLUDES ${WASM_INCLUDE} DEFINES FMT_HEADER_ONLY=1)
velmora_wasm_target(CLI11::CLI11 INCLUDES ${WASM_INCLUDE})
# Built from Debian's sources.
velmora_wasm_target(SQLite::SQLite3 INCLUDES ${WASM_INCLUDE} LIBS ${WASM_LIB}/libsqlite3.a)
velmora_wasm_target(PkgConfig::BULLET INCLUDES ${WASM_INCLUDE}/bullet
  LIBS "${WASM_LIB}/libBulletDynamics.a;${WASM_LIB}/libBulletCollision.a;${WASM_LIB}/libLinearMath.a")
velmora_wasm_target(PkgConfig::SDL2 INCLUDES ${WASM_INCLUDE}/SDL2 LIBS ${WASM_LIB}/libSDL2.a)
velmora_wasm_target(PkgConfig::FREETYPE INCLUDES ${WASM_INCLUDE}/freetype2 LIBS ${WASM_LIB}/libfreetype.a)
# WebGL 2 through Emscripten's GLES3 headers; the epoxy header of cmake/wasm/include maps onto them.
velmora_wasm_target(PkgConfig::EPOXY INCLUDES ${CMAKE_SOURCE_DIR}/cmake/wasm/include)
velmora_wasm_target(velmora_wasm_stb INCLUDES ${WASM_INCLUDE} LIBS ${WASM_LIB}/libstb.a)
set(STB_LIB velmora_wasm_stb)
velmora_wasm_target(TinyGLTF::TinyGLTF INCLUDES "${WASM_INCLUDE};${WASM_INCLUDE}/stb"
  LIBS "${WASM_LIB}/libtinygltf.a;${WASM_LIB}/libstb.a")

add_library(velmora_recast INTERFACE)
target_include_directories(velmora_recast SYSTEM INTERFACE ${WASM_INCLUDE}/recastnavigation)
target_link_libraries(velmora_recast INTERFACE
  ${WASM_LIB}/libDetourCrowd.a ${WASM_LIB}/libDetour.a ${WASM_LIB}/libRecast.a)

add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# libc++ 13 keeps coroutines in std::experimental: cmake/wasm/include's <coroutine> brings them into std.
# Symmetric transfer needs tail calls. Exceptions are WebAssembly's own.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/wasm/include)
add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call -sALLOW_MEMORY_GROWTH=1)

if(VELMORA_TESTS)
  # GoogleTest from Debian's source package (googletest), built for WebAssembly with the tests.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
  add_library(GTest::gmock ALIAS gmock)
endif()
