# SPDX-License-Identifier: MIT
# Writes OUTPUT, a C++ source that defines `extern const char NAME[]` with the
# bytes of INPUT and a terminating zero. Run with cmake -P at build time.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp" "// Made from ${INPUT} by embed_text.cmake; do not edit.\nnamespace orbimeter {\nextern const char ${NAME}[];\nconst char ${NAME}[] = {\n${bytes}'\\0'};\n}  // namespace orbimeter\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
