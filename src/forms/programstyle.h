#pragma once
// The program's windows keep one style, Qt's Fusion, whatever style the
// desktop brings, and take the desktop's colours. The main window places its
// controls at fixed places sized for a compact style; styles such as Adwaita
// draw a taller tab strip, 36-pixel fields and wide buttons that would not fit
// those places. The desktop style's palette is kept, so a dark desktop
// (Adwaita-Dark) still gets a dark window.

// Call once, after QApplication is made and before any window is.
void useProgramStyle();
