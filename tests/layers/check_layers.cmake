# Fails when a source file includes a header of a layer above its own, so that dependencies keep
# pointing down only. Run as: cmake -DSOURCE_DIR=<the repository> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# A layer is a folder; platform/headless, platform/qt and platform/win32 are layers of their own
# beside the platform interfaces. Each layer lists the layers it may include, itself among them.
set(ALLOWED_common common)
set(ALLOWED_model common model)
set(ALLOWED_lists common model lists)
set(ALLOWED_check common model lists check)
set(ALLOWED_resources common resources)
set(ALLOWED_platform common resources platform)
set(ALLOWED_platform/headless common resources platform platform/headless)
set(ALLOWED_platform/qt common resources platform platform/qt)
set(ALLOWED_platform/win32 common resources platform platform/win32)
set(ALLOWED_editors common model lists resources platform editors)
set(ALLOWED_shell common model lists check resources platform editors shell)
set(ALLOWED_cli common model lists check cli)

# The layer a path inside the repository belongs to.
function(layer_of path result)
    if(path MATCHES "^platform/(headless|qt|win32)/")
        set(${result} "platform/${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        string(REGEX MATCH "^[^/]+" first "${path}")
        set(${result} "${first}" PARENT_SCOPE)
    endif()
endfunction()

set(violations "")
foreach(layer common model lists check resources platform platform/headless platform/qt
        platform/win32 editors shell cli)
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.cpp"
        "${SOURCE_DIR}/${layer}/*.hpp")
    foreach(source IN LISTS sources)
        layer_of("${source}" own)
        if(NOT own STREQUAL layer)
            continue() # a backend's file, checked as its own layer
        endif()
        file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include \"[^\"]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
            if(NOT header MATCHES "/")
                continue()
            endif()
            layer_of("${header}" included)
            if(NOT included IN_LIST ALLOWED_${layer})
                string(APPEND violations "  ${source} includes ${header}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes that point up a layer:\n${violations}")
endif()
