# Which folder may include what: run by ctest (test SourceLayers) as
#   cmake -DSOURCE_DIR=... -DQT_WIDGETS_DIR=... -P check_layers.cmake
# QT_WIDGETS_DIR is Qt's QtWidgets include folder: an include <QName> is a widgets header when
# that folder holds a file QName. Each broken rule is printed as "file: what"; any makes the
# script fail.
#
# The rules (CONTRIBUTING.md explains them):
# - model/ and link/ include no Qt at all; model/ includes only model/, link/ only model/ and
#   link/.
# - forms/, session/ and platform/ include nothing of the folders built on them.
# - the feature folders channels/, paging/, menus/, radio/ and diag/ include none of each other,
#   nor shell/ or cli/, which are built on them.
# - Qt Widgets headers are included only in platform/ and shell/ (and by tests, tools and
#   benchmarks, which drive real windows).

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT QT_WIDGETS_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=DIR -DQT_WIDGETS_DIR=DIR -P check_layers.cmake")
endif()

set(feature_folders channels paging menus radio diag)
set(widget_folders platform shell)
# Folders whose project includes are limited to the ones named.
set(allowed_model model)
set(allowed_link model link)
set(allowed_forms model forms)
set(allowed_session model session)
set(allowed_platform model link forms platform)
set(programs shell cli)
set(qt_free_folders model link)

set(violations "")

# The folders of the programs; tests, tools and benchmarks drive real windows and are not
# checked.
set(checked_folders model link forms session platform shell radio channels paging menus diag cli)

foreach(folder IN LISTS checked_folders)
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
         "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
                continue()
            endif()
            set(delimiter "${CMAKE_MATCH_1}")
            set(header "${CMAKE_MATCH_2}")
            set(where "${source}")

            if(delimiter STREQUAL "<")
                set(is_qt FALSE)
                if(header MATCHES "^Qt?[A-Z]" OR header MATCHES "^Qt[A-Za-z]+/"
                   OR header MATCHES "^q[a-z0-9_]+\\.h$")
                    set(is_qt TRUE)
                endif()
                if(is_qt AND folder IN_LIST qt_free_folders)
                    list(APPEND violations "${where}: ${folder}/ includes no Qt: <${header}>")
                endif()
                set(is_widgets FALSE)
                if(header MATCHES "^QtWidgets/" OR EXISTS "${QT_WIDGETS_DIR}/${header}")
                    set(is_widgets TRUE)
                endif()
                if(is_widgets AND NOT folder IN_LIST widget_folders)
                    list(APPEND violations
                         "${where}: only platform/ and shell/ include Qt Widgets: <${header}>")
                endif()
                continue()
            endif()

            if(NOT header MATCHES "^([a-z_]+)/")
                continue()
            endif()
            set(included_folder "${CMAKE_MATCH_1}")
            if(DEFINED allowed_${folder} AND NOT included_folder IN_LIST allowed_${folder})
                string(REPLACE ";" "/, " allowed "${allowed_${folder}}")
                list(APPEND violations
                     "${where}: ${folder}/ includes only ${allowed}/: \"${header}\"")
            endif()
            if(folder IN_LIST feature_folders AND included_folder IN_LIST feature_folders
               AND NOT included_folder STREQUAL folder)
                list(APPEND violations
                     "${where}: feature folders include none of each other: \"${header}\"")
            endif()
            if(folder IN_LIST feature_folders AND included_folder IN_LIST programs)
                list(APPEND violations
                     "${where}: feature folders include nothing of shell/ or cli/: \"${header}\"")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(LENGTH violations count)
    foreach(violation IN LISTS violations)
        message("${violation}")
    endforeach()
    message(FATAL_ERROR "${count} include(s) break the layering")
endif()
message(STATUS "Includes keep to the layers")
