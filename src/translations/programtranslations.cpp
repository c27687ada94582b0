#include "translations/programtranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

ProgramTranslations::ProgramTranslations()
{
    // The program's own first: it decides the language, and Qt's follow it.
    m_programLoaded = m_program.load(QLocale::system(), u"quibbleton"_s, u"_"_s, u":/i18n"_s);
    if (!m_programLoaded)
        return;
    m_qtLoaded = m_qt.load(QLocale(m_program.language()), u"qtbase"_s, u"_"_s,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void ProgramTranslations::install()
{
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
    if (m_programLoaded)
        QCoreApplication::installTranslator(&m_program);
}

QString ProgramTranslations::language() const
{
    return m_programLoaded ? QLocale(m_program.language()).name().section(u'_', 0, 0) : QString();
}
