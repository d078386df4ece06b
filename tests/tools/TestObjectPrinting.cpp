// Every kind of page object, transparent or opaque, with a border or without, prints over the
// calendar page as it shows on screen: its text where the screen shows it, and the calendar's
// lines still there under a transparent object.

#include "../common/PdfTools.h"
#include "ToolFixtures.h"
#include "effects/GFlatCalendar.h"
#include "effects/GSuperText.h"
#include "objects/GImage.h"
#include "objects/GPRichBaseLabel.h"
#include "tools/CalendarRenderer.h"
#include "calendar/DetachedPage.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum TObjectKind { okLabel, okRichLabel, okSuperText, okFlatCalendar, okPicture };

constexpr TColor Background = clYellow;

// The object of `kind` over the page's month grid, `transparent` or on a yellow background, with
// a single border or none. A picture is transparent as a metafile that draws only its shapes,
// opaque as a bitmap.
TGGraphicControl* AddObject(TCalendarPanel32& page, TObjectKind kind, bool transparent, bool border)
{
    const QRect bounds(150, 380, 260, 90);
    const TBorderStyle borderStyle = border ? bsSingle : bsNone;
    switch (kind) {
    case okLabel: {
        TGPLabel* label = AddLabel(page, "Component0", bounds, "Objectword");
        label->Font().SetSize(24);
        label->SetTransparent(transparent);
        label->SetBackColor(Background);
        label->SetBorderStyle(borderStyle);
        return label;
    }
    case okRichLabel: {
        auto* label = new TGPRichBaseLabel(&page);
        label->Loaded();
        page.PlaceObject(*label, bounds);
        TWPRtfText text;
        text.SetRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs48 Objectword\\par}");
        label->SetRTFText(text);
        label->SetTransparent(transparent);
        label->SetBGColor(Background);
        label->SetBorderStyle(borderStyle);
        return label;
    }
    case okSuperText: {
        auto* effects = new TGSuperText(nullptr);
        effects->Loaded();
        page.PlaceObject(*effects, QRect(150, 380, 420, 90));
        effects->SetCaption("Objectword");
        effects->SetControlTransparent(transparent);
        effects->SetBGColor(Background);
        effects->SetBorderStyle(borderStyle);
        return effects;
    }
    case okFlatCalendar: {
        auto* calendar = new TGFlatCalendar(nullptr);
        calendar->Loaded();
        page.PlaceObject(*calendar, QRect(150, 380, 260, 200));
        calendar->SetMonth(7);
        calendar->SetYear(2026);
        calendar->SetCalTransparent(transparent);
        calendar->SetBackgroundcolor(Background);
        calendar->SetCalendarBorderStyle(border ? fcbAll : fcbNone);
        return calendar;
    }
    case okPicture: {
        auto* picture = new TGImage(nullptr);
        picture->Loaded();
        page.PlaceObject(*picture, bounds);
        if (transparent) {
            QFile wmf(QString(MV_FUZZ_CORPUS_DIR) + "/Wmf/shapes.wmf");
            if (wmf.open(QIODevice::ReadOnly)) {
                if (const std::optional<TPicture> shapes = TPicture::FromWmf(wmf.readAll()))
                    picture->SetPicture(*shapes);
            }
        } else {
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(ColorToQColor(Background));
            QPainter painter(&image);
            painter.setPen(Qt::black);
            painter.drawLine(0, 0, 39, 19);
            painter.end();
            picture->SetPicture(TPicture::FromImage(image));
        }
        picture->SetBorderStyle(borderStyle);
        return picture;
    }
    }
    return nullptr;
}

bool Dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

bool DarkNear(const QImage& image, int x, int y, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (image.valid(x + dx, y + dy) && Dark(image.pixel(x + dx, y + dy)))
                return true;
        }
    }
    return false;
}

// Of the pixels in `rect` that `pick` takes, the share for which `found` holds; 1 when it takes none.
template <typename Pick, typename Found>
double Share(const QRect& rect, const Pick& pick, const Found& found)
{
    int picked = 0, hits = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (pick(x, y)) {
                ++picked;
                hits += found(x, y);
            }
        }
    }
    return picked == 0 ? 1.0 : double(hits) / picked;
}

} // namespace

// The page drawn on one medium, without the object and with it.
struct TDrawnPage {
    QImage Bare;
    QImage WithObject;

    // Of the page's dark pixels in `rect`, the share that stays dark over the object: all of them
    // under a transparent object, few under an opaque one.
    double PageShowingThrough(const QRect& rect) const
    {
        return Share(
            rect, [this](int x, int y) { return Dark(Bare.pixel(x, y)); },
            [this](int x, int y) { return Dark(WithObject.pixel(x, y)); });
    }

    // Of the object's own dark pixels in `rect` (dark over the page where the bare page is not), the
    // share that `other` has dark within two pixels.
    double ObjectFoundIn(const TDrawnPage& other, const QRect& rect) const
    {
        return Share(
            rect, [this](int x, int y) { return Dark(WithObject.pixel(x, y)) && !Dark(Bare.pixel(x, y)); },
            [&other](int x, int y) { return DarkNear(other.WithObject, x, y, 2); });
    }
};

class TestObjectPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ObjectPrintsAsItShows_data();
    void ObjectPrintsAsItShows();

private:
    static void SetUpPage(TCalendarPanel32& page);
    static QImage ScreenImage(TCalendarPanel32& page);
    QImage PrintedImage(TCalendarPanel32& page, const QString& pdf);

    QTemporaryDir m_Dir;
    // The page without an object, on screen and in print.
    TDrawnPage m_Screen;
    TDrawnPage m_Printed;
};

void TestObjectPrinting::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    TDetachedPage page;
    SetUpPage(page);
    m_Screen.Bare = ScreenImage(page);
    m_Printed.Bare = PrintedImage(page, m_Dir.filePath("bare.pdf"));
    QCOMPARE(m_Printed.Bare.size(), m_Screen.Bare.size());
}

void TestObjectPrinting::SetUpPage(TCalendarPanel32& page)
{
    page.SetMainCalYear(2026);
    page.SetMainCalMonth(3);
}

QImage TestObjectPrinting::ScreenImage(TCalendarPanel32& page)
{
    return TCalendarRenderer::ScreenImage(page, 1.0f).convertToFormat(QImage::Format_RGB32);
}

// The page printed into `pdf`, read back at the screen's 96 pixels per inch.
QImage TestObjectPrinting::PrintedImage(TCalendarPanel32& page, const QString& pdf)
{
    TCalendarRenderer::PrintPdf(page, pdf);
    return PdfPageImage(pdf, m_Dir.path(), 96).convertToFormat(QImage::Format_RGB32);
}

void TestObjectPrinting::ObjectPrintsAsItShows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("border");
    // The object's word in the PDF. A picture has none, and special-effects text prints its face
    // as a filled outline: their pixels show where they are.
    QTest::addColumn<QString>("word");
    const struct {
        const char* Name;
        TObjectKind Kind;
        const char* Word;
    } kinds[] = {
        {"text label", okLabel, "Objectword"},
        {"rich-text label", okRichLabel, "Objectword"},
        {"special-effects text", okSuperText, ""},
        {"mini calendar", okFlatCalendar, "July"},
        {"picture", okPicture, ""},
    };
    for (const auto& kind : kinds) {
        for (const bool transparent : {true, false}) {
            for (const bool border : {true, false}) {
                QTest::addRow("%s, %s, %s", kind.Name, transparent ? "transparent" : "opaque",
                              border ? "border" : "no border")
                    << int(kind.Kind) << transparent << border << QString(kind.Word);
            }
        }
    }
}

void TestObjectPrinting::ObjectPrintsAsItShows()
{
    QFETCH(int, kind);
    QFETCH(bool, transparent);
    QFETCH(bool, border);
    QFETCH(QString, word);
    TDetachedPage page;
    SetUpPage(page);
    const QRect bounds = AddObject(page, TObjectKind(kind), transparent, border)->geometry();
    const QString pdf = m_Dir.filePath("page.pdf");
    TDrawnPage screen = m_Screen, printed = m_Printed;
    screen.WithObject = ScreenImage(page);
    printed.WithObject = PrintedImage(page, pdf);
    QCOMPARE(printed.WithObject.size(), screen.WithObject.size());

    if (!word.isEmpty()) {
        const QRectF box = PdfWordBox(pdf, word);
        QVERIFY2(!box.isEmpty(), qPrintable(word + " is not in the PDF"));
        const QPointF centre = box.center() * 96 / 72;
        QVERIFY2(bounds.contains(centre.toPoint()),
                 qPrintable(QString("%1 printed at (%2, %3)").arg(word).arg(centre.x()).arg(centre.y())));
    }
    // The page shows through as much in print as on screen (inside the border), and the object's
    // own marks are the same on both.
    const QRect inside = bounds.adjusted(3, 3, -3, -3);
    const double throughScreen = screen.PageShowingThrough(inside);
    const double throughPrint = printed.PageShowingThrough(inside);
    QVERIFY2(
        qAbs(throughScreen - throughPrint) < 0.1,
        qPrintable(QString("the page shows through %1 on screen, %2 in print").arg(throughScreen).arg(throughPrint)));
    const double shownPrinted = screen.ObjectFoundIn(printed, bounds);
    const double printedShown = printed.ObjectFoundIn(screen, bounds);
    QVERIFY2(shownPrinted > 0.9, qPrintable(QString("%1 of the object's dark screen pixels print").arg(shownPrinted)));
    QVERIFY2(printedShown > 0.9, qPrintable(QString("%1 of the object's dark printed pixels show").arg(printedShown)));
}

QObject* NewTestObjectPrinting()
{
    return new TestObjectPrinting;
}

#include "TestObjectPrinting.moc"
