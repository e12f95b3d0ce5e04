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

# demo_test(NAME SOURCES... LIBS...): a Qt Test executable run headless by CTest.
function(demo_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    # Tests stand above every layer: they reach any header from the project's root.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    demo_sanitizer_options(${name})
endfunction()

# The sizes of the programs' icons in pixels, drawn by tools/draw_icons.py into desktop/icons/.
set(DEMO_ICON_SIZES 16 22 24 32 48 64 128 256)

# Everything that the install needs built: the programs add themselves and their files to it.
# ./run.sh builds it, so that cmake --install works after the quick start.
add_custom_target(installable)

# demo_program(NAME SOURCES... LIBS...): one of the three programs, into build/bin, installed
# into bin/. It carries its icon as resources :/icon/<size>.png for the icon of its windows.
function(demo_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    qt_add_executable(${name} WIN32 ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DEMO_BIN_DIR})
    set(icons "")
    foreach(size IN LISTS DEMO_ICON_SIZES)
        set(icon ${PROJECT_SOURCE_DIR}/desktop/icons/${name}-${size}.png)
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
