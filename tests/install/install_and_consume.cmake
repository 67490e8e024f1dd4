# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks what is there: the
# licence, headers under include/orbimeter/ only and none internal to a layer,
# liborbimeter with its SONAME and (shared) only the public names of the Qt
# surface exported (and the share of its insides its front ends call), the
# Designer plugin, the QML plugin and the Python module linking it rather
# than carrying a copy and finding it from their folders, the QML module in
# Qt's QML path under the prefix, the QML and Python modules loading from the
# installed tree. Then builds and runs one program against the installed tree twice:
# through find_package(Orbimeter) and through pkg-config. Run with cmake -P;
# the variables come from tests/install.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\nfailed (${status}):\n${output}")
  endif()
endfunction()

# The output of a command that must succeed, into out.
function(output_of out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\nfailed (${status}):\n${error}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/runpath.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

if(NOT EXISTS ${prefix}/share/doc/orbimeter/LICENSE)
  message(FATAL_ERROR "the licence is not installed (share/doc/orbimeter/LICENSE)")
endif()

# Every header under include/orbimeter/. Only the Qt surface's headers
# (orbimeter/Orbimeter*.h) may include Qt; the rest are what the gauge's API
# needs, none of them one that Qt types or cairo's leak through.
file(GLOB roots RELATIVE ${prefix}/include ${prefix}/include/*)
if(NOT roots STREQUAL "orbimeter")
  message(FATAL_ERROR "installed include/ holds ${roots}, not orbimeter/ alone")
endif()
file(GLOB_RECURSE headers RELATIVE ${prefix}/include ${prefix}/include/*)
foreach(header ${headers})
  file(STRINGS ${prefix}/include/${header} qt_includes REGEX "^#include <Q")
  file(STRINGS ${prefix}/include/${header} internal REGEX "Inside the toolkit only")
  file(STRINGS ${prefix}/include/${header} bare REGEX "^#include \"(toolkit|gauge|drawing)/")
  if(header MATCHES "_p\\.h$" OR internal OR (qt_includes AND NOT header MATCHES "^orbimeter/Orbimeter[A-Za-z]*\\.h$"))
    message(FATAL_ERROR "installed a header that is internal to its layer: include/${header}")
  endif()
  if(bare)
    message(FATAL_ERROR "include/${header} includes from a bare layer root: ${bare}")
  endif()
endforeach()

# The QML module loads from the installed tree, in a program that links none
# of Orbimeter; its plugin uses the installed library, found from where the
# plugin lies, rather than carrying a copy.
if(QUICK_MODULE_TEST)
  set(plugin ${prefix}/${QML_DIR}/Orbimeter/liborbimeter_quickplugin.so)
  if(NOT EXISTS ${prefix}/${QML_DIR}/Orbimeter/qmldir OR NOT EXISTS ${plugin})
    message(FATAL_ERROR "the QML module was not installed under ${QML_DIR}/Orbimeter")
  endif()
  if(SHARED)
    output_of(dynamic ${READELF} -d ${plugin})
    output_of(symbols ${NM} -C --defined-only ${plugin})
    if(NOT dynamic MATCHES "\\(NEEDED\\) +Shared library: \\[liborbimeter\\.so\\.${SOVERSION}\\]")
      message(FATAL_ERROR "the QML plugin does not link liborbimeter:\n${dynamic}")
    endif()
    expect_runpath_to(${plugin} ${prefix}/${LIBDIR})
    if(symbols MATCHES "orbimeter::(TCustomOrbimeter::Paint\\(|TCanvas::[A-Za-z])")
      message(FATAL_ERROR "the QML plugin carries its own copy of the gauge (orbimeter::${CMAKE_MATCH_1})")
    endif()
  endif()
  run(${CMAKE_COMMAND} -E env ORBIMETER_QML_IMPORT_DIR=${prefix}/${QML_DIR} ${QUICK_MODULE_TEST})
endif()

set(library ${prefix}/${LIBDIR}/liborbimeter.so)
if(SHARED)
  output_of(dynamic ${READELF} -d ${library})
  if(NOT dynamic MATCHES "Library soname: \\[liborbimeter\\.so\\.${SOVERSION}\\]")
    message(FATAL_ERROR "liborbimeter's SONAME is not liborbimeter.so.${SOVERSION}:\n${dynamic}")
  endif()
  # Of the Qt surface, only its public classes and the namespace of its enums
  # are exported, and of its helpers only the three whose functions the QML
  # plugin and the Python module call (ORBIMETER_PRIVATE_EXPORT, in no
  # installed header); the rest (OrbimeterAnnouncer, OrbimeterAccessible ...)
  # are not.
  output_of(symbols ${NM} -D -C --defined-only ${library})
  # The layers below it live in the namespace orbimeter, and of them only what
  # the installed headers declare is exported: no name of ours is global, and
  # the toolkit's other controls, the form machinery and the drawing service
  # stay inside.
  string(REPLACE "\n" ";" lines "${symbols}")
  foreach(line ${lines})
    string(REGEX REPLACE "^[0-9a-f]* *[A-Za-z] " "" name "${line}")
    if(NOT name MATCHES "(^| |\\*)(orbimeter::|Orbimeter[A-Za-z]*(::|$)|std::|__gnu_cxx::)"
       AND NOT name MATCHES "^(_edata|_end|__bss_start|_init|_fini)$"
       # Qt's types as UndefinedBehaviorSanitizer checks them, and
       # AddressSanitizer's marks of exported variables.
       AND NOT name MATCHES "^typeinfo (name )?for Q[A-Za-z0-9_]*$|^__odr_asan\\.")
      message(FATAL_ERROR "liborbimeter exports a name outside its namespaces: ${name}")
    endif()
  endforeach()
  if(symbols MATCHES "orbimeter::(TTrackBar|TClassDecl|TGPGraphics|LoadGDIPlus)")
    message(FATAL_ERROR "liborbimeter exports orbimeter::${CMAKE_MATCH_1}, which no installed header declares")
  endif()
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]*" names "${symbols}")
  list(REMOVE_DUPLICATES names)
  list(FILTER names INCLUDE REGEX "^Orbimeter")
  list(REMOVE_ITEM names Orbimeter OrbimeterWidget OrbimeterNeedle OrbimeterZone
    OrbimeterSurface OrbimeterViews OrbimeterPalette)
  if(names)
    message(FATAL_ERROR "liborbimeter exports what the Qt surface keeps inside: ${names}")
  endif()
  foreach(class OrbimeterWidget OrbimeterNeedle OrbimeterZone)
    if(NOT symbols MATCHES " ${class}::staticMetaObject\n")
      message(FATAL_ERROR "liborbimeter does not export ${class}")
    endif()
  endforeach()
  if(NOT symbols MATCHES " Orbimeter::staticMetaObject\n")
    message(FATAL_ERROR "liborbimeter does not export the namespace Orbimeter's meta-object")
  endif()
  # A name is cairo's or Qt's by how it begins (after "vtable for", "thunk
  # to" ...), not by the Qt types among an exported function's parameters.
  if(symbols MATCHES "(^|\n)[0-9a-f]* [A-Za-z] ([a-z -]+ (for|to) )?(cairo_[a-z_]+|Q[A-Z][A-Za-z]*::[A-Za-z~])")
    message(FATAL_ERROR "liborbimeter exports a name of cairo's or Qt's: ${CMAKE_MATCH_4}")
  endif()
endif()

# The Designer plugin uses the library rather than carrying a copy.
file(GLOB_RECURSE plugin ${prefix}/*/designer/liborbimeter_designer.so)
if(plugin)
  output_of(dynamic ${READELF} -d ${plugin})
  output_of(symbols ${NM} -C --defined-only ${plugin})
  if(SHARED AND NOT dynamic MATCHES "liborbimeter\\.so\\.${SOVERSION}")
    message(FATAL_ERROR "the Designer plugin does not link liborbimeter:\n${dynamic}")
  endif()
  if(SHARED AND symbols MATCHES "OrbimeterWidget::setValue")
    message(FATAL_ERROR "the Designer plugin carries its own copy of the widget")
  endif()
  if(SHARED)
    expect_runpath_to(${plugin} ${prefix}/${LIBDIR})
  endif()
endif()

# So does the Python module, imported from the installed site directory.
if(PYTHON)
  file(GLOB_RECURSE module ${prefix}/*/orbimeter.cpython*.so)
  if(NOT module)
    message(FATAL_ERROR "the Python module was not installed")
  endif()
  if(SHARED)
    output_of(dynamic ${READELF} -d ${module})
    if(NOT dynamic MATCHES "\\(NEEDED\\) +Shared library: \\[liborbimeter\\.so\\.${SOVERSION}\\]"
       OR NOT dynamic MATCHES "Library r[a-z]*path: \\[\\\$ORIGIN/")
      message(FATAL_ERROR "the Python module does not link liborbimeter from ${LIBDIR}:\n${dynamic}")
    endif()
  endif()
  cmake_path(GET module PARENT_PATH site)
  run(${CMAKE_COMMAND} -E env PYTHONPATH=${site} ${PYTHON} -c "import orbimeter; orbimeter.OrbimeterWidget")
endif()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/find_package -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_FLAGS=${FLAGS} -DCMAKE_EXE_LINKER_FLAGS=${FLAGS})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/find_package)
run(${WORK_DIR}/find_package/consumer)
run(${WORK_DIR}/find_package/cxx17_consumer)
if(SHARED)
  output_of(dynamic ${READELF} -d ${WORK_DIR}/find_package/consumer)
  if(NOT dynamic MATCHES "liborbimeter\\.so\\.${SOVERSION}")
    message(FATAL_ERROR "the find_package consumer does not link liborbimeter:\n${dynamic}")
  endif()
endif()

set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs orbimeter
  RESULT_VARIABLE status OUTPUT_VARIABLE pkg_flags ERROR_VARIABLE pkg_error OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config orbimeter: ${pkg_error}")
endif()
if(pkg_flags MATCHES "-I[^ ]*/(layers|gauge|toolkit|drawing)( |$)")
  message(FATAL_ERROR "pkg-config puts a layer's root on the include path: ${pkg_flags}")
endif()
if(NOT SHARED)
  execute_process(COMMAND ${PKG_CONFIG} --static --libs orbimeter OUTPUT_VARIABLE pkg_flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${PKG_CONFIG} --cflags orbimeter OUTPUT_VARIABLE pkg_cflags OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(APPEND pkg_flags " ${pkg_cflags}")
endif()
separate_arguments(pkg_flags UNIX_COMMAND "${pkg_flags}")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
run(${CXX} -std=c++20 ${flags} ${SOURCE_DIR}/consumer.cpp ${pkg_flags} -o ${WORK_DIR}/pkg-config-consumer)
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/${LIBDIR} ${WORK_DIR}/pkg-config-consumer)
run(${CXX} -std=c++17 ${flags} ${SOURCE_DIR}/cxx17_consumer.cpp ${pkg_flags} -o ${WORK_DIR}/pkg-config-cxx17-consumer)
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/${LIBDIR} ${WORK_DIR}/pkg-config-cxx17-consumer)
