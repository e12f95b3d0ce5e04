# The list of programs: each program's folder describes it once (demo_add_program), and the
# lists, generated headers and files that name the programs are made from that list.

# The words of one program, as demo_add_program was given them, and the lists made of them.
#   demo_program_get(VARIABLE PROGRAM FIELD), FIELD one of demo_add_program's keywords, FOLDER
#   (from the project's root) or ICONS (the full path of its icons/ folder).
function(demo_program_get variable program field)
    get_property(value GLOBAL PROPERTY DEMO_PROGRAM_${program}_${field})
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

set(DEMO_PROGRAM_TEXTS KIND_EN KIND_IT COMMENT_IT SUMMARY_IT DOES_EN DOES_IT BRIEF_IT)
set(DEMO_PROGRAM_LISTS KEYWORDS_IT DESCRIPTION_IT TABLE_WINDOW)

# demo_add_program(NAME MODEL library NAMESPACE namespace
#                  KIND_EN KIND_IT COMMENT_IT SUMMARY_IT DOES_EN DOES_IT BRIEF_IT
#                  KEYWORDS_IT... DESCRIPTION_IT...
#                  TABLE_WINDOW width height least-height)
# One of the programs, described once, in its own folder: the executable NAME (also the program's
# title, and prefixed its desktop id) made of the model library, whose NAMESPACE::Form1 is the
# main window and NAMESPACE::aboutContent() its about dialog, from <folder>/form1.h. The words:
#   KIND_EN, KIND_IT        what it is: "dive demonstrator", "dimostratore dell'immersione"
#                           (manual page, menu entry, version resource, shortcuts, installers)
#   COMMENT_IT              the menu entry's comment, one sentence
#   SUMMARY_IT              the metainfo's summary, shorter
#   DOES_EN                 what it does, after its name: the Debian package's description
#   DOES_IT                 the same in Italian: the manual page
#   BRIEF_IT                what it shows, after its kind, in the Windows read-me
#   KEYWORDS_IT             search words of the menu entry and the metainfo
#   DESCRIPTION_IT          the metainfo's paragraphs
# The Italian words of the menu entry, metainfo, installers and read-me are translated in
# translations/*.ts (contexts Desktop and Installer, keys "NAME Comment" and so on).
# and, for the screen layout's tests, the size of its table of values' window at 100 % as it
# measures under openbox, in pixels:
#   TABLE_WINDOW            its client area with every row, and its least height (the header and
#                           the first rows)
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
    demo_program_translatables(${name} ARG)

    set(PROGRAM ${name})
    set(HEADER ${folder}/form1.h)
    set(NAMESPACE ${ARG_NAMESPACE})
    set(main ${CMAKE_CURRENT_BINARY_DIR}/main_${name}.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/programmain.cpp.in ${main} @ONLY)
    demo_program(${name} SOURCES ${main} LIBS ${ARG_MODEL} shell_app)
endfunction()

# The words of the program NAME, as its demo_add_program gave them in the variables PREFIX_FIELD,
# that the translations carry into other languages.
function(demo_program_translatables name prefix)
    demo_capitalized(generic "${${prefix}_KIND_IT}")
    demo_translatable(Desktop "${name} GenericName" "${generic}"
        NOTE "what ${name} is, as a menu and a shortcut's tip name it (a title)")
    demo_translatable(Desktop "${name} Comment" "${${prefix}_COMMENT_IT}"
        NOTE "the menu entry's tip, one sentence")
    demo_translatable(Desktop "${name} Summary" "${${prefix}_SUMMARY_IT}"
        NOTE "the software centre's one-line summary, shorter than the tip")
    list(JOIN ${prefix}_KEYWORDS_IT ";" words)
    demo_translatable(Desktop "${name} Keywords" "${words}"
        NOTE "the words a menu's search finds ${name} by, each followed by ;")
    set(number 1)
    foreach(paragraph IN LISTS ${prefix}_DESCRIPTION_IT)
        demo_translatable(Desktop "${name} Description ${number}" "${paragraph}"
            NOTE "a paragraph of the software centre's description")
        math(EXPR number "${number} + 1")
    endforeach()
    demo_translatable(Installer "${name} Kind" "${${prefix}_KIND_IT}"
        NOTE "what ${name} is, after its name in the installer's list and the read-me")
    demo_translatable(Installer "${name} Brief" "${${prefix}_BRIEF_IT}"
        NOTE "what ${name} shows, after what it is, in the read-me")
endfunction()

# demo_describe_programs(): once every program is added, the list that the rest of the build and
# the scripts read. In the root's scope: DEMO_PROGRAMS (the names in the order added),
# DEMO_PROGRAM_MODELS (their model libraries) and DEMO_PROGRAM_COUNT_EN/_IT (their number in
# words). In the build folder:
#   programs.txt                 one name a line, for run.sh and the scripts under tools/
#   generated/programlist.h      demo::Programs, each name with its Italian kind, for the tests
#   generated/programforms.h     demo::programForms(): each program's main window and about
#                                content, for the tests over every window
# On Windows also the programs' icons for the installers (demo_windows_program_lists()).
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

    set(PROGRAM_ROWS "")
    set(PROGRAM_INCLUDES "")
    set(PROGRAM_FORMS "")
    foreach(program IN LISTS DEMO_PROGRAMS)
        demo_program_get(kind ${program} KIND_IT)
        demo_program_get(folder ${program} FOLDER)
        demo_program_get(namespace ${program} NAMESPACE)
        demo_program_get(table ${program} TABLE_WINDOW)
        list(POP_BACK table least)
        list(JOIN table ", " table)
        demo_cxx_string(kind "${kind}")
        string(APPEND PROGRAM_ROWS "    {\"${program}\", ${kind}},\n")
        string(APPEND PROGRAM_INCLUDES
            "#include \"${folder}/form1.h\"\n#include \"${folder}/form1table.h\"\n")
        string(APPEND PROGRAM_FORMS
            "        {\"${program}\", [] { return makeForm<${namespace}::Form1>(); },\n"
            "         ${namespace}::aboutContent, {{${table}}, ${least}}},\n")
    endforeach()
    foreach(header programlist.h programforms.h)
        configure_file(${PROJECT_SOURCE_DIR}/cmake/${header}.in
            ${CMAKE_BINARY_DIR}/generated/${header} @ONLY)
    endforeach()
endfunction()
