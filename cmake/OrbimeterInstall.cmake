# SPDX-License-Identifier: MIT
# What `cmake --install` puts under the prefix:
#
#   lib/liborbimeter.so.0.2               the Qt surface and every layer below it
#                                         (liborbimeter.a with BUILD_SHARED_LIBS=OFF)
#   include/orbimeter/Orbimeter*.h        the Qt surface; include root include/
#   include/orbimeter/{gauge,toolkit,drawing}/
#                                         what the gauge's own API (OrbimeterWidget::gauge())
#                                         needs, as <orbimeter/gauge/orbimeter.h>
#   lib/cmake/Orbimeter/                  find_package(Orbimeter): Orbimeter::Widget
#   lib/pkgconfig/orbimeter.pc            pkg-config orbimeter
#   <Qt's plugin folder>/designer/        the Designer plugin (qt/designer/)
#   <Qt's QML folder>/Orbimeter/          the QML module: qmldir, the plugin, the type
#                                         information (quick/); both Qt's own folders when
#                                         the prefix is Qt's, the same paths under the
#                                         prefix otherwise
#   share/doc/orbimeter/                  LICENSE, README.md, CHANGELOG.md
#   bin/orbimeter-render
#
# Components, one Debian package each (cmake/OrbimeterPackage.cmake): Runtime,
# Development, Designer, Qml; Tools and the Python module are installed but not
# packaged yet.
include(CMakePackageConfigHelpers)

set(orbimeter_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Orbimeter)

install(TARGETS orbimeter EXPORT OrbimeterTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
if(TARGET orbimeter-render)
  install(TARGETS orbimeter-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Tools)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orbimeter COMPONENT Runtime)

# The headers. The Qt surface's go to include/orbimeter/ as they are. Of the
# layers below, only those the gauge's API reaches from gauge/orbimeter.h are
# installed, under include/orbimeter/ too, with their includes of each other
# ("toolkit/core/types.h") rewritten to that root ("orbimeter/toolkit/core/types.h"),
# so that a program's include path holds include/ alone.
get_target_property(orbimeter_surface_headers orbimeter_widget HEADER_SET)
install(FILES ${orbimeter_surface_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbimeter COMPONENT Development)

set(orbimeter_layer_headers "")
set(orbimeter_pending gauge/orbimeter.h)
while(orbimeter_pending)
  list(POP_FRONT orbimeter_pending header)
  if(header IN_LIST orbimeter_layer_headers)
    continue()
  endif()
  list(APPEND orbimeter_layer_headers ${header})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${header})
  # What it declares is exported (toolkit/core/api.h says how).
  file(STRINGS ${PROJECT_SOURCE_DIR}/${header} namespaces REGEX "^namespace orbimeter")
  file(STRINGS ${PROJECT_SOURCE_DIR}/${header} exported REGEX "^#pragma GCC visibility push\\(default\\)")
  file(STRINGS ${PROJECT_SOURCE_DIR}/${header} unmarked REGEX "^(class|struct) [A-Za-z_0-9]+( final)?( :| {)")
  if((namespaces AND NOT exported) OR unmarked)
    message(FATAL_ERROR "${header} is installed (gauge/orbimeter.h reaches it) but liborbimeter hides "
      "some of it: wrap its namespace in #pragma GCC visibility push(default) ... pop and mark its "
      "classes ORBIMETER_API (toolkit/core/api.h) ${unmarked}")
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/${header} includes REGEX "^#include \"(toolkit|gauge|drawing)/")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    list(APPEND orbimeter_pending ${included})
  endforeach()
endwhile()
list(SORT orbimeter_layer_headers)
foreach(header ${orbimeter_layer_headers})
  file(READ ${PROJECT_SOURCE_DIR}/${header} text)
  string(REGEX REPLACE "#include \"(toolkit|gauge|drawing)/" "#include \"orbimeter/\\1/" text "${text}")
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/installed_headers/${header} CONTENT "${text}")
  cmake_path(GET header PARENT_PATH folder)
  install(FILES ${PROJECT_BINARY_DIR}/installed_headers/${header}
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbimeter/${folder} COMPONENT Development)
endforeach()

install(EXPORT OrbimeterTargets NAMESPACE Orbimeter:: DESTINATION ${orbimeter_cmake_dir} COMPONENT Development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrbimeterConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OrbimeterConfig.cmake INSTALL_DESTINATION ${orbimeter_cmake_dir})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrbimeterConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrbimeterConfig.cmake ${PROJECT_BINARY_DIR}/OrbimeterConfigVersion.cmake
  DESTINATION ${orbimeter_cmake_dir} COMPONENT Development)

# The .pc file finds the prefix from where it lies, so that the installed
# tree can be moved (and installed with --prefix).
file(RELATIVE_PATH orbimeter_pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" orbimeter_pc_to_prefix ${orbimeter_pc_to_prefix})
if(BUILD_SHARED_LIBS)
  set(orbimeter_pc_private "")
else()
  set(orbimeter_pc_private "Libs.private: -ldl -pthread")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/orbimeter.pc.in ${PROJECT_BINARY_DIR}/orbimeter.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orbimeter.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
