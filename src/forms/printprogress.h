#pragma once
// The progress of a print run, "Printing sheet 3 of 25", with Cancel. Not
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
    explicit PrintProgress(QWidget *parent);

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
    bool m_cancelling = false;
};
