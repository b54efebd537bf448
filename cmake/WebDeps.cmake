# The browser build's libraries, as the desktop build's find_package calls would name them:
# Bullet, pugixml, libunibreak and SQLite built from source with em++ into build/web-deps/prefix
# (scripts/web/build-deps.sh), glm, stb and nlohmann-json copied there from Debian's headers.
set(ZG_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "web libraries")
if(NOT EXISTS "${ZG_WEB_PREFIX}/lib/libBulletDynamics.a" OR NOT EXISTS "${ZG_WEB_PREFIX}/lib/libunibreak.a")
  message(FATAL_ERROR "web libraries missing in ${ZG_WEB_PREFIX}: run scripts/web/build-deps.sh")
endif()

# No threads in the page (see docs/ARCHITECTURE.md): nothing may add -pthread.
add_library(Threads::Threads INTERFACE IMPORTED)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${ZG_WEB_PREFIX}/include")

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${ZG_WEB_PREFIX}/include")
# The compiler's library names coroutines and stop tokens only in part (platform/web/compat).
target_include_directories(glm::glm SYSTEM INTERFACE "${CMAKE_SOURCE_DIR}/platform/web/compat")
target_compile_options(glm::glm INTERFACE -Wno-deprecated-experimental-coroutine)

set(BULLET_ROOT_DIR "${ZG_WEB_PREFIX}")
set(BULLET_INCLUDE_DIR "include/bullet")
set(BULLET_LIBRARIES "${ZG_WEB_PREFIX}/lib/libBulletDynamics.a"
                     "${ZG_WEB_PREFIX}/lib/libBulletCollision.a" "${ZG_WEB_PREFIX}/lib/libLinearMath.a")

add_library(pugixml::pugixml STATIC IMPORTED)
set_target_properties(pugixml::pugixml PROPERTIES IMPORTED_LOCATION "${ZG_WEB_PREFIX}/lib/libpugixml.a"
                                                  INTERFACE_INCLUDE_DIRECTORIES "${ZG_WEB_PREFIX}/include")

# One connection in one thread: no mutexes; exclusive locking keeps WAL's index in the heap, as
# the browser's file system has no shared memory; a small log keeps each IndexedDB copy small.
add_library(zg_web_sqlite STATIC "${ZG_WEB_PREFIX}/src/sqlite3.c")
target_include_directories(zg_web_sqlite SYSTEM PUBLIC "${ZG_WEB_PREFIX}/include")
target_compile_definitions(zg_web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_DEFAULT_LOCKING_MODE=1
                           SQLITE_DEFAULT_WAL_AUTOCHECKPOINT=64 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(zg_web_sqlite PRIVATE -w -O2)
add_library(SQLite::SQLite3 ALIAS zg_web_sqlite)

# Debian ships stb compiled for the host; the page compiles the parts it uses.
set(ZG_STB_IMPL "${CMAKE_BINARY_DIR}/zg_stb.c")
file(WRITE "${ZG_STB_IMPL}" "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n"
     "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(zg_web_stb STATIC "${ZG_STB_IMPL}")
target_include_directories(zg_web_stb SYSTEM PUBLIC "${ZG_WEB_PREFIX}/include/stb")
target_compile_options(zg_web_stb PRIVATE -w)
add_library(zg_web_unibreak STATIC IMPORTED)
set_target_properties(zg_web_unibreak PROPERTIES IMPORTED_LOCATION "${ZG_WEB_PREFIX}/lib/libunibreak.a"
                                                 INTERFACE_INCLUDE_DIRECTORIES "${ZG_WEB_PREFIX}/include")
set(ZG_GLES_LIBS zg_web_stb zg_web_unibreak)

# The game catches its own exceptions (a stale handle ends one handler, not the page).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
