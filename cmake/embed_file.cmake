# Writes a C++ source that holds the bytes of INPUT as the array SYMBOL in namespace quorvel, with a
# function SYMBOL() returning them as a span. Run as: cmake -DINPUT=... -DOUTPUT=... -DSYMBOL=... -P embed_file.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
  "// Made by cmake/embed_file.cmake from ${INPUT}; do not edit.\n"
  "#include <cstdint>\n#include <span>\n\nnamespace quorvel {\nnamespace {\n"
  "const std::uint8_t kBytes[] = {\n${bytes}};\n}  // namespace\n\n"
  "std::span<const std::uint8_t> ${SYMBOL}()\n{\n    return kBytes;\n}\n\n}  // namespace quorvel\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
