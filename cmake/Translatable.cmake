# Texts of the files made around the programs (menu entries, metainfo, installers, read-me), each
# written once in Italian here in the build and translated in translations/*.ts like the windows'
# texts. Once the whole project is configured they are written out twice, into the build folder:
#   generated/translatable.cpp  the texts as lupdate reads them (never compiled): each a
#                               QT_TRANSLATE_NOOP3 whose comment is the text's key, with the note
#                               for the translator above it
#   generated/texts.json        the same texts and the build's values, for
#                               packaging/translated_files.py, which writes the files in every
#                               language of translations/

# demo_translatable(CONTEXT KEY TEXT [NOTE NOTE]): one text of CONTEXT ("Desktop" for the menu
# entries and metainfo, "Installer" for the Windows installers and read-me), known by KEY.
function(demo_translatable context key text)
    cmake_parse_arguments(ARG "" "NOTE" "" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY DEMO_TRANSLATABLE_KEYS "${context}/${key}")
    set_property(GLOBAL PROPERTY "DEMO_TRANSLATABLE_${context}/${key}" "${text}")
    set_property(GLOBAL PROPERTY "DEMO_TRANSLATABLE_NOTE_${context}/${key}" "${ARG_NOTE}")
endfunction()

# demo_value(NAME VALUE): a value of the build that the files name (the version, the licence).
function(demo_value name value)
    set_property(GLOBAL APPEND PROPERTY DEMO_VALUE_NAMES "${name}")
    set_property(GLOBAL PROPERTY "DEMO_VALUE_${name}" "${value}")
endfunction()

# TEXT as the inside of a C++ or JSON string literal: backslashes, quotes and line ends escaped.
function(demo_escaped_string variable text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

function(demo_write_translatable)
    get_property(keys GLOBAL PROPERTY DEMO_TRANSLATABLE_KEYS)
    set(cpp "// Written by the build (cmake/Translatable.cmake) for lupdate only.\n")
    set(texts "")
    set(separator "")
    foreach(entry IN LISTS keys)
        get_property(text GLOBAL PROPERTY "DEMO_TRANSLATABLE_${entry}")
        get_property(note GLOBAL PROPERTY "DEMO_TRANSLATABLE_NOTE_${entry}")
        string(REGEX REPLACE "/.*" "" context "${entry}")
        string(REGEX REPLACE "^[^/]*/" "" key "${entry}")
        demo_escaped_string(text "${text}")
        if(note)
            string(APPEND cpp "//: ${note}\n")
        endif()
        string(APPEND cpp "QT_TRANSLATE_NOOP3(\"${context}\", \"${text}\", \"${key}\");\n")
        string(APPEND texts "${separator}    \"${entry}\": \"${text}\"")
        set(separator ",\n")
    endforeach()
    get_property(names GLOBAL PROPERTY DEMO_VALUE_NAMES)
    set(values "")
    set(separator "")
    foreach(name IN LISTS names)
        get_property(value GLOBAL PROPERTY "DEMO_VALUE_${name}")
        demo_escaped_string(value "${value}")
        string(APPEND values "${separator}    \"${name}\": \"${value}\"")
        set(separator ",\n")
    endforeach()
    demo_write_if_changed(${CMAKE_BINARY_DIR}/generated/translatable.cpp "${cpp}")
    demo_write_if_changed(${CMAKE_BINARY_DIR}/generated/texts.json
        "{\n  \"texts\": {\n${texts}\n  },\n  \"values\": {\n${values}\n  }\n}\n")
endfunction()

# FILE holding TEXT, written only when it changes, so that what reads it is not made again.
function(demo_write_if_changed file text)
    if(EXISTS ${file})
        file(READ ${file} old)
        if(old STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE ${file} "${text}")
endfunction()

# Once every program is added: the texts written out, and the files around the programs written
# in every language (packaging/translated_files.py), again whenever a .ts file changes:
#   desktop/<id>.desktop, desktop/<id>.metainfo.xml      the menu entries and metainfo
#   packaging/windows/installer.nsi, dimostratori.wxs    the installers' sources
#   packaging/windows/readme/*.txt                       the read-me in each language
function(demo_write_translated_files)
    get_property(programs GLOBAL PROPERTY DEMO_PROGRAMS)
    demo_value(programs "${programs}")
    demo_write_translatable()
    file(GLOB ts_files ${PROJECT_SOURCE_DIR}/translations/dimostratori_*.ts)
    set(script ${PROJECT_SOURCE_DIR}/packaging/translated_files.py)
    set(desktop ${PROJECT_SOURCE_DIR}/desktop)
    set(windows ${PROJECT_SOURCE_DIR}/packaging/windows)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${ts_files} ${script} ${desktop}/program.desktop.in ${desktop}/program.metainfo.xml.in
        ${windows}/installer.nsi ${windows}/dimostratori.wxs)
    execute_process(
        COMMAND ${DEMO_PYTHON} ${script} --words ${CMAKE_BINARY_DIR}/generated/texts.json
                --desktop-templates ${desktop} --windows-templates ${windows}
                --desktop-out ${CMAKE_BINARY_DIR}/desktop
                --windows-out ${CMAKE_BINARY_DIR}/packaging/windows ${ts_files}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "packaging/translated_files.py failed")
    endif()
endfunction()

find_program(DEMO_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
demo_value(version "${PROJECT_VERSION}")
demo_value(release_date "${DEMO_RELEASE_DATE}")
demo_value(license "${DEMO_LICENSE}")
demo_value(developer "${DEMO_DEVELOPER}")
demo_value(app_id_prefix "${DEMO_APP_ID_PREFIX}")
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL demo_write_translated_files)
include(${PROJECT_SOURCE_DIR}/packaging/texts.cmake)
