# Turns a media file into a C++ source that returns its bytes, so the program carries its sound
# and icon without a resource compiler or any tool beyond CMake itself.
#
# Run with: cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DFUNCTION=<name> -P embed.cmake
# The function is one of those declared in resources/templates.hpp.

foreach(variable INPUT OUTPUT FUNCTION)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "embed.cmake needs -D${variable}=...")
    endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
if(digits EQUAL 0)
    message(FATAL_ERROR "${INPUT} is empty")
endif()

# Sixteen bytes a line keeps the generated file readable in a diff or a debugger.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "    ${bytes}")
string(REGEX REPLACE "\n    $" "" bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)

file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [=[
// Made from @name@ by resources/embed.cmake at build time; change the media file, not this.
#include "resources/templates.hpp"

namespace sortiecraft::resources {

namespace {

constexpr std::uint8_t BYTES[] = {
@bytes@
};

} // namespace

std::span<const std::uint8_t> @FUNCTION@() {
    return BYTES;
}

} // namespace sortiecraft::resources
]=])
