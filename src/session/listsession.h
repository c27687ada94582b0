#pragma once
// The list the user works on, the file it lives in and that file's location:
// what the window's list commands decide, without a window. Start-up (a file
// named on the command line, the remembered one, or the default), saving
// after each change, choosing the location, opening another list, and
// closing with changes not saved. Whatever needs the user's word leaves as a
// Question (Asking) and the step goes on once it is answered.

#include "list/buzzwordlist.h"
#include "list/buzzwordpath.h"
#include "list/listdocument.h"
#include "session/asking.h"

#include <functional>

class EarlyListRead;

class ListSession : public Asking
{
    Q_OBJECT
public:
    explicit ListSession(QObject *parent = nullptr);

    BuzzwordList &list() { return m_list; }
    const BuzzwordList &list() const { return m_list; }
    ListDocument &document() { return m_document; }

    // The location as the user sees and types it.
    QString location() const { return m_location; }
    // The list file the location names, when it names one.
    QString locationFile() const;

    // Once, at start: `givenFile`, named on the command line, is the location
    // instead of the remembered one, and what `early` read is taken.
    void start(const QString &givenFile, EarlyListRead *early = nullptr);

    // Asks for another location until one that can hold a list is chosen, or none.
    void chooseLocation();
    // Asks for another list file, then opens it.
    void chooseListToOpen();
    // Saves what is pending, then shows the list in `path` and makes it the location.
    void openList(const QString &path);

    // Each line of `text` not yet in the list becomes an entry; one save for all.
    void add(const QString &text);
    void remove(int row);
    // Asks first: every entry goes.
    void clearAll();

    // Closing: asks when changes could not be saved, then keeps the location
    // for the next start (telling when it cannot). `closed` runs unless the
    // user keeps the window open.
    void close(std::function<void()> closed);
    // Remembers the location for the next start; a location that can hold no list is not.
    BuzzwordPathWrite storeLocation();

public slots:
    // Typed by the user: taken as it is and remembered at close.
    void setLocation(const QString &location);

signals:
    void locationChanged(const QString &location);

private:
    void read(EarlyListRead *early = nullptr);
    void tellAboutGivenFile(const QString &path);
    void save();
    // The reason a save failed at once, for the caller to tell; empty when saved or waiting.
    QString saveQuietly();
    // Asks before the list replaces `existing`, a file this program never read; saves on yes.
    void askToReplace(const QString &existing);
    void warnAboutFile(const QString &what, const QString &path, const QString &reason);
    void askToChoose(FileRequest request);

    BuzzwordList m_list;
    ListDocument m_document{m_list};
    QString m_location;
    QString m_unusableLocation; // a location given at start that can hold no list: not remembered
    QString m_savingTo;         // where the last save went, as the user sees it
    QString m_replaceAsked;     // a file the save would replace, waiting for the user's word
    QString m_openWhenSaved;    // a list to open once that word is yes and the list is saved
    bool m_closing = false;     // a close waits for the user's answer
};
