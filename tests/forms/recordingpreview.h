#pragma once
// The preview target over a recording surface and a window that only
// remembers where it was put: the placing of the preview without widgets.

#include "forms/formwindow.h"
#include "forms/previewtarget.h"
#include "support/recordingsurface.h"

class RecordingWindow : public FormWindow
{
public:
    double Left() const override { return left; }
    double Top() const override { return top; }
    double Width() const override { return width; }
    double Height() const override { return height; }
    void SetLeft(double twips) override { left = twips; }
    void SetTop(double twips) override { top = twips; }
    void SetWidth(double twips) override { width = twips; }
    void SetHeight(double twips) override { height = twips; }
    double left = 0, top = 0, width = 0, height = 0;
};

class RecordingPreview : public PreviewTarget
{
public:
    explicit RecordingPreview(const ScreenMetrics &screen) : PreviewTarget(screen) {}

    RecordingSurface page{9690, 11115};
    RecordingWindow window;
    int shows = 0;

protected:
    void show() override { ++shows; }
    DrawSurface &shownSurface() override { return page; }
    FormWindow &shownWindow() override { return window; }
    void setDrawingScale(double factor) override { drawingScale = factor; }

public:
    double drawingScale = 1;
};
