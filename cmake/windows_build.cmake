# How the Windows programs are built: with their resources, as single .exe files that need no
# DLL beside them, and, when cross-built, tested under Wine.
enable_language(RC)

# Static C and C++ runtimes and threads, so that a program copied alone onto a Windows machine
# runs there. Release programs carry no symbol table, which would double their size.
add_link_options(-static $<$<CONFIG:Release,MinSizeRel>:-s>)

include(${CMAKE_CURRENT_LIST_DIR}/windows_resources.cmake)

if(CMAKE_CROSSCOMPILING)
    include(${CMAKE_CURRENT_LIST_DIR}/cross_dependencies.cmake)
    # CTest starts each test program through Wine, in a Wine prefix of this build tree's own.
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run
            --prefix ${CMAKE_BINARY_DIR}/wineprefix)
    endif()
endif()
