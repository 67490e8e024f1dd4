# Installs the build into a fresh prefix, checks that what the layers keep
# to themselves stayed out, then builds and runs one program against the
# installed tree twice: through find_package(Orbimeter) and through
# pkg-config. Run with cmake -P; the variables come from tests/install.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\nfailed (${status}):\n${output}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Only the Qt surface's headers (orbimeter/Orbimeter*.h) may include Qt; the
# rest are the layers' public headers, none of them one that Qt types or
# cairo's leak through.
file(GLOB_RECURSE headers RELATIVE ${prefix}/include ${prefix}/include/*)
foreach(header ${headers})
  file(STRINGS ${prefix}/include/${header} qt_includes REGEX "^#include <Q")
  file(STRINGS ${prefix}/include/${header} internal REGEX "Inside the toolkit only")
  if(header MATCHES "_qt\\.h$|/gdip_" OR internal OR (qt_includes AND NOT header MATCHES "^orbimeter/Orbimeter[A-Za-z]*\\.h$"))
    message(FATAL_ERROR "installed a header that is internal to its layer: include/${header}")
  endif()
endforeach()

# The QML module loads from the installed tree, in a program that links none
# of Orbimeter.
if(QUICK_MODULE_TEST)
  if(NOT EXISTS ${prefix}/${LIBDIR}/qt6/qml/Orbimeter/qmldir)
    message(FATAL_ERROR "the QML module was not installed under ${LIBDIR}/qt6/qml/Orbimeter")
  endif()
  run(${CMAKE_COMMAND} -E env ORBIMETER_QML_IMPORT_DIR=${prefix}/${LIBDIR}/qt6/qml ${QUICK_MODULE_TEST})
endif()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/find_package -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_FLAGS=${FLAGS} -DCMAKE_EXE_LINKER_FLAGS=${FLAGS})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/find_package)
run(${WORK_DIR}/find_package/consumer)

set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs orbimeter
  RESULT_VARIABLE status OUTPUT_VARIABLE pkg_flags ERROR_VARIABLE pkg_error OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config orbimeter: ${pkg_error}")
endif()
separate_arguments(pkg_flags UNIX_COMMAND "${pkg_flags}")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
run(${CXX} -std=c++20 ${flags} ${SOURCE_DIR}/consumer.cpp ${pkg_flags} -o ${WORK_DIR}/pkg-config-consumer)
run(${WORK_DIR}/pkg-config-consumer)
