# How the project's own targets are made: their warnings, their include roots and moc, in one
# place.

# The warnings every target of the project is built with. They are errors only where asked
# (CMAKE_COMPILE_WARNING_AS_ERROR, as the tests and CI do), so that a newer compiler never
# stops a player's or a distribution's build.
add_library(tarvel_warnings INTERFACE)
target_compile_options(tarvel_warnings INTERFACE -Wall -Wextra -Wpedantic)

# The version the program shows: "tarvel/Version.h", made from project(VERSION).
set(TARVEL_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${TARVEL_GENERATED_DIR}/tarvel/Version.h
               @ONLY)

# tarvel_add_library(NAME [MOC] [ROOT DIR] SOURCES...): a static library of the project. Its
# headers are included by their path under the root, src/ unless given ("model/Table.h"); MOC
# for a library that declares QObjects.
function(tarvel_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MOC" "ROOT" "")
    if(NOT arg_ROOT)
        set(arg_ROOT ${PROJECT_SOURCE_DIR}/src)
    endif()
    add_library(${name} STATIC ${arg_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PUBLIC ${arg_ROOT} ${TARVEL_GENERATED_DIR})
    target_link_libraries(${name} PRIVATE tarvel_warnings)
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})
endfunction()

# tarvel_add_program(NAME [MOC] [GUI] [OUTPUT DIR] SOURCES...): a program of the project: the
# game (GUI: a Windows program without a console), a tool, a test or a benchmark.
function(tarvel_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MOC;GUI" "OUTPUT" "")
    if(arg_GUI)
        qt_add_executable(${name} WIN32 ${arg_UNPARSED_ARGUMENTS})
    else()
        add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    endif()
    target_link_libraries(${name} PRIVATE tarvel_warnings)
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})
    if(arg_OUTPUT)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${arg_OUTPUT})
    endif()
    # A Windows build with Qt runs its programs under Wine while it builds (the tests are
    # listed that way): the libraries they load must be in place first.
    if(WIN32 AND TARVEL_GUI)
        add_dependencies(${name} windows_runtime)
    endif()
endfunction()

# The help file (TARVEL_HELP_FILE) is not compiled in: it lies beside the program, where the
# program looks for it and where a maintainer can edit it. tarvel_place_help_file(target) puts
# a copy beside the target's executable, refreshed whenever the source changes.
function(tarvel_place_help_file target)
    get_target_property(_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT _dir)
        set(_dir ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(_copy ${_dir}/HlpTarvel.hlp)
    if(NOT TARGET help_file_${target})
        add_custom_command(OUTPUT ${_copy}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TARVEL_HELP_FILE} ${_copy}
            DEPENDS ${TARVEL_HELP_FILE}
            COMMENT "Placing the help file beside ${target}")
        add_custom_target(help_file_${target} DEPENDS ${_copy})
        add_dependencies(${target} help_file_${target})
    endif()
endfunction()
