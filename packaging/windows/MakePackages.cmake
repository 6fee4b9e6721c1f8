cmake_minimum_required(VERSION 3.25)
# The two packages from the install rules: the portable folder as a zip, and the installer.
#   cmake -DBUILD=<build dir> -DSTRIP=<strip> -DMAKENSIS=<makensis> -DNAME=<folder name>
#         -DNSI=<configured script> -DFILES=<install list> -DUNFILES=<uninstall list>
#         -P MakePackages.cmake
set(folder ${BUILD}/${NAME})
file(REMOVE_RECURSE ${folder})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${folder} --strip
                COMMAND_ERROR_IS_FATAL ANY)
# The libraries were copied as they were built; without their symbols they are a fifth as big.
file(GLOB_RECURSE libraries ${folder}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${libraries} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE installed RELATIVE ${folder} ${folder}/*)
list(SORT installed)
set(install_lines "")
set(uninstall_lines "")
set(folders "")
foreach(file IN LISTS installed)
    get_filename_component(dir ${file} DIRECTORY)
    string(REPLACE "/" "\\" win_file "${file}")
    set(out_path "$INSTDIR")
    if(NOT dir STREQUAL "")
        string(REPLACE "/" "\\" win_dir "${dir}")
        set(out_path "$INSTDIR\\${win_dir}")
    endif()
    string(APPEND install_lines "SetOutPath \"${out_path}\"\nFile \"${folder}/${file}\"\n")
    string(APPEND uninstall_lines "Delete \"$INSTDIR\\${win_file}\"\n")
    if(NOT dir STREQUAL "" AND NOT dir IN_LIST folders)
        list(APPEND folders ${dir})
    endif()
endforeach()
string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
foreach(dir IN LISTS folders)
    string(REPLACE "/" "\\" win_dir "${dir}")
    string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${win_dir}\"\n")
endforeach()
file(WRITE ${FILES} "${install_lines}")
file(WRITE ${UNFILES} "${uninstall_lines}")

file(REMOVE ${BUILD}/${NAME}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${NAME}.zip --format=zip ${NAME}
                WORKING_DIRECTORY ${BUILD} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${NSI} COMMAND_ERROR_IS_FATAL ANY)
