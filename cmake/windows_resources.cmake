# sortiecraft_windows_resources(<target> NAME <name> DESCRIPTION <text> [ICON <file.ico>])
#
# Gives a Windows program its version resource (FileVersion and ProductVersion from the project's
# version, ProductName Sortiecraft) and its application manifest, and, with ICON, the icon
# Explorer shows for it under the resource number the windows look the application icon up by.
# NAME is the program's file name without ".exe"; DESCRIPTION is what Explorer's Details show.
# Each program is listed in the global property SORTIECRAFT_WINDOWS_PROGRAMS as NAME:TARGET:ICON
# (ICON the icon's resource number, or 0), for the tests in tests/executables.
set(SORTIECRAFT_WINDOWS_TEMPLATES ${PROJECT_SOURCE_DIR}/packaging/windows)

file(STRINGS ${PROJECT_SOURCE_DIR}/resources/ids.hpp icon_line
    REGEX "APPLICATION_ICON = [0-9]+;")
string(REGEX MATCH "= ([0-9]+)" icon_number "${icon_line}")
set(SORTIECRAFT_APPLICATION_ICON_ID ${CMAKE_MATCH_1})

function(sortiecraft_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;DESCRIPTION;ICON" "")
    if(NOT arg_NAME OR NOT arg_DESCRIPTION OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "sortiecraft_windows_resources(${target} NAME <name> "
            "DESCRIPTION <text> [ICON <file.ico>]) was called with: ${ARGN}")
    endif()
    set(NAME ${arg_NAME})
    set(DESCRIPTION ${arg_DESCRIPTION})
    set(VERSION_NUMBERS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
    set(ICON_RESOURCE "")
    set(icon "")
    set(icon_id 0)
    if(arg_ICON)
        get_filename_component(icon ${arg_ICON} ABSOLUTE)
        set(icon_id ${SORTIECRAFT_APPLICATION_ICON_ID})
        set(ICON_RESOURCE "${icon_id} ICON \"${icon}\"")
    endif()

    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
    configure_file(${SORTIECRAFT_WINDOWS_TEMPLATES}/program.manifest.in
        ${folder}/${NAME}.manifest @ONLY)
    set(MANIFEST ${folder}/${NAME}.manifest)
    configure_file(${SORTIECRAFT_WINDOWS_TEMPLATES}/program.rc.in ${folder}/${NAME}.rc @ONLY)
    target_sources(${target} PRIVATE ${folder}/${NAME}.rc)
    # windres reads the manifest and the icon while compiling the .rc, so a change to either
    # must compile it again.
    set_source_files_properties(${folder}/${NAME}.rc PROPERTIES
        OBJECT_DEPENDS "${MANIFEST};${icon}")
    set_property(GLOBAL APPEND PROPERTY SORTIECRAFT_WINDOWS_PROGRAMS ${NAME}:${target}:${icon_id})
endfunction()
