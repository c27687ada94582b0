/*
 * A non-modal dialog with a label, a bar and Cancel, fed one showSheet call per sheet. Cancel,
 * Escape and closing all reach reject, which switches once to the cancelling state and emits
 * cancelRequested instead of closing. From then on showSheet leaves the label and bar alone.
 */
#include "forms/printprogress.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PrintProgress::PrintProgress(QWidget *parent, Work work)
    : QDialog(parent), m_label(new QLabel(this)), m_bar(new QProgressBar(this)),
      m_cancel(new QPushButton(tr("Cancel"), this)), m_work(work)
{
    setObjectName(u"dlgPrintProgress"_s);
    setWindowTitle(tr("Quibbleton"));
    setModal(false);
    m_label->setObjectName(u"lblPrintProgress"_s);
    m_bar->setObjectName(u"barPrintProgress"_s);
    m_cancel->setObjectName(u"btnCancelPrint"_s);
    // Width set from the label with 25 and 25 filled in, half as wide again, leaving room for the
    // text as the numbers change.
    m_label->setMinimumWidth(m_label->fontMetrics().horizontalAdvance(tr("Printing sheet %1 of %2").arg(25).arg(25)) * 3 / 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    connect(m_cancel, &QPushButton::clicked, this, &PrintProgress::reject);
}

QString PrintProgress::labelText() const
{
    return m_label->text();
}

void PrintProgress::showSheet(int sheet, int sheets)
{
    if (m_cancelling)
        return;
    const QString text = m_work == Work::Saving ? tr("Saving sheet %1 of %2") : tr("Printing sheet %1 of %2");
    m_label->setText(text.arg(sheet).arg(sheets));
    m_bar->setRange(0, sheets);
    // The bar counts sheets finished: sheet 3 of 25 shows 2 of 25.
    m_bar->setValue(sheet - 1);
}

void PrintProgress::showCancelling()
{
    m_cancelling = true;
    m_label->setText(tr("Cancelling…"));
    m_cancel->setEnabled(false);
}

// A second request while cancelling is ignored, so cancelRequested is emitted once.
void PrintProgress::reject()
{
    // The dialog stays until the run has ended: it is the sign that it has not.
    if (m_cancelling)
        return;
    showCancelling();
    emit cancelRequested();
}
