// The main window under the styles users' desktops bring: Fusion, and
// Adwaita and Adwaita-Dark (what GNOME users get). The program keeps its own
// style with the desktop's colours, as it does at start; every control lies
// whole on its tab, below the tab strip, as large as the style draws it; the
// script lettering takes the palette's text colour and the pictures' fields
// the window's own colour. Right to left, the window keeps its places.
#include "forms/programstyle.h"
#include "support/mainwindowfixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

class tst_DesktopStyles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlFitsItsTab_data();
    void everyControlFitsItsTab();
    void picturesFollowThePalette_data();
    void picturesFollowThePalette();
    void rightToLeftKeepsThePlaces();

private:
    QString m_defaultStyle;
};

namespace {

// As the program starts on a desktop whose style is `name`.
void useDesktopStyle(const QString &name)
{
    QStyle *style = QApplication::setStyle(name);
    QVERIFY2(style, qPrintable(u"the %1 style is not installed"_s.arg(name)));
    QApplication::setPalette(style->standardPalette()); // as a program started in that style has it
    const QPalette desktop = QApplication::palette();
    useProgramStyle();
    QCOMPARE(QApplication::style()->name(), u"fusion"_s);
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                            QPalette::Button, QPalette::ButtonText, QPalette::Highlight})
        QCOMPARE(QApplication::palette().color(role), desktop.color(role));
}

void styleRows()
{
    QTest::addColumn<QString>("style");
    for (const QString &style : {u"Fusion"_s, u"Adwaita"_s, u"Adwaita-Dark"_s})
        QTest::newRow(qPrintable(style)) << style;
}

QString describe(const QWidget *widget)
{
    const QRect r = widget->geometry();
    return u"%1 at %2,%3 %4x%5"_s.arg(widget->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What the control shows must fit in it: a label's text or picture, a
// field's line of text within its frame, a button's caption.
QSize neededSize(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->sizeHint();
    const int frame = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    if (qobject_cast<const QLineEdit *>(control))
        return {1, control->fontMetrics().height() + 2 * frame};
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return {button->fontMetrics().horizontalAdvance(button->text()) + 2 * frame,
                std::max(button->fontMetrics().height(), button->minimumSizeHint().height())};
    return control->minimumSizeHint().expandedTo(QSize(1, 1));
}

// The part of the control that shows something: a label's text lies at its top left.
QRect shownPart(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return {label->pos(), label->sizeHint().boundedTo(label->size())};
    return control->geometry();
}

} // namespace

void tst_DesktopStyles::initTestCase()
{
    m_defaultStyle = QApplication::style()->name();
}

void tst_DesktopStyles::init()
{
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_DesktopStyles::cleanup()
{
    QApplication::setStyle(m_defaultStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_DesktopStyles::everyControlFitsItsTab_data()
{
    styleRows();
}

void tst_DesktopStyles::everyControlFitsItsTab()
{
    QFETCH(QString, style);
    useDesktopStyle(style);
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
    auto *tabs = f.find<QTabWidget>("SSTab1");
    QVERIFY(window.rect().contains(tabs->geometry()));

    QStringList faults;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QWidget *page = tabs->widget(tab);
        QVERIFY(tabs->rect().contains(QRect(page->mapTo(tabs, QPoint(0, 0)), page->size())));
        const int stripBottom = tabs->tabBar()->mapTo(tabs, QPoint(0, tabs->tabBar()->height())).y();
        const QList<QWidget *> controls = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QVERIFY(controls.size() >= 7);
        for (QWidget *control : controls) {
            if (!page->rect().contains(control->geometry()))
                faults.append(describe(control) + u" is not inside its tab page"_s);
            if (control->mapTo(tabs, QPoint(0, 0)).y() < stripBottom)
                faults.append(describe(control) + u" reaches into the tab strip"_s);
            const QSize needed = neededSize(control);
            if (control->width() < needed.width() || control->height() < needed.height())
                faults.append(describe(control) + u" is smaller than %1x%2"_s.arg(needed.width()).arg(needed.height()));
            for (QWidget *other : controls) {
                // The copies field and its arrows touch by one pixel, as placed.
                const QRect overlap = shownPart(control) & shownPart(other);
                if (control < other && overlap.width() > 1 && overlap.height() > 1)
                    faults.append(describe(control) + u" overlaps "_s + describe(other));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void tst_DesktopStyles::picturesFollowThePalette_data()
{
    styleRows();
}

void tst_DesktopStyles::picturesFollowThePalette()
{
    QFETCH(QString, style);
    useDesktopStyle(style);
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
    const QColor background = window.palette().color(QPalette::Window);
    const QColor ink = window.palette().color(QPalette::WindowText);
    if (style == u"Adwaita-Dark"_s)
        QVERIFY2(background.lightness() < 100, qPrintable(background.name())); // the dark palette is in use

    // Every solid pixel of the script lettering is in the text colour.
    const QImage script = f.find<QLabel>("OLE1(0)")->pixmap().toImage();
    int solid = 0;
    for (int y = 0; y < script.height(); ++y) {
        for (int x = 0; x < script.width(); ++x) {
            const QColor pixel = script.pixelColor(x, y);
            if (pixel.alpha() == 255) {
                ++solid;
                QCOMPARE(pixel.rgb(), ink.rgb());
            }
        }
    }
    QVERIFY(solid > 500);

    // The bee's and the team's fields are the window's colour.
    for (const char *name : {"Picture2", "Image1"}) {
        auto *picture = f.find<QLabel>(name);
        const QImage shown = picture->grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0).rgb(), background.rgb());
        QCOMPARE(shown.pixelColor(shown.width() - 1, 0).rgb(), background.rgb());
    }

    // The lettering stays whole around the bee: wherever the bee draws
    // nothing, the window shows the lettering's ink, not a box of its own.
    auto *bee = f.find<QLabel>("Picture2");
    auto *lettering = f.find<QLabel>("OLE1(0)");
    const QImage beeShape = bee->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shownWindow = window.grab().toImage();
    const QPoint letteringAt = lettering->mapTo(&window, QPoint(0, 0));
    int inked = 0;
    for (int y = 0; y < beeShape.height(); ++y) {
        for (int x = 0; x < beeShape.width(); ++x) {
            const QPoint at = bee->mapTo(&window, QPoint(x, y));
            const QPoint inLettering = at - letteringAt;
            if (qAlpha(beeShape.pixel(x, y)) != 0 || !script.rect().contains(inLettering)
                || script.pixelColor(inLettering).alpha() != 255)
                continue;
            ++inked;
            QCOMPARE(shownWindow.pixelColor(at).rgb(), ink.rgb());
        }
    }
    QVERIFY2(inked > 0, "the bee sits over no lettering");
}

void tst_DesktopStyles::rightToLeftKeepsThePlaces()
{
    const auto places = [](const frmMain &window) {
        QMap<QString, QRect> result;
        for (const QWidget *widget : window.findChildren<QWidget *>())
            if (!widget->objectName().isEmpty())
                result.insert(widget->objectName(), QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
        return result;
    };
    MainWindowFixture leftToRight;
    leftToRight.storePath(leftToRight.listPath());
    const QMap<QString, QRect> expected = places(leftToRight.start());

    QApplication::setLayoutDirection(Qt::RightToLeft); // as -reverse or a right-to-left language does
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
    QCOMPARE(places(window), expected);
    for (const QWidget *widget : window.findChildren<QWidget *>())
        QVERIFY2(widget->layoutDirection() == Qt::LeftToRight, qPrintable(widget->objectName()));
    const QTabBar *strip = f.find<QTabWidget>("SSTab1")->tabBar();
    QVERIFY(strip->tabRect(0).x() < strip->tabRect(1).x()); // "Cards" first, at the left
    QCOMPARE(f.find<QLineEdit>("txtNumCopies")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

QTEST_MAIN(tst_DesktopStyles)
#include "tst_desktopstyles.moc"
