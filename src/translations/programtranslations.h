#pragma once
// The program's texts and Qt's own (a box's buttons, the file chooser) in the
// user's language, as the locale's variables name it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). English is the language the texts are written in: it,
// and a language the program has no translation for, load nothing, so that
// Qt's texts never speak another language than the program's.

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

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programLoaded = false;
    bool m_qtLoaded = false;
};
