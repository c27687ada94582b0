#pragma once
// The program's texts and Qt's own (a box's buttons, the file chooser) in the
// user's language, as the locale's variables name it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). English is the language the texts are written in: it,
// and a language the program has no translation for, get only the English
// plural forms ("1 phrase", "2 phrases") and none of Qt's, so that Qt's
// texts never speak another language than the program's. A locale named
// plainly C or POSIX is English whatever LANGUAGE says, as GNU programs are.

#include <QByteArray>
#include <QTranslator>

class ProgramTranslations
{
public:
    // Loads the translations; needs no application object yet.
    ProgramTranslations();
    ProgramTranslations(const ProgramTranslations &) = delete;
    ProgramTranslations &operator=(const ProgramTranslations &) = delete;

    // Puts them in the application object that exists now; once for each
    // application object made.
    void install();

    // The language translated to ("de", "fr"), empty for the program's own English.
    QString language() const;

    // Whether messages are in the C locale, which leaves LANGUAGE unread, as
    // gettext does: the first of LC_ALL, LC_MESSAGES and LANG that is set
    // (not empty) is exactly "C" or "POSIX", or none is set. "C.UTF-8" is a
    // locale of its own and follows LANGUAGE.
    static bool messagesInPlainC(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang);

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_translated = false; // into another language than English
    bool m_programLoaded = false;
    bool m_qtLoaded = false;
};
