#pragma once
// A file put in place whole under a name given as bytes (see bytefilename.h),
// as QSaveFile puts one under a text name: written as a hidden file beside its
// place, in the same folder, and renamed over the name only when complete, so
// a failure part-way leaves any earlier file there as it was. The folder is
// held open from the start: the rename goes into the folder the file was
// written in, whatever its name leads to by then.

#include "files/bytefilename.h"

class ByteNamedSave
{
public:
    explicit ByteNamedSave(ByteFileName name) : m_name(std::move(name)) {}
    // Removes the file beside its place unless it was put in place.
    ~ByteNamedSave();
    ByteNamedSave(const ByteNamedSave &) = delete;
    ByteNamedSave &operator=(const ByteNamedSave &) = delete;

    // Each returns 0 when done, else the errno of the failure.
    // Makes the file beside its place: new files as the umask allows, a
    // replacement with the permissions of the file it replaces, which must
    // be writable by the user.
    [[nodiscard]] int open();
    // All of `bytes`, or the reason why not.
    [[nodiscard]] int write(const QByteArray &bytes);
    // Synced, closed and renamed over the name.
    [[nodiscard]] int commit();
    // Nothing is put in place; the file beside is removed.
    void cancel();

private:
    void closeFile();

    static constexpr int MaximumLinks = 40; // as the system follows at most

    ByteFileName m_name;
    OpenedPath m_folder; // where the file goes, links followed
    QByteArray m_leaf;   // its name in m_folder
    int m_file = -1;
    QByteArray m_beside; // the name of the file beside, in m_folder
};
