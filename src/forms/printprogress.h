#pragma once
// The progress of a run of sheets, "Printing sheet 3 of 25" or "Saving sheet
// 3 of 25" into a PDF file, with Cancel. Not
// modal: the main window refuses input by itself during a run, while the
// program's other windows (preview, a card played on screen) go on working.
// Cancel, Escape and the close button all ask to cancel; the dialog then says
// "Cancelling…" with the button disabled until the sheet in flight has ended.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class PrintProgress : public QDialog
{
    Q_OBJECT
public:
    enum class Work { Printing, Saving };
    explicit PrintProgress(QWidget *parent, Work work = Work::Printing);

    void showSheet(int sheet, int sheets);
    void showCancelling();
    bool cancelling() const { return m_cancelling; }
    QString labelText() const;

signals:
    void cancelRequested();

public slots:
    void reject() override;

private:
    QLabel *m_label;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
    Work m_work;
    bool m_cancelling = false;
};
