# SPDX-License-Identifier: MIT
# What keeps the project's own builds quick: ccache where it is installed,
# and unity builds (the sources of a target compiled a few at a time in one
# unit, so that Qt's, the standard library's and GoogleTest's headers and
# templates are compiled once per batch rather than once per file). Both are
# on only when Orbimeter is the top-level project; a host that adds it as a
# subproject keeps its own settings.
#
# Sources compiled together share one translation unit: names at namespace
# scope, anonymous namespaces included, must not clash across the files of a
# target. A file that cannot share is marked SKIP_UNITY_BUILD_INCLUSION.

if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

option(ORBIMETER_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
if(ORBIMETER_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

# ccache is used when present and never required. Paths are hashed relative
# to the source tree, so a second clone of the same commit hits the cache too.
if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER AND NOT DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER})
  find_program(ORBIMETER_CCACHE ccache)
  if(ORBIMETER_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true ${ORBIMETER_CCACHE})
  endif()
endif()
