# The Debian package: the programs and their files in one .deb, built by `cpack -G DEB` in
# the build folder, with the copyright, the changelog and a manual page for each program.
set(DEMO_MAINTAINER "Dimostratori maintainers <maintainers@users.noreply.c-seed-a1afc241.example>")
set(doc_dir ${CMAKE_INSTALL_DOCDIR})
if(NOT CMAKE_INSTALL_DOCDIR MATCHES "/${DEMO_PACKAGE_NAME}$")
    set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${DEMO_PACKAGE_NAME})
endif()
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)

# A copy of a template with the build's values, compressed as Debian wants it (gzip -9n: no
# name, no time stamp, so the package is the same at every build).
function(demo_gzipped_copy template output)
    configure_file(${template} ${output} @ONLY)
    execute_process(COMMAND gzip -9nkf ${output} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip failed on ${output}")
    endif()
endfunction()

demo_joined_names(names and)
set(first "First release of ${names}, with menu entries, icons, metainfo and a command line")
demo_wrap(DEMO_FIRST_RELEASE "${first} (--help, --version, --zoom, --fullscreen)." 78 "  * " "    ")
demo_gzipped_copy(${packaging}/changelog.in ${generated}/changelog)
install(FILES ${generated}/changelog.gz ${packaging}/copyright DESTINATION ${doc_dir})

# Each program's page in section 1, from its kind and what it does (demo_add_program), in Italian
# as the program's help and messages are.
foreach(PROGRAM IN LISTS DEMO_PROGRAMS)
    demo_program_get(SUMMARY ${PROGRAM} KIND_IT)
    demo_program_get(DESCRIPTION ${PROGRAM} DOES_IT)
    demo_gzipped_copy(${packaging}/program.1.in ${generated}/${PROGRAM}.1)
    install(FILES ${generated}/${PROGRAM}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The package's description: what the programs are, then each in a sentence.
demo_capitalized(count "${DEMO_PROGRAM_COUNT_EN}")
set(description "${count} small Italian-language teaching programs for scuba-diving courses,")
string(APPEND description " projected in class and used by students.")
foreach(program IN LISTS DEMO_PROGRAMS)
    demo_program_get(kind ${program} KIND_EN)
    demo_program_get(does ${program} DOES_EN)
    string(APPEND description " ${program}, the ${kind}, ${does}")
endforeach()
demo_wrap(description "${description}" 76 "" "")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DEMO_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Dimostratori maintainers")
set(CPACK_PACKAGE_CONTACT ${DEMO_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DEMO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the programs' windows are drawn with ("Arial" and "MS Sans Serif" stand-ins).
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diving physics demonstrators for the classroom")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")
include(CPack)
