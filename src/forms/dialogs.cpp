#include "forms/dialogs.h"

#include "forms/filechooser.h"

#include <QGridLayout>
#include <QMessageBox>

namespace {
// Qt sizes a box by its text and leaves a short text's box narrower than a
// window manager's title bar needs for a long title, which it then cuts
// ("Insufficien…eadcount"). A spacer across the box keeps room for the
// title in a bold face and for the bar's icon and buttons.
void keepTitleWhole(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int titleBarControls = 5 * (metrics.height() + 8); // icon, shade, minimise, maximise, close
    const int width = metrics.horizontalAdvance(box.windowTitle()) + titleBarControls;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
} // namespace

MessageRequest::Answer QtDialogs::message(const MessageRequest &request)
{
    QMessageBox box(request.over ? request.over : m_parent);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    if (!request.detail.isEmpty())
        box.setInformativeText(request.detail);
    switch (request.icon) {
    case MessageRequest::Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageRequest::Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageRequest::Icon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageRequest::Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    if (request.buttons == MessageRequest::Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.defaultButton == MessageRequest::Answer::Yes ? QMessageBox::Yes
                                                                                  : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else if (request.buttons == MessageRequest::Buttons::CloseCancel) {
        box.setStandardButtons(QMessageBox::Close | QMessageBox::Cancel);
        box.setDefaultButton(request.defaultButton == MessageRequest::Answer::Close ? QMessageBox::Close
                                                                                    : QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    keepTitleWhole(box);
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageRequest::Answer::Yes;
    case QMessageBox::No: return MessageRequest::Answer::No;
    case QMessageBox::Close: return MessageRequest::Answer::Close;
    case QMessageBox::Cancel: return MessageRequest::Answer::Cancel;
    default:
        switch (request.buttons) {
        case MessageRequest::Buttons::YesNo: return MessageRequest::Answer::No;
        case MessageRequest::Buttons::CloseCancel: return MessageRequest::Answer::Cancel;
        case MessageRequest::Buttons::Ok: break;
        }
        return MessageRequest::Answer::Ok;
    }
}

std::optional<QString> QtDialogs::chooseFile(const FileRequest &request)
{
    const std::unique_ptr<QFileDialog> chooser = makeFileChooser(request, m_parent);
    if (chooser->exec() != QDialog::Accepted || chooser->selectedFiles().isEmpty())
        return std::nullopt;
    return chooser->selectedFiles().first();
}

std::optional<QString> QtDialogs::chooseSaveFile(const FileRequest &request)
{
    QFileDialog chooser(m_parent, request.title);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setNameFilters(request.filters);
    chooser.setDefaultSuffix(request.defaultSuffix);
    const QFileInfo preset(request.presetPath);
    if (!request.presetPath.isEmpty()) {
        chooser.setDirectory(preset.absolutePath());
        chooser.selectFile(preset.fileName());
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return chooser.selectedFiles().first();
}
