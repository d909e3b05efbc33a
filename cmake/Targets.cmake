# The few kinds of target that the project has. Sources are found, not listed: adding a file needs no change here.

# Everything that goes into the installable folder.
add_custom_target(dist ALL)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${TARNO_PRECOMPILED_HEADERS})

# The files matching PATTERN in FOLDER and below, without those of sub-folders that have their own CMakeLists.txt.
function(tarno_find_sources result folder pattern)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/${pattern})
    file(GLOB_RECURSE lists ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH owner)
        foreach(file IN LISTS files)
            cmake_path(IS_PREFIX owner ${file} owned)
            if(owned)
                list(REMOVE_ITEM files ${file})
            endif()
        endforeach()
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# tarno_library(NAME [USES library...]): the current folder as a static library.
function(tarno_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    tarno_find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# The resource compiler reports no dependencies, so a script depends on whatever it could include.
function(tarno_add_resources target)
    get_property(type_libraries GLOBAL PROPERTY TARNO_TYPE_LIBRARIES)
    foreach(script IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH script)
        cmake_path(GET script PARENT_PATH folder)
        # The resource compiler names no dependencies of its own: a script depends on what lies in its folder and in
        # the folders of the project's files that it includes, such as the shared page templates.
        set(folders ${folder})
        file(STRINGS ${script} includes REGEX "^#include \"[^\"]+\"")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" include "${include}")
            if(EXISTS ${PROJECT_SOURCE_DIR}/${include})
                cmake_path(GET include PARENT_PATH included)
                list(APPEND folders ${PROJECT_SOURCE_DIR}/${included})
            endif()
        endforeach()
        list(REMOVE_DUPLICATES folders)
        set(inputs)
        foreach(source IN LISTS folders)
            file(GLOB found ${source}/*Ids.h ${source}/*esource*.h ${source}/*.rc2 ${source}/*.manifest
                ${source}/*.ico ${source}/*.bmp ${source}/*.png ${source}/*/*.ico ${source}/*/*.bmp ${source}/*/*.png)
            list(APPEND inputs ${found})
        endforeach()
        target_sources(${target} PRIVATE ${script})
        set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${inputs};${type_libraries}")
    endforeach()
endfunction()

function(tarno_distribute target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" INTO "SOURCES;RESOURCES;USES")
    target_sources(${target} PRIVATE ${arg_SOURCES})
    tarno_add_resources(${target} ${arg_RESOURCES})
    target_link_libraries(${target} PRIVATE ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM precompiled)
    set_target_properties(${target} PROPERTIES PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${TARNO_DIST}/${arg_INTO} RUNTIME_OUTPUT_DIRECTORY ${TARNO_DIST}/${arg_INTO})
    add_dependencies(${target} idl)
    add_dependencies(dist ${target})
endfunction()

# tarno_dll(NAME SOURCES file.cpp file.def... [RESOURCES file.rc...] [USES library...] [INTO sub-folder])
function(tarno_dll name)
    add_library(${name} MODULE)
    tarno_distribute(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# tarno_program(NAME ...): a windowed program that starts at wWinMain; arguments as for tarno_dll.
function(tarno_program name)
    add_executable(${name} WIN32)
    tarno_distribute(${name} ${ARGN})
    target_link_options(${name} PRIVATE -municode)
endfunction()
