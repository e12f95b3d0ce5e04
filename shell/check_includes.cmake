# The check of the one rule for includes (shell/CMakeLists.txt): no source of the tree includes a
# path relative to itself that climbs out of its folder ("../"), the one way round the layers'
# include roots. Run with -DROOT=<the project's folder>.
cmake_minimum_required(VERSION 3.25) # symbolic links not followed (a Wine prefix links to /)
# Build folders and hidden ones are not read: they hold no source of the tree.
file(GLOB entries RELATIVE ${ROOT} ${ROOT}/*)
set(sources "")
foreach(entry IN LISTS entries)
    if(entry MATCHES "^(build|\\.)" OR NOT IS_DIRECTORY ${ROOT}/${entry})
        continue()
    endif()
    file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${entry}/*.h ${ROOT}/${entry}/*.cpp
         ${ROOT}/${entry}/*.h.in ${ROOT}/${entry}/*.cpp.in)
    list(APPEND sources ${found})
endforeach()
set(found "")
foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]\\.\\./")
    foreach(line IN LISTS lines)
        string(APPEND found "\n  ${source}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "includes that climb out of their folder:${found}")
endif()
