# Third-party libraries, all from Debian 12 packages (scripts/packages.txt).
if(EMSCRIPTEN)
  # The browser build: the same libraries built for WebAssembly (scripts/web-deps).
  include(${CMAKE_CURRENT_LIST_DIR}/WasmDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)

# Bullet's own CMake config is broken on Debian; pkg-config is right.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship neither pkg-config nor CMake files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(velmora_recast INTERFACE)
target_include_directories(velmora_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(velmora_recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

if(VELMORA_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VELMORA_BENCH)
  find_package(benchmark REQUIRED)
endif()

# The window: SDL2 and epoxy as the OpenGL loader (GLEW fails on EGL contexts).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# The renderer: FreeType for text, stb (its library holds the implementations) for PNG files.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_library(STB_LIB stb REQUIRED)
# glTF model files (Debian ships tinygltf as a shared library with its implementation).
find_package(TinyGLTF REQUIRED)
