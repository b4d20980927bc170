/*
 * Checks how TPictureSaver names, writes and refuses pictures, using temporary folders. A fixed
 * moment goes into Save() in place of the clock, so file names are known beforehand and two saves
 * can be made to collide. Results are judged both by what Save() returns and by what is then found
 * in the folder. The last test changes the current settings and the environment, which stay
 * changed for the whole process.
 */
#include "TPictureSaver.h"
#include "TSettings.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Month, day, hour, minute and second are all single digits, so a name without zero padding would
// show.
const QDateTime Moment(QDate(2026, 3, 7), QTime(9, 5, 4));

// Odd sides, a line one pixel high and a single coloured pixel make scaling, cropping or lossy
// compression show up in an exact comparison.
QImage Page() {
    QImage page(641, 481, QImage::Format_RGB888);
    page.fill(Qt::white);
    for (int x = 0; x < page.width(); ++x)
        page.setPixel(x, 240, 0xFF000000);
    page.setPixel(3, 3, 0xFF3570FF);
    return page;
}

// Hidden files are listed too, so a temporary file whose name starts with a dot is counted as
// well.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestPictureSaver : public QObject {
    Q_OBJECT

private slots:
    void name_data();
    void name();
    void savesThePageAsItIs();
    void neverOverwrites();
    void failsCalmly_data();
    void failsCalmly();
    void defaultFolder();
};

void TestPictureSaver::name_data() {
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded") << Moment << "Vivido 2026-03-07 09-05-04.png";
    QTest::newRow("last second of a year")
        << QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)) << "Vivido 2025-12-31 23-59-59.png";
}

void TestPictureSaver::name() {
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    QCOMPARE(TPictureSaver::FileNameFor(when), expected);
}

void TestPictureSaver::savesThePageAsItIs() {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Pictures/Vivido"; // made when missing
    const TPictureSaver::TResult r = TPictureSaver(folder).Save(Page(), Moment);
    QVERIFY2(r.Ok, qPrintable(r.Error));
    QCOMPARE(r.Path, folder + "/Vivido 2026-03-07 09-05-04.png");
    QCOMPARE(Entries(folder), QStringList{"Vivido 2026-03-07 09-05-04.png"});
    const QImage back(r.Path, "png");
    QCOMPARE(back.size(), QSize(641, 481));
    // The PNG reader may choose another pixel format, so the picture is brought back to RGB888
    // before it is compared.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB888), Page());
}

void TestPictureSaver::neverOverwrites() {
    QTemporaryDir dir;
    // This file takes the plain name for Moment before the first save. That save must therefore
    // move on to "(2)" and the next, at the same moment, to "(3)".
    QFile other(dir.path() + "/Vivido 2026-03-07 09-05-04.png");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("a picture of someone else's");
    other.close();
    const TPictureSaver saver(dir.path());
    const auto second = saver.Save(Page(), Moment);
    const auto third = saver.Save(Page(), Moment);
    QVERIFY(second.Ok && third.Ok);
    QCOMPARE(second.Path, dir.path() + "/Vivido 2026-03-07 09-05-04 (2).png");
    QCOMPARE(third.Path, dir.path() + "/Vivido 2026-03-07 09-05-04 (3).png");
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("a picture of someone else's"));
    QCOMPARE(Entries(dir.path()).size(), 3); // no temporary file left
}

void TestPictureSaver::failsCalmly_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("picture");
    QTest::newRow("folder under a plain file") << "file/Vivido" << true;
    QTest::newRow("read-only folder") << "readonly" << true;
    QTest::newRow("no pictures folder at all") << "" << true;
    QTest::newRow("no page shown yet") << "fine" << false;
}

// Each row spoils one thing: the folder's path, its permissions, its name or the picture. Save()
// must then report an error text and leave no file, neither at the path it returns nor elsewhere
// in the folder.
void TestPictureSaver::failsCalmly() {
    QFETCH(QString, place);
    QFETCH(bool, picture);
    QTemporaryDir dir;
    QFile file(dir.path() + "/file");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QDir(dir.path()).mkdir("readonly");
    QFile::setPermissions(dir.path() + "/readonly", QFile::ReadOwner | QFile::ExeOwner);
    // Root is not bound by permission bits, so the save would succeed and the row would prove
    // nothing.
    if (place == "readonly" && QFileInfo(dir.path() + "/readonly").isWritable())
        QSKIP("this user may write into read-only folders (root)");
    const QString folder = place.isEmpty() ? QString() : dir.path() + '/' + place;
    const auto r = TPictureSaver(folder).Save(picture ? Page() : QImage(), Moment);
    QVERIFY(!r.Ok);
    QVERIFY(!r.Error.isEmpty());
    QVERIFY(r.Path.isEmpty() || !QFile::exists(r.Path));
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) QCOMPARE(Entries(folder), QStringList());
    // Write permission comes back before the temporary folder is cleaned up, since nothing inside
    // a read-only folder can be deleted.
    QFile::setPermissions(dir.path() + "/readonly",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestPictureSaver::defaultFolder() {
    TSettings s;
    s.PicturesFolder = "/srv/class/pictures";
    TSettings::SetCurrent(s);
    QCOMPARE(TPictureSaver::DefaultFolder(), QString("/srv/class/pictures"));
    TSettings::SetCurrent(TSettings());
    QTemporaryDir home;
    // Qt finds the pictures folder through HOME and the user-dirs file under XDG_CONFIG_HOME. Both
    // are redirected, or the user's own configuration could lead outside the temporary home.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    QVERIFY(TPictureSaver::DefaultFolder().endsWith("/Vivido"));
    QVERIFY(TPictureSaver::DefaultFolder().startsWith(home.path()));
}

PLATFORM_TEST_MAIN(TestPictureSaver)
#include "tst_picturesaver.moc"
