// SPDX-License-Identifier: MIT
#pragma once
// What liborbimeter exports of the layers below the Qt surface: the headers
// a program reaches through the gauge (the installed ones) wrap their
// namespace in "#pragma GCC visibility push(default)", and mark each class
// ORBIMETER_API too, since a class keeps the visibility of its first
// declaration, which may be a forward declaration in an internal header.
// Everything else is compiled hidden.
#if defined(__GNUC__)
#define ORBIMETER_API __attribute__((visibility("default")))
#else
#define ORBIMETER_API
#endif
