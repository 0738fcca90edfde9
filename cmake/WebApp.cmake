# The game for the browser: the same engine, game and content as the desktop, with the web
# backend, linked to bowkeep.js + bowkeep.wasm + bowkeep.data (the assets) in the site folder
# beside the page, its manifest, icon and service worker.
set(BK_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Folder the web build puts the playable site in")
set(BK_WEB_PAGE "${PROJECT_SOURCE_DIR}/platform/app/web")

file(GLOB BK_WEB_SRC CONFIGURE_DEPENDS platform/render/gl/*.cpp platform/audio/openal/*.cpp
  platform/app/Web*.cpp platform/app/WebStb.c platform/app/DesktopPresenter.cpp platform/input/sdl/VirtualGyro.cpp)
add_library(bk_web STATIC ${BK_WEB_SRC})
bk_target_defaults(bk_web)
# EM_ASM blocks name their arguments $0, $1, ...
target_compile_options(bk_web PRIVATE -Wno-dollar-in-identifier-extension -Wno-gnu-zero-variadic-macro-arguments)
target_link_libraries(bk_web PUBLIC bk_app PRIVATE PkgConfig::STB)
# stb's sources are not ours: no warnings as errors for them.
set_source_files_properties(platform/app/WebStb.c PROPERTIES COMPILE_OPTIONS "-w;-Wno-error")

add_executable(bowkeep app/web/main.cpp)
bk_target_defaults(bowkeep)
target_link_libraries(bowkeep PRIVATE bk_content bk_web)
target_compile_options(bowkeep PRIVATE -Wno-gnu-zero-variadic-macro-arguments)
set_target_properties(bowkeep PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${BK_WEB_SITE}")
target_link_options(bowkeep PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lopenal -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file *.LICENSE.txt" "SHELL:--exclude-file *hicolor*" "SHELL:--exclude-file *bowkeep.svg"
  "SHELL:--post-js ${BK_WEB_PAGE}/post.js")
set_property(TARGET bowkeep APPEND PROPERTY LINK_DEPENDS "${BK_WEB_PAGE}/post.js")
add_dependencies(bowkeep bk_copyright)
add_custom_command(TARGET bowkeep POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${BK_WEB_PAGE}/index.html" "${BK_WEB_PAGE}/manifest.webmanifest"
          "${PROJECT_SOURCE_DIR}/assets/icons/bowkeep.svg" "${BK_WEB_SITE}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PROJECT_SOURCE_DIR}/assets/icons/hicolor/256x256/apps/bowkeep.png"
          "${BK_WEB_SITE}/bowkeep-256.png"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PROJECT_SOURCE_DIR}/assets/icons/hicolor/512x512/apps/bowkeep.png"
          "${BK_WEB_SITE}/bowkeep-512.png"
  # The licences of what the page ships, beside it.
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${BK_COPYRIGHT}" "${BK_WEB_SITE}/copyright.txt"
  COMMAND ${CMAKE_COMMAND} -DSITE=${BK_WEB_SITE} -DTEMPLATE=${BK_WEB_PAGE}/sw.js.in -P ${PROJECT_SOURCE_DIR}/cmake/WebVersion.cmake
  VERBATIM)

# Scripted lines (the page's bk_web_script) report a bad line by exception; only their code
# catches, so only it pays for exceptions.
file(GLOB BK_SCRIPT_SRC CONFIGURE_DEPENDS platform/script/*.cpp)
set_source_files_properties(${BK_SCRIPT_SRC} TARGET_DIRECTORY bk_platform PROPERTIES COMPILE_OPTIONS -fexceptions)
target_link_options(bowkeep PRIVATE -sDISABLE_EXCEPTION_CATCHING=0)
