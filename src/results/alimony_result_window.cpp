#include "results/alimony_result_window.h"

AlimonyResultWindow::AlimonyResultWindow() : q::Window("AlimonyResultWindow") {}

void AlimonyResultWindow::design() { Caption = "Recommended Alimony"; }

AlimonyResultWindow& alimonyResultWindow() { return q::forms().open<AlimonyResultWindow>(); }
