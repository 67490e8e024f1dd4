// SPDX-License-Identifier: MIT
#pragma once
// What liborbimeter exports: it is built with hidden symbols, and the Qt
// surface's classes are marked with this to be seen by programs.
#if defined(__GNUC__)
#define ORBIMETER_EXPORT __attribute__((visibility("default")))
#else
#define ORBIMETER_EXPORT
#endif
