# Sets `result` to the .cpp files under the given folders, except a program's main.cpp.
function(garage_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A header that is compiled once, for the targets that reuse it from `name`.
function(garage_precompile name header)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/empty.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/generated/empty.cpp")
    target_link_libraries(${name} PRIVATE common ${ARGN})
    target_precompile_headers(${name} PRIVATE "${header}")
endfunction()

add_library(common INTERFACE)
target_include_directories(common INTERFACE src tools "${PROJECT_BINARY_DIR}/generated")
target_link_libraries(common INTERFACE fmt::fmt glm::glm)
garage_precompile(precompiled "${PROJECT_SOURCE_DIR}/cmake/precompiled.h")

function(garage_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    garage_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(garage_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
