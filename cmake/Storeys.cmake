# brimlux_library(<name> <folder> [USES <target>...] [EXCEPT <regex>])
#
# Makes one static library of every source under <folder>.
function(brimlux_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "EXCEPT" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCEPT}")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_USES} Qt6::Gui sanitizers)
    target_precompile_headers(${name} PRIVATE ${BRIMLUX_COMMON_HEADERS})
endfunction()

# brimlux_optimise(<folder>...)
#
# Optimises the sources under the folders in every configuration: unoptimised, loops over whole
# photographs would make the tests crawl.
function(brimlux_optimise)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
        set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()

set(BRIMLUX_COMMON_HEADERS
    <QDebug> <QImage> <QLoggingCategory> <QPainterPath> <QRectF> <QString> <QStringList> <QTransform> <QUrl>
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <ranges> <span>
    <typeindex> <unordered_map> <variant> <vector>)
