// Events of iCalendar files: hand-written fixtures for recurrence, spans, time zones and text,
// the window of days asked for, files shaped as calendar programs export them, events left out
// with their reasons and files refused whole with their messages.

#include "recurring/IcsEvents.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

namespace {

// "2027-01-04 09:30 Dentist", or without the time for an entry that has none.
QStringList Described(const QList<TIcsEntry>& entries)
{
    QStringList lines;
    for (const TIcsEntry& entry : entries) {
        QString line = entry.Date.toString(Qt::ISODate);
        if (entry.Time)
            line += " " + entry.Time->toString("hh:mm");
        lines += line + " " + entry.Summary;
    }
    return lines;
}

QByteArray Ics(const QByteArray& eventLines)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mervane tests//EN\r\n" + eventLines + "END:VCALENDAR\r\n";
}

// The machine's time zone set to another for the life of the object.
class TLocalZone {
public:
    explicit TLocalZone(const QByteArray& zone)
        : m_Had(qEnvironmentVariableIsSet("TZ"))
        , m_Old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TLocalZone()
    {
        if (m_Had)
            qputenv("TZ", m_Old);
        else
            qunsetenv("TZ");
        tzset();
    }
    TLocalZone(const TLocalZone&) = delete;
    TLocalZone& operator=(const TLocalZone&) = delete;

private:
    bool m_Had;
    QByteArray m_Old;
};

} // namespace

class TestIcsEvents : public QObject {
    Q_OBJECT
private slots:
    void FixturesFillTheirDays_data();
    void FixturesFillTheirDays();
    void ExportedShapesReadAsAnIndependentExpanderReadsThem_data();
    void ExportedShapesReadAsAnIndependentExpanderReadsThem();
    void EventThatCannotBePlacedIsSkippedAndNamed_data();
    void EventThatCannotBePlacedIsSkippedAndNamed();
    void DamagedInputsFailWithTheirLine_data();
    void DamagedInputsFailWithTheirLine();
    void RulesBeyondTheBoundOfTheFileRefuseIt();
    void RuleWithoutEndStopsAtTheLastDay();
    void ReplacedOccurrenceShowsItsNewTime();
    void EntryTextCarriesTheLocaleTime();
    void MissingAndOversizedFilesAreErrors();
};

void TestIcsEvents::FixturesFillTheirDays_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("weekly rule with an exception, daily rule with dates added and removed")
        << "weekly.ics" << QDate(2027, 1, 1) << QDate(2027, 2, 28)
        << QStringList{"2027-01-04 09:30 Dentist",  "2027-01-11 09:30 Dentist", "2027-01-25 09:30 Dentist",
                       "2027-02-01 08:00 Stand-up", "2027-02-01 09:30 Dentist", "2027-02-07 08:00 Stand-up"};
    QTest::newRow("only the days asked for") << "weekly.ics" << QDate(2027, 1, 10) << QDate(2027, 1, 31)
                                             << QStringList{"2027-01-11 09:30 Dentist", "2027-01-25 09:30 Dentist"};
    QTest::newRow("all-day span, first month") << "span.ics" << QDate(2027, 1, 1) << QDate(2027, 1, 31)
                                               << QStringList{"2027-01-30 Ski trip", "2027-01-31 Ski trip"};
    QTest::newRow("all-day span, second month; timed event past midnight")
        << "span.ics" << QDate(2027, 2, 1) << QDate(2027, 2, 28)
        << QStringList{"2027-02-01 Ski trip", "2027-02-02 Ski trip", "2027-02-27 22:00 Night train",
                       "2027-02-28 Night train"};
    QTest::newRow("zoned times on the local day")
        << "tzid.ics" << QDate(2027, 3, 1) << QDate(2027, 3, 31)
        << QStringList{"2027-03-02 09:00 Call Berlin", "2027-03-04 19:00 Call Auckland", "2027-03-09 21:00 Call Tokyo",
                       "2027-03-16 23:30 Call Berlin"};
    QTest::newRow("UTF-8, folded line; cancelled, to-do and journal left out")
        << "text.ics" << QDate(2027, 4, 1) << QDate(2027, 4, 30)
        << QStringList{QString::fromUtf8("2027-04-12 Caf\u00e9 with Zo\u00eb \u2013 \u4f1a\u8b70"),
                       "2027-04-13 Annual review with the whole team, room 4 and the coffee machine"};
}

void TestIcsEvents::FixturesFillTheirDays()
{
    QFETCH(QString, fixture);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, expected);
    const TIcsRead read = ReadIcsFile(QFINDTESTDATA("ics/" + fixture), first, last);
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    QCOMPARE(Described(read.Entries), expected);
}

void TestIcsEvents::ExportedShapesReadAsAnIndependentExpanderReadsThem_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("expected");

    // The expected days and times were checked against python icalendar + dateutil, expanding
    // each file over the same days in the same zone.
    QTest::newRow("UTF-8 byte order mark")
        << "byte-order-mark.ics" << QByteArray("UTC") << QDate(2027, 5, 1) << QDate(2027, 5, 31)
        << QStringList{"2027-05-09 Mother's Day", QString::fromUtf8("2027-05-12 12:30 Team lunch at Caf\u00e9 Nord")};
    QTest::newRow("sixty daily series since 2000")
        << "daily-since-2000.ics" << QByteArray("UTC") << QDate(2027, 2, 1) << QDate(2027, 2, 28)
        << QStringList{"2027-02-01 Vitamins",
                       "2027-02-01 07:00 Water the plants",
                       "2027-02-02 Vitamins",
                       "2027-02-02 07:00 Water the plants",
                       "2027-02-03 Vitamins",
                       "2027-02-03 07:00 Water the plants",
                       "2027-02-04 07:00 Water the plants",
                       "2027-02-05 07:00 Water the plants",
                       "2027-02-06 07:00 Water the plants",
                       "2027-02-07 07:00 Water the plants",
                       "2027-02-08 07:00 Water the plants",
                       "2027-02-09 07:00 Water the plants",
                       "2027-02-10 07:00 Water the plants",
                       "2027-02-11 07:00 Water the plants",
                       "2027-02-12 07:00 Water the plants",
                       "2027-02-13 07:00 Water the plants",
                       "2027-02-14 07:00 Water the plants",
                       "2027-02-15 07:00 Water the plants",
                       "2027-02-16 07:00 Water the plants",
                       "2027-02-17 07:00 Water the plants",
                       "2027-02-18 07:00 Water the plants",
                       "2027-02-19 07:00 Water the plants",
                       "2027-02-20 07:00 Water the plants",
                       "2027-02-21 07:00 Water the plants",
                       "2027-02-22 07:00 Water the plants",
                       "2027-02-23 07:00 Water the plants",
                       "2027-02-24 07:00 Water the plants",
                       "2027-02-25 07:00 Water the plants",
                       "2027-02-26 07:00 Water the plants",
                       "2027-02-27 07:00 Water the plants",
                       "2027-02-28 07:00 Water the plants"};
    QTest::newRow("folds inside characters")
        << "fold-in-character.ics" << QByteArray("UTC") << QDate(2027, 4, 1) << QDate(2027, 4, 30)
        << QStringList{QString::fromUtf8("2027-04-12 Caf\u00e9 au lait"),
                       QString::fromUtf8("2027-04-13 10:00 \u4f1a\u8b70 planning")};
    QTest::newRow("periods of RDATE in UTC and in a zone, in Berlin")
        << "rdate-period.ics" << QByteArray("Europe/Berlin") << QDate(2025, 7, 1) << QDate(2025, 7, 31)
        << QStringList{"2025-07-01 11:00 Call Sydney",   "2025-07-02 14:00 Server update",
                       "2025-07-03 15:00 Call New York", "2025-07-04 16:00 Board meeting",
                       "2025-07-16 01:00 Call Sydney",   "2025-07-20 23:00 Server update",
                       "2025-07-21 Server update",       "2025-07-26 02:00 Call New York",
                       "2025-07-28 23:00 Board meeting", "2025-07-29 Board meeting"};
    QTest::newRow("RDATE on days of the rule")
        << "rdate-repeats-rule.ics" << QByteArray("UTC") << QDate(2027, 6, 1) << QDate(2027, 6, 30)
        << QStringList{"2027-06-01 Bins out",   "2027-06-02 16:00 Yoga", "2027-06-08 Bins out",
                       "2027-06-09 16:00 Yoga", "2027-06-12 16:00 Yoga", "2027-06-15 Bins out",
                       "2027-06-16 16:00 Yoga", "2027-06-18 Bins out",   "2027-06-21 09:00 Dentist",
                       "2027-06-22 Bins out",   "2027-06-23 16:00 Yoga", "2027-06-28 09:00 Dentist",
                       "2027-06-29 Bins out"};
    QTest::newRow("RDATE on days of the rule, in Berlin")
        << "rdate-repeats-rule.ics" << QByteArray("Europe/Berlin") << QDate(2027, 6, 1) << QDate(2027, 6, 30)
        << QStringList{"2027-06-01 Bins out",   "2027-06-02 18:00 Yoga", "2027-06-08 Bins out",
                       "2027-06-09 18:00 Yoga", "2027-06-12 18:00 Yoga", "2027-06-15 Bins out",
                       "2027-06-16 18:00 Yoga", "2027-06-18 Bins out",   "2027-06-21 09:00 Dentist",
                       "2027-06-22 Bins out",   "2027-06-23 18:00 Yoga", "2027-06-28 09:00 Dentist",
                       "2027-06-29 Bins out"};
}

void TestIcsEvents::ExportedShapesReadAsAnIndependentExpanderReadsThem()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, expected);
    const TLocalZone local(zone);
    const TIcsRead read = ReadIcsFile(QFINDTESTDATA("ics/" + fixture), first, last);
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    QCOMPARE(read.Skipped, QStringList());
    QCOMPARE(Described(read.Entries), expected);
}

void TestIcsEvents::EventThatCannotBePlacedIsSkippedAndNamed_data()
{
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<QString>("skipped");

    // The event goes between two good ones; its BEGIN:VEVENT is line 9.
    QTest::newRow("unknown time zone")
        << QByteArray("UID:d@x\r\nDTSTART;TZID=Mars/Olympus:20270107T090000\r\nSUMMARY:Dentist\r\n")
        << "\"Dentist\" (line 11): unknown time zone Mars/Olympus";
    QTest::newRow("unknown time zone of an exception")
        << QByteArray("UID:d@x\r\nDTSTART:20270107T090000Z\r\nRRULE:FREQ=DAILY;COUNT=3\r\n"
                      "EXDATE;TZID=Mars/Olympus:20270108T090000\r\nSUMMARY:Dentist\r\n")
        << "\"Dentist\" (line 13): unknown time zone Mars/Olympus";
    QTest::newRow("unknown time zone of a period")
        << QByteArray("UID:d@x\r\nDTSTART:20270107T090000Z\r\n"
                      "RDATE;VALUE=PERIOD;TZID=Mars/Olympus:20270108T090000/PT1H\r\nSUMMARY:Dentist\r\n")
        << "\"Dentist\" (line 12): unknown time zone Mars/Olympus";
    QTest::newRow("February 30th, the summary after it")
        << QByteArray("UID:d@x\r\nDTSTART;VALUE=DATE:20270230\r\nSUMMARY:Dentist\r\n")
        << "\"Dentist\" (line 11): not a valid date or time in \"DTSTART;VALUE=DATE:20270230\"";
    QTest::newRow("25th hour") << QByteArray("SUMMARY:x\r\nDTSTART:20270101T250000\r\n")
                               << "\"x\" (line 11): not a valid date or time in \"DTSTART:20270101T250000\"";
    QTest::newRow("month 13 in a list of exceptions")
        << QByteArray("SUMMARY:x\r\nDTSTART:20270101\r\nEXDATE:20270108,20271301\r\n")
        << "\"x\" (line 12): not a valid date or time in \"EXDATE:20270108,20271301\"";
    QTest::newRow("period ending on February 30th")
        << QByteArray(
               "SUMMARY:x\r\nDTSTART:20270101T100000Z\r\nRDATE;VALUE=PERIOD:20270201T100000Z/20270230T100000Z\r\n")
        << "\"x\" (line 12): not a valid date or time in \"RDATE;VALUE=PERIOD:20270201T100000Z/2027...\"";
    QTest::newRow("letters in a date") << QByteArray("SUMMARY:x\r\nDTSTART:2027XX01\r\n")
                                       << "\"x\" (line 11): cannot read \"DTSTART:2027XX01\"";
    QTest::newRow("unknown rule frequency") << QByteArray("SUMMARY:x\r\nDTSTART:20270101\r\nRRULE:FREQ=SOMETIMES\r\n")
                                            << "\"x\" (line 12): cannot read \"RRULE:FREQ=SOMETIMES\"";
    QTest::newRow("unreadable line in an alarm of the event")
        << QByteArray("SUMMARY:x\r\nDTSTART:20270101\r\nBEGIN:VALARM\r\nTRIGGER:-PT15M\r\nDUE:soon\r\n"
                      "END:VALARM\r\n")
        << "\"x\" (line 14): cannot read \"DUE:soon\"";
    QTest::newRow("rule without end from year one")
        << QByteArray("DTSTART:00010101T000000Z\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:tick\r\n")
        << "\"tick\" (line 11): the recurrence rule repeats too often to reach 2027-12-31";
    QTest::newRow("rule past its bound within the days asked for")
        << QByteArray("DTSTART:20270101T000000Z\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:tick\r\n")
        << "\"tick\" (line 11): the recurrence rule repeats too often to reach 2027-12-31";
    QTest::newRow("minutely rule on days that never come")
        << QByteArray("DTSTART:20200101T000000Z\r\nRRULE:FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30\r\nSUMMARY:x\r\n")
        << "\"x\" (line 11): a rule repeating every hour, minute or second with BY parts is not supported";
    QTest::newRow("event without a start") << QByteArray("SUMMARY:x\r\n") << "\"x\" (line 9): no DTSTART";
    QTest::newRow("ends before it starts")
        << QByteArray("DTSTART:20270102T100000\r\nDTEND:20270101T100000\r\nSUMMARY:x\r\n")
        << "\"x\" (line 11): the event ends before it starts";
    QTest::newRow("ends on a date, starts at a time")
        << QByteArray("DTSTART:20270102T100000\r\nDTEND;VALUE=DATE:20270103\r\nSUMMARY:x\r\n")
        << "\"x\" (line 11): DTEND must be a date when DTSTART is, else a date and time";
    QTest::newRow("negative duration") << QByteArray("DTSTART:20270102T100000\r\nDURATION:-PT1H\r\nSUMMARY:x\r\n")
                                       << "\"x\" (line 11): a negative duration";
    QTest::newRow("period of RDATE ending before it starts")
        << QByteArray("DTSTART:20270102T100000Z\r\nRDATE;VALUE=PERIOD:20270105T100000Z/20270105T090000Z\r\n"
                      "SUMMARY:x\r\n")
        << "\"x\" (line 11): a period of RDATE ends before it starts";
    QTest::newRow("named by its UID without a summary")
        << QByteArray("UID:d@x\r\nDTSTART;TZID=Mars/Olympus:20270107T090000\r\n")
        << "UID \"d@x\" (line 11): unknown time zone Mars/Olympus";
    QTest::newRow("neither summary nor UID") << QByteArray("DTSTART;TZID=Mars/Olympus:20270107T090000\r\n")
                                             << "An event (line 10): unknown time zone Mars/Olympus";
}

void TestIcsEvents::EventThatCannotBePlacedIsSkippedAndNamed()
{
    QFETCH(QByteArray, event);
    QFETCH(QString, skipped);
    const QByteArray bytes =
        Ics("BEGIN:VEVENT\r\nUID:a@x\r\nDTSTART;VALUE=DATE:20270105\r\nSUMMARY:Before\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\n" +
            event +
            "END:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:c@x\r\nDTSTART:20270106T093000\r\nSUMMARY:After\r\nEND:VEVENT\r\n");
    const TIcsRead read = ParseIcsEvents(bytes, "party.ics", QDate(2027, 1, 1), QDate(2027, 12, 31));
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    QCOMPARE(read.Skipped, QStringList{skipped});
    QCOMPARE(Described(read.Entries), (QStringList{"2027-01-05 Before", "2027-01-06 09:30 After"}));
}

void TestIcsEvents::DamagedInputsFailWithTheirLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QTest::newRow("unterminated event")
        << Ics("BEGIN:VEVENT\r\nDTSTART:20270101\r\nSUMMARY:x\r\n").replace("END:VCALENDAR\r\n", "")
        << "party.ics, line 4: BEGIN:VEVENT is never ended";
    QTest::newRow("END of another component") << Ics("BEGIN:VEVENT\r\nDTSTART:20270101\r\nEND:VTODO\r\n")
                                              << "party.ics, line 6: END:VTODO where BEGIN:VEVENT of line 4 is open";
    QTest::newRow("END without BEGIN") << QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\nEND:VEVENT\r\n")
                                       << "party.ics, line 3: END:VEVENT without its BEGIN";
    QTest::newRow("not UTF-8 in a folded line, named by its first line")
        << Ics("BEGIN:VEVENT\r\nDTSTART:20270101\r\nSUMMARY:Caf\r\n \xe9\r\nEND:VEVENT\r\n")
        << "party.ics, line 6: is not UTF-8 text";
    QTest::newRow("byte order mark of UTF-16")
        << QByteArray("\xff\xfe") + Ics("") << "party.ics, line 1: is not UTF-8 text";
    QTest::newRow("broken date in a time zone")
        << Ics("BEGIN:VTIMEZONE\r\nTZID:Custom\r\nBEGIN:STANDARD\r\nDTSTART:19700230T000000\r\n"
               "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n")
        << "party.ics, line 7: not a valid date or time in \"DTSTART:19700230T000000\"";
    QTest::newRow("unreadable line outside events")
        << Ics("RRULE:FREQ=SOMETIMES\r\n") << "party.ics, line 4: cannot read \"RRULE:FREQ=SOMETIMES\"";
    QTest::newRow("not UTF-8") << Ics("BEGIN:VEVENT\r\nDTSTART:20270101\r\nSUMMARY:Caf\xe9\r\nEND:VEVENT\r\n")
                               << "party.ics, line 6: is not UTF-8 text";
    QTest::newRow("zero byte") << Ics(QByteArray("BEGIN:VEVENT\r\nSUMMARY:a\0b\r\n", 25))
                               << "party.ics, line 5: holds a zero byte; this is not a text file";
    QTest::newRow("carriage return inside a line") << Ics("BEGIN:VEVENT\r\nSUMMARY:a\rBEGIN:VTODO\r\nEND:VEVENT\r\n")
                                                   << "party.ics, line 5: holds a carriage return inside the line";
    QTest::newRow("not a calendar") << QByteArray("Dear Sir,\nplease find attached\n")
                                    << "party.ics, line 1: text outside BEGIN:VCALENDAR and END:VCALENDAR";
    QTest::newRow("empty file") << QByteArray()
                                << "party.ics, line 1: no BEGIN:VCALENDAR; this is not an iCalendar file";
    QTest::newRow("another kind of file first")
        << QByteArray("BEGIN:VCARD\r\nEND:VCARD\r\n") << "party.ics, line 1: expected BEGIN:VCALENDAR";
    QTest::newRow("deep nesting") << Ics(QByteArray("BEGIN:X-A\r\n").repeated(40))
                                  << "party.ics, line 19: components nest too deep";
}

void TestIcsEvents::DamagedInputsFailWithTheirLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const TIcsRead read = ParseIcsEvents(bytes, "party.ics", QDate(2027, 1, 1), QDate(2027, 12, 31));
    QCOMPARE(read.Error, error);
    QVERIFY(read.Entries.isEmpty());
    QVERIFY(read.Skipped.isEmpty());
}

void TestIcsEvents::RulesBeyondTheBoundOfTheFileRefuseIt()
{
    // Each rule steps through every second from 2000 until its own bound; together they pass
    // the bound of the file, which names the file, not a rule.
    QByteArray events;
    for (int i = 0; i < 5; ++i)
        events += "BEGIN:VEVENT\r\nDTSTART:20000101T000000Z\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:tick\r\nEND:VEVENT\r\n";
    const TIcsRead read = ParseIcsEvents(Ics(events), "ticks.ics", QDate(2027, 1, 1), QDate(2027, 12, 31));
    QCOMPARE(read.Error,
             QString("ticks.ics: the recurrence rules of the file together repeat too often to reach 2027-12-31"));
    QVERIFY(read.Entries.isEmpty());
    QVERIFY(read.Skipped.isEmpty());
}

void TestIcsEvents::RuleWithoutEndStopsAtTheLastDay()
{
    // A birthday every year since 1950 reaches 2027 in a few steps and stops there.
    const TIcsRead read = ParseIcsEvents(
        Ics("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19500704\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Birthday\r\nEND:VEVENT\r\n"),
        "b.ics", QDate(2027, 1, 1), QDate(2027, 12, 31));
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    QCOMPARE(Described(read.Entries), QStringList{"2027-07-04 Birthday"});
}

void TestIcsEvents::ReplacedOccurrenceShowsItsNewTime()
{
    const QByteArray bytes = Ics("BEGIN:VEVENT\r\nUID:m@x\r\nDTSTART:20270104T100000Z\r\nRRULE:FREQ=DAILY;COUNT=3\r\n"
                                 "SUMMARY:Meeting\r\nEND:VEVENT\r\n"
                                 "BEGIN:VEVENT\r\nUID:m@x\r\nRECURRENCE-ID:20270105T100000Z\r\n"
                                 "DTSTART:20270105T150000Z\r\nSUMMARY:Meeting (moved)\r\nEND:VEVENT\r\n");
    const TIcsRead read = ParseIcsEvents(bytes, "m.ics", QDate(2027, 1, 1), QDate(2027, 1, 31));
    QVERIFY2(read.Ok(), qPrintable(read.Error));
    QCOMPARE(Described(read.Entries),
             (QStringList{"2027-01-04 10:00 Meeting", "2027-01-05 15:00 Meeting (moved)", "2027-01-06 10:00 Meeting"}));
}

void TestIcsEvents::EntryTextCarriesTheLocaleTime()
{
    QCOMPARE(IcsEntryText({QDate(2027, 1, 4), QTime(9, 30), "Dentist"}), QString("9:30 AM Dentist"));
    QCOMPARE(IcsEntryText({QDate(2027, 1, 4), QTime(0, 5), "Night bus"}), QString("12:05 AM Night bus"));
    QCOMPARE(IcsEntryText({QDate(2027, 1, 4), QTime(14, 0), "Tea"}), QString("2:00 PM Tea"));
    QCOMPARE(IcsEntryText({QDate(2027, 1, 4), std::nullopt, "Holiday"}), QString("Holiday"));
}

void TestIcsEvents::MissingAndOversizedFilesAreErrors()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath("missing.ics");
    QVERIFY(
        ReadIcsFile(missing, QDate(2027, 1, 1), QDate(2027, 1, 31)).Error.startsWith("Cannot open file " + missing));

    const QString big = dir.filePath("big.ics");
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(MaxIcsFileSize + 1));
    file.close();
    QCOMPARE(ReadIcsFile(big, QDate(2027, 1, 1), QDate(2027, 1, 31)).Error, big + ": larger than 16 MB; not read");
}

QObject* NewTestIcsEvents()
{
    return new TestIcsEvents;
}

#include "TestIcsEvents.moc"
