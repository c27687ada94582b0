/*
 * Chooses and loads the program's translation and, only when it is not English, Qt's matching one;
 * install hands both to the application.
 */
#include "translations/programtranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
const QString ProgramFile = u"quibbleton"_s;
const QString Resources = u":/i18n"_s;
} // namespace

bool ProgramTranslations::messagesInPlainC(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang)
{
    // The first non-empty variable decides: an empty LC_ALL with LC_MESSAGES set to "C.UTF-8"
    // gives false.
    for (const QByteArray &value : {lcAll, lcMessages, lang}) {
        if (!value.isEmpty())
            return value == "C" || value == "POSIX";
    }
    return true;
}

ProgramTranslations::ProgramTranslations()
{
    // The program's own first: it decides the language, and Qt's follow it.
    const bool plainC = messagesInPlainC(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
    if (!plainC && m_program.load(QLocale::system(), ProgramFile, u"_"_s, Resources))
        m_translated = QLocale(m_program.language()).language() != QLocale::English;
    if (!m_translated) {
        // English, wanted or for want of a translation: its plural forms only.
        m_programLoaded = m_program.load(ProgramFile + u"_en"_s, Resources);
        return;
    }
    m_programLoaded = true;
    m_qtLoaded = m_qt.load(QLocale(m_program.language()), u"qtbase"_s, u"_"_s,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void ProgramTranslations::install()
{
    // Qt searches the translator installed last first, so the program's texts take precedence over
    // Qt's.
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
    if (m_programLoaded)
        QCoreApplication::installTranslator(&m_program);
}

QString ProgramTranslations::language() const
{
    // Only the language part of the locale name: "de_DE" gives "de".
    return m_translated ? QLocale(m_program.language()).name().section(u'_', 0, 0) : QString();
}
