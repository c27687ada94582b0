#pragma once
// Answers the program's message boxes and file chooser from a script, and
// keeps every request so tests can see exactly what was asked.

#include "forms/dialogs.h"

#include <QList>
#include <functional>

class ScriptedDialogs : public Dialogs
{
public:
    MessageRequest::Answer message(const MessageRequest &request) override
    {
        messages.append(request);
        if (onMessage)
            onMessage(request);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return request.buttons == MessageRequest::Buttons::YesNo ? MessageRequest::Answer::No
                                                                 : MessageRequest::Answer::Ok;
    }

    std::optional<QString> chooseFile(const FileRequest &request) override
    {
        fileRequests.append(request);
        return files.isEmpty() ? std::nullopt : files.takeFirst();
    }

    std::optional<QString> chooseSaveFile(const FileRequest &request) override
    {
        saveRequests.append(request);
        return saveFiles.isEmpty() ? std::nullopt : saveFiles.takeFirst();
    }

    QList<MessageRequest> messages;
    QList<FileRequest> fileRequests;
    QList<FileRequest> saveRequests;
    QList<std::optional<QString>> saveFiles;    // next save chooser results; then cancel
    QList<MessageRequest::Answer> answers;      // next answers; then Ok, or No for Yes/No
    QList<std::optional<QString>> files;        // next chooser results; then cancel
    std::function<void(const MessageRequest &)> onMessage;
};
