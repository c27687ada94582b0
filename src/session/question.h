#pragma once
// What the program asks or tells the user, as a value: the sessions decide
// what to ask, and the windows show it in a box and hand the answer back.

#include <QObject>
#include <QString>
#include <QStringList>

struct Question
{
    enum class Icon { Critical, Exclamation, Question, Information };
    enum class Buttons { Ok, YesNo, CloseCancel };
    enum class Answer { Ok, Yes, No, Close, Cancel };

    QString title;
    QString text;
    QString detail; // shown under the text; empty for none
    Icon icon = Icon::Exclamation;
    Buttons buttons = Buttons::Ok;
    Answer defaultButton = Answer::Ok;
    QObject *over = nullptr; // the window the box opens over; none: the main window

    // What closing the box without a button means.
    Answer escapeAnswer() const
    {
        switch (buttons) {
        case Buttons::YesNo: return Answer::No;
        case Buttons::CloseCancel: return Answer::Cancel;
        case Buttons::Ok: break;
        }
        return Answer::Ok;
    }
};

// A file to choose, to read or to save under.
struct FileRequest
{
    QString title;
    QString presetPath;     // the chooser opens in its folder with its name filled in
    QStringList filters;    // "Label (pattern)", the first one selected
    QString defaultSuffix{}; // added by the save chooser to a name typed without one ("pdf")
};
