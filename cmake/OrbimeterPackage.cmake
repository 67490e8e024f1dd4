# SPDX-License-Identifier: MIT
# Debian packages, one per install component (cpack -G DEB in the build tree):
#   liborbimeter<soversion>    Runtime: the shared library, licence, readme, changelog
#   liborbimeter-dev           Development: headers, CMake package, pkg-config file
#   orbimeter-designer-plugin  Designer: the Qt Designer plugin, in Debian's Qt plugin folder
#   qml6-module-orbimeter      Qml: the QML module, in Debian's Qt QML folder (Debian names
#                              a QML module's package after its URI)
# The packages install under /usr whatever prefix the tree was configured with.
# The plugins find the library through a RUNPATH relative to their folder, so
# a tree configured with the libdir lib/ serves as well as one with Debian's
# multiarch folder.
get_target_property(orbimeter_soversion orbimeter SOVERSION)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbimeter)
set(CPACK_PACKAGE_VENDOR "The Orbimeter authors")
set(ORBIMETER_PACKAGE_CONTACT "The Orbimeter authors <orbimeter@users.noreply.invalid>" CACHE STRING
  "The Debian packages' maintainer, as \"Name <address>\"")
set(CPACK_PACKAGE_CONTACT ${ORBIMETER_PACKAGE_CONTACT})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL Runtime Development Designer Qml)
set(CPACK_DEB_COMPONENT_INSTALL ON)
# A component that depends on another depends on its package, of the same version.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A shlibs file for the shared library (needs readelf and file).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME liborbimeter${orbimeter_soversion})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4)")
# Anti-aliased drawing binds to cairo at run time when it is there.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "libcairo2, fonts-liberation")
# ldconfig runs once the library is unpacked, as for any library package.
file(WRITE ${PROJECT_BINARY_DIR}/debian/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/triggers)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "Dial gauge widget for Qt 6 - shared library
Orbimeter is a dial gauge control for Qt 6 Widgets programs: round or partial
dials, a scale band, coloured zones, ticks, labels and any number of needles.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME liborbimeter-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev (>= 6.4)")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "Dial gauge widget for Qt 6 - development files
The headers, the CMake package (find_package(Orbimeter)) and the pkg-config
file (orbimeter) for building programs on liborbimeter.")

set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME orbimeter-designer-plugin)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_DEPENDS "libqt6designer6 (>= 6.4), libqt6widgets6 (>= 6.4)")
set(CPACK_DEBIAN_DESIGNER_PACKAGE_RECOMMENDS "designer-qt6")
set(CPACK_COMPONENT_DESIGNER_DEPENDS Runtime)
set(CPACK_DEBIAN_DESIGNER_DESCRIPTION "Dial gauge widget for Qt 6 - Qt Designer plugin
Puts the gauge into Qt Designer's widget box (group Orbimeter), with its
properties in the property editor.")

set(CPACK_DEBIAN_QML_PACKAGE_NAME qml6-module-orbimeter)
set(CPACK_DEBIAN_QML_PACKAGE_DEPENDS "libqt6quick6 (>= 6.4), libqt6qml6 (>= 6.4), qml6-module-qtquick (>= 6.4)")
set(CPACK_COMPONENT_QML_DEPENDS Runtime)
set(CPACK_DEBIAN_QML_DESCRIPTION "Dial gauge widget for Qt 6 - QML module
The QML module Orbimeter 1.0 (import Orbimeter): the gauge as a Qt Quick
item, with its zones and needles declared in QML.")

include(CPack)
