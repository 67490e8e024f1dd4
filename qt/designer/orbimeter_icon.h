// SPDX-License-Identifier: MIT
#pragma once
// The gauge's icon in Designer's widget box, drawn here rather than kept as
// an image file: a dial with a zone arc and a needle.
#include <QIcon>

QIcon orbimeterIcon();
