/*
 * Each drawing call passes through record(), which stamps it with the font current at that moment
 * and appends it to calls; Print takes its position from the last SetCurrentX/SetCurrentY.
 */
#include "recordingsurface.h"

#include <QString>

void RecordingSurface::record(RecordedCall call)
{
    // failAtCall arms a countdown. The call that brings it to zero throws before it is recorded,
    // and disarms it, so failAtCall(1) fails the very next call and later calls record normally.
    if (m_failIn && --*m_failIn == 0) {
        m_failIn.reset();
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::JobNotFinished, QStringLiteral("test surface")));
    }
    call.font = m_font;
    calls.append(std::move(call));
}

void RecordingSurface::Print(const QString &text)
{
    RecordedCall call(RecordedCall::Print);
    call.x = m_x;
    call.y = m_y;
    call.text = text;
    record(std::move(call));
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, int)
{
    record(RecordedCall(RecordedCall::Line, x1, y1, x2, y2));
}

void RecordingSurface::PaintPicture(Picture picture, double x, double y, double width, double height)
{
    RecordedCall call(RecordedCall::PaintPicture, x, y, width, height);
    call.picture = picture;
    record(std::move(call));
}
