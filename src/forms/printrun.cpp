/*
 * Runs the sheets on the caller's thread, calling the sheet callback once per sheet while an
 * application-wide event filter swallows input aimed at the window or its controls. A single-shot
 * timer started before the loop can only fire when events are processed during a sheet; it then
 * shows a progress dialog whose canceled signal sets m_cancelled, checked before each next sheet.
 * After the loop, waiting events are processed with the filter still installed, so held-back input
 * is dropped before the filter goes.
 */
#include "forms/printrun.h"

#include <QApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Paint, resize and timer events are not listed and so pass through during a run.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

PrintRun::PrintRun(QWidget &window) : m_window(window)
{
}

PrintRun::~PrintRun()
{
    delete m_progress;
}

bool PrintRun::eventFilter(QObject *watched, QEvent *event)
{
    // Input meant for the window, its controls included, but not for the
    // dialogs it opens (they are windows of their own).
    if (!isInput(event->type()) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // Returning true discards the event; isAncestorOf stops at windows, so the progress dialog's
    // Cancel still gets its clicks.
    return widget == &m_window || m_window.isAncestorOf(widget);
}

int PrintRun::run(int sheets, const std::function<void(int sheet)> &printSheet)
{
    // Reset for each run, so one PrintRun can run again.
    m_sheets = sheets;
    m_cancelled = false;
    qApp->installEventFilter(this);
    QTimer progressDelay;
    progressDelay.setSingleShot(true);
    connect(&progressDelay, &QTimer::timeout, this, &PrintRun::showProgress);
    progressDelay.start(ProgressDelayMs);
    int started = 0;
    // The flag is tested only between sheets, so the sheet in progress always completes.
    for (m_sheet = 1; m_sheet <= sheets && !m_cancelled; ++m_sheet) {
        if (m_progress) {
            m_progress->setLabelText(tr("Printing sheet %1 of %2").arg(m_sheet).arg(m_sheets));
            m_progress->setValue(m_sheet - 1);
        }
        // Counts calls made: a cancel during sheet 3 of 25 returns 3.
        ++started;
        printSheet(m_sheet);
    }
    progressDelay.stop();
    if (m_progress) {
        m_progress->hide();
        // Deleted once control reaches the event loop; m_progress becomes null then.
        m_progress->deleteLater();
    }
    // Input still waiting came while the run went on: it goes too.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    return started;
}

void PrintRun::showProgress()
{
    // Nothing is shown once the loop has gone past the last sheet.
    if (m_sheet > m_sheets)
        return;
    auto *progress = new QProgressDialog(&m_window);
    progress->setObjectName(u"dlgPrintProgress"_s);
    progress->setWindowTitle(tr("Quibbleton"));
    // Window-modal: the main window is blocked, other windows keep working.
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress->setRange(0, m_sheets);
    // Shows the sheets already finished.
    progress->setValue(m_sheet - 1);
    progress->setLabelText(tr("Printing sheet %1 of %2").arg(m_sheet).arg(m_sheets));
    progress->setCancelButtonText(tr("Cancel"));
    connect(progress, &QProgressDialog::canceled, this, &PrintRun::cancel);
    m_progress = progress;
    progress->show();
}
