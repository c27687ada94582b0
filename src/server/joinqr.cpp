/*
 * Encodes the join text with libqrencode and keeps only each module's dark bit. The library's code
 * is freed by the unique_ptr on every path, so a JoinQr owns plain data. terminalText draws that
 * grid inside a light margin.
 */
#include "server/joinqr.h"

#include <qrencode.h>
#include <memory>

std::optional<JoinQr> JoinQr::Encode(const QByteArray &text)
{
    // Medium error correction: a code on a projector read from the back of the room.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return std::nullopt;
    JoinQr qr;
    qr.m_size = code->width;
    // Row by row, width × width modules, read back as y * size + x by dark().
    qr.m_dark.resize(std::size_t(code->width) * std::size_t(code->width));
    for (std::size_t i = 0; i < qr.m_dark.size(); ++i)
        qr.m_dark[i] = code->data[i] & 1; // the lowest bit: 1 is dark
    return qr;
}

QString JoinQr::terminalText() const
{
    const int side = m_size + 2 * QuietZone;
    const auto darkAt = [this](int x, int y) {
        x -= QuietZone;
        y -= QuietZone;
        return x >= 0 && y >= 0 && x < m_size && y < m_size && dark(x, y);
    };
    QString text;
    // Each text line holds rows y and y + 1. For example, size 21 gives side 29, so 15 lines, and
    // the last one's bottom row is outside and drawn light.
    for (int y = 0; y < side; y += 2) {
        text += QStringLiteral("\x1b[30;47m");
        for (int x = 0; x < side; ++x) {
            const bool top = darkAt(x, y);
            const bool bottom = y + 1 < side && darkAt(x, y + 1);
            text += top ? (bottom ? QChar(0x2588) : QChar(0x2580)) : (bottom ? QChar(0x2584) : QChar(u' '));
        }
        text += QStringLiteral("\x1b[0m\n");
    }
    return text;
}
