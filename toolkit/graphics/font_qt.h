#pragma once
// Inside the toolkit only: the Qt font that draws a toolkit font.
#include <QFont>

#include "toolkit/core/font.h"

// Name (fontconfig substitutes a missing family), pixel height and style;
// unhinted outlines are drawn aliased, like the rest of the canvas.
QFont QtFontOf(const TFont& font);
