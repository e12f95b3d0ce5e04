# Helpers shared by the programs' build files.

# demo_sanitizer_options(TARGET): in a sanitized build, the sanitizers' options built into the
# executable (cmake/sanitizeroptions.cpp), so that it runs by hand as under CTest; with strict
# string checks unless the target's DEMO_ON_X_DISPLAY property is on.
function(demo_sanitizer_options target)
    if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
        return()
    endif()
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizeroptions.cpp)
    target_compile_definitions(${target} PRIVATE
        DEMO_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tools/lsan.supp"
        DEMO_STRICT_STRING_CHECKS="$<IF:$<BOOL:$<TARGET_PROPERTY:DEMO_ON_X_DISPLAY>>,0,1>")
endfunction()

# Qt's headers that most sources include, read once for all the sources of a level instead of
# once a source (half of a typical source's compile time is reading them): GUI for what is built
# over Qt's Gui, WIDGETS over its Widgets. The first library of a level makes them; the other
# libraries, the tests and the programs of that level reuse them, as they are compiled with the
# same flags and the same Qt definitions. A test's own definitions (its folder, its assets, the
# sanitizers' options) are only added to them: none of these headers reads one, and Qt Test's
# headers, which do, are not among them. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns it all off, and
# so shows a source that compiles only because these headers include what it forgot (the web
# build does).
set(DEMO_PRECOMPILED_GUI <QByteArray> <QChar> <QHash> <QImage> <QList> <QObject> <QString>
    <QStringList> <algorithm> <cmath> <vector>)
set(DEMO_PRECOMPILED_WIDGETS ${DEMO_PRECOMPILED_GUI} <QAccessibleWidget> <QApplication>
    <QComboBox> <QFont> <QFontMetricsF> <QKeySequence> <QLineEdit> <QMenu> <QPainter>
    <QPushButton> <QScreen> <QTextLayout> <QTimer> <QWidget>)

# demo_qt_level(VARIABLE LINKS...): WIDGETS when LINKS bring Qt's Widgets, GUI when they bring
# only its Gui (through the project's libraries or Qt's own targets), else empty.
function(demo_qt_level variable)
    set(level "")
    foreach(link IN LISTS ARGN)
        set(below "")
        if(link STREQUAL "Qt6::Widgets")
            set(below WIDGETS)
        elseif(link STREQUAL "Qt6::Gui")
            set(below GUI)
        elseif(TARGET ${link} AND NOT link MATCHES "^Qt6::")
            get_target_property(below ${link} DEMO_PRECOMPILED_LEVEL)
        endif()
        if(below STREQUAL "WIDGETS" OR (below STREQUAL "GUI" AND NOT level))
            set(level ${below})
        endif()
    endforeach()
    set(${variable} ${level} PARENT_SCOPE)
endfunction()

# demo_precompiled_qt(TARGET LINKS...): TARGET uses the precompiled headers of its level, and
# makes them if it is the first library of that level (a test's own definitions must never be
# among them).
function(demo_precompiled_qt target)
    demo_qt_level(level ${ARGN})
    if(NOT level)
        return()
    endif()
    set_target_properties(${target} PROPERTIES DEMO_PRECOMPILED_LEVEL ${level})
    get_property(host GLOBAL PROPERTY DEMO_PRECOMPILED_${level}_HOST)
    get_target_property(type ${target} TYPE)
    if(host)
        target_precompile_headers(${target} REUSE_FROM ${host})
    elseif(type STREQUAL "STATIC_LIBRARY")
        target_precompile_headers(${target} PRIVATE ${DEMO_PRECOMPILED_${level}})
        set_property(GLOBAL PROPERTY DEMO_PRECOMPILED_${level}_HOST ${target})
    endif()
endfunction()

# demo_test(NAME SOURCES... LIBS...): a Qt Test executable run headless by CTest.
function(demo_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    demo_precompiled_qt(${name} ${ARG_LIBS})
    # Tests stand above every layer: they reach any header from the project's root.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    demo_sanitizer_options(${name})
endfunction()

# The sizes of the programs' icons in pixels, drawn by tools/draw_icons.py into each program's
# icons/ folder.
set(DEMO_ICON_SIZES 16 22 24 32 48 64 128 256)

# Everything that the install needs built: the programs add themselves and their files to it.
# ./run.sh builds it, so that cmake --install works after the quick start.
add_custom_target(installable)

# demo_program(NAME SOURCES... LIBS...): a program's executable (demo_add_program makes it), into
# build/bin, installed into bin/. It carries its icon as resources :/icon/<size>.png for the icon
# of its windows.
function(demo_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    qt_add_executable(${name} WIN32 ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    demo_precompiled_qt(${name} ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DEMO_BIN_DIR})
    set(icons "")
    foreach(size IN LISTS DEMO_ICON_SIZES)
        set(icon ${CMAKE_CURRENT_SOURCE_DIR}/icons/${name}-${size}.png)
        set_source_files_properties(${icon} PROPERTIES QT_RESOURCE_ALIAS ${size}.png)
        list(APPEND icons ${icon})
    endforeach()
    qt_add_resources(${name} "${name}_icon" PREFIX "/icon" FILES ${icons})
    if(WIN32)
        demo_windows_resources(${name})
    endif()
    set_target_properties(${name} PROPERTIES DEMO_ON_X_DISPLAY ON)
    demo_sanitizer_options(${name})
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    add_dependencies(installable ${name})
endfunction()

# demo_x_test(NAME SOURCES... LIBS...): a test that starts its own X server (Xvfb and openbox from
# tools/setup.sh), built on Linux only. Like the programs, it draws on an X display, so the
# sanitized build leaves out the strict string checks (cmake/sanitizeroptions.cpp says why).
function(demo_x_test name)
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
        return()
    endif()
    demo_test(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES DEMO_ON_X_DISPLAY ON)
endfunction()

# demo_model(NAME SOURCES... PICTURES...): a program's window model, plain C++ over the control
# model and the about form, never a widget, tested without an event loop. Each picture in
# assets/ is carried as a resource at 1x, 2x and 3x its pixels (NAME.gif, NAME@2x.gif, ...).
# Dependents include its headers from the project's root ("dive/form1.h"): the library puts no
# folder on their include path.
function(demo_model name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PICTURES" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC shell_model shell_about)
    demo_precompiled_qt(${name} shell_model shell_about)
    set(pictures "")
    foreach(picture IN LISTS ARG_PICTURES)
        string(REGEX REPLACE "\\.([a-z]+)$" "" stem ${picture})
        string(REGEX MATCH "[a-z]+$" extension ${picture})
        foreach(scale "" "@2x" "@3x")
            list(APPEND pictures ${PROJECT_SOURCE_DIR}/assets/${stem}${scale}.${extension})
        endforeach()
    endforeach()
    if(pictures)
        qt_add_resources(${name} "${name}_pictures" PREFIX "/" BASE ${PROJECT_SOURCE_DIR}
            FILES ${pictures})
    endif()
endfunction()

# The words of one program, as demo_add_program was given them, and the lists made of them.
#   demo_program_get(VARIABLE PROGRAM FIELD), FIELD one of demo_add_program's keywords, FOLDER
#   (from the project's root) or ICONS (the full path of its icons/ folder).
function(demo_program_get variable program field)
    get_property(value GLOBAL PROPERTY DEMO_PROGRAM_${program}_${field})
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

set(DEMO_PROGRAM_TEXTS KIND_EN KIND_IT COMMENT_EN COMMENT_IT SUMMARY_EN SUMMARY_IT DOES_EN
    DOES_IT BRIEF_IT)
set(DEMO_PROGRAM_LISTS KEYWORDS_EN KEYWORDS_IT DESCRIPTION_EN DESCRIPTION_IT)

# demo_add_program(NAME MODEL library NAMESPACE namespace
#                  KIND_EN KIND_IT COMMENT_EN COMMENT_IT SUMMARY_EN SUMMARY_IT DOES_EN DOES_IT
#                  BRIEF_IT
#                  KEYWORDS_EN... KEYWORDS_IT... DESCRIPTION_EN... DESCRIPTION_IT...)
# One of the programs, described once, in its own folder: the executable NAME (also the program's
# title, and prefixed its desktop id) made of the model library, whose NAMESPACE::Form1 is the
# main window and NAMESPACE::aboutContent() its about dialog, from <folder>/form1.h. The words:
#   KIND_EN, KIND_IT        what it is: "dive demonstrator", "dimostratore dell'immersione"
#                           (manual page, menu entry, version resource, shortcuts)
#   COMMENT_EN, COMMENT_IT  the menu entry's comment, one sentence
#   SUMMARY_EN, SUMMARY_IT  the metainfo's summary, shorter
#   DOES_EN                 what it does, after its name: the Debian package's description
#   DOES_IT                 the same in Italian: the manual page
#   BRIEF_IT                what it shows, after its kind, in LEGGIMI.txt on Windows
#   KEYWORDS_EN, _IT        search words of the menu entry and the metainfo
#   DESCRIPTION_EN, _IT     the metainfo's paragraphs, the n-th Italian one the n-th's translation
# Its icon lies in icons/ of its folder: NAME-<size>.png at every size of DEMO_ICON_SIZES,
# NAME.svg and NAME.ico (tools/draw_icons.py). Everything else that names the programs is made
# from this list once all are added: see demo_describe_programs().
function(demo_add_program name)
    cmake_parse_arguments(ARG "" "MODEL;NAMESPACE;${DEMO_PROGRAM_TEXTS}" "${DEMO_PROGRAM_LISTS}"
        ${ARGN})
    foreach(field MODEL NAMESPACE ${DEMO_PROGRAM_TEXTS} ${DEMO_PROGRAM_LISTS})
        if(NOT DEFINED ARG_${field})
            message(FATAL_ERROR "demo_add_program(${name}) without ${field}")
        endif()
        set_property(GLOBAL PROPERTY DEMO_PROGRAM_${name}_${field} "${ARG_${field}}")
    endforeach()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL PROPERTY DEMO_PROGRAM_${name}_FOLDER ${folder})
    set_property(GLOBAL PROPERTY DEMO_PROGRAM_${name}_ICONS ${CMAKE_CURRENT_SOURCE_DIR}/icons)
    set_property(GLOBAL APPEND PROPERTY DEMO_PROGRAMS ${name})

    set(PROGRAM ${name})
    set(HEADER ${folder}/form1.h)
    set(NAMESPACE ${ARG_NAMESPACE})
    set(main ${CMAKE_CURRENT_BINARY_DIR}/main_${name}.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/programmain.cpp.in ${main} @ONLY)
    demo_program(${name} SOURCES ${main} LIBS ${ARG_MODEL} shell_app)
endfunction()

# demo_wrap(VARIABLE TEXT WIDTH FIRST INDENT): TEXT broken between words into lines of at most
# WIDTH characters, the first opening with FIRST, every other with INDENT (both counted).
function(demo_wrap variable text width first indent)
    string(REPLACE " " ";" words "${text}")
    set(wrapped "")
    set(line "${first}")
    set(start "${first}")
    foreach(word IN LISTS words)
        if(line STREQUAL start)
            string(APPEND line "${word}")
            continue()
        endif()
        string(LENGTH "${line} ${word}" length)
        if(length GREATER width)
            string(APPEND wrapped "${line}\n")
            set(line "${indent}${word}")
            set(start "${indent}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    set(${variable} "${wrapped}${line}" PARENT_SCOPE)
endfunction()

# demo_capitalized(VARIABLE TEXT [EVERY_WORD]): TEXT with its first letter, or every word's, in
# capitals: "dive demonstrator" -> "Dive Demonstrator".
function(demo_capitalized variable text)
    set(words "${text}")
    if(ARGN STREQUAL "EVERY_WORD")
        string(REPLACE " " ";" words "${text}")
    endif()
    set(result "")
    foreach(word IN LISTS words)
        string(SUBSTRING "${word}" 0 1 first)
        string(SUBSTRING "${word}" 1 -1 rest)
        string(TOUPPER "${first}" first)
        list(APPEND result "${first}${rest}")
    endforeach()
    list(JOIN result " " result)
    set(${variable} "${result}" PARENT_SCOPE)
endfunction()

# demo_joined_names(VARIABLE AND): the programs' names as a sentence lists them, the last two
# joined by AND: "Corvalen, Velmora and Quimbrel".
function(demo_joined_names variable and)
    set(names ${DEMO_PROGRAMS})
    list(POP_BACK names last)
    list(JOIN names ", " text)
    if(text STREQUAL "")
        set(text "${last}")
    else()
        string(APPEND text " ${and} ${last}")
    endif()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# A C++ string literal of TEXT.
function(demo_cxx_string variable text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

# demo_describe_programs(): once every program is added, the list that the rest of the build and
# the scripts read. In the root's scope: DEMO_PROGRAMS (the names in the order added),
# DEMO_PROGRAM_MODELS (their model libraries) and DEMO_PROGRAM_COUNT_EN/_IT (their number in
# words). In the build folder:
#   programs.txt                 one name a line, for run.sh and the scripts under tools/
#   generated/programlist.h      demo::Programs, each name with its Italian kind, for the tests
#   generated/programforms.h     demo::programForms(): each program's main window and about
#                                content, for the tests over every window
# On Windows also the installers' and LEGGIMI.txt's lists (demo_windows_program_lists()).
macro(demo_describe_programs)
    get_property(DEMO_PROGRAMS GLOBAL PROPERTY DEMO_PROGRAMS)
    set(DEMO_PROGRAM_MODELS "")
    foreach(program IN LISTS DEMO_PROGRAMS)
        demo_program_get(model ${program} MODEL)
        list(APPEND DEMO_PROGRAM_MODELS ${model})
    endforeach()
    list(LENGTH DEMO_PROGRAMS count)
    set(numbers_en zero one two three four five six seven eight nine ten)
    set(numbers_it zero uno due tre quattro cinque sei sette otto nove dieci)
    list(GET numbers_en ${count} DEMO_PROGRAM_COUNT_EN)
    list(GET numbers_it ${count} DEMO_PROGRAM_COUNT_IT)
    unset(numbers_en)
    unset(numbers_it)
    unset(count)
    unset(model)
    unset(program)
    demo_write_program_files()
    if(WIN32)
        demo_windows_program_lists()
    endif()
endmacro()

# The files of demo_describe_programs() in the build folder, each written only when it changes.
function(demo_write_program_files)
    list(JOIN DEMO_PROGRAMS "\n" names)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/programs.txt CONTENT "${names}\n" @ONLY)

    set(rows "")
    set(includes "")
    set(forms "")
    foreach(program IN LISTS DEMO_PROGRAMS)
        demo_program_get(kind ${program} KIND_IT)
        demo_program_get(folder ${program} FOLDER)
        demo_program_get(namespace ${program} NAMESPACE)
        demo_cxx_string(kind "${kind}")
        string(APPEND rows "    {\"${program}\", ${kind}},\n")
        string(APPEND includes
            "#include \"${folder}/form1.h\"\n#include \"${folder}/form1table.h\"\n")
        string(APPEND forms
            "        {\"${program}\", [] { return makeForm<${namespace}::Form1>(); },\n"
            "         ${namespace}::aboutContent},\n")
    endforeach()
    set(generated
        "// Generated by demo_describe_programs() (cmake/Demo.cmake) from the programs' folders.")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/programlist.h @ONLY CONTENT
"${generated}
// The programs by name, each with what it is in Italian, in the order of the project's list.
#pragma once

namespace demo {

struct ProgramName {
    const char* name;
    const char* kindItalian; // \"dimostratore dell'immersione\"
};

inline constexpr ProgramName Programs[] = {
${rows}};

} // namespace demo
")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/programforms.h @ONLY CONTENT
"${generated}
// Each program's main window, made as the program makes it, and the content of its about dialog.
#pragma once

${includes}
#include \"shell/about/aboutform.h\"

#include <memory>
#include <vector>

namespace demo {

struct ProgramForms {
    const char* name;
    std::unique_ptr<shell::Form> (*mainForm)();
    shell::AboutContent (*aboutContent)();
};

template <typename F> std::unique_ptr<shell::Form> makeForm() { return std::make_unique<F>(); }

inline std::vector<ProgramForms> programForms() {
    return {
${forms}    };
}

} // namespace demo
")
endfunction()
