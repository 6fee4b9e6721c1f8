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

# The help files (TARVEL_HELP_FILES, under TARVEL_HELP_DIR) are not compiled in: they lie beside
# the program, where the program looks for them and where a maintainer can edit them, each at
# its path under resources/help (a translation in the folder of its language).
# tarvel_place_help_files(target) puts a copy of each beside the target's executable, refreshed
# whenever its source changes.
function(tarvel_place_help_files target)
    get_target_property(_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT _dir)
        set(_dir ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    if(TARGET help_files_${target})
        return()
    endif()
    set(_copies)
    foreach(_file IN LISTS TARVEL_HELP_FILES)
        add_custom_command(OUTPUT ${_dir}/${_file}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TARVEL_HELP_DIR}/${_file}
                    ${_dir}/${_file}
            DEPENDS ${TARVEL_HELP_DIR}/${_file}
            COMMENT "Placing the help file ${_file} beside ${target}")
        list(APPEND _copies ${_dir}/${_file})
    endforeach()
    add_custom_target(help_files_${target} DEPENDS ${_copies})
    add_dependencies(${target} help_files_${target})
endfunction()

# tarvel_install_help_files(DESTINATION): the help files where the installed program looks for
# them, DESTINATION being the program's own folder.
function(tarvel_install_help_files destination)
    foreach(_file IN LISTS TARVEL_HELP_FILES)
        get_filename_component(_folder ${_file} DIRECTORY)
        install(FILES ${TARVEL_HELP_DIR}/${_file} DESTINATION ${destination}/${_folder})
    endforeach()
endfunction()
