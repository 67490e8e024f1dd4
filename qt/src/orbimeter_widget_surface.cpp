// SPDX-License-Identifier: MIT
// OrbimeterWidget's share of the Qt surface (orbimeter_front_end.h) and the
// announcements of what the gauge reports.
#include "orbimeter/OrbimeterWidget.h"
#include "orbimeter_front_end.h"

#define ORBIMETER_FRONT_END OrbimeterWidget
ORBIMETER_DEFINE_FRONT_END
#undef ORBIMETER_FRONT_END

void OrbimeterWidget::announceChanges(unsigned parts) {
  if (views_) views_->announce(parts);
}
