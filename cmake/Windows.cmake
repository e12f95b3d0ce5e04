# What the Windows build adds to each program: its icon, version resource and manifest; and the
# installers' and LEGGIMI.txt's lists of the programs. The portable folder, zip, NSIS installer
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

# demo_windows_program_lists(): packaging/windows/installer.nsi, dimostratori.wxs and LEGGIMI.txt
# with the programs' lines filled in, and the programs' .ico files in icons/, into
# packaging/windows/ of the build folder, where tools/windows/package.sh takes them from.
function(demo_windows_program_lists)
    set(VERSION ${PROJECT_VERSION})
    set(DEMO_NSIS_WELCOME "")
    set(DEMO_NSIS_SHORTCUTS "")
    set(DEMO_NSIS_REMOVE_SHORTCUTS "")
    set(DEMO_WXS_ICONS "")
    set(DEMO_WXS_SHORTCUTS "")
    set(DEMO_LEGGIMI_PROGRAMS "")
    foreach(program IN LISTS DEMO_PROGRAMS)
        demo_program_get(kind ${program} KIND_IT)
        demo_program_get(brief ${program} BRIEF_IT)
        demo_program_get(icons ${program} ICONS)
        configure_file(${icons}/${program}.ico
            ${CMAKE_BINARY_DIR}/packaging/windows/icons/${program}.ico COPYONLY)
        demo_capitalized(title "${kind}")
        string(APPEND DEMO_NSIS_WELCOME "  ${program}, ${kind}$\\r$\\n\\\n")
        string(APPEND DEMO_NSIS_SHORTCUTS "    !insertmacro Shortcuts ${program} \"${title}\"\n")
        string(APPEND DEMO_NSIS_REMOVE_SHORTCUTS "    !insertmacro RemoveShortcuts ${program}\n")
        string(APPEND DEMO_WXS_ICONS
            "    <Icon Id=\"${program}.ico\" SourceFile=\"$(var.Icons)/${program}.ico\"/>\n")
        string(APPEND DEMO_WXS_SHORTCUTS
            "        <Shortcut Id=\"${program}\" Name=\"${program}\" Description=\"${title}\"\n"
            "                  Target=\"[INSTALLDIR]${program}.exe\" "
            "WorkingDirectory=\"INSTALLDIR\" Icon=\"${program}.ico\"/>\n"
            "        <Shortcut Id=\"${program}FullScreen\" Name=\"${program} a schermo intero\"\n"
            "                  Description=\"${title}, a schermo intero per il proiettore\"\n"
            "                  Target=\"[INSTALLDIR]${program}.exe\" Arguments=\"--fullscreen\"\n"
            "                  WorkingDirectory=\"INSTALLDIR\" Icon=\"${program}.ico\"/>\n")
        string(LENGTH "${program}.exe" length)
        math(EXPR padding "15 - ${length}")
        string(REPEAT " " ${padding} gap)
        demo_wrap(line "${kind}: ${brief}" 85 "  ${program}.exe${gap}" "                 ")
        string(APPEND DEMO_LEGGIMI_PROGRAMS "${line}\n")
    endforeach()
    foreach(text DEMO_NSIS_WELCOME DEMO_NSIS_SHORTCUTS DEMO_NSIS_REMOVE_SHORTCUTS DEMO_WXS_ICONS
                 DEMO_WXS_SHORTCUTS DEMO_LEGGIMI_PROGRAMS)
        string(REGEX REPLACE "\n$" "" ${text} "${${text}}")
    endforeach()
    demo_capitalized(DEMO_PROGRAM_COUNT_IT_CAPITAL "${DEMO_PROGRAM_COUNT_IT}")
    demo_joined_names(DEMO_PROGRAM_NAMES_IT e)
    set(windows ${PROJECT_SOURCE_DIR}/packaging/windows)
    foreach(file installer.nsi dimostratori.wxs LEGGIMI.txt)
        configure_file(${windows}/${file} ${CMAKE_BINARY_DIR}/packaging/windows/${file} @ONLY)
    endforeach()
endfunction()
