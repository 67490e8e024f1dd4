// SPDX-License-Identifier: MIT
#pragma once
// What liborbimeter exports of the Qt surface's insides, for the project's
// own front ends outside it: the QML module's plugin forwards to these, and
// the Python module's tests load the drawing library through one. Not an
// API: no installed header declares them, and they change with the library.
// Everything else here stays hidden (ORBIMETER_EXPORT marks the public
// classes).
#if defined(__GNUC__)
#define ORBIMETER_PRIVATE_EXPORT __attribute__((visibility("default")))
#else
#define ORBIMETER_PRIVATE_EXPORT
#endif
