# SPDX-License-Identifier: MIT
# Configures the project with the README's install line, GoogleTest and
# Google Benchmark made unfindable, and checks that only what is installed
# is built: liborbimeter, and none of the tests, benchmarks, programs or
# examples. Run with cmake -P; the variables come from tests/install.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=Release -DORBIMETER_LIBRARY_ONLY=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the install line does not configure without the test packages:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR} --target help OUTPUT_VARIABLE targets)
if(NOT targets MATCHES "(^|\n)orbimeter:")
  message(FATAL_ERROR "the install line does not build liborbimeter:\n${targets}")
endif()
foreach(unwanted gauge_tests qt_tests OrbimeterDemo orbimeter-render OrbimeterExample gauge_widget_bench)
  if(targets MATCHES "(^|\n)${unwanted}:")
    message(FATAL_ERROR "the install line builds ${unwanted}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
