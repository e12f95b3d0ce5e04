# The web edition: the project's programs in one WebAssembly module, built with emscripten against
# the browser's Qt (tools/wasm/build-qt.sh), the page choosing which one it runs. Included from
# the top-level CMakeLists.txt when building for emscripten; what it adds to the shell and the
# module itself are defined once the whole project is read.

# Debian's Liberation Sans faces that the windows' fonts are drawn with, and Qt's own texts in
# the programs' languages.
set(DEMO_WEB_FONT_DIR /usr/share/fonts/truetype/liberation2 CACHE PATH
    "Folder of the Liberation Sans faces carried inside the web edition")
set(DEMO_WEB_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Folder of Qt's translations, whose files of the programs' languages the web edition carries")

function(demo_web_targets)
    get_property(programs GLOBAL PROPERTY DEMO_PROGRAMS)
    if(NOT programs)
        return() # the shell alone (DEMO_BUILD_PROGRAMS off): no module to host
    endif()
    set(models "")
    foreach(program IN LISTS programs)
        demo_program_get(model ${program} MODEL)
        list(APPEND models ${model})
    endforeach()
    # What the browser has in place of the desktop's accessibility bus: the page hears the
    # windows' announcements.
    target_sources(shell_access PRIVATE ${PROJECT_SOURCE_DIR}/shell/access/pageannouncer.h
                                        ${PROJECT_SOURCE_DIR}/shell/access/pageannouncer_wasm.cpp)

    qt_add_executable(Dimostratori
        ${PROJECT_SOURCE_DIR}/web/main_wasm.cpp ${PROJECT_SOURCE_DIR}/web/keyboardreturn_wasm.cpp
        ${PROJECT_SOURCE_DIR}/web/pagemirror.h ${PROJECT_SOURCE_DIR}/web/pagemirror_wasm.cpp
        ${PROJECT_SOURCE_DIR}/web/toolmirror.h ${PROJECT_SOURCE_DIR}/web/toolmirror_wasm.cpp
        ${PROJECT_SOURCE_DIR}/web/touch_wasm.cpp)
    target_link_libraries(Dimostratori PRIVATE ${models} shell_app)
    demo_web_pages("${programs}")
    target_include_directories(Dimostratori PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/web)
    # The page sets the program and the language through ENV, and types into boxes through ccall.
    set_target_properties(Dimostratori PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web
        QT_WASM_EXTRA_EXPORTED_METHODS "ENV,ccall,JSEvents,specialHTMLTargets")

    # The faces the windows name, and Qt's own texts where QLibraryInfo looks for them
    # (a qt.conf in the resources that points Qt's folders into them).
    set(faces "")
    foreach(face IN ITEMS Regular Bold BoldItalic)
        demo_web_face(${face} file)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS
                                    LiberationSans-${face}.ttf)
        list(APPEND faces ${file})
    endforeach()
    qt_add_resources(Dimostratori "web_fonts" PREFIX "/fonts" FILES ${faces})
    # Qt's own texts in each of the programs' languages (DEMO_LANGUAGES, from translations/).
    set(qms "")
    foreach(code IN LISTS DEMO_LANGUAGES)
        set(qm ${DEMO_WEB_QT_TRANSLATIONS}/qtbase_${code}.qm)
        if(EXISTS ${qm})
            set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS qtbase_${code}.qm)
            list(APPEND qms ${qm})
        endif()
    endforeach()
    qt_add_resources(Dimostratori "web_translations" PREFIX "/translations" FILES ${qms})
    set_source_files_properties(${PROJECT_SOURCE_DIR}/web/qt.conf PROPERTIES QT_RESOURCE_ALIAS
                                qt.conf)
    qt_add_resources(Dimostratori "web_qtconf" PREFIX "/qt/etc" FILES
                     ${PROJECT_SOURCE_DIR}/web/qt.conf)

    # The barometer's weather pictures lie in the module's own file system, in the folder Img
    # beside the program as on the desktop.
    target_link_options(Dimostratori PRIVATE
        "SHELL:--embed-file ${PROJECT_SOURCE_DIR}/assets/Img@/Img")
    file(GLOB pictures ${PROJECT_SOURCE_DIR}/assets/Img/*.gif)
    set_property(TARGET Dimostratori APPEND PROPERTY LINK_DEPENDS ${pictures})
endfunction()

# The scripts that the windows' texts and Qt's own are written in: Latin (Italian and the
# names of the programs' people and places), Greek (the physics' letters), punctuation,
# superscripts, arrows and mathematical signs. A face cut down to them is a fifth of the whole,
# a megabyte less in every student's first download.
set(DEMO_WEB_FONT_UNICODES "U+0000-017F,U+0370-03FF,U+2000-20CF,U+2100-22FF,U+25A0-25FF,U+FFFD")
set(DEMO_WEB_PYTHON /usr/bin/python3 CACHE FILEPATH
    "Debian's Python, whose fontTools (python3-fonttools) cuts the carried faces down")

# The Liberation Sans face `face` as the module carries it, in `out`: cut down to the scripts
# above where fontTools is at hand, whole otherwise.
function(demo_web_face face out)
    set(whole ${DEMO_WEB_FONT_DIR}/LiberationSans-${face}.ttf)
    execute_process(COMMAND ${DEMO_WEB_PYTHON} -c "import fontTools.subset"
                    RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
    if(missing)
        message(WARNING "No fontTools (python3-fonttools): the web edition carries whole faces")
        set(${out} ${whole} PARENT_SCOPE)
        return()
    endif()
    set(cut ${CMAKE_BINARY_DIR}/web/fonts/LiberationSans-${face}.ttf)
    add_custom_command(OUTPUT ${cut}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web/fonts
        COMMAND ${DEMO_WEB_PYTHON} -m fontTools.subset ${whole}
                --unicodes=${DEMO_WEB_FONT_UNICODES} --layout-features=* --name-IDs=*
                --name-languages=* --drop-tables+=FFTM --output-file=${cut}
        DEPENDS ${whole} VERBATIM
        COMMENT "Cutting Liberation Sans ${face} down to the scripts the windows use")
    set(${out} ${cut} PARENT_SCOPE)
endfunction()

# The start page's choice and the program page's list, each program's icon and the pages' own,
# made from the project's list of programs into build-wasm/web/, where tools/wasm/package.sh
# takes them.
function(demo_web_pages programs)
    set(DEMO_WEB_PROGRAM_ENTRIES "")
    set(names "")
    foreach(program IN LISTS programs)
        demo_program_get(comment ${program} COMMENT_IT)
        demo_program_get(icons ${program} ICONS)
        string(APPEND DEMO_WEB_PROGRAM_ENTRIES
            "      <li><a href=\"programma.html?p=${program}\">\n"
            "        <img src=\"icons/${program}.png\" alt=\"\" width=\"96\" height=\"96\">\n"
            "        <strong>${program}</strong>\n"
            "        <span data-testo>${comment}.</span></a></li>\n")
        list(APPEND names "\"${program}\"")
        configure_file(${icons}/${program}-128.png ${CMAKE_BINARY_DIR}/web/icons/${program}.png
                       COPYONLY)
    endforeach()
    list(JOIN names ", " DEMO_WEB_PROGRAM_NAMES)
    # The pages' icon in the browser's tab: the first program's.
    list(GET programs 0 first)
    demo_program_get(icons ${first} ICONS)
    configure_file(${icons}/${first}.ico ${CMAKE_BINARY_DIR}/web/favicon.ico COPYONLY)
    configure_file(${PROJECT_SOURCE_DIR}/web/index.html.in ${CMAKE_BINARY_DIR}/web/index.html
                   @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/web/programma.js.in ${CMAKE_BINARY_DIR}/web/programma.js
                   @ONLY)
    # The pages' texts in every language of the .ts files (DEMO_TS_FILES, from translations/).
    set(languages ${CMAKE_BINARY_DIR}/web/lingue.js)
    add_custom_command(OUTPUT ${languages}
        COMMAND ${DEMO_WEB_PYTHON} ${PROJECT_SOURCE_DIR}/tools/wasm/pagelanguages.py ${languages}
                ${DEMO_TS_FILES}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/wasm/pagelanguages.py ${DEMO_TS_FILES} VERBATIM
        COMMENT "Writing the pages' texts in every language")
    add_custom_target(web_page_languages DEPENDS ${languages})
    add_dependencies(Dimostratori web_page_languages)
    # The page follows the language the program speaks.
    target_sources(Dimostratori PRIVATE ${PROJECT_SOURCE_DIR}/web/pagelanguage_wasm.cpp)
endfunction()

# The tests' executables of every folder under `dir`.
function(demo_web_tests dir out)
    set(tests "")
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(target MATCHES "^tst_" AND type STREQUAL "EXECUTABLE")
            list(APPEND tests ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        demo_web_tests(${subdir} below)
        list(APPEND tests ${below})
    endforeach()
    set(${out} ${tests} PARENT_SCOPE)
endfunction()

# The tests run in a browser page (web/tests/run_tests.py): the pictures they read from the
# source tree lie at the same path in the module's own file system.
function(demo_web_test_files)
    demo_web_tests(${PROJECT_SOURCE_DIR} tests)
    foreach(test IN LISTS tests)
        target_link_options(${test} PRIVATE
            "SHELL:--embed-file ${PROJECT_SOURCE_DIR}/assets@${PROJECT_SOURCE_DIR}/assets")
        # The test page sets the language through ENV, as the program page does; Qt's own list,
        # which this one follows on the command line and so replaces, was read already.
        target_link_options(${test} PRIVATE
            "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16,ENV")
        # A test is linked once and run once: binaryen's lightest optimisation links it in a
        # fraction of the time, which a CI machine of two cores feels.
        target_link_options(${test} PRIVATE -O1)
    endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL demo_web_targets)
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL demo_web_test_files)
