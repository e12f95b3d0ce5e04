# Installs the build into a staging folder through DESTDIR, as the package does, and checks that
# every file lies where the desktop and the programs look for it, and nothing lies elsewhere.
# Takes BUILD_DIR, STAGE, APP_ID_PREFIX, PACKAGE, ICON_SIZES and PROGRAMS (both comma-separated).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(usr ${STAGE}/usr)
string(REPLACE "," ";" programs "${PROGRAMS}")
set(expected "")
foreach(program IN LISTS programs)
    set(id ${APP_ID_PREFIX}.${program})
    list(APPEND expected
        bin/${program}
        share/applications/${id}.desktop
        share/metainfo/${id}.metainfo.xml
        share/icons/hicolor/scalable/apps/${id}.svg
        share/man/man1/${program}.1.gz)
    string(REPLACE "," ";" sizes "${ICON_SIZES}")
    foreach(size IN LISTS sizes)
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
    endforeach()
endforeach()
foreach(picture solepieno50 solenuvola50 solemoltenuvole50 nuvoloso50 moltonuvoloso50
                pioggia50 temporale50)
    list(APPEND expected share/${PACKAGE}/Img/${picture}.gif)
endforeach()
list(APPEND expected share/doc/${PACKAGE}/copyright share/doc/${PACKAGE}/changelog.gz)

set(missing "")
foreach(file IN LISTS expected)
    if(NOT EXISTS ${usr}/${file})
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
endif()

# Everything lies under usr/bin and usr/share: nothing in the prefix itself, nothing outside it.
file(GLOB top RELATIVE ${STAGE} ${STAGE}/*)
file(GLOB inPrefix RELATIVE ${usr} ${usr}/*)
if(NOT top STREQUAL "usr" OR NOT inPrefix STREQUAL "bin;share")
    message(FATAL_ERROR "files outside usr/bin and usr/share: ${top} / ${inPrefix}")
endif()
foreach(program IN LISTS programs)
    file(READ ${usr}/share/applications/${APP_ID_PREFIX}.${program}.desktop entry)
    if(NOT entry MATCHES "Icon=${APP_ID_PREFIX}.${program}\n")
        message(FATAL_ERROR "the menu entry of ${program} names another icon")
    endif()
endforeach()
