# Fails while a translation is not complete: lupdate reads the sources into a copy of each .ts
# file, which then holds, for every text of the sources without a translation, one marked
# "unfinished", and for every translation left from a text the sources no longer have, one
# marked "vanished" or "obsolete". Each such text is named in the failure.
# -DLUPDATE=the tool -DSOURCES=file listing the sources -DROOT=the project -DWORK=a scratch folder
file(GLOB ts_files ${ROOT}/translations/dimostratori_*.ts)
if(NOT ts_files)
    message(FATAL_ERROR "no translations in ${ROOT}/translations")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults "")
foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK})
    execute_process(
        COMMAND ${LUPDATE} -silent -source-language it -locations none -I ${ROOT} @${SOURCES}
                -ts ${WORK}/${name}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(READ ${WORK}/${name} text)
    # Kept out of CMake's lists, which a ";" (as in &apos;) would split, until a text is shown.
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" text "${text}")
    # One message a piece: its source, its comments for the translator if any (<comment>,
    # <extracomment> and the like), and its translation's type, if it has one.
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]+>[^<]*</[a-z]+>[^<]*)*<translation type=\"(unfinished|vanished|obsolete)\""
           unfinished "${text}")
    foreach(message IN LISTS unfinished)
        string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]+)\"" "\\2: \\1" fault "${message}")
        string(REPLACE "${semicolon}" ";" fault "${fault}")
        string(APPEND faults "\n  ${name}: ${fault}")
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Translations to finish or remove (lupdate, then Qt Linguist):${faults}")
endif()
