/*
 * Draws 16 bytes from the system generator as four 32-bit words and returns them as URL-safe
 * base64 without padding.
 */
#include "game/playertoken.h"

#include <QRandomGenerator>
#include <array>

QByteArray NewPlayerToken()
{
    std::array<quint32, PlayerTokenBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char *>(words.data()), PlayerTokenBytes)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}
