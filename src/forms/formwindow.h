#pragma once
// A window as the drawing code moves it: outer size (frame included) and
// position on the screen, in twips.

class FormWindow
{
public:
    virtual ~FormWindow() = default;
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void SetLeft(double twips) = 0;
    virtual void SetTop(double twips) = 0;
    virtual void SetWidth(double twips) = 0;
    virtual void SetHeight(double twips) = 0;
};
