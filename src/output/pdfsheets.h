#pragma once
// Sheets saved as one PDF file, one sheet a page, every card filled afresh.
// The file is made in memory, written beside its final place and put there
// only when whole:
// a failure part-way (a full disk, a sheet that cannot be drawn) leaves any
// earlier file at that name as it was.

#include "cards/outputproblem.h"
#include "cards/sheetcontent.h"
#include "cards/sheettarget.h"
#include "files/bytefilename.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <atomic>
#include <memory>

class ByteNamedSave;
class PdfSurface;
class QSaveFile;

// Each sheet on a new page of the document, laid out as on paper: its card
// block centred on the page less its margins, scaled down on small paper.
class PdfTarget : public SheetTarget
{
public:
    explicit PdfTarget(PdfSurface &pdf) : m_pdf(pdf) {}

    SheetLayout begin(const QString &header) override;
    DrawSurface &surface() override;
    void end() override {}
    // The caller throws the whole document away.
    void abandon() override {}

private:
    PdfSurface &m_pdf;
    int m_sheets = 0;
};

// A PDF document of sheets made in memory one sheet at a time, so that its
// caller can draw a long document a sheet per turn of its event loop.
class PdfSheetsBuilder
{
public:
    PdfSheetsBuilder(const SheetContent &content, const QPageLayout &page);
    ~PdfSheetsBuilder();
    PdfSheetsBuilder(const PdfSheetsBuilder &) = delete;
    PdfSheetsBuilder &operator=(const PdfSheetsBuilder &) = delete;

    // Draws the next sheet on a page of its own; no problem when drawn.
    [[nodiscard]] OutputProblem addSheet();
    // Ends the document and hands it over; no problem when whole.
    [[nodiscard]] OutputProblem finish(QByteArray &document);

private:
    SheetContent m_content;
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<PdfSurface> m_pdf;
    std::unique_ptr<PdfTarget> m_target;
};

// A PDF file put in place whole: opened beside its final place before any
// page is drawn (a folder that cannot take it is known at once), filled and
// renamed over the place by put(), so a failure part-way (a full disk)
// leaves any earlier file there as it was. The destination is checked on
// open and again just before the rename (see pdfdestination.h). A name given
// as bytes that Qt's text names cannot carry is written by those bytes
// (bytenamedsave.h) and named in messages as ByteFileName::shown() does.
class PdfFileWrite
{
public:
    PdfFileWrite(const QString &path, const QString &listInUse);
    PdfFileWrite(const ByteFileName &name, const QString &listInUse);
    ~PdfFileWrite();
    PdfFileWrite(const PdfFileWrite &) = delete;
    PdfFileWrite &operator=(const PdfFileWrite &) = delete;

    // Why the file cannot be written, naming it; no problem when open.
    [[nodiscard]] OutputProblem open();
    // Writes the whole document and puts it in place; a failure names the
    // file. With `cancelled` set before the rename, nothing is put in place
    // and there is no problem. After open() it may
    // run on any thread, one at a time: it touches nothing but this object.
    [[nodiscard]] OutputProblem put(const QByteArray &document, const std::atomic<bool> *cancelled = nullptr);
    // The document is in place.
    bool written() const { return m_written; }

private:
    QString shown() const;
    OutputProblem destinationProblem() const;

    QString m_path;
    ByteFileName m_name; // a name Qt's text names cannot carry; empty for m_path
    QString m_listInUse;
    std::unique_ptr<QSaveFile> m_file;       // a name Qt's text reaches
    std::unique_ptr<ByteNamedSave> m_bytes;  // any other
    bool m_written = false;
};
