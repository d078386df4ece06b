// Every page layout draws and prints exactly as it did when the images under layouts/ were made:
// the screen image at two zooms, the exported bitmap, and the words of the printed PDF.

#include "../common/PdfTools.h"
#include "tools/CalendarJson.h"
#include "tools/CalendarFile.h"
#include "tools/CalendarRenderer.h"
#include "calendar/DetachedPage.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Fixture(const QString& name)
{
    return QDir(MV_LAYOUTS_DIR).filePath(name);
}

// Empty when the images are the same; else where they first differ and in how many pixels.
QString ImageDifference(const QImage& drawn, const QImage& kept)
{
    if (drawn.size() != kept.size())
        return QString("size %1 x %2, kept %3 x %4")
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(kept.width())
            .arg(kept.height());
    const QImage a = drawn.convertToFormat(QImage::Format_RGB32);
    const QImage b = kept.convertToFormat(QImage::Format_RGB32);
    QPoint first(-1, -1);
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (qRed(rowA[x]) == qRed(rowB[x]) && qGreen(rowA[x]) == qGreen(rowB[x]) &&
                qBlue(rowA[x]) == qBlue(rowB[x]))
                continue;
            if (count++ == 0)
                first = QPoint(x, y);
        }
    }
    if (count == 0)
        return {};
    return QString("%1 pixels differ, the first at (%2, %3)").arg(count).arg(first.x()).arg(first.y());
}

// A word and its box as kept in a -pdf-words.txt file, boxes in hundredths of a point.
QStringList WordLines(const QList<TPdfWord>& words)
{
    QStringList lines;
    for (const TPdfWord& word : words)
        lines << QString("%1 %2 %3 %4 %5")
                     .arg(qRound(word.Box.left() * 100))
                     .arg(qRound(word.Box.top() * 100))
                     .arg(qRound(word.Box.right() * 100))
                     .arg(qRound(word.Box.bottom() * 100))
                     .arg(word.Text);
    return lines;
}

QList<TPdfWord> KeptWords(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<TPdfWord> words;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(' ');
        if (fields.size() != 5)
            return {};
        words.append({QRectF(QPointF(fields[0].toDouble(), fields[1].toDouble()),
                             QPointF(fields[2].toDouble(), fields[3].toDouble())),
                      fields[4]});
    }
    return words;
}

} // namespace

class TestLayoutImages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void LayoutDrawsAsBefore_data();
    void LayoutDrawsAsBefore();

private:
    QTemporaryDir m_Dir;
};

void TestLayoutImages::initTestCase()
{
    QVERIFY(m_Dir.isValid());
}

void TestLayoutImages::LayoutDrawsAsBefore_data()
{
    QTest::addColumn<QString>("layout");
    const QStringList pages = QDir(MV_LAYOUTS_DIR).entryList({"*.json"}, QDir::Files, QDir::Name);
    QCOMPARE(pages.size(), 22);
    for (const QString& page : pages)
        QTest::newRow(qPrintable(page)) << page.chopped(5);
}

void TestLayoutImages::LayoutDrawsAsBefore()
{
    QFETCH(QString, layout);
    QFile json(Fixture(layout + ".json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QString file = m_Dir.filePath(layout + ".MVF");
    TCalendarJson::Build(QJsonDocument::fromJson(json.readAll()).object(), file);

    // Read and drawn as mvtool render reads and draws it, without writing the images to files.
    TDetachedPage page;
    TCalendarFile::Load(page, file);
    const struct {
        const char* Name;
        QImage Drawn;
    } images[] = {
        {"-screen-100.png", TCalendarRenderer::ScreenImage(page, 1.0f)},
        {"-bitmap.png", TCalendarRenderer::Bitmap(page, 1.0f)},
        {"-screen-60.png", TCalendarRenderer::ScreenImage(page, 0.6f)},
    };
    for (const auto& image : images) {
        const QImage kept(Fixture(layout + image.Name));
        QVERIFY2(!kept.isNull(), image.Name);
        const QString difference = ImageDifference(image.Drawn, kept);
        QVERIFY2(difference.isEmpty(), qPrintable(image.Name + (": " + difference)));
    }

    const QString pdf = m_Dir.filePath("page.pdf");
    TCalendarRenderer::PrintPdf(page, pdf);
    const QList<TPdfWord> kept = KeptWords(Fixture(layout + "-pdf-words.txt"));
    QVERIFY(!kept.isEmpty());
    QCOMPARE(WordLines(PdfWords(pdf)), WordLines(kept));
}

QObject* NewTestLayoutImages()
{
    return new TestLayoutImages;
}

#include "TestLayoutImages.moc"
