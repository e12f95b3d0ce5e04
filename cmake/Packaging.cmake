# The Debian package: the three programs and their files in one .deb, built by `cpack -G DEB` in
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

demo_gzipped_copy(${packaging}/changelog.in ${generated}/changelog)
install(FILES ${generated}/changelog.gz ${packaging}/copyright DESTINATION ${doc_dir})

# demo_manual_page(PROGRAM SUMMARY DESCRIPTION): the program's page in section 1, in Italian as
# the program's help and messages are.
function(demo_manual_page PROGRAM SUMMARY DESCRIPTION)
    demo_gzipped_copy(${packaging}/program.1.in ${generated}/${PROGRAM}.1)
    install(FILES ${generated}/${PROGRAM}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
demo_manual_page(Corvalen "dimostratore dell'immersione"
    "cala un pallone pieno d'aria dalla superficie del mare o di un lago fino a una profondità da 1 a 40 m e mostra la profondità, la pressione, il raggio e il volume del pallone mentre scende.")
demo_manual_page(Velmora "dimostratore della spinta di Archimede"
    "cala un corpo di uno di cinque materiali in una vasca d'acqua e mostra il suo peso, il peso dell'acqua che sposta e la spinta che riceve.")
demo_manual_page(Quimbrel "dimostratore del barometro"
    "mostra un barometro a mercurio; ognuna di sette condizioni del tempo imposta il cielo, i livelli del mercurio e la pressione in cinque unità.")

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
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Three small Italian-language teaching programs for scuba-diving
courses, projected in class and used by students. Corvalen, the dive
demonstrator, shows an air-filled balloon shrinking as it is lowered into
the sea or a lake. Velmora, the buoyancy demonstrator, lowers a body into a
water tank and shows its weight, the displaced water and the upthrust.
Quimbrel, the barometer demonstrator, shows a mercury barometer under seven
kinds of weather.")
include(CPack)
