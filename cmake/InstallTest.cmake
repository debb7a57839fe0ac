# Installs the build into a temporary prefix, moves the installed tree elsewhere and runs the moved
# copy headless: it must find its content next to itself, not in the source tree.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P InstallTest.cmake

foreach(var BUILD_DIR WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "InstallTest: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "InstallTest: cmake --install failed: ${error}")
endif()
file(RENAME ${WORK_DIR}/prefix ${WORK_DIR}/moved)

set(moved ${WORK_DIR}/moved)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=VELMORA_CONTENT
          ${moved}/bin/velmora --headless --seconds 1 --data-dir ${WORK_DIR}/player --events ${WORK_DIR}/events.jsonl
          --fail-on-error
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "InstallTest: the installed copy exited with ${result}:\n${output}")
endif()
file(READ ${WORK_DIR}/events.jsonl events)
string(FIND "${events}" "\"Content folder: ${moved}/share/velmora\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "InstallTest: the installed copy did not use its own content:\n${events}")
endif()
string(FIND "${events}" "\"current\":\"MainMenu\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "InstallTest: the installed copy did not reach the main menu:\n${events}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
