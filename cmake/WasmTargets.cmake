# The browser build's programs (Emscripten). Every program of the tree also runs under Node.js on the
# real file system (the code generator the build runs, the node copy of the game that plays scripted
# sessions, the tests); `velmora_page` is the game for the page: build/web/velmora.js and .wasm with
# the content preloaded into velmora.data, which scripts/web puts into the site folder build/web/site.

set(VELMORA_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2)
foreach(program ecsgen l10nimport velmora_art velmora_models velmora engine_tests ecs_tests game_tests render_tests)
  if(TARGET ${program})
    target_link_options(${program} PRIVATE ${VELMORA_NODE_LINK_OPTIONS})
  endif()
endforeach()

set(WEB_DIR ${CMAKE_SOURCE_DIR}/app/web)
add_executable(velmora_page ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(velmora_page PRIVATE velmora_game velmora_render CLI11::CLI11 PkgConfig::SDL2 velmora_warnings)
target_compile_definitions(velmora_page PRIVATE VELMORA_INSTALLED_CONTENT="../share/velmora")
set_target_properties(velmora_page PROPERTIES OUTPUT_NAME velmora RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The content goes in as /data; the fonts the renderer opens keep their Debian paths, cut down to the
# characters the game's texts use (tools/web/subset_fonts.py). The font for Chinese, Japanese and
# Korean is only fetched for those languages (fonts-cjk.data, below).
set(FONT_DIR /usr/share/fonts/truetype)
set(SUBSET_DIR ${CMAKE_BINARY_DIR}/fonts)
set(SUBSET_FONTS ${SUBSET_DIR}/DejaVuSans.ttf ${SUBSET_DIR}/DejaVuSans-Bold.ttf ${SUBSET_DIR}/wqy-microhei.ttf)
file(GLOB_RECURSE subset_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json ${CMAKE_SOURCE_DIR}/data/*.csv
  ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/app/*.cpp)
add_custom_command(
  OUTPUT ${SUBSET_FONTS}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py ${CMAKE_SOURCE_DIR} ${SUBSET_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py ${subset_sources}
  COMMENT "Cutting the fonts down to the game's characters"
  VERBATIM)
add_custom_target(velmora_page_subset DEPENDS ${SUBSET_FONTS})
add_dependencies(velmora_page velmora_page_subset)
set(PAGE_FILES
  "${VELMORA_DATA_DIR}@/data"
  "${SUBSET_DIR}/DejaVuSans.ttf@${FONT_DIR}/dejavu/DejaVuSans.ttf"
  "${SUBSET_DIR}/DejaVuSans-Bold.ttf@${FONT_DIR}/dejavu/DejaVuSans-Bold.ttf")
set(page_preload "")
foreach(entry ${PAGE_FILES})
  list(APPEND page_preload "SHELL:--preload-file ${entry}")
endforeach()
target_link_options(velmora_page PRIVATE
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sINITIAL_MEMORY=67108864
  -lidbfs.js -sFORCE_FILESYSTEM=1 "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','UTF8ToString','addRunDependency','removeRunDependency']"
  # SDL's Web Audio output calls runtime functions that Emscripten's own SDL port would add (a file:
  # their names start with $, which the generated build commands do not pass on intact).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/wasm/page-library-functions.json
  "SHELL:--pre-js ${WEB_DIR}/velmora-pre.js" ${page_preload}
  # The sounds are a package of their own, fetched once the game runs (below).
  "SHELL:--exclude-file *.wav")
file(GLOB_RECURSE page_content CONFIGURE_DEPENDS ${VELMORA_DATA_DIR}/*)
set_property(TARGET velmora_page APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/velmora-pre.js ${page_content}
  ${SUBSET_DIR}/DejaVuSans.ttf ${SUBSET_DIR}/DejaVuSans-Bold.ttf)

# The language-dependent font package. The page (app/web/index.html) goes into the site folder with
# the versioned files: tools/web/site.py, run by scripts/web.
set(CJK_FONT ${FONT_DIR}/wqy/wqy-microhei.ttc)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/fonts-cjk.data ${CMAKE_BINARY_DIR}/fonts-cjk.js
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
          python3 /usr/share/emscripten/tools/file_packager.py ${CMAKE_BINARY_DIR}/fonts-cjk.data
          --preload "${SUBSET_DIR}/wqy-microhei.ttf@${CJK_FONT}" --js-output=${CMAKE_BINARY_DIR}/fonts-cjk.js
  DEPENDS ${SUBSET_DIR}/wqy-microhei.ttf
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packing the font for Chinese, Japanese and Korean"
  VERBATIM)
add_custom_target(velmora_page_fonts ALL DEPENDS ${CMAKE_BINARY_DIR}/fonts-cjk.data)

# The sounds (data/audio, most of the content's bytes, which compress poorly) in a package the page
# fetches once the game runs, so that they do not hold up the first frame: until they are in, the game
# plays silently (AudioModule::SetClipsArriving) and then starts the music it was asked for.
file(GLOB page_sounds CONFIGURE_DEPENDS ${VELMORA_DATA_DIR}/audio/*.wav)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/velmora-audio.data ${CMAKE_BINARY_DIR}/velmora-audio.js
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
          python3 /usr/share/emscripten/tools/file_packager.py ${CMAKE_BINARY_DIR}/velmora-audio.data
          --preload "${VELMORA_DATA_DIR}/audio@/data/audio" --js-output=${CMAKE_BINARY_DIR}/velmora-audio.js
  DEPENDS ${page_sounds}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packing the sounds"
  VERBATIM)
add_custom_target(velmora_page_audio ALL DEPENDS ${CMAKE_BINARY_DIR}/velmora-audio.data)
