#pragma once
// One run of the print command: the sheets one after the other, while the
// window they were asked for takes no input (a click made meanwhile is
// dropped, not kept for later). A run that lasts over half a second shows a
// window-modal progress dialog, "Printing sheet 3 of 25", whose Cancel stops
// the run before the next sheet, never in the middle of one.

#include <QObject>
#include <QPointer>
#include <functional>

class QProgressDialog;
class QWidget;

class PrintRun : public QObject
{
    Q_OBJECT
public:
    explicit PrintRun(QWidget &window);
    ~PrintRun() override;

    // Calls printSheet(1) to printSheet(sheets) in turn unless cancelled.
    // Returns the number of sheets it started.
    int run(int sheets, const std::function<void(int sheet)> &printSheet);
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

    // How long a run goes before the progress dialog shows.
    static constexpr int ProgressDelayMs = 500;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showProgress();

    QWidget &m_window;
    QPointer<QProgressDialog> m_progress;
    int m_sheet = 0;
    int m_sheets = 0;
    bool m_cancelled = false;
};
