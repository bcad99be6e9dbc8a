# brimlux_build_settings(<target> <stem>)
#
# Makes a cache variable of every `configured("NAME", "default")` in <stem>.h, and compiles their values
# into the target through <stem>.cpp.in.
function(brimlux_build_settings target stem)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${stem}.h")
    file(READ "${stem}.h" header)
    set(pattern "configured\\(\"([A-Z0-9_]+)\"(,[ \n]*\"([^\"]*)\")?\\)")
    string(REGEX MATCHALL "${pattern}" declarations "${header}")

    set(variables "")
    foreach(declaration ${declarations})
        string(REGEX MATCH "${pattern}" _ "${declaration}")
        set(name "${CMAKE_MATCH_1}")
        set(${name} "${CMAKE_MATCH_3}" CACHE STRING "A build setting; see ${stem}.h")
        string(APPEND variables "    {\"${name}\", R\"value(${${name}})value\"},\n")
    endforeach()

    configure_file("${stem}.cpp.in" "${stem}.cpp" @ONLY)
    target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${stem}.cpp")
endfunction()
