# The check of the one rule for includes (shell/CMakeLists.txt): no source of the tree includes a
# path relative to itself that climbs out of its folder ("../"), the one way round the layers'
# include roots. Build folders are not read. Run with -DROOT=<the project's folder>.
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp ${ROOT}/*.h.in
     ${ROOT}/*.cpp.in)
set(found "")
foreach(source IN LISTS sources)
    if(source MATCHES "^build")
        continue()
    endif()
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]\\.\\./")
    foreach(line IN LISTS lines)
        string(APPEND found "\n  ${source}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "includes that climb out of their folder:${found}")
endif()
