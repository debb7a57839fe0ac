# The translation importer refuses what would damage the table, says why, and leaves nothing behind.
#   cmake -DTOOL=<l10nimport> -DEXPORT=<a good export> -DWORK_DIR=<scratch folder> -P L10nImportTest.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures "")

# Runs the tool on <csv> <table>; expects exit code 1 and `message` in its error output.
function(expect_refusal name csv table message)
  execute_process(COMMAND "${TOOL}" "${csv}" "${table}" RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT code EQUAL 1 OR NOT err MATCHES "${message}")
    set(failures "${failures}\n${name}: exit ${code}, said: ${err}" PARENT_SCOPE)
  endif()
endfunction()

# A header-only export: the table keeps every translation.
file(WRITE "${WORK_DIR}/header_only.csv" "code,en_US,ZHT,PL,DE,FR,ES,PTBR,KO,RU,JA,IT,ZHS\n")
file(WRITE "${WORK_DIR}/table.json" "the table as it was\n")
expect_refusal(header-only "${WORK_DIR}/header_only.csv" "${WORK_DIR}/table.json" "header row but no codes")
file(READ "${WORK_DIR}/table.json" kept)
if(NOT kept STREQUAL "the table as it was\n")
  set(failures "${failures}\nheader-only: the table was changed")
endif()

# A folder where the table should be: refused by name, no <table>.tmp left behind.
file(MAKE_DIRECTORY "${WORK_DIR}/folder.json")
expect_refusal(folder "${EXPORT}" "${WORK_DIR}/folder.json" "folder.json: is a folder")
if(EXISTS "${WORK_DIR}/folder.json.tmp")
  set(failures "${failures}\nfolder: folder.json.tmp was left behind")
endif()

# A device as the export: refused before it is read whole (/dev/zero never ends).
expect_refusal(device "/dev/zero" "${WORK_DIR}/out.json" "/dev/zero: .*not a regular file")

# The export as its own table: refused, the translators' file unchanged.
file(COPY "${EXPORT}" DESTINATION "${WORK_DIR}/same")
get_filename_component(export_name "${EXPORT}" NAME)
file(READ "${WORK_DIR}/same/${export_name}" before)
expect_refusal(same-file "${WORK_DIR}/same/${export_name}" "${WORK_DIR}/same/../same/${export_name}"
               "is the export being read")
file(READ "${WORK_DIR}/same/${export_name}" after)
if(NOT before STREQUAL after)
  set(failures "${failures}\nsame-file: the export was overwritten")
endif()

if(failures)
  message(FATAL_ERROR "l10nimport:${failures}")
endif()
