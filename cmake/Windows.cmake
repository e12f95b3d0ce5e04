# What the Windows build adds to each program: its icon, version resource and manifest; and the
# programs' icons for the installers. The portable folder, zip, NSIS installer
# and MSI are made from `cmake --install` and these by tools/windows/package.sh.
enable_language(RC)

# demo_windows_resources(PROGRAM): the .rc with the icon, the manifest and the version, described
# in Italian by the program's kind (Explorer, Task Manager).
function(demo_windows_resources program)
    set(PROGRAM ${program})
    demo_program_get(DESCRIPTION ${program} KIND_IT)
    set(APP_ID ${DEMO_APP_ID_PREFIX}.${program})
    demo_program_get(icons ${program} ICONS)
    set(ICON ${icons}/${program}.ico)
    set(generated ${CMAKE_BINARY_DIR}/windows/${program})
    set(MANIFEST ${generated}/${program}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${generated}/${program}.rc
        @ONLY)
    set_source_files_properties(${generated}/${program}.rc PROPERTIES
        OBJECT_DEPENDS "${ICON};${MANIFEST}")
    target_sources(${program} PRIVATE ${generated}/${program}.rc)
endfunction()

# demo_windows_program_lists(): the programs' .ico files in packaging/windows/icons/ of the build
# folder, beside installer.nsi, dimostratori.wxs and the read-me in every language that
# packaging/translated_files.py writes there (cmake/Translatable.cmake); tools/windows/package.sh
# takes them from there.
function(demo_windows_program_lists)
    foreach(program IN LISTS DEMO_PROGRAMS)
        demo_program_get(icons ${program} ICONS)
        configure_file(${icons}/${program}.ico
            ${CMAKE_BINARY_DIR}/packaging/windows/icons/${program}.ico COPYONLY)
    endforeach()
endfunction()
