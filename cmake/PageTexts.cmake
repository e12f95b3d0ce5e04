# The web edition's pages' own texts as lupdate reads them: it reads qsTranslate() and
# QT_TRANSLATE_NOOP() in JavaScript files named .js, and no HTML. Written at configure time into
# `dir`, and named in `out`:
#   - each of web/*.js and web/*.js.in as a .js file, the build's @NAMES@ in it made plain
#     JavaScript (null), so that lupdate parses the scripts the build fills in too;
#   - pages.js: QT_TRANSLATE_NOOP("WebPage", ...) for the text of each element of web/*.html and
#     web/*.html.in marked data-testo, its white space run together as the page's script reads
#     it, and for each program's sentence on the start page (COMMENT_IT and a full stop, from the
#     demo_add_program of each folder in `folders`).
# The pages' texts are one context, WebPage, in the same .ts files as the programs'.
function(demo_web_page_sources folders dir out)
    set(web ${PROJECT_SOURCE_DIR}/web)
    file(GLOB scripts ${web}/*.js ${web}/*.js.in)
    file(GLOB pages ${web}/*.html ${web}/*.html.in)
    set(read "")
    foreach(script IN LISTS scripts)
        file(READ ${script} text)
        string(REGEX REPLACE "@[A-Z_]+@" "null" text "${text}")
        get_filename_component(name ${script} NAME)
        string(REGEX REPLACE "\\.in$" "" name ${name})
        file(CONFIGURE OUTPUT ${dir}/${name} CONTENT "${text}" @ONLY)
        list(APPEND read ${dir}/${name})
    endforeach()

    set(declared "// The texts of the web edition's pages, made from web/ at configure time.\n")
    foreach(page IN LISTS pages)
        file(READ ${page} html)
        # A text may hold a semicolon, which would split a CMake list: each is declared as found.
        string(REPLACE ";" "@SEMICOLON@" html "${html}")
        string(REGEX MATCHALL "<[a-z0-9]+ [^>]*data-testo[^>]*>[^<]*" marked "${html}")
        foreach(element IN LISTS marked)
            string(REGEX REPLACE "^[^>]*>" "" text "${element}")
            string(REPLACE "@SEMICOLON@" ";" text "${text}")
            demo_web_declare_text(declared "${text}")
        endforeach()
    endforeach()
    foreach(folder IN LISTS folders)
        if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            continue()
        endif()
        file(STRINGS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt comments ENCODING UTF-8
             REGEX "^ *COMMENT_IT \"")
        foreach(comment IN LISTS comments)
            string(REGEX REPLACE "^ *COMMENT_IT \"(.*)\"$" "\\1." text "${comment}")
            demo_web_declare_text(declared "${text}")
        endforeach()
    endforeach()
    file(CONFIGURE OUTPUT ${dir}/pages.js CONTENT "${declared}" @ONLY)
    list(APPEND read ${dir}/pages.js)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scripts} ${pages})
    set(${out} ${read} PARENT_SCOPE)
endfunction()

# Appends to the variable `into` the declaration of `text`, its white space run together.
function(demo_web_declare_text into text)
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(STRIP "${text}" text)
    if(text MATCHES "&")
        message(FATAL_ERROR "A page's text to translate names an entity (${text}): write the "
                            "character itself")
    endif()
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${into} "${${into}}QT_TRANSLATE_NOOP(\"WebPage\", \"${text}\");\n" PARENT_SCOPE)
endfunction()
