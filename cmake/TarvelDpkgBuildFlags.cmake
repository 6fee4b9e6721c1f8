# The flags Debian builds its packages with, as dpkg-buildflags gives them, with the whole of
# its hardening (BIND_NOW too, which it leaves out unless asked): the stack protector,
# fortified sources and full RELRO. The maintainer's own DEB_BUILD_MAINT_OPTIONS comes after,
# and the variables dpkg-buildflags reads (DEB_CXXFLAGS_APPEND, ...) still count.
find_program(TARVEL_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags REQUIRED)
foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Its file-prefix map is made from the folder it runs in: the sources.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env
                "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
                ${TARVEL_DPKG_BUILDFLAGS_PROGRAM} --get ${_kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE _dpkg_${_kind}
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# CMake has no place of its own for CPPFLAGS: they go with the compiler's flags, as
# debhelper puts them.
string(APPEND CMAKE_CXX_FLAGS " ${_dpkg_CPPFLAGS} ${_dpkg_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${_dpkg_LDFLAGS}")
message(STATUS "dpkg-buildflags: ${_dpkg_CPPFLAGS} ${_dpkg_CXXFLAGS}; ${_dpkg_LDFLAGS}")
