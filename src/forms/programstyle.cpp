#include "forms/programstyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

void useProgramStyle()
{
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        return;
    // The desktop style's colours, every role set explicitly: a palette set
    // with roles left unset would take them from Fusion's own light palette.
    const QPalette desktop = QApplication::palette();
    QPalette colours;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            colours.setBrush(group, QPalette::ColorRole(role), desktop.brush(group, QPalette::ColorRole(role)));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(colours);
}
