# What `cmake --install` puts under the prefix:
#
#   include/orbimeter/OrbimeterWidget.h   the Qt widget; include root include/
#   include/orbimeter/layers/             the public headers of the layers below it,
#                                         as they include each other ("gauge/orbimeter.h");
#                                         include root include/orbimeter/layers/
#   lib/                                  the static libraries
#   lib/cmake/Orbimeter/                  find_package(Orbimeter): Orbimeter::Widget, ...
#   lib/pkgconfig/orbimeter.pc            pkg-config orbimeter
#   bin/orbimeter-render
#   lib/qt6/qml/Orbimeter/                the QML module: qmldir, the plugin, the type information
#
# Headers the layers keep to themselves are not installed, so a program
# cannot come to depend on them by accident.
include(CMakePackageConfigHelpers)

set(orbimeter_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Orbimeter)

# In link order, each before what it uses: the order pkg-config gives them.
set(orbimeter_libraries orbimeter_widget orbimeter_gauge orbimeter_drawing orbimeter_toolkit_controls
    orbimeter_toolkit_forms orbimeter_toolkit_graphics orbimeter_toolkit_core)

install(TARGETS orbimeter_widget EXPORT OrbimeterTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS orbimeter_gauge orbimeter_drawing orbimeter_toolkit orbimeter_toolkit_controls
                orbimeter_toolkit_forms orbimeter_toolkit_graphics orbimeter_toolkit_core
  EXPORT OrbimeterTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbimeter/layers)
if(TARGET orbimeter-render)
  install(TARGETS orbimeter-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The QML module where Qt looks for modules under a prefix (add the prefix's
# lib/qt6/qml to QML_IMPORT_PATH, or install into the system's prefix). The
# package offers its plugin as Orbimeter::QuickPlugin, to find it by.
if(TARGET orbimeter_quickplugin)
  set(orbimeter_qml_dir ${CMAKE_INSTALL_LIBDIR}/qt6/qml/Orbimeter)
  install(TARGETS orbimeter_quickplugin EXPORT OrbimeterTargets LIBRARY DESTINATION ${orbimeter_qml_dir})
  install(FILES ${PROJECT_BINARY_DIR}/qml/Orbimeter/qmldir ${PROJECT_BINARY_DIR}/qml/Orbimeter/orbimeter_quick.qmltypes
    DESTINATION ${orbimeter_qml_dir})
endif()

install(EXPORT OrbimeterTargets NAMESPACE Orbimeter:: DESTINATION ${orbimeter_cmake_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrbimeterConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OrbimeterConfig.cmake INSTALL_DESTINATION ${orbimeter_cmake_dir})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrbimeterConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrbimeterConfig.cmake ${PROJECT_BINARY_DIR}/OrbimeterConfigVersion.cmake
  DESTINATION ${orbimeter_cmake_dir})

# The .pc file finds the prefix from where it lies, so that the installed
# tree can be moved (and installed with --prefix).
file(RELATIVE_PATH orbimeter_pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" orbimeter_pc_to_prefix ${orbimeter_pc_to_prefix})
list(TRANSFORM orbimeter_libraries PREPEND -l OUTPUT_VARIABLE orbimeter_pc_libs)
list(JOIN orbimeter_pc_libs " " orbimeter_pc_libs)
configure_file(${CMAKE_CURRENT_LIST_DIR}/orbimeter.pc.in ${PROJECT_BINARY_DIR}/orbimeter.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orbimeter.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
