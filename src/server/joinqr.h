#pragma once
// The join address as a QR code, for phones to scan from across the room:
// drawn large in the host's window, in block characters on a terminal.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class JoinQr
{
public:
    // The code of `text`, or nothing when it is too long for any QR code.
    static std::optional<JoinQr> Encode(const QByteArray &text);

    // Modules a side, without the quiet zone around them.
    int size() const { return m_size; }
    bool dark(int x, int y) const { return m_dark.at(std::size_t(y * m_size + x)); }

    // Two rows of modules a line in half-block characters, black on white
    // whatever the terminal's own colours (ANSI colours set and reset on each
    // line), with the quiet zone a scanner needs.
    QString terminalText() const;

    // Modules of light margin a scanner needs around the code.
    static constexpr int QuietZone = 4;

private:
    int m_size = 0;
    std::vector<bool> m_dark;
};
