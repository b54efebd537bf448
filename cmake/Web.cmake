# The page: zingaroo.html, .js, .wasm and .data (the assets, with the font cut down to the
# characters the game shows) in build/web/page/. Included by the top-level file for Emscripten.
set(ZG_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(ZG_PAGE_ASSETS "${CMAKE_BINARY_DIR}/page-assets")
set(ZG_FONT_SOURCE "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "CJK font")
# Debian's own Python, where python3-fonttools installs its subsetter.
set(ZG_PYTHON "/usr/bin/python3" CACHE FILEPATH "Python with fontTools")
file(GLOB_RECURSE ZG_ASSET_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
# Texts written in code (the contact line, the dialog titles) need their characters too.
set(ZG_TEXT_SOURCES)
foreach(dir platform match services scenes courtplay tournament shop localization names app)
  file(GLOB_RECURSE s CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
  list(APPEND ZG_TEXT_SOURCES ${s})
endforeach()

add_custom_command(
  OUTPUT "${ZG_PAGE_ASSETS}/fonts/zingaroo-text.ttf"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${ZG_PAGE_ASSETS}"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/assets" "${ZG_PAGE_ASSETS}"
  COMMAND "${ZG_PYTHON}" "${CMAKE_SOURCE_DIR}/scripts/web/subset-font.py" "${ZG_FONT_SOURCE}"
          "${ZG_PAGE_ASSETS}/fonts/zingaroo-text.ttf" "${CMAKE_SOURCE_DIR}/assets" ${ZG_TEXT_SOURCES}
  DEPENDS ${ZG_ASSET_FILES} ${ZG_TEXT_SOURCES} "${CMAKE_SOURCE_DIR}/scripts/web/subset-font.py"
  COMMENT "Page assets and the font subset"
  VERBATIM)
add_custom_target(zg_page_assets DEPENDS "${ZG_PAGE_ASSETS}/fonts/zingaroo-text.ttf")

file(GLOB ZG_WEB_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/*.cpp")
add_library(zg_web STATIC ${ZG_WEB_SOURCES})
target_link_libraries(zg_web PUBLIC zg_platform zg_gles)

add_executable(zingaroo app/web/WebMain.cpp app/web/WebMedia.cpp)
target_link_libraries(zingaroo PRIVATE zg_app zg_web)
add_dependencies(zingaroo zg_page_assets)
set_target_properties(zingaroo PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${ZG_PAGE_DIR}")
set(ZG_WEB_DIR "${CMAKE_SOURCE_DIR}/platform/web")
target_link_options(zingaroo PRIVATE
  -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sDISABLE_EXCEPTION_CATCHING=0 -sMINIFY_HTML=0
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"UTF8ToString\"]" -lidbfs.js
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_zg_web_start\",\"_zg_script\",\"_zg_hold\"]"
  "--js-library=${ZG_WEB_DIR}/library.js" "--pre-js=${ZG_WEB_DIR}/pre.js"
  "--shell-file=${ZG_WEB_DIR}/shell.html" "--preload-file=${ZG_PAGE_ASSETS}@/assets")
set_property(TARGET zingaroo APPEND PROPERTY LINK_DEPENDS
  "${ZG_WEB_DIR}/library.js" "${ZG_WEB_DIR}/pre.js" "${ZG_WEB_DIR}/shell.html"
  "${ZG_PAGE_ASSETS}/fonts/zingaroo-text.ttf")
