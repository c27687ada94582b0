#pragma once
// The file chooser is Qt's own dialog, never the desktop's (GTK, the portal):
// those open only existing files, and the user may type a new file name. The
// same dialog on every desktop also keeps the title and the filters as asked.

#include "forms/dialogs.h"

#include <QFileDialog>
#include <memory>

// Ready to show: in the preset's folder with its name filled in, the first filter selected.
std::unique_ptr<QFileDialog> makeFileChooser(const FileRequest &request, QWidget *parent = nullptr);
