# What the Windows build adds to each program: its icon, version resource and manifest. The
# portable folder, zip, NSIS installer and MSI are made from `cmake --install` by
# tools/windows/package.sh.
enable_language(RC)

# The programs' descriptions in Italian, for the version resource (Explorer, Task Manager).
set(DEMO_DESCRIPTION_Corvalen "dimostratore dell'immersione")
set(DEMO_DESCRIPTION_Velmora "dimostratore della spinta")
set(DEMO_DESCRIPTION_Quimbrel "dimostratore del barometro")

# demo_windows_resources(PROGRAM): the .rc with the icon, the manifest and the version.
function(demo_windows_resources program)
    set(PROGRAM ${program})
    set(DESCRIPTION ${DEMO_DESCRIPTION_${program}})
    set(APP_ID ${DEMO_APP_ID_PREFIX}.${program})
    set(ICON ${PROJECT_SOURCE_DIR}/desktop/icons/${program}.ico)
    set(generated ${CMAKE_BINARY_DIR}/windows/${program})
    set(MANIFEST ${generated}/${program}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${generated}/${program}.rc
        @ONLY)
    set_source_files_properties(${generated}/${program}.rc PROPERTIES
        OBJECT_DEPENDS "${ICON};${MANIFEST}")
    target_sources(${program} PRIVATE ${generated}/${program}.rc)
endfunction()
