# Run by CPack once it has made the .deb: counts the package's Installed-Size again, as
# dpkg-gencontrol counts it, and builds the package anew with it. CPack counts a symbolic link
# as the file it points to, so the command's link in /usr/games counted the program twice.
foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
    set(_tree ${CPACK_TOPLEVEL_DIRECTORY}/installed-size)
    file(REMOVE_RECURSE ${_tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${_deb} ${_tree} COMMAND_ERROR_IS_FATAL ANY)
    # Each file and each link in whole KiB, each directory as one, the package's root too.
    set(_kib 1)
    file(GLOB_RECURSE _entries LIST_DIRECTORIES true ${_tree}/*)
    foreach(_entry IN LISTS _entries)
        if(_entry MATCHES "^${_tree}/DEBIAN(/|$)")
            continue()
        elseif(IS_SYMLINK ${_entry})
            file(READ_SYMLINK ${_entry} _target)
            string(LENGTH "${_target}" _bytes)
        elseif(IS_DIRECTORY ${_entry})
            set(_bytes 1)
        else()
            file(SIZE ${_entry} _bytes)
        endif()
        math(EXPR _kib "${_kib} + (${_bytes} + 1023) / 1024")
    endforeach()
    file(READ ${_tree}/DEBIAN/control _control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${_kib}\n" _control
           "${_control}")
    file(WRITE ${_tree}/DEBIAN/control "${_control}")
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${_tree} ${_deb}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${_tree})
    message(STATUS "Installed-Size: ${_kib} KiB")
endforeach()
