// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: the event loops that the application and modal
// forms run.
#include <QEventLoop>

#include "toolkit/controls/forms.h"

namespace orbimeter {

struct TApplication::TLoop {
  QEventLoop loop;
};

}  // namespace orbimeter
