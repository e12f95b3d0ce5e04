# The targets of the tree: tests, the programs' executables and their models.

# demo_test(NAME [BROWSER] SOURCES... LIBS...): a Qt Test executable run headless by CTest. With
# BROWSER the web edition's tests run it in a browser too (web/tests/run_tests.py): plain C++
# over the control model, with no pixel-exact window, screen reader or desktop of its own.
function(demo_test name)
    cmake_parse_arguments(ARG "BROWSER" "" "SOURCES;LIBS" ${ARGN})
    if(ARG_BROWSER)
        set_property(GLOBAL APPEND PROPERTY DEMO_BROWSER_TESTS ${name})
    endif()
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

# The tests that a browser runs, one a line in browser-tests.txt of the build folder, written once
# the whole tree is read.
function(demo_write_browser_tests)
    get_property(tests GLOBAL PROPERTY DEMO_BROWSER_TESTS)
    list(JOIN tests "\n" tests)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/browser-tests.txt CONTENT "${tests}\n" @ONLY)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL demo_write_browser_tests)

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

# demo_files_beside(PROGRAM FOLDER folder FROM source-folder FILES...): files a program reads from
# FOLDER beside it (the barometer's Img): copied from FROM into build/bin/FOLDER before PROGRAM
# is built, and installed into share/<package>/FOLDER. Programs that read the same files share
# one copy of each: the first that asks makes it, the others wait for it.
function(demo_files_beside program)
    cmake_parse_arguments(ARG "" "FOLDER;FROM" "FILES" ${ARGN})
    set(copies "")
    set(sources "")
    foreach(file IN LISTS ARG_FILES)
        set(copy ${DEMO_BIN_DIR}/${ARG_FOLDER}/${file})
        get_property(maker GLOBAL PROPERTY DEMO_BESIDE_${ARG_FOLDER}/${file})
        if(maker)
            add_dependencies(${program} ${maker})
            continue()
        endif()
        set(source ${ARG_FROM}/${file})
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copy}
            DEPENDS ${source}
            COMMENT "Copying ${ARG_FOLDER}/${file}")
        set_property(GLOBAL PROPERTY DEMO_BESIDE_${ARG_FOLDER}/${file} ${program}_beside)
        list(APPEND copies ${copy})
        list(APPEND sources ${source})
    endforeach()
    if(copies)
        add_custom_target(${program}_beside DEPENDS ${copies})
        add_dependencies(${program} ${program}_beside)
        install(FILES ${sources} DESTINATION ${DEMO_INSTALL_DATADIR}/${ARG_FOLDER})
    endif()
endfunction()
