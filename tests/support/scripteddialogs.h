#pragma once
// Answers the program's message boxes and file chooser from a script, and
// keeps every request so tests can see exactly what was asked.

#include "forms/dialogs.h"

#include <QList>
#include <functional>

class ScriptedDialogs : public Dialogs
{
public:
    // Answered at once, before the call returns.
    void message(const MessageRequest &request, Answered answered = {}) override
    {
        messages.append(request);
        if (onMessage)
            onMessage(request);
        const MessageRequest::Answer answer = !answers.isEmpty() ? answers.takeFirst() : request.escapeAnswer();
        if (answered)
            answered(answer);
    }

    void chooseFile(const FileRequest &request, Chosen chosen) override
    {
        fileRequests.append(request);
        chosen(files.isEmpty() ? std::nullopt : files.takeFirst());
    }

    void chooseSaveFile(const FileRequest &request, Chosen chosen) override
    {
        saveRequests.append(request);
        chosen(saveFiles.isEmpty() ? std::nullopt : saveFiles.takeFirst());
    }

    QList<MessageRequest> messages;
    QList<FileRequest> fileRequests;
    QList<FileRequest> saveRequests;
    QList<std::optional<QString>> saveFiles;    // next save chooser results; then cancel
    QList<MessageRequest::Answer> answers;      // next answers; then Ok, or No for Yes/No
    QList<std::optional<QString>> files;        // next chooser results; then cancel
    std::function<void(const MessageRequest &)> onMessage;
};
