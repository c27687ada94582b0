#include "forms/bingobanner.h"

#include "forms/cardaccessible.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// Qt keeps the first accessible interface it makes for a widget: the alert
// must be known before the banner exists.
QWidget *withAlertAccessibility(QWidget *parent)
{
    installCardAccessibility();
    return parent;
}
} // namespace

BingoBanner::BingoBanner(QWidget *parent)
    : QWidget(withAlertAccessibility(parent)), m_text(new QLabel(tr("BINGO!"), this))
{
    setObjectName(QStringLiteral("lblBingo"));
    setAccessibleName(m_text->text());
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 214, 10));
    colours.setColor(QPalette::WindowText, QColor(176, 0, 32));
    setPalette(colours);
    QFont font = m_text->font();
    font.setPointSizeF(font.pointSizeF() * 2.5);
    font.setBold(true);
    m_text->setFont(font);
    m_text->setAlignment(Qt::AlignCenter);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_text);
    // The window keeps its place while it is hidden, so the card does not jump.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

QString BingoBanner::text() const
{
    return m_text->text();
}

void BingoBanner::announce()
{
    // Screen readers speak an alert when it starts showing.
    if (isVisible())
        hide();
    show();
}
