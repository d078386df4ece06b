#include "recurring/IcsEvents.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Components and properties may nest this deep; real files use three levels.
constexpr int MaxNesting = 16;
// Entries one file may make in the days asked for.
constexpr int MaxEntries = 1'000'000;
// Occurrences all the rules of one file may step through: four rules at their own bound, three
// times what sixty daily series kept since 2000 take, read in a few seconds (bench/IcsBench.cpp).
constexpr qint64 MaxFileRecurrenceSteps = 4LL * MaxIcsRecurrenceSteps;

// A fault of the file as a whole: nothing is read from it.
struct TIcsFailure {
    int Line;
    QString Message;
};

// A fault of one event: it is left out, the others are read.
struct TEventFailure {
    int Line;
    QString Message;
};

struct TComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using TComponentPtr = std::unique_ptr<icalcomponent, TComponentFree>;

struct TIteratorFree {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};

// The calendars of a file as libical components, with the line each property and component
// begins on, for the messages, and the first fault found in each event while reading it.
struct TParsedIcs {
    std::vector<TComponentPtr> Calendars;
    QHash<const void*, int> Lines;
    QHash<const icalcomponent*, TEventFailure> BadEvents;

    int LineOf(const void* item) const { return Lines.value(item, 0); }
};

bool IsValidTime(const icaltimetype& time)
{
    if (icaltime_is_null_time(time) || !QDate::isValid(time.year, time.month, time.day))
        return false;
    return time.is_date || (time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60 &&
                            time.second >= 0 && time.second <= 60);
}

// The date-time values of the properties whose dates the reader uses; libical takes the 30th of
// February and the 25th hour without complaint.
std::optional<QString> BadDateOf(icalproperty* property)
{
    switch (icalproperty_isa(property)) {
    case ICAL_DTSTART_PROPERTY:
    case ICAL_DTEND_PROPERTY:
    case ICAL_EXDATE_PROPERTY:
    case ICAL_RECURRENCEID_PROPERTY:
        if (!IsValidTime(icalproperty_get_datetime_with_component(property, nullptr)))
            return QCoreApplication::translate("IcsEvents", "not a valid date or time");
        return std::nullopt;
    case ICAL_RDATE_PROPERTY: {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(property);
        if (!icaltime_is_null_time(value.time))
            return IsValidTime(value.time)
                       ? std::nullopt
                       : std::optional<QString>(QCoreApplication::translate("IcsEvents", "not a valid date or time"));
        // A period: its start and either its end or its duration.
        if (!IsValidTime(value.period.start) ||
            (!icaltime_is_null_time(value.period.end) && !IsValidTime(value.period.end)))
            return QCoreApplication::translate("IcsEvents", "not a valid date or time");
        if (icaldurationtype_is_bad_duration(value.period.duration))
            return QCoreApplication::translate("IcsEvents", "not a valid duration");
        return std::nullopt;
    }
    case ICAL_DURATION_PROPERTY:
        if (icaldurationtype_is_bad_duration(icalproperty_get_duration(property)))
            return QCoreApplication::translate("IcsEvents", "not a valid duration");
        return std::nullopt;
    case ICAL_RRULE_PROPERTY:
        if (icalproperty_get_rrule(property).freq == ICAL_NO_RECURRENCE)
            return QCoreApplication::translate("IcsEvents", "not a valid recurrence rule");
        return std::nullopt;
    default: return std::nullopt;
    }
}

// Logical lines of the file: physical lines (ended by CR LF or LF) with the folded lines that
// follow them (starting with a blank or a tab) joined on, each with the number of its first line.
// A UTF-8 byte order mark before the first line is passed over.
struct TContentLine {
    QByteArray Text;
    int Line;
};

std::vector<TContentLine> ContentLines(const QByteArray& bytes)
{
    static const QByteArray ByteOrderMark("\xEF\xBB\xBF");
    std::vector<TContentLine> lines;
    int number = 0;
    qsizetype start = bytes.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        // libical would take a carriage return inside a line as the end of it.
        if (line.contains('\r'))
            throw TIcsFailure{number,
                              QCoreApplication::translate("IcsEvents", "holds a carriage return inside the line")};
        if (line.contains('\0'))
            throw TIcsFailure{number,
                              QCoreApplication::translate("IcsEvents", "holds a zero byte; this is not a text file")};
        if ((line.startsWith(' ') || line.startsWith('\t')) && !lines.empty())
            lines.back().Text += line.mid(1);
        else if (!line.isEmpty())
            lines.push_back({line, number});
    }
    // A fold may fall inside a character, so the text is checked once its lines are joined.
    // Invalid bytes come back as U+FFFD, so that the line is not the same.
    for (const TContentLine& line : lines) {
        if (QString::fromUtf8(line.Text).toUtf8() != line.Text)
            throw TIcsFailure{line.Line, QCoreApplication::translate("IcsEvents", "is not UTF-8 text")};
    }
    return lines;
}

QString Quoted(const QString& text)
{
    constexpr int Shown = 40;
    return "\"" + (text.size() > Shown ? text.left(Shown) + "..." : text) + "\"";
}

// The properties of one content line as libical reads them (a list of dates is one property per
// date), taken out of the component they were read in; the caller owns them. None when libical
// cannot read the line.
std::optional<std::vector<icalproperty*>> ReadProperties(const TContentLine& line)
{
    const QByteArray wrapped = "BEGIN:VEVENT\r\n" + line.Text + "\r\nEND:VEVENT\r\n";
    const TComponentPtr component(icalcomponent_new_from_string(wrapped.constData()));
    if (!component || icalcomponent_count_errors(component.get()) > 0 ||
        icalcomponent_count_components(component.get(), ICAL_ANY_COMPONENT) > 0)
        return std::nullopt;
    std::vector<icalproperty*> properties;
    while (icalproperty* property = icalcomponent_get_first_property(component.get(), ICAL_ANY_PROPERTY)) {
        icalcomponent_remove_property(component.get(), property);
        properties.push_back(property);
    }
    return properties;
}

// A component being read: it joins its parent when it ends, complete (a VTIMEZONE is found by
// its TZID only when it has one as it joins).
struct TOpenComponent {
    TComponentPtr Component;
    QByteArray Name;
    int Line;
};

// The outermost VEVENT among the open components, the event a property belongs to; none
// outside events.
icalcomponent* OpenEvent(const std::vector<TOpenComponent>& open)
{
    for (const TOpenComponent& component : open) {
        if (component.Name == "VEVENT")
            return component.Component.get();
    }
    return nullptr;
}

// Builds the components line by line, each property read by libical on its own, so that a
// line libical cannot read is named. A property an event cannot use marks the event, which is
// left out; elsewhere it is a fault of the file.
TParsedIcs ParseComponents(const QByteArray& bytes)
{
    TParsedIcs parsed;
    std::vector<TOpenComponent> open;
    const auto fault = [&](int line, const QString& message) {
        icalcomponent* event = OpenEvent(open);
        if (!event)
            throw TIcsFailure{line, message};
        if (!parsed.BadEvents.contains(event))
            parsed.BadEvents.insert(event, TEventFailure{line, message});
    };
    for (const TContentLine& line : ContentLines(bytes)) {
        const QByteArray upper = line.Text.toUpper();
        if (upper.startsWith("BEGIN:")) {
            const QByteArray name = upper.mid(6).trimmed();
            if (open.empty() && name != "VCALENDAR")
                throw TIcsFailure{line.Line, QCoreApplication::translate("IcsEvents", "expected BEGIN:VCALENDAR")};
            if (open.size() >= MaxNesting)
                throw TIcsFailure{line.Line, QCoreApplication::translate("IcsEvents", "components nest too deep")};
            const icalcomponent_kind kind = icalcomponent_string_to_kind(name.constData());
            icalcomponent* component = kind == ICAL_NO_COMPONENT || kind == ICAL_X_COMPONENT
                                           ? icalcomponent_new_x(name.constData())
                                           : icalcomponent_new(kind);
            if (!component)
                throw TIcsFailure{line.Line, QCoreApplication::translate("IcsEvents", "cannot read %1")
                                                 .arg(Quoted(QString::fromUtf8(line.Text)))};
            parsed.Lines.insert(component, line.Line);
            open.push_back({TComponentPtr(component), name, line.Line});
        } else if (upper.startsWith("END:")) {
            const QByteArray name = upper.mid(4).trimmed();
            if (open.empty())
                throw TIcsFailure{
                    line.Line,
                    QCoreApplication::translate("IcsEvents", "END:%1 without its BEGIN").arg(QString::fromUtf8(name))};
            if (name != open.back().Name) {
                throw TIcsFailure{line.Line,
                                  QCoreApplication::translate("IcsEvents", "END:%1 where BEGIN:%2 of line %3 is open")
                                      .arg(QString::fromUtf8(name), QString::fromUtf8(open.back().Name),
                                           QString::number(open.back().Line))};
            }
            TComponentPtr ended = std::move(open.back().Component);
            open.pop_back();
            if (open.empty())
                parsed.Calendars.push_back(std::move(ended));
            else
                icalcomponent_add_component(open.back().Component.get(), ended.release());
        } else {
            if (open.empty())
                throw TIcsFailure{line.Line, QCoreApplication::translate(
                                                 "IcsEvents", "text outside BEGIN:VCALENDAR and END:VCALENDAR")};
            const std::optional<std::vector<icalproperty*>> properties = ReadProperties(line);
            if (!properties) {
                fault(line.Line, QCoreApplication::translate("IcsEvents", "cannot read %1")
                                     .arg(Quoted(QString::fromUtf8(line.Text))));
                continue;
            }
            for (icalproperty* property : *properties) {
                icalcomponent_add_property(open.back().Component.get(), property);
                parsed.Lines.insert(property, line.Line);
            }
            for (icalproperty* property : *properties) {
                if (const std::optional<QString> bad = BadDateOf(property)) {
                    fault(line.Line, QCoreApplication::translate("IcsEvents", "%1 in %2")
                                         .arg(*bad, Quoted(QString::fromUtf8(line.Text))));
                    break;
                }
            }
        }
    }
    if (!open.empty())
        throw TIcsFailure{open.back().Line, QCoreApplication::translate("IcsEvents", "BEGIN:%1 is never ended")
                                                .arg(QString::fromUtf8(open.back().Name))};
    if (parsed.Calendars.empty())
        throw TIcsFailure{
            1, QCoreApplication::translate("IcsEvents", "no BEGIN:VCALENDAR; this is not an iCalendar file")};
    return parsed;
}

// A start of an event: a day for all-day events, else a local date and time.
struct TStart {
    QDateTime Local; // invalid for all-day events
    QDate Day;
};

// `time` in the machine's local time: zoned times (UTC included) converted, floating times
// taken as they are.
TStart LocalStart(icaltimetype time)
{
    if (time.is_date)
        return {QDateTime(), QDate(time.year, time.month, time.day)};
    if (time.zone)
        time = icaltime_convert_to_zone(time, icaltimezone_get_utc_timezone());
    // A leap second is shown as the second before it.
    const QTime clock(time.hour, time.minute, std::min(time.second, 59));
    const QDate day(time.year, time.month, time.day);
    const QDateTime local = time.zone ? QDateTime(day, clock, Qt::UTC).toLocalTime() : QDateTime(day, clock);
    return {local, local.date()};
}

// libical steps such a rule through every hour, minute or second until one matches, without
// returning: a rule that never matches would keep it busy for hours. Rules without BY parts
// return each step and are bounded by the steps allowed.
bool RepeatsWithinDaysOnChosenParts(const icalrecurrencetype& rule)
{
    if (rule.freq != ICAL_SECONDLY_RECURRENCE && rule.freq != ICAL_MINUTELY_RECURRENCE &&
        rule.freq != ICAL_HOURLY_RECURRENCE)
        return false;
    for (const short* part : {rule.by_second, rule.by_minute, rule.by_hour, rule.by_month_day, rule.by_year_day,
                              rule.by_week_no, rule.by_month, rule.by_set_pos}) {
        if (part[0] != ICAL_RECURRENCE_ARRAY_MAX)
            return true;
    }
    return rule.by_day[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

// Identifies an occurrence for EXDATE, RECURRENCE-ID and RDATEs given twice: its UTC time, or its
// day at midnight UTC for all-day events.
QDateTime OccurrenceKey(const TStart& start)
{
    return start.Local.isValid() ? start.Local.toUTC() : QDateTime(start.Day, QTime(0, 0), Qt::UTC);
}

// One occurrence of an event: its start and its length, days for all-day events, else seconds.
struct TOccurrence {
    TStart Start;
    qint64 Length;
};

class TEventExpander {
public:
    TEventExpander(const TParsedIcs& parsed, const QDate& first, const QDate& last)
        : m_Parsed(parsed)
        , m_First(first)
        , m_Last(last)
    {
    }

    // Enters the days of `event`'s occurrences, leaving out those at `replaced` (made by events
    // of the same UID with a RECURRENCE-ID). An event that cannot be placed throws TEventFailure
    // before it enters anything.
    void Expand(icalcomponent* event, const QSet<QDateTime>& replaced);
    QList<TIcsEntry> TakeEntries() { return std::move(m_Entries); }

private:
    int LineOf(const void* item) const { return m_Parsed.LineOf(item); }
    // The time of a date-time property, its zone looked up; an unknown TZID is a fault.
    icaltimetype TimeOf(icalproperty* property, icalcomponent* event) const;
    // The length of the event from its DTEND or DURATION.
    qint64 LengthOf(icalcomponent* event, const icaltimetype& startTime, const TStart& start) const;
    // An RDATE's occurrence: a date or a date and time lasting as long as the event, or a period
    // with its own length.
    TOccurrence RdateOccurrence(icalproperty* rdate, icalcomponent* event, qint64 eventLength) const;
    // The starts of the rule's occurrences that may reach the days asked for, starting `reach`
    // days before the first of them at most.
    std::vector<TStart> RuleStarts(icalproperty* rrule, const icaltimetype& startTime, qint64 reach);
    void Enter(const TOccurrence& occurrence, const QString& summary);

    const TParsedIcs& m_Parsed;
    QDate m_First;
    QDate m_Last;
    qint64 m_FileSteps = 0;
    QList<TIcsEntry> m_Entries;
};

icaltimetype TEventExpander::TimeOf(icalproperty* property, icalcomponent* event) const
{
    icaltimetype time = icalproperty_get_datetime_with_component(property, event);
    if (icalproperty_isa(property) == ICAL_RDATE_PROPERTY) {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(property);
        if (icaltime_is_null_time(value.time)) {
            // A period: libical gives the zone of its TZID, but not the UTC of a start ending in Z.
            const icaltimezone* zone = time.zone ? time.zone : value.period.start.zone;
            time = value.period.start;
            time.zone = zone;
        }
    }
    icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    if (tzid && !time.is_date && !time.zone)
        throw TEventFailure{LineOf(property), QCoreApplication::translate("IcsEvents", "unknown time zone %1")
                                                  .arg(QString::fromUtf8(icalparameter_get_tzid(tzid)))};
    return time;
}

qint64 TEventExpander::LengthOf(icalcomponent* event, const icaltimetype& startTime, const TStart& start) const
{
    if (icalproperty* dtend = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype endTime = TimeOf(dtend, event);
        if (endTime.is_date != startTime.is_date)
            throw TEventFailure{
                LineOf(dtend),
                QCoreApplication::translate("IcsEvents", "DTEND must be a date when DTSTART is, else a date and time")};
        const TStart end = LocalStart(endTime);
        const qint64 length = startTime.is_date ? start.Day.daysTo(end.Day) : start.Local.secsTo(end.Local);
        if (length < 0)
            throw TEventFailure{LineOf(dtend),
                                QCoreApplication::translate("IcsEvents", "the event ends before it starts")};
        return length;
    }
    if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const int seconds = icaldurationtype_as_int(icalproperty_get_duration(duration));
        if (seconds < 0)
            throw TEventFailure{LineOf(duration), QCoreApplication::translate("IcsEvents", "a negative duration")};
        return startTime.is_date ? std::max(1, seconds / 86400) : seconds;
    }
    return startTime.is_date ? 1 : 0;
}

TOccurrence TEventExpander::RdateOccurrence(icalproperty* rdate, icalcomponent* event, qint64 eventLength) const
{
    const icaltimetype time = TimeOf(rdate, event);
    const TStart start = LocalStart(time);
    const icaldatetimeperiodtype value = icalproperty_get_rdate(rdate);
    if (!icaltime_is_null_time(value.time))
        return {start, eventLength};
    icaltimetype end = value.period.end;
    if (time.is_date || (!icaltime_is_null_time(end) && end.is_date))
        throw TEventFailure{LineOf(rdate), QCoreApplication::translate(
                                               "IcsEvents", "a period of RDATE must be given in dates and times")};
    qint64 length = 0;
    if (icaltime_is_null_time(end)) {
        length = icaldurationtype_as_int(value.period.duration);
    } else {
        // The TZID of the property holds for the end as for the start.
        if (!end.zone)
            end.zone = time.zone;
        length = start.Local.secsTo(LocalStart(end).Local);
    }
    if (length < 0)
        throw TEventFailure{LineOf(rdate),
                            QCoreApplication::translate("IcsEvents", "a period of RDATE ends before it starts")};
    return {start, length};
}

std::vector<TStart> TEventExpander::RuleStarts(icalproperty* rrule, const icaltimetype& startTime, qint64 reach)
{
    const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
    if (RepeatsWithinDaysOnChosenParts(rule)) {
        throw TEventFailure{
            LineOf(rrule),
            QCoreApplication::translate(
                "IcsEvents", "a rule repeating every hour, minute or second with BY parts is not supported")};
    }
    std::unique_ptr<icalrecur_iterator, TIteratorFree> iterator(icalrecur_iterator_new(rule, startTime));
    if (!iterator)
        throw TEventFailure{LineOf(rrule),
                            QCoreApplication::translate("IcsEvents", "a recurrence rule that cannot be followed")};
    std::vector<TStart> starts;
    int steps = 0;
    for (icaltimetype next = icalrecur_iterator_next(iterator.get()); !icaltime_is_null_time(next);
         next = icalrecur_iterator_next(iterator.get())) {
        if (++m_FileSteps > MaxFileRecurrenceSteps) {
            throw TIcsFailure{
                0, QCoreApplication::translate("IcsEvents",
                                               "the recurrence rules of the file together repeat too often to reach %1")
                       .arg(m_Last.toString(Qt::ISODate))};
        }
        if (++steps > MaxIcsRecurrenceSteps) {
            throw TEventFailure{LineOf(rrule), QCoreApplication::translate(
                                                   "IcsEvents", "the recurrence rule repeats too often to reach %1")
                                                   .arg(m_Last.toString(Qt::ISODate))};
        }
        // Occurrences days before the first day asked for are passed without the cost of
        // converting their time: a rule may start centuries before it.
        if (QDate(next.year, next.month, next.day).daysTo(m_First) > reach + 2)
            continue;
        next.zone = startTime.zone;
        const TStart occurrence = LocalStart(next);
        if (occurrence.Day > m_Last)
            break;
        if (occurrence.Day.daysTo(m_First) <= reach)
            starts.push_back(occurrence);
    }
    return starts;
}

void TEventExpander::Expand(icalcomponent* event, const QSet<QDateTime>& replaced)
{
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!dtstart)
        throw TEventFailure{LineOf(event), QCoreApplication::translate("IcsEvents", "no DTSTART")};
    const icaltimetype startTime = TimeOf(dtstart, event);
    const TStart start = LocalStart(startTime);
    const qint64 length = LengthOf(event, startTime, start);

    // Occurrences left out: those of EXDATE, then each one entered, so that none is entered twice.
    // Those of `replaced` are not copied in: many events may share a UID.
    QSet<QDateTime> excluded;
    for (icalproperty* exdate = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); exdate;
         exdate = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
        excluded.insert(OccurrenceKey(LocalStart(TimeOf(exdate, event))));
    std::vector<TOccurrence> added;
    for (icalproperty* rdate = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); rdate;
         rdate = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY))
        added.push_back(RdateOccurrence(rdate, event, length));

    const QString summary = QString::fromUtf8(icalcomponent_get_summary(event)).trimmed();
    if (summary.isEmpty())
        return;

    std::vector<TOccurrence> occurrences;
    if (icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        // Days before the first day asked for that an occurrence may start on and still reach it.
        const qint64 reach = startTime.is_date ? length : length / 86400 + 1;
        for (const TStart& ruleStart : RuleStarts(rrule, startTime, reach))
            occurrences.push_back({ruleStart, length});
    } else {
        occurrences.push_back({start, length});
    }
    occurrences.insert(occurrences.end(), added.begin(), added.end());

    // The occurrences are a set: one given twice (an RDATE on a day of the rule) is entered once.
    for (const TOccurrence& occurrence : occurrences) {
        const QDateTime key = OccurrenceKey(occurrence.Start);
        if (replaced.contains(key) || excluded.contains(key))
            continue;
        excluded.insert(key);
        Enter(occurrence, summary);
    }
}

void TEventExpander::Enter(const TOccurrence& occurrence, const QString& summary)
{
    const TStart& start = occurrence.Start;
    QDate lastDay = start.Day;
    if (!start.Local.isValid()) {
        lastDay = start.Day.addDays(std::max<qint64>(occurrence.Length, 1) - 1);
    } else if (occurrence.Length > 0) {
        // An event that ends at midnight ends on the day before.
        lastDay = start.Local.addSecs(occurrence.Length - 1).date();
    }
    const QDate from = std::max(start.Day, m_First);
    const QDate to = std::min(lastDay, m_Last);
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        if (m_Entries.size() >= MaxEntries)
            throw TIcsFailure{0, QCoreApplication::translate("IcsEvents", "more events than a calendar can show")};
        std::optional<QTime> time;
        if (start.Local.isValid() && day == start.Day)
            time = start.Local.time();
        m_Entries.append({day, time, summary});
    }
}

// An event as the list of events left out names it: by its summary, else its UID, and a line.
QString SkippedEvent(icalcomponent* event, const TEventFailure& failure)
{
    const QString summary = QString::fromUtf8(icalcomponent_get_summary(event)).simplified();
    const QString uid = QString::fromUtf8(icalcomponent_get_uid(event)).simplified();
    const QString name = !summary.isEmpty() ? Quoted(summary)
                         : !uid.isEmpty()   ? QCoreApplication::translate("IcsEvents", "UID %1").arg(Quoted(uid))
                                            : QCoreApplication::translate("IcsEvents", "An event");
    return QCoreApplication::translate("IcsEvents", "%1 (line %2): %3")
        .arg(name, QString::number(failure.Line), failure.Message);
}

} // namespace

TIcsRead ParseIcsEvents(const QByteArray& bytes, const QString& fileName, const QDate& first, const QDate& last)
{
    icalerror_set_errors_are_fatal(0);
    TIcsRead read;
    try {
        const TParsedIcs parsed = ParseComponents(bytes);
        TEventExpander expander(parsed, first, last);
        for (const TComponentPtr& calendar : parsed.Calendars) {
            // Occurrences that events with a RECURRENCE-ID replace, by UID.
            QHash<QString, QSet<QDateTime>> replaced;
            std::vector<icalcomponent*> events;
            for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); event;
                 event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
                events.push_back(event);
                if (icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
                    const icaltimetype time = icalproperty_get_datetime_with_component(id, event);
                    if (IsValidTime(time))
                        replaced[QString::fromUtf8(icalcomponent_get_uid(event))].insert(
                            OccurrenceKey(LocalStart(time)));
                }
            }
            for (icalcomponent* event : events) {
                if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
                    continue;
                if (const auto bad = parsed.BadEvents.constFind(event); bad != parsed.BadEvents.constEnd()) {
                    read.Skipped += SkippedEvent(event, *bad);
                    continue;
                }
                const bool replacement = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
                const QString uid = QString::fromUtf8(icalcomponent_get_uid(event));
                try {
                    expander.Expand(event, replacement ? QSet<QDateTime>() : replaced.value(uid));
                } catch (const TEventFailure& failure) {
                    read.Skipped += SkippedEvent(event, failure);
                }
            }
        }
        read.Entries = expander.TakeEntries();
    } catch (const TIcsFailure& failure) {
        read.Error = failure.Line > 0
                         ? QCoreApplication::translate("IcsEvents", "%1, line %2: %3")
                               .arg(fileName, QString::number(failure.Line), failure.Message)
                         : QCoreApplication::translate("IcsEvents", "%1: %2").arg(fileName, failure.Message);
        read.Skipped.clear();
        return read;
    }
    std::stable_sort(read.Entries.begin(), read.Entries.end(), [](const TIcsEntry& a, const TIcsEntry& b) {
        if (a.Date != b.Date)
            return a.Date < b.Date;
        if (a.Time.has_value() != b.Time.has_value())
            return !a.Time.has_value();
        return a.Time.has_value() && *a.Time < *b.Time;
    });
    return read;
}

TIcsRead ReadIcsFile(const QString& fileName, const QDate& first, const QDate& last)
{
    TIcsRead read;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        read.Error =
            QCoreApplication::translate("IcsEvents", "Cannot open file %1: %2").arg(fileName, file.errorString());
        return read;
    }
    if (file.size() > MaxIcsFileSize) {
        read.Error = QCoreApplication::translate("IcsEvents", "%1: larger than %2 MB; not read")
                         .arg(fileName, QString::number(MaxIcsFileSize / (1024 * 1024)));
        return read;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        read.Error =
            QCoreApplication::translate("IcsEvents", "Cannot read file %1: %2").arg(fileName, file.errorString());
        return read;
    }
    return ParseIcsEvents(bytes, fileName, first, last);
}

QString IcsEntryText(const TIcsEntry& entry)
{
    if (!entry.Time)
        return entry.Summary;
    // The form of the page's day planner times: the hour of a 12-hour clock and the locale's
    // AM and PM texts.
    return QLocale().toString(*entry.Time, "h:mm AP") + " " + entry.Summary;
}
