# buildinfo.h: what the build fixes for every program (version, package, desktop ids, where the
# installed data lies relative to the installed programs), included as "buildinfo.h".
file(RELATIVE_PATH DEMO_DATA_FROM_BINDIR
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${DEMO_INSTALL_DATADIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/buildinfo.h.in ${CMAKE_BINARY_DIR}/generated/buildinfo.h
    @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
