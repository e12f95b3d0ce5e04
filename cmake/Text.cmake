# Text helpers for the files made from the programs' words: lines wrapped, capitals, a list of
# names as a sentence says it, a C++ string literal.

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
