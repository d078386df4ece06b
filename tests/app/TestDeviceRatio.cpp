// The program at the screen's device pixel ratio, run by CTest at QT_SCALE_FACTOR 1, 1.5 and 2:
// the page and its objects are drawn with the device's detail, while cells, clicks and object
// bounds keep the logical geometry they have at 100 %.

#include "HandleDrag.h"
#include "MainWindowFixture.h"
#include "app/CalendarMain.h"
#include "app/FloatingPalette.h"
#include "effects/GFlatCalendar.h"
#include "effects/GSuperText.h"
#include "controls/ColorComboBox.h"
#include "controls/ColorPaletteButton.h"
#include "controls/IconListBox.h"
#include "objects/GHandle.h"
#include "objects/GImage.h"
#include "objects/GPRichBaseLabel.h"
#include "imaging/Picture.h"
#include "richtext/WPRtfText.h"
#include "objects/GPLabel.h"
#include "objects/ScreenCursor.h"
#include "platform/IconLibrary.h"
#include "recurring/RecordTickList.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QtMath>

namespace {

// March 2027 starts on a Monday: with weeks from Sunday, day 1 is cell 2.
constexpr int Month = 3;
constexpr int Year = 2027;

// The ratio the environment asks for.
qreal ExpectedRatio()
{
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The share of the column pairs (0, 1), (2, 3), ... whose two columns are alike pixel for pixel:
// all of them when an image of half the width was stretched to this one.
double DoubledColumnShare(const QImage& image)
{
    const QImage rgb = Rgb(image);
    int doubled = 0;
    const int pairs = rgb.width() / 2;
    for (int x = 0; x + 1 < rgb.width(); x += 2) {
        bool same = true;
        for (int y = 0; y < rgb.height() && same; ++y)
            same = rgb.pixel(x, y) == rgb.pixel(x + 1, y);
        doubled += same;
    }
    return pairs > 0 ? double(doubled) / pairs : 1.0;
}

// The runs of dark pixels along `line` (horizontal or vertical) of `image`, in the pixels of
// the line's direction: start and length.
QList<QPoint> DarkRuns(const QImage& image, QLine line)
{
    QList<QPoint> runs;
    const QPoint step(line.dx() != 0, line.dy() != 0);
    const int length = std::max(line.dx(), line.dy());
    for (int i = 0; i < length; ++i) {
        const QPoint at = line.p1() + step * i;
        if (qGray(image.pixel(at)) >= 128)
            continue;
        if (!runs.isEmpty() && runs.last().x() + runs.last().y() == i)
            runs.last().ry() += 1;
        else
            runs.append({i, 1});
    }
    return runs;
}

// Empty when the lines crossing `line` of `logical` (drawn at one device pixel to a pixel) cross
// it in `device` (drawn at `ratio`) where they lie and as wide as they are: each dark run within
// a device pixel of where and how long the ratio makes it, and one-pixel lines all equally wide.
// Else what differs.
QString LinesAtRatio(const QImage& device, const QImage& logical, QLine line, qreal ratio)
{
    const QPoint middle(line.dy() != 0, line.dx() != 0); // across the line: its pixels' middle
    const QLine scaled((QPointF(line.p1()) * ratio + QPointF(middle) * ratio / 2).toPoint(),
                       (QPointF(line.p2()) * ratio + QPointF(middle) * ratio / 2).toPoint());
    const QList<QPoint> expected = DarkRuns(Rgb(logical), line);
    const QList<QPoint> found = DarkRuns(Rgb(device), scaled);
    const auto text = [](const QList<QPoint>& runs) {
        QStringList parts;
        for (const QPoint& run : runs)
            parts += QString("%1+%2").arg(run.x()).arg(run.y());
        return parts.join(' ');
    };
    // A line one pixel wide is the whole number of device pixels nearest to a pixel, everywhere.
    const int weight = std::max(1, qRound(ratio));
    bool same = expected.size() == found.size() && !expected.isEmpty();
    for (int i = 0; same && i < expected.size(); ++i) {
        same = std::abs(found[i].x() - expected[i].x() * ratio) < 1.0 &&
               (expected[i].y() == 1 ? found[i].y() == weight : std::abs(found[i].y() - expected[i].y() * ratio) < 1.0);
    }
    return same ? QString() : "expected " + text(expected) + " at " + QString::number(ratio) + ", found " + text(found);
}

// An icon file (.ico) of one icon in two sizes, each image PNG-compressed and of one colour:
// red at 32 x 32 and blue at 64 x 64, so that the colour shown tells which was drawn.
QByteArray TwoSizeIcon()
{
    QList<QByteArray> images;
    for (const auto& [size, color] : {std::pair{32, Qt::red}, std::pair{64, Qt::blue}}) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(color);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        images.append(png);
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const quint8 size = i == 0 ? 32 : 64;
        out << size << size << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(images[i].size())
            << offset;
        offset += images[i].size();
    }
    for (const QByteArray& image : images)
        out.writeRawData(image.constData(), int(image.size()));
    return ico;
}

// The device pixels of `image` in `color`, as a bounding rectangle.
QRect ColorBounds(const QImage& image, QColor color)
{
    const QImage rgb = Rgb(image);
    QRect bounds;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) == color.rgb())
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The day cells' whole rectangles as the last drawing of the page left them.
QList<QRect> CellRects(const TCalendarPanel32& page)
{
    QList<QRect> rects;
    for (int cell = 1; cell <= CellCount; ++cell)
        rects.append(page.CellRecord(cell).Whole.ToQRect());
    return rects;
}

// The program on a March page with a line of text in two cells, at zoom 100 %.
struct TRatioFixture {
    TMainWindowFixture F;
    TCalendarMain* Main = nullptr;
    TTestClock Clock;

    TRatioFixture()
    {
        const QString file = F.Path("March.MVF");
        TMainWindowFixture::WriteCalendar(file, Month, Year, 10, "Sharp text 1234");
        Main = &F.StartOnCalendar(file, 100);
    }

    TCalendarPanel32& Page() const { return F.Page(); }
    TGHandle& Handle() const { return *Page().SelectionHandle(); }

    void Advance(quint32 ms) { Clock.Advance(ms); }

    // A label placed on the page, not transparent, with a border.
    TGPLabel& PlaceLabel(const QRect& bounds)
    {
        auto* label = new TGPLabel(Main);
        label->Loaded();
        label->SetCaption("Label");
        Page().PlaceObject(*label, bounds);
        label->SetTransparent(false);
        label->SetBorderStyle(bsSingle);
        QCoreApplication::processEvents();
        return *label;
    }

    void DragHandle(QPoint from, QPoint distance) { DragSelectionHandle(Handle(), Clock, from, distance); }
};

} // namespace

class TestDeviceRatio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void PageIsDrawnAtTheDeviceRatio();
    void LinesKeepTheirWeight();
    void ClickOpensTheSameCell_data();
    void ClickOpensTheSameCell();
    void ObjectsAreDrawnAtTheDeviceRatio_data();
    void ObjectsAreDrawnAtTheDeviceRatio();
    void ObjectsMoveAndResizeToLogicalBounds_data();
    void ObjectsMoveAndResizeToLogicalBounds();
    void HandCursorsAtTheDeviceRatio();
    void IconsAtTheDeviceRatio();
    void IconToolDrawsTheBestSize();
    void TickListChecksAtTheDeviceRatio();
};

void TestDeviceRatio::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestDeviceRatio::PageIsDrawnAtTheDeviceRatio()
{
    TRatioFixture f;
    TCalendarPanel32& page = f.Page();
    const qreal ratio = ExpectedRatio();
    QCOMPARE(page.devicePixelRatioF(), ratio);
    // The logical page is the page of 100 %.
    QCOMPARE(page.size(), QSize(1056, 816));

    const QImage grab = Rgb(page.grab().toImage());
    QCOMPARE(grab.size(), page.size() * ratio);
    if (ratio >= 2.0) {
        // Lines and letters have detail of their own in every device column: a page stretched
        // from its logical size repeats every column.
        const double doubled = DoubledColumnShare(grab);
        QVERIFY2(doubled < 0.9, qPrintable(QString::number(doubled)));
    }
    // The page on screen is the page drawn straight into an image of the device's pixels.
    const QImage direct = Rgb(page.RenderToBitmap(ratio));
    QCOMPARE(grab, direct.copy(grab.rect()));
    // The bitmap export stays at one device pixel to a pixel.
    const QImage bitmap = page.RenderToBitmap();
    QCOMPARE(bitmap.size(), page.size());
    QCOMPARE(bitmap.devicePixelRatio(), 1.0);
}

void TestDeviceRatio::LinesKeepTheirWeight()
{
    TRatioFixture f;
    TCalendarPanel32& page = f.Page();
    const qreal ratio = page.devicePixelRatioF();
    const QImage logical = page.RenderToBitmap(1.0);
    const QImage grab = page.grab().toImage();
    // Through the third row of cells near its bottom, and down the left of a Monday column from
    // just below the day names' line (which at 150 % reaches a device pixel into the first row),
    // clear of text: every grid line the scans cross.
    const QRect cell = page.CellRecord(16).Whole.ToQRect();
    const QLine across(0, cell.bottom() - 3, page.width(), cell.bottom() - 3);
    QVERIFY2(DarkRuns(Rgb(logical), across).size() >= 8, "the scan crosses the columns' lines");
    QString difference = LinesAtRatio(grab, logical, across, ratio);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QLine down(cell.left() + 3, page.CellRecord(2).Whole.Top + 2, cell.left() + 3, page.height());
    difference = LinesAtRatio(grab, logical, down, ratio);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // An object's border: its outermost pixels, on every side.
    TGPLabel& label = f.PlaceLabel(QRect(203, 301, 121, 47));
    label.SetBackColor(clWhite);
    QImage labelLogical(label.size(), QImage::Format_RGB32);
    label.render(&labelLogical);
    const QImage labelGrab = label.grab().toImage();
    const QLine labelAcross(0, 1, label.width(), 1);
    difference = LinesAtRatio(labelGrab, labelLogical, labelAcross, ratio);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QLine labelDown(label.width() - 1, 0, label.width() - 1, label.height());
    difference = LinesAtRatio(labelGrab, labelLogical, labelDown, ratio);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestDeviceRatio::ClickOpensTheSameCell_data()
{
    QTest::addColumn<int>("cell");
    QTest::newRow("first day") << 2;
    QTest::newRow("with text") << 10;
    QTest::newRow("middle") << 18;
    QTest::newRow("last day") << 32;
}

void TestDeviceRatio::ClickOpensTheSameCell()
{
    QFETCH(int, cell);
    TRatioFixture f;
    TCalendarPanel32& page = f.Page();
    // The cells as drawn at one device pixel to a pixel, then as the screen draws them.
    page.RenderToBitmap(1.0);
    const QList<QRect> logical = CellRects(page);
    page.repaint();
    QCOMPARE(CellRects(page), logical);

    const QRect whole = logical[cell - 1];
    QTest::mouseClick(&page, Qt::LeftButton, {}, whole.center());
    QVERIFY(f.Main->EditorActive());
    QCOMPARE(f.Main->CurrentCell(), cell);
    // The editor's text area lies on the cell's free area, in logical pixels.
    const TRect free = page.CellRecord(cell).Free;
    const QWidget* area = f.F.Editor().viewport();
    QCOMPARE(QRect(area->mapTo(page.parentWidget(), QPoint(0, 0)) - page.pos(), area->size()),
             QRect(free.Left, free.Top, free.Width() + 1, free.Height() + 1));
}

using TMakeObject = std::function<TGGraphicControl*(TCalendarMain&)>;
Q_DECLARE_METATYPE(TMakeObject)

void TestDeviceRatio::ObjectsAreDrawnAtTheDeviceRatio_data()
{
    QTest::addColumn<TMakeObject>("make");
    QTest::newRow("label") << TMakeObject([](TCalendarMain& main) {
        auto* label = new TGPLabel(&main);
        label->SetCaption("Label 1234");
        return label;
    });
    QTest::newRow("rich-text label") << TMakeObject([](TCalendarMain& main) {
        auto* label = new TGPRichBaseLabel(&main);
        TWPRtfText text;
        text.SetRtf("{\\rtf1 Rich text 1234}");
        label->SetRTFText(text);
        return label;
    });
    QTest::newRow("special-effects text") << TMakeObject([](TCalendarMain& main) {
        TGSuperText* text = TGSuperText::CreateForTool(&main);
        text->SetCaption("Effects");
        return text;
    });
    QTest::newRow("mini calendar") << TMakeObject([](TCalendarMain& main) { return new TGFlatCalendar(&main); });
    QTest::newRow("picture") << TMakeObject([](TCalendarMain& main) {
        // Stripes one pixel wide, twice the box's width: shown with every device pixel there is.
        QImage stripes(320, 160, QImage::Format_RGB32);
        for (int x = 0; x < stripes.width(); ++x)
            for (int y = 0; y < stripes.height(); ++y)
                stripes.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        auto* image = new TGImage(&main);
        image->SetPicture(TPicture::FromImage(stripes));
        image->SetStretch(true);
        return image;
    });
}

void TestDeviceRatio::ObjectsAreDrawnAtTheDeviceRatio()
{
    QFETCH(TMakeObject, make);
    TRatioFixture f;
    const qreal ratio = ExpectedRatio();
    TGGraphicControl* object = make(*f.Main);
    object->Loaded();
    f.Page().PlaceObject(*object, QRect(203, 301, 160, 80));
    QCoreApplication::processEvents();
    QCOMPARE(object->geometry().topLeft(), QPoint(203, 301));
    const QImage grab = object->grab().toImage();
    QCOMPARE(grab.size(), object->size() * ratio);
    if (ratio >= 2.0) {
        // Detail in every device column: nothing stretched from an image of the object's size.
        const double doubled = DoubledColumnShare(grab);
        QVERIFY2(doubled < 0.9, qPrintable(QString::number(doubled)));
    }
}

void TestDeviceRatio::ObjectsMoveAndResizeToLogicalBounds_data()
{
    QTest::addColumn<bool>("resize");
    QTest::addColumn<QPoint>("distance");
    QTest::addColumn<QMargins>("change");
    QTest::newRow("move") << false << QPoint(37, 23) << QMargins(-37, -23, 37, 23);
    QTest::newRow("move left up") << false << QPoint(-19, -11) << QMargins(19, 11, -19, -11);
    // The pointer takes hold of the handle's last pixel, one inside the frame's corner, as at
    // 100 %: the frame's edges end one pixel short of the distance.
    QTest::newRow("resize") << true << QPoint(25, 15) << QMargins(0, 0, 24, 14);
    QTest::newRow("resize smaller") << true << QPoint(-31, -9) << QMargins(0, 0, -32, -10);
}

void TestDeviceRatio::ObjectsMoveAndResizeToLogicalBounds()
{
    QFETCH(bool, resize);
    QFETCH(QPoint, distance);
    QFETCH(QMargins, change);
    TRatioFixture f;
    TGPLabel& label = f.PlaceLabel(QRect(203, 301, 121, 47));
    const QRect expected = label.geometry() + change;
    QTest::mouseClick(&label, Qt::LeftButton, {}, label.rect().center());
    f.Advance(1000);
    QCOMPARE(f.Handle().Count(), 1);
    f.DragHandle(resize ? f.Handle().rect().bottomRight() : f.Handle().rect().center(), distance);
    QCOMPARE(label.geometry(), expected);
    QCOMPARE(label.DocumentBounds(), expected);
}

void TestDeviceRatio::HandCursorsAtTheDeviceRatio()
{
    const qreal ratio = ExpectedRatio();
    // 32 x 32 pixels drawn in device pixels, the hot spot in pixels.
    for (const auto& [id, hotSpot] :
         {std::pair{GrabCursor, QPoint(16, 16)}, std::pair{HandPointCursor, QPoint(14, 2)}}) {
        const QCursor cursor = CursorFromId(id);
        QCOMPARE(cursor.pixmap().devicePixelRatio(), ratio);
        QCOMPARE(cursor.pixmap().size(), QSize(qCeil(32 * ratio), qCeil(32 * ratio)));
        QCOMPARE(cursor.hotSpot(), hotSpot);
    }
}

void TestDeviceRatio::IconsAtTheDeviceRatio()
{
    TRatioFixture f;
    const qreal ratio = ExpectedRatio();
    // Every tool bar picture is drawn at the device's pixels, not stretched from a fixed size.
    int pictures = 0;
    for (const QToolButton* button : f.Main->findChildren<QToolButton*>()) {
        if (button->icon().isNull())
            continue;
        ++pictures;
        const QPixmap shown = button->icon().pixmap(button->iconSize(), ratio);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        if (ratio >= 2.0)
            QVERIFY2(DoubledColumnShare(shown.toImage()) < 1.0, qPrintable(button->objectName()));
    }
    QVERIFY(pictures >= 12);
    // The colour squares of the cell editor's colour list, of colour lists and the palette.
    auto* fontColor = f.F.Widget<QComboBox>("FontColor");
    QVERIFY(fontColor->count() > 1);
    TColorComboBox colorList;
    QWidget paletteButton;
    TColorPalette palette(&paletteButton);
    const auto* paletteSwatch = palette.findChild<QAbstractButton*>("Swatch1");
    QVERIFY(paletteSwatch);
    const std::pair<QIcon, QSize> swatches[] = {
        {fontColor->itemIcon(1), {16, 12}}, {colorList.itemIcon(1), {16, 12}}, {paletteSwatch->icon(), {16, 16}}};
    for (const auto& [icon, size] : swatches) {
        const QPixmap shown = icon.pixmap(size, ratio);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        // The frame is a pixel wide, in whole device pixels: at 150 % two of them.
        const QImage image = Rgb(shown.toImage());
        const int frame = qRound(ratio);
        const int middle = image.height() / 2;
        QCOMPARE(image.pixel(frame - 1, middle), image.pixel(0, middle));
        QVERIFY(image.pixel(frame, middle) != image.pixel(0, middle));
        QCOMPARE(image.pixel(image.width() - frame, middle), image.pixel(0, middle));
        QVERIFY(image.pixel(image.width() - frame - 1, middle) != image.pixel(0, middle));
    }
    // The program's picture in the About box.
    QSize logo;
    qreal logoRatio = 0;
    f.F.Ui.AnswerDialog([&](QDialog& dialog) {
        const QPixmap picture = dialog.findChild<QLabel*>("Logo")->pixmap();
        logo = picture.deviceIndependentSize().toSize();
        logoRatio = picture.devicePixelRatio();
        return int(QDialog::Accepted);
    });
    f.F.Trigger("About1");
    QCOMPARE(logoRatio, ratio);
    QVERIFY(logo.width() == 160 || logo.height() == 160);
}

void TestDeviceRatio::IconToolDrawsTheBestSize()
{
    TRatioFixture f;
    const qreal ratio = ExpectedRatio();
    // The icon tool draws each icon from the file's image that fits its device pixels best:
    // the 32 x 32 image at 100 %, the 64 x 64 one (scaled down where needed) above, always
    // the system icon size in pixels.
    const QString file = f.F.Path("two sizes.ico");
    QFile ico(file);
    QVERIFY(ico.open(QIODevice::WriteOnly));
    ico.write(TwoSizeIcon());
    ico.close();
    TIconListBox& list = f.F.Forms->IconTool.IconListBox();
    list.SetFileName(file);
    QCOMPARE(list.count(), 1);
    const QImage grab = list.viewport()->grab().toImage();
    const QColor drawn = ratio > 1.0 ? Qt::blue : Qt::red;
    const QRect bounds = ColorBounds(grab, drawn);
    QCOMPARE(bounds.size(), QSize(SystemIconSize, SystemIconSize) * ratio);
    QVERIFY(ColorBounds(grab, ratio > 1.0 ? Qt::red : Qt::blue).isEmpty());
    // A dragged icon stays the system icon size at every ratio.
    QCOMPARE(list.Icon(0).size(), QSize(SystemIconSize, SystemIconSize));
}

void TestDeviceRatio::TickListChecksAtTheDeviceRatio()
{
    const qreal ratio = ExpectedRatio();
    TRecordTickList list;
    list.resize(200, 100);
    list.SetRecords({"Holiday", "Birthday"});
    list.SetTicked(1, true);
    const QRect row = list.visualItemRect(list.item(1));
    const QImage grab = Rgb(list.viewport()->grab().toImage());
    const QImage mark = grab.copy(QRectF(QPointF(row.topLeft()) * ratio, QSizeF(16, 16) * ratio).toRect());
    // The mark's stroke, 2.2 pixels wide, covers whole device pixels along its middle: a mark
    // stretched from a 16 x 16 picture is blurred there and has none.
    QVERIFY(ColorBounds(mark, Qt::black).isValid());
}

QTEST_MAIN(TestDeviceRatio)
#include "TestDeviceRatio.moc"
