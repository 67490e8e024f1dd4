// SPDX-License-Identifier: MIT
// The code uic makes of a form with two gauges, on the installed headers.
#include "ui_dashboard.h"
#include "ui_two_gauges.h"

void SetUpTwoGauges(QWidget* form) {
  Ui::TwoGauges ui;
  ui.setupUi(form);
}

// Every kind of the gauge's properties: enums, colours, fonts, string lists.
void SetUpDashboard(QWidget* form) {
  Ui::Dashboard ui;
  ui.setupUi(form);
}
