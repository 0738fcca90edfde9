# The libraries of the web build (emcmake cmake): Bullet as scripts/web-bullet built it from
# Debian's source, and the header-only libraries Debian installs, taken from their own folders
# so that no host header of /usr/include comes in.
set(BK_WEB_BULLET "${CMAKE_BINARY_DIR}/bullet" CACHE PATH "Bullet built for wasm by scripts/web-bullet")
if(NOT EXISTS "${BK_WEB_BULLET}/lib/libBulletDynamics.a")
  message(FATAL_ERROR "no Bullet for wasm in ${BK_WEB_BULLET}: run scripts/web-bullet ${CMAKE_BINARY_DIR} (make web does)")
endif()
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET INTERFACE "${BK_WEB_BULLET}/include/bullet")
target_link_libraries(PkgConfig::BULLET INTERFACE "${BK_WEB_BULLET}/lib/libBulletDynamics.a"
  "${BK_WEB_BULLET}/lib/libBulletCollision.a" "${BK_WEB_BULLET}/lib/libLinearMath.a")

file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/host-headers")
file(CREATE_LINK /usr/include/nlohmann "${CMAKE_BINARY_DIR}/host-headers/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${CMAKE_BINARY_DIR}/host-headers")
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB INTERFACE /usr/include/stb)
