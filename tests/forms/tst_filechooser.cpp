// The file chooser is Qt's own dialog on every desktop: it opens in the
// preset's folder with the title and filters asked for, and takes a new,
// typed file name without asking about overwriting.
#include "forms/filechooser.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_FileChooser : public QObject
{
    Q_OBJECT
private slots:
    void opensAsAsked();
    void acceptsATypedNewName();
};

namespace {

FileRequest requestIn(const QTemporaryDir &dir)
{
    return {u"Buzzword file location"_s, dir.filePath(u"Buzzwords.txt"_s),
            {u"Quibbleton Files (buzzword.txt)"_s, u"Text Files (*.txt)"_s, u"All Files (*)"_s}};
}

} // namespace

void tst_FileChooser::opensAsAsked()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const FileRequest request = requestIn(dir);
    const std::unique_ptr<QFileDialog> chooser = makeFileChooser(request);

    QVERIFY(chooser->testOption(QFileDialog::DontUseNativeDialog));
    QVERIFY(chooser->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(chooser->fileMode(), QFileDialog::AnyFile);
    QCOMPARE(chooser->windowTitle(), u"Buzzword file location"_s);
    QCOMPARE(chooser->nameFilters(), request.filters);
    QCOMPARE(chooser->selectedNameFilter(), u"Quibbleton Files (buzzword.txt)"_s);
    QCOMPARE(QFileInfo(chooser->directory().absolutePath()), QFileInfo(dir.path()));
}

void tst_FileChooser::acceptsATypedNewName()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const std::unique_ptr<QFileDialog> chooser = makeFileChooser(requestIn(dir));
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));

    auto *name = chooser->findChild<QLineEdit *>(u"fileNameEdit"_s);
    QVERIFY(name);
    QCOMPARE(name->text(), u"Buzzwords.txt"_s); // the preset's name, filled in
    name->selectAll();
    QTest::keyClicks(name, u"new list.txt"_s);
    QSignalSpy chosen(chooser.get(), &QFileDialog::fileSelected);
    QTest::keyClick(name, Qt::Key_Return);

    QCOMPARE(chooser->result(), int(QDialog::Accepted));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(QFileInfo(chosen.first().first().toString()), QFileInfo(dir.filePath(u"new list.txt"_s)));
    QVERIFY(!QFile::exists(dir.filePath(u"new list.txt"_s))); // named only, not made
}

QTEST_MAIN(tst_FileChooser)
#include "tst_filechooser.moc"
