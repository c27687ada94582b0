#pragma once
// Centring a window on the screen, its top edge never above the screen's top.

class FormWindow;
struct ScreenMetrics;

void CenterForm(FormWindow &window, const ScreenMetrics &screen);
