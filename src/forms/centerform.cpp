/*
 * Halves the screen room left over across and down for left and top; a window taller than the
 * screen gets top 0.
 */
#include "forms/centerform.h"
#include "forms/formwindow.h"
#include "surface/screenmetrics.h"

void CenterForm(FormWindow &window, const ScreenMetrics &screen)
{
    window.SetLeft((screen.Width - window.Width()) / 2);
    window.SetTop((screen.Height - window.Height()) / 2);
    if (window.Top() < 0)
        window.SetTop(0);
}
