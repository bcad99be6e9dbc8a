# brimlux_embed(<name> <qrc> [DEPENDS <file or target>...])
#
# Makes an object library that carries the files of <qrc> and registers them at start. They go in through
# the assembler, because compiling megabytes as a C++ array is slow, and uncompressed, so that the system
# pages in only what is shown.
function(brimlux_embed name qrc)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "DEPENDS")
    set(bundle "${CMAKE_CURRENT_BINARY_DIR}/${name}.rcc")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    add_custom_command(OUTPUT "${bundle}" "${source}"
        COMMAND Qt6::rcc --binary --no-compress --format-version 1 --output "${bundle}" "${qrc}"
        COMMAND ${CMAKE_COMMAND} -Dname=${name} "-Dbundle=${bundle}" "-Dsource=${source}"
                -P "${PROJECT_SOURCE_DIR}/cmake/WriteBundleSource.cmake"
        DEPENDS "${qrc}" ${ARG_DEPENDS}
        VERBATIM)
    add_library(${name} OBJECT "${source}")
    target_link_libraries(${name} PRIVATE Qt6::Core INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# brimlux_write_qrc(<qrc> [<resource path> <file>]...)
function(brimlux_write_qrc qrc)
    set(pairs ${ARGN})
    set(entries "")
    while(pairs)
        list(POP_FRONT pairs alias path)
        string(APPEND entries "<file alias=\"${alias}\">${path}</file>\n")
    endwhile()
    file(CONFIGURE OUTPUT "${qrc}" CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n" @ONLY)
endfunction()
