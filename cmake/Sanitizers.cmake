# The sanitized builds' options, carried by each executable.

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
