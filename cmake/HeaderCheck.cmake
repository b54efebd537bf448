# Every header compiles on its own: one generated source per header, built with the tests.
file(GLOB_RECURSE ZG_HEADERS CONFIGURE_DEPENDS
     RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/platform/*.h ${CMAKE_SOURCE_DIR}/match/*.h ${CMAKE_SOURCE_DIR}/services/*.h
     ${CMAKE_SOURCE_DIR}/scenes/*.h ${CMAKE_SOURCE_DIR}/courtplay/*.h ${CMAKE_SOURCE_DIR}/tournament/*.h
     ${CMAKE_SOURCE_DIR}/shop/*.h ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/localization/*.h
     ${CMAKE_SOURCE_DIR}/names/*.h)
list(FILTER ZG_HEADERS EXCLUDE REGEX "^platform/(sdl|gles|bullet)/")
set(ZG_HEADER_SOURCES)
foreach(h ${ZG_HEADERS})
  string(MAKE_C_IDENTIFIER ${h} id)
  set(src ${CMAKE_BINARY_DIR}/header_check/${id}.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "#include \"${h}\"\n")
  endif()
  list(APPEND ZG_HEADER_SOURCES ${src})
endforeach()
add_library(zg_header_check OBJECT ${ZG_HEADER_SOURCES})
target_include_directories(zg_header_check PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zg_header_check PRIVATE glm::glm)
