/*
 * Draws a QR code of the join address. setAddress encodes the bytes, then asks for new geometry
 * and a repaint. The size hints scale the code's side, counted in modules, and paintEvent fits
 * whole-pixel modules into the widget's smaller dimension, centred on a white square.
 */
#include "forms/joincodeview.h"

#include <QPainter>

namespace {

// A module of at least this many pixels, so a code is never drawn too small to scan.
constexpr int SmallestModule = 4;
constexpr int HintedModule = 10;

int modulesASide(const std::optional<JoinQr> &code)
{
    // Without a code, the side counts as 25 modules, plus the quiet zone on both sides.
    return (code ? code->size() : 25) + 2 * JoinQr::QuietZone;
}

} // namespace

JoinCodeView::JoinCodeView(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void JoinCodeView::setAddress(const QByteArray &address)
{
    m_code = JoinQr::Encode(address);
    updateGeometry();
    update();
}

QSize JoinCodeView::sizeHint() const
{
    const int side = modulesASide(m_code) * HintedModule;
    return {side, side};
}

QSize JoinCodeView::minimumSizeHint() const
{
    const int side = modulesASide(m_code) * SmallestModule;
    return {side, side};
}

void JoinCodeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int modules = modulesASide(m_code);
    // Integer division keeps every module a whole number of pixels, with at least 1, e.g. 300 px
    // over 30 modules gives 10 px and a side of 300.
    const int module = std::max(1, std::min(width(), height()) / modules);
    const int side = module * modules;
    const QPoint origin((width() - side) / 2, (height() - side) / 2);
    painter.fillRect(QRect(origin, QSize(side, side)), Qt::white);
    if (!m_code)
        return;
    for (int y = 0; y < m_code->size(); ++y) {
        for (int x = 0; x < m_code->size(); ++x) {
            if (m_code->dark(x, y))
                painter.fillRect(origin.x() + (x + JoinQr::QuietZone) * module,
                                 origin.y() + (y + JoinQr::QuietZone) * module, module, module, Qt::black);
        }
    }
}
