// The program's main window in a process of its own, closed during a print
// run as a user closes it: `runclosedriver LIST COPIES` loads the list, clicks
// "Generate Hardcopy" for COPIES sheets and, once the run is under way, closes
// the window. It ends as the program does, with the status of the event loop.
// Any message box that shows is named on standard output and answered, so
// that the process can end. The window waits 3 s for the print service.
#include "forms/dialogs.h"
#include "forms/frmmain.h"
#include "support/windowsessions.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Names every message box as it shows and answers it with OK.
class BoxWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                std::printf("box: %s\n", qPrintable(box->text()));
                std::fflush(stdout);
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
            }
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(u"Quibbleton"_s);
    QCoreApplication::setApplicationName(u"Quibbleton"_s);
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: runclosedriver LIST COPIES\n", stderr);
        return 2;
    }
    BoxWatch boxes;
    app.installEventFilter(&boxes);

    QtDialogs dialogs;
    frmMain window(dialogs);
    sheetSessionOf(window).setPrintServiceTimeout(3s);
    window.form_load(arguments.at(1));
    window.show();
    dialogs.setParent(&window);
    auto *copies = window.findChild<QLineEdit *>(u"txtNumCopies"_s);
    copies->selectAll();
    QTest::keyClicks(copies, arguments.at(2));

    QTimer::singleShot(0, &window, [&window] {
        QTest::mouseClick(window.findChild<QPushButton *>(u"btnPrint"_s), Qt::LeftButton);
        if (!window.printing()) {
            std::puts("no run started");
            QCoreApplication::exit(3);
            return;
        }
        // The first sheet waits for the print service by now.
        QTimer::singleShot(300ms, &window, [&window] {
            std::printf("closing during the run: %s\n", window.printing() ? "yes" : "no");
            std::fflush(stdout);
            window.close();
        });
    });
    return app.exec();
}
