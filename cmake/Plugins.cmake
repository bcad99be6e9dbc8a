include(GNUInstallDirs)

# Where the plugins are installed: the folder of a program's own files for its architecture, which the
# linker's cache leaves alone, so that installing them asks for no ldconfig.
set(plugin_install_dir "${CMAKE_INSTALL_LIBDIR}")
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT plugin_install_dir MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}$")
    string(APPEND plugin_install_dir "/${CMAKE_LIBRARY_ARCHITECTURE}")
endif()
string(APPEND plugin_install_dir "/brimlux")
# Where an installed program finds its plugins, seen from its own folder.
file(RELATIVE_PATH BRIMLUX_PLUGIN_DIR "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${plugin_install_dir}")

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
    install(TARGETS ${name}_plugin LIBRARY DESTINATION "${plugin_install_dir}")
endfunction()
