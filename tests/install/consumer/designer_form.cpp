// The code uic makes of a form with two gauges, on the installed headers.
#include "ui_two_gauges.h"

void SetUpTwoGauges(QWidget* form) {
  Ui::TwoGauges ui;
  ui.setupUi(form);
}
