# Checks that dependencies point one way, from the include lines of every source under SOURCE_DIR:
#   engine/      includes neither ecs/, game/ nor the generated entity layer (ecsgen/); its modules
#                (engine/<module>/) stand in one order, ENGINE_MODULE_ORDER, lowest first: a module
#                includes only modules before it or of its own rank
#   ecs/         includes neither game/ nor ecsgen/
#   game/common/ includes only engine/, ecs/ and game/common/ (no feature, no entity layer)
#   game/        folders stand in one order, GAME_FOLDER_ORDER, lowest first: a folder includes only
#                folders before it (a back-edge would close a circle), and a feature folder includes
#                another feature only along an edge of ALLOWED_FEATURE_EDGES; boot/, the composition
#                root, comes last, so no feature includes it
#   the event file's vocabulary is game/automation's: no folder before it in the order includes the
#                event log (engine/automation/EventLog.h), and the folders of JSON_FREE_FOLDERS
#                (flow, gameplay, meta, guidance, ui) write no JSON: no line of theirs mentions nlohmann
# Prints the folder order, then every break as "path:line: rule: include", and fails if there is one.
#
#   cmake -DSOURCE_DIR=<tree> -P CheckDependencies.cmake
#   cmake -DSOURCE_DIR=<tree> -DEXPECT=a.h:3,b.cpp:7 -P CheckDependencies.cmake
# With EXPECT, succeeds only when exactly those path:line breaks are found (tests of the rules).

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckDependencies: SOURCE_DIR is not set")
endif()

# Engine modules, lowest first. Modules joined by "+" share a rank: the engine's kernel (the Engine,
# its scenes, the data it loads them with, the input and the task scheduler it owns, which know their
# Engine or its assertions) cannot be ordered among themselves.
set(ENGINE_MODULE_ORDER
  log math time prefs core+data+scene+input+tasks console automation di debug platform audio host app
  physics navigation effects ui tween animation render devui)
set(rank 0)
foreach(entry IN LISTS ENGINE_MODULE_ORDER)
  string(REPLACE "+" ";" members "${entry}")
  foreach(module IN LISTS members)
    set(ENGINE_RANK_${module} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
list(JOIN ENGINE_MODULE_ORDER " < " order_text)
message("engine/ module order: ${order_text}")

# The shared tiers (common, the entity binding, shared), then the features, then the composition root.
set(GAME_TIERS common ecs shared)
set(GAME_FEATURES services flow gameplay meta guidance ui automation devtools)
set(GAME_FOLDER_ORDER ${GAME_TIERS} ${GAME_FEATURES} boot)
# Feature to feature: what each feature may use of the features below it.
set(ALLOWED_FEATURE_EDGES
  flow>services
  gameplay>services gameplay>flow
  meta>services meta>flow meta>gameplay
  guidance>services guidance>flow guidance>gameplay
  ui>services ui>flow ui>meta
  automation>services automation>flow automation>gameplay automation>meta automation>ui
  devtools>services devtools>flow devtools>guidance devtools>automation)

# Folders whose facts reach the event file only through game/automation: not a line mentions nlohmann.
set(JSON_FREE_FOLDERS flow gameplay meta guidance ui)
list(FIND GAME_FOLDER_ORDER automation automation_rank)

foreach(edge IN LISTS ALLOWED_FEATURE_EDGES)
  string(REPLACE ">" ";" ends "${edge}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  list(FIND GAME_FOLDER_ORDER ${from} from_rank)
  list(FIND GAME_FOLDER_ORDER ${to} to_rank)
  if(from_rank LESS 0 OR to_rank LESS 0 OR NOT to_rank LESS from_rank)
    message(FATAL_ERROR "CheckDependencies: the allowed edge ${edge} does not point down the folder order")
  endif()
endforeach()
list(JOIN GAME_FOLDER_ORDER " < " order_text)
message("game/ folder order: ${order_text}")

# Sets RULE in the caller to the rule that the include of FILE (relative path) breaks, or to "".
function(broken_rule file include)
  set(rule "")
  if(file MATCHES "^game/([^/]+)/" AND include STREQUAL "engine/automation/EventLog.h")
    string(REGEX REPLACE "^game/([^/]+)/.*" "\\1" from "${file}")
    list(FIND GAME_FOLDER_ORDER ${from} from_rank)
    if(from_rank LESS automation_rank)
      set(rule "game/${from} does not write the event file (its vocabulary is game/automation's)")
    endif()
  elseif(file MATCHES "^engine/")
    if(include MATCHES "^(ecs|game|ecsgen)/")
      set(rule "the engine depends on nothing above it")
    elseif(file MATCHES "^engine/([^/]+)/" AND include MATCHES "^engine/([^/]+)/")
      string(REGEX REPLACE "^engine/([^/]+)/.*" "\\1" from "${file}")
      string(REGEX REPLACE "^engine/([^/]+)/.*" "\\1" to "${include}")
      if(from STREQUAL to)
      elseif(NOT DEFINED ENGINE_RANK_${from})
        set(rule "engine/${from} is not in the module order")
      elseif(NOT DEFINED ENGINE_RANK_${to})
        set(rule "engine/${to} is not in the module order")
      elseif(ENGINE_RANK_${to} GREATER ENGINE_RANK_${from})
        set(rule "a back-edge: engine/${from} comes before engine/${to} in the module order")
      endif()
    endif()
  elseif(file MATCHES "^ecs/")
    if(include MATCHES "^(game|ecsgen)/")
      set(rule "the entity framework does not know the game")
    endif()
  elseif(file MATCHES "^game/common/")
    if(include MATCHES "^ecsgen/" OR (include MATCHES "^game/" AND NOT include MATCHES "^game/common/"))
      set(rule "game/common depends only on engine/ and ecs/")
    endif()
  elseif(file MATCHES "^game/([^/]+)/" AND include MATCHES "^game/([^/]+)/")
    string(REGEX REPLACE "^game/([^/]+)/.*" "\\1" from "${file}")
    string(REGEX REPLACE "^game/([^/]+)/.*" "\\1" to "${include}")
    list(FIND GAME_FOLDER_ORDER ${from} from_rank)
    list(FIND GAME_FOLDER_ORDER ${to} to_rank)
    list(FIND GAME_FEATURES ${from} from_feature)
    list(FIND GAME_FEATURES ${to} to_feature)
    list(FIND ALLOWED_FEATURE_EDGES "${from}>${to}" allowed)
    if(from STREQUAL to)
    elseif(from_rank LESS 0)
      set(rule "game/${from} is not in the folder order")
    elseif(to_rank LESS 0)
      set(rule "game/${to} is not in the folder order")
    elseif(to_rank GREATER from_rank)
      set(rule "a back-edge: game/${from} comes before game/${to} in the folder order")
    elseif(from_feature GREATER_EQUAL 0 AND to_feature GREATER_EQUAL 0 AND allowed LESS 0)
      set(rule "game/${from} may not use the feature game/${to} (not an allowed edge)")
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
  set(json_free FALSE)
  if(file MATCHES "^game/([^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
    list(FIND JSON_FREE_FOLDERS "${folder}" json_free_rank)
    if(json_free_rank GREATER_EQUAL 0)
      set(json_free TRUE)
    endif()
  endif()
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      set(include "${CMAKE_MATCH_1}")
      broken_rule("${file}" "${include}")
      if(RULE)
        message("${file}:${number}: ${RULE}: ${include}")
        list(APPEND found "${file}:${number}")
        continue()
      endif()
    endif()
    if(json_free AND line MATCHES "nlohmann")
      message("${file}:${number}: game/${folder} writes no JSON (the event file's vocabulary is game/automation's): ${line}")
      list(APPEND found "${file}:${number}")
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
  message(FATAL_ERROR "CheckDependencies: ${count} line(s) break the rules (see above)")
endif()
