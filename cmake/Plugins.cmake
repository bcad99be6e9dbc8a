include(GNUInstallDirs)

# Where an installed program finds its plugins, seen from its own folder.
file(RELATIVE_PATH BRIMLUX_PLUGIN_DIR "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}/brimlux")

# Builds every plugin. Whatever loads them depends on this.
add_custom_target(plugins)

# brimlux_plugin(<name> <folder> [USES <target>...])
#
# Makes brimlux-<name>.so, beside the program, of every source under <folder>. A plugin links none of the
# storeys: it shares only its interface's header with the program.
function(brimlux_plugin name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    add_library(${name}_plugin MODULE ${sources})
    set_target_properties(${name}_plugin PROPERTIES
        PREFIX "" OUTPUT_NAME brimlux-${name} LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}"
        CXX_VISIBILITY_PRESET hidden)
    target_include_directories(${name}_plugin PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name}_plugin PRIVATE ${ARG_USES} sanitizers)
    add_dependencies(plugins ${name}_plugin)
    install(TARGETS ${name}_plugin LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}/brimlux")
endfunction()
