#pragma once
// A sheet host for tests: a list, header and footer texts, a recording
// preview window and printer, a seeded generator, and the errors shown.

#include "cards/sheethost.h"
#include "list/buzzwordlist.h"
#include "recordingsurface.h"

#include <QStringList>

class TestHost : public SheetHost
{
public:
    TestHost();

    QString headerText() const override { return header; }
    QString footerText() const override { return footer; }
    const BuzzwordList &buzzwords() const override { return list; }
    ScreenMetrics screen() const override { return screenMetrics; }
    CardRandom &random() const override { return generator; }

    void showPreview() override { ++previewShows; }
    DrawSurface &previewSurface() override { return preview; }
    FormWindow &previewWindow() override { return window; }
    std::unique_ptr<PrinterPage> openPrinter() override;
    void showSheetError(const QString &reason) override { errors.append(reason); }

    // Entries "w01", "w02", ...
    void fillList(int count);

    QString header = QStringLiteral("Quibbleton");
    QString footer;
    BuzzwordList list{QLocale(QLocale::English)};
    ScreenMetrics screenMetrics{15, 15, 1920 * 15, 1080 * 15};
    mutable CardRandom generator{20261212};

    RecordingSurface preview{9690, 11115};
    RecordingWindow window;
    int previewShows = 0;

    // The calls of every printer page, once the sheet let it go.
    QList<QList<RecordedCall>> printedPages;
    double printerWidth = 11520, printerHeight = 15120;
    bool noPrinter = false;
    int failPrinterAtCall = 0; // 0: never
    QStringList errors;
};
