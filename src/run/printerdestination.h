#pragma once
// Sheets on the default printer, one print job a sheet: the printer is
// opened and the page sent on the run's step thread, under the print
// service's deadline; the sheet is drawn in between, on the run's thread.

#include "run/sheetdestination.h"

#include <QPageSize>
#include <QString>

#include <functional>
#include <memory>

class PrinterSurface;

class PrinterDestination : public SheetDestination
{
public:
    using JobName = std::function<QString(int sheet, int sheets)>;
    // `paper` invalid: the printer's own.
    PrinterDestination(JobName jobName, const QPageSize &paper);
    ~PrinterDestination() override;

    bool failureEndsRun() const override { return false; }
    BlockingStep open(int sheet, int sheets) override;
    void draw(const SheetContent &content) override;
    BlockingStep send() override;
    SheetOutcome sent() override { return m_sending; }
    void end() override;

private:
    JobName m_jobName;
    QPageSize m_paper;
    // Filled by the open step; shared with it, since it may outlive this.
    std::shared_ptr<std::unique_ptr<PrinterSurface>> m_opened;
    std::unique_ptr<PrinterSurface> m_drawn;
    SheetOutcome m_sending; // what the sheet becomes once sent
};
