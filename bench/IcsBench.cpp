// Reading iCalendar files: what real calendars cost, and what the bound on the recurrence steps
// of one file lets the worst file cost.

#include "recurring/IcsEvents.h"

#include <QByteArray>
#include <QDate>
#include <benchmark/benchmark.h>

namespace {

QByteArray Calendar(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mervane bench//EN\r\n" + events + "END:VCALENDAR\r\n";
}

// `count` events, each with its own rule.
QByteArray Events(int count, const char* start, const char* rule)
{
    QByteArray events;
    for (int i = 0; i < count; ++i) {
        events += QByteArray("BEGIN:VEVENT\r\nUID:") + QByteArray::number(i) + "@bench\r\nDTSTART:" + start +
                  "\r\nRRULE:" + rule + "\r\nSUMMARY:Event " + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
    }
    return events;
}

// Reads February 2027 from `bytes`; the file must be read, or refused when `refused`.
void Read(benchmark::State& state, const QByteArray& bytes, bool refused = false)
{
    for (auto _ : state) {
        const TIcsRead read = ParseIcsEvents(bytes, "bench.ics", QDate(2027, 2, 1), QDate(2027, 2, 28));
        if (read.Ok() == refused)
            state.SkipWithError(refused ? "the file was read" : "the file was refused");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// A heavy real calendar: daily series kept since 2000, one month of 2027 asked for; each series
// steps through about 10,000 days, 180 series nearly all that a file may step through.
void BM_ReadDailySeriesSince2000(benchmark::State& state)
{
    Read(state, Calendar(Events(int(state.range(0)), "20000101T070000", "FREQ=DAILY")));
}
BENCHMARK(BM_ReadDailySeriesSince2000)->Arg(60)->Arg(180)->Unit(benchmark::kMillisecond);

// The worst a file of rules can cost: rules every second from 2000, each left out at its own
// bound, until the rules of the file together reach theirs and the file is refused.
void BM_RefuseRulesBeyondTheFileBound(benchmark::State& state)
{
    Read(state, Calendar(Events(1000, "20000101T000000Z", "FREQ=SECONDLY")), true);
}
BENCHMARK(BM_RefuseRulesBeyondTheFileBound)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading a file of the largest size taken, plain events without rules.
void BM_ReadLargestFileOfEvents(benchmark::State& state)
{
    QByteArray events;
    for (int i = 0; events.size() < MaxIcsFileSize - 200; ++i) {
        events += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "@bench\r\nDTSTART:20270201T" +
                  QByteArray::number(100000 + i % 100) + "\r\nSUMMARY:Event\r\nEND:VEVENT\r\n";
    }
    Read(state, Calendar(events));
}
BENCHMARK(BM_ReadLargestFileOfEvents)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
