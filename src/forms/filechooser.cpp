/*
 * Builds a Qt-drawn QFileDialog from a FileRequest that takes any typed name and never asks about
 * replacing a file; the caller owns it and decides how to show it.
 */
#include "forms/filechooser.h"

#include <QFileInfo>

std::unique_ptr<QFileDialog> makeFileChooser(const FileRequest &request, QWidget *parent)
{
    auto chooser = std::make_unique<QFileDialog>(parent, request.title);
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setOption(QFileDialog::DontConfirmOverwrite); // choosing a file only names it
    chooser->setAcceptMode(QFileDialog::AcceptOpen);
    chooser->setFileMode(QFileDialog::AnyFile); // a new name may be typed
    chooser->setNameFilters(request.filters);
    if (!request.filters.isEmpty())
        chooser->selectNameFilter(request.filters.first());
    // An empty preset leaves the dialog's default folder and no name filled in.
    if (!request.presetPath.isEmpty()) {
        const QFileInfo preset(request.presetPath);
        chooser->setDirectory(preset.absolutePath());
        chooser->selectFile(preset.fileName());
    }
    return chooser;
}
