# SPDX-License-Identifier: MIT
# Makes the Debian packages of the build with CPack and looks into each with
# dpkg-deb: its name, what it depends on, and which files it holds and must
# not hold; then builds the cookbook example on the unpacked library packages
# and runs it, and with the plugins' packages unpacked beside them, checks
# that the plugins find the library and loads the QML module. Run with
# cmake -P; the variables come from tests/install.
function(output_of out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\nfailed (${status}):\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/runpath.cmake)

# Fails unless text matches every pattern given after WANT and none after SHUNNED.
function(expect what text)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "WANT;SHUNNED")
  foreach(pattern ${arg_WANT})
    if(NOT text MATCHES "${pattern}")
      message(FATAL_ERROR "${what} lacks ${pattern}:\n${text}")
    endif()
  endforeach()
  foreach(pattern ${arg_SHUNNED})
    if(text MATCHES "${pattern}")
      message(FATAL_ERROR "${what} holds ${pattern}:\n${text}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
output_of(ignored ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})

set(runtime liborbimeter${SOVERSION})
file(GLOB debs RELATIVE ${WORK_DIR} ${WORK_DIR}/*.deb)
list(SORT debs)
set(expected liborbimeter-dev ${runtime})
if(HAS_PLUGIN)
  list(APPEND expected orbimeter-designer-plugin)
endif()
if(QUICK_MODULE_TEST)
  list(APPEND expected qml6-module-orbimeter)
endif()
list(TRANSFORM expected APPEND "_${VERSION}_")
foreach(name ${expected})
  list(FILTER debs EXCLUDE REGEX "^${name}")
endforeach()
file(GLOB all RELATIVE ${WORK_DIR} ${WORK_DIR}/*.deb)
list(LENGTH expected expected_count)
list(LENGTH all count)
if(debs OR NOT count EQUAL expected_count)
  message(FATAL_ERROR "expected the packages ${expected}, CPack made ${all}")
endif()

string(REPLACE "." "\\." soversion "${SOVERSION}")
set(qt_runtime "libqt6widgets6 \\(>= 6\\.4\\)" "libqt6gui6" "libqt6core6")

file(GLOB deb ${WORK_DIR}/${runtime}_*.deb)
output_of(info ${DPKG_DEB} -I ${deb})
output_of(files ${DPKG_DEB} -c ${deb})
expect("${runtime} (control)" "${info}" WANT "Package: ${runtime}\n" ${qt_runtime} SHUNNED "qml|quick")
execute_process(COMMAND ${DPKG_DEB} --info ${deb} shlibs OUTPUT_VARIABLE shlibs)
execute_process(COMMAND ${DPKG_DEB} --info ${deb} triggers OUTPUT_VARIABLE triggers)
expect("${runtime} (shlibs and triggers)" "${shlibs}${triggers}"
  WANT "liborbimeter ${soversion} ${runtime} \\(= ${VERSION}\\)" "activate-noawait ldconfig")
expect("${runtime}" "${files}"
  WANT "\\./usr/lib/[^ ]*liborbimeter\\.so\\.${soversion}\\.0\n" "\\./usr/lib/[^ ]*liborbimeter\\.so\\.${soversion} -> "
       "\\./usr/share/doc/orbimeter/LICENSE\n"
  SHUNNED "/include/" "liborbimeter\\.so -> " "\\.a\n" "/bin/" "/qml/" "/plugins/")

file(GLOB deb ${WORK_DIR}/liborbimeter-dev_*.deb)
output_of(info ${DPKG_DEB} -I ${deb})
output_of(files ${DPKG_DEB} -c ${deb})
expect("liborbimeter-dev (control)" "${info}"
  WANT "Package: liborbimeter-dev\n" "Depends: [^\n]*${runtime} \\(= ${VERSION}\\)" "qt6-base-dev")
expect("liborbimeter-dev" "${files}"
  WANT "\\./usr/include/orbimeter/OrbimeterWidget\\.h\n" "\\./usr/include/orbimeter/gauge/orbimeter\\.h\n"
       "\\./usr/lib/[^ ]*cmake/Orbimeter/OrbimeterConfig\\.cmake\n" "\\./usr/lib/[^ ]*pkgconfig/orbimeter\\.pc\n"
       "\\./usr/lib/[^ ]*liborbimeter\\.so -> "
  SHUNNED "\\./usr/include/(gauge|toolkit|drawing)/" "_p\\.h\n" "liborbimeter\\.so\\.${soversion}\\.0\n")

if(HAS_PLUGIN)
  file(GLOB deb ${WORK_DIR}/orbimeter-designer-plugin_*.deb)
  output_of(info ${DPKG_DEB} -I ${deb})
  output_of(files ${DPKG_DEB} -c ${deb})
  expect("orbimeter-designer-plugin (control)" "${info}"
    WANT "Package: orbimeter-designer-plugin\n" "Depends: [^\n]*${runtime} \\(= ${VERSION}\\)" "libqt6designer6")
  string(REPLACE "." "\\." plugin_dir "${PLUGIN_DIR}")
  expect("orbimeter-designer-plugin" "${files}"
    WANT "\\./usr/${plugin_dir}/liborbimeter_designer\\.so\n"
    SHUNNED "liborbimeter\\.so" "/include/")
endif()
# The QML module where Debian's Qt looks for modules, with the plugin's CMake
# export, so that liborbimeter-dev's names no file that may be missing.
if(QUICK_MODULE_TEST)
  string(REPLACE "." "\\." qml_dir "${QT_QML_DIR}/Orbimeter")
  file(GLOB deb ${WORK_DIR}/qml6-module-orbimeter_*.deb)
  output_of(info ${DPKG_DEB} -I ${deb})
  output_of(files ${DPKG_DEB} -c ${deb})
  expect("qml6-module-orbimeter (control)" "${info}"
    WANT "Package: qml6-module-orbimeter\n" "Depends: [^\n]*${runtime} \\(= ${VERSION}\\)"
         "Depends: [^\n]*libqt6quick6 \\(>= 6\\.4\\)" "Depends: [^\n]*libqt6qml6 " "Depends: [^\n]*qml6-module-qtquick ")
  expect("qml6-module-orbimeter" "${files}"
    WANT "\\.${qml_dir}/qmldir\n" "\\.${qml_dir}/liborbimeter_quickplugin\\.so\n"
         "\\.${qml_dir}/orbimeter_quick\\.qmltypes\n" "\\./usr/lib/[^ ]*cmake/Orbimeter/OrbimeterQuickTargets\\.cmake\n"
    SHUNNED "liborbimeter\\.so" "/include/")
endif()

# The library's packages unpacked as apt would install them, and the README's
# cookbook built against them alone and run.
foreach(name ${runtime} liborbimeter-dev)
  file(GLOB deb ${WORK_DIR}/${name}_*.deb)
  output_of(ignored ${DPKG_DEB} -x ${deb} ${WORK_DIR}/root)
endforeach()
file(WRITE ${WORK_DIR}/cookbook/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(Cookbook LANGUAGES CXX)
find_package(Orbimeter @VERSION@ REQUIRED)
add_executable(cookbook @COOKBOOK@)
target_link_libraries(cookbook PRIVATE Orbimeter::Widget)
]=])
set(COOKBOOK ${EXAMPLES_DIR}/cookbook.cpp)
configure_file(${WORK_DIR}/cookbook/CMakeLists.txt ${WORK_DIR}/cookbook/CMakeLists.txt @ONLY)
output_of(ignored ${CMAKE_COMMAND} -S ${WORK_DIR}/cookbook -B ${WORK_DIR}/cookbook/build -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${WORK_DIR}/root/usr)
output_of(ignored ${CMAKE_COMMAND} --build ${WORK_DIR}/cookbook/build)
file(GLOB_RECURSE library ${WORK_DIR}/root/usr/lib/liborbimeter.so.${SOVERSION})
cmake_path(GET library PARENT_PATH libdir)
output_of(ignored ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} QT_QPA_PLATFORM=offscreen
  ${WORK_DIR}/cookbook/build/cookbook --grab ${WORK_DIR}/cookbook.png)
if(NOT EXISTS ${WORK_DIR}/cookbook.png)
  message(FATAL_ERROR "the cookbook built on the packages saved no picture")
endif()

# The plugins' packages beside them: each plugin finds the library from its
# folder, and the QML module loads from the unpacked tree with nothing on the
# library path.
foreach(name orbimeter-designer-plugin qml6-module-orbimeter)
  file(GLOB deb ${WORK_DIR}/${name}_*.deb)
  if(deb)
    output_of(ignored ${DPKG_DEB} -x ${deb} ${WORK_DIR}/root)
  endif()
endforeach()
file(GLOB plugins ${WORK_DIR}/root/usr/${PLUGIN_DIR}/*.so ${WORK_DIR}/root${QT_QML_DIR}/Orbimeter/*.so)
foreach(plugin ${plugins})
  expect_runpath_to(${plugin} ${libdir})
endforeach()
if(QUICK_MODULE_TEST)
  output_of(ignored ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
    ORBIMETER_QML_IMPORT_DIR=${WORK_DIR}/root${QT_QML_DIR} ${QUICK_MODULE_TEST})
endif()

file(REMOVE_RECURSE ${WORK_DIR})
