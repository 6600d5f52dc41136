# A cross-build can link none of the Linux host's libraries and must not see the host's whole
# include folder, whose headers are for the host's C library. It builds GoogleTest from the
# host's sources and takes nlohmann-json, which is headers only, from a folder of the build tree
# that holds nothing else. Redirect files make find_package() in the rest of the build find both,
# so the test and command line folders are built the same way for every system.
set(SORTIECRAFT_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest's sources, built with the programs when cross-building")
set(SORTIECRAFT_NLOHMANN_JSON_HEADERS /usr/include/nlohmann
    CACHE PATH "nlohmann-json's header folder, taken from the host when cross-building")

set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(INSTALL_GTEST OFF)
add_subdirectory(${SORTIECRAFT_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GoogleTest names its targets GTest::gtest, GTest::gtest_main and GTest::gmock itself, as the
# installed package does. Only the tests use it, and a test build at -O1 takes half the time of
# one at -O3.
foreach(library gtest gtest_main gmock)
    target_compile_options(${library} PRIVATE -O1)
endforeach()
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake
    "# GoogleTest is built from source by cmake/cross_dependencies.cmake.\n")

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(COPY ${SORTIECRAFT_NLOHMANN_JSON_HEADERS} DESTINATION ${host_headers})
add_library(sortiecraft_nlohmann_json INTERFACE)
target_include_directories(sortiecraft_nlohmann_json SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json ALIAS sortiecraft_nlohmann_json)
file(STRINGS ${SORTIECRAFT_NLOHMANN_JSON_HEADERS}/detail/abi_macros.hpp version_lines
    REGEX "#define NLOHMANN_JSON_VERSION_(MAJOR|MINOR|PATCH) [0-9]+")
string(REGEX REPLACE ".*MAJOR ([0-9]+).*MINOR ([0-9]+).*PATCH ([0-9]+).*" "\\1.\\2.\\3"
    nlohmann_json_version "${version_lines}")
include(CMakePackageConfigHelpers)
write_basic_package_version_file(
    ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/nlohmann_json-config-version.cmake
    VERSION ${nlohmann_json_version} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/nlohmann_json-config.cmake
    "# nlohmann-json's headers are set up by cmake/cross_dependencies.cmake.\n")
