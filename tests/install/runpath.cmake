# SPDX-License-Identifier: MIT
# Included by the install scripts: a plugin installed away from liborbimeter
# finds it through a RUNPATH relative to its own folder, so that it loads under
# any prefix (and from the packages) without LD_LIBRARY_PATH.

# Fails unless the RUNPATH of module, taken from module's folder, is libdir.
function(expect_runpath_to module libdir)
  execute_process(COMMAND ${READELF} -d ${module} OUTPUT_VARIABLE dynamic)
  if(NOT dynamic MATCHES "Library runpath: \\[\\\$ORIGIN/?([^\n]*)\\]\n")
    message(FATAL_ERROR "${module} has no RUNPATH relative to its folder:\n${dynamic}")
  endif()
  cmake_path(GET module PARENT_PATH found)
  cmake_path(APPEND found "${CMAKE_MATCH_1}" "")
  cmake_path(NORMAL_PATH found)
  cmake_path(APPEND libdir "")
  cmake_path(NORMAL_PATH libdir)
  if(NOT found STREQUAL libdir)
    message(FATAL_ERROR "${module} looks for liborbimeter in ${found}, not in ${libdir}")
  endif()
endfunction()
