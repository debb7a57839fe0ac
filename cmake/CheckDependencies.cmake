# Checks that dependencies point one way, from the include lines of every source under SOURCE_DIR:
#   engine/      includes neither ecs/, game/ nor the generated entity layer (ecsgen/)
#   ecs/         includes neither game/ nor ecsgen/
#   game/common/ includes only engine/, ecs/ and game/common/ (no feature, no entity layer)
#   a feature    (any game/ folder but boot/) never includes the composition root in game/boot:
#                the installers, the two system trees, GameTypes, GameController, GameApplication
# Prints every break as "path:line: rule: include" and fails if there is one.
#
#   cmake -DSOURCE_DIR=<tree> -P CheckDependencies.cmake
#   cmake -DSOURCE_DIR=<tree> -DEXPECT=a.h:3,b.cpp:7 -P CheckDependencies.cmake
# With EXPECT, succeeds only when exactly those path:line breaks are found (tests of the rules).

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckDependencies: SOURCE_DIR is not set")
endif()

set(ROOT_HEADERS "[A-Za-z]*Installer|FixedStepSystems|VariableStepSystems|GameTypes|GameController|GameApplication")

# Sets RULE in the caller to the rule that the include of FILE (relative path) breaks, or to "".
function(broken_rule file include)
  set(rule "")
  if(file MATCHES "^engine/")
    if(include MATCHES "^(ecs|game|ecsgen)/")
      set(rule "the engine depends on nothing above it")
    endif()
  elseif(file MATCHES "^ecs/")
    if(include MATCHES "^(game|ecsgen)/")
      set(rule "the entity framework does not know the game")
    endif()
  elseif(file MATCHES "^game/common/")
    if(include MATCHES "^ecsgen/" OR (include MATCHES "^game/" AND NOT include MATCHES "^game/common/"))
      set(rule "game/common depends only on engine/ and ecs/")
    endif()
  elseif(file MATCHES "^game/" AND NOT file MATCHES "^game/boot/")
    if(include MATCHES "^game/boot/(${ROOT_HEADERS})\\.h$")
      set(rule "features never include the composition root")
    endif()
  endif()
  set(RULE "${rule}" PARENT_SCOPE)
endfunction()

set(found "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
  ${SOURCE_DIR}/ecs/*.h ${SOURCE_DIR}/ecs/*.cpp
  ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp)
list(SORT sources)
foreach(file IN LISTS sources)
  # One list element per line: characters that CMake lists treat specially are neutralised first.
  file(READ ${SOURCE_DIR}/${file} content)
  string(REPLACE "\\" "/" content "${content}")
  string(REPLACE ";" "," content "${content}")
  string(REPLACE "[" "(" content "${content}")
  string(REPLACE "]" ")" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      set(include "${CMAKE_MATCH_1}")
      broken_rule("${file}" "${include}")
      if(RULE)
        message("${file}:${number}: ${RULE}: ${include}")
        list(APPEND found "${file}:${number}")
      endif()
    endif()
  endforeach()
endforeach()

if(DEFINED EXPECT)
  string(REPLACE "," ";" expected "${EXPECT}")
  list(SORT expected)
  list(SORT found)
  if(NOT "${found}" STREQUAL "${expected}")
    message(FATAL_ERROR "CheckDependencies: expected breaks ${expected}\nfound ${found}")
  endif()
elseif(found)
  list(LENGTH found count)
  message(FATAL_ERROR "CheckDependencies: ${count} include(s) point the wrong way (see above)")
endif()
