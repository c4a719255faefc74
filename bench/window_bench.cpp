#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "app/desktop/platform.h"
#include "app/fields/numeric_field.h"
#include "app/results/results_area.h"
#include "app/results/search_runner.h"
#include "app/window/main_window.h"

// Drives the real window on the offscreen platform through one large search, as a user
// would: the list typed in, the inputs set, Calculate pressed. Prints the process's peak
// memory, the time from Calculate to the search's end, the longest the event loop waited
// meanwhile, and, in a second search cancelled after a while, the time from Cancel to the
// end. window-bench.sh runs it beside zarvell-cli on the same search.
// With --repeat N it runs the search N times in the same window instead and prints the
// resident memory after each run: what a session of searches leaves behind.
// Usage: zarvell_window_bench [--repeat N] LIST-FILE [ratio tolerance arrangement-button view
// cancel-after-ms]
namespace zarvell::bench {
namespace {

// Nothing in the benchmark asks a question; an error box ends it.
class NoDialogs final : public PlatformServices {
public:
    std::optional<QString> ChooseListToOpen(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> ChooseListToSave(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> ChooseStockToOpen(QWidget*) override { return std::nullopt; }
    std::optional<ChosenFile> ChooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    OverwriteAnswer AskOverwrite(QWidget*) override { return OverwriteAnswer::Cancel; }
    SaveChangesAnswer AskSaveChanges(QWidget*) override { return SaveChangesAnswer::Cancel; }
    void ShowError(QWidget*, const QString& text) override
    {
        std::fprintf(stderr, "window_bench: the window showed an error: %s\n", qPrintable(text));
        std::exit(1);
    }
    bool OpenUrl(const QUrl&) override { return false; }
    void ShowUnopenedAddress(QWidget*, const QUrl&) override {}
};

struct BenchInputs {
    QString List;
    double Ratio = 0.5;
    double Tolerance = 5.0;
    QString Arrangement = QStringLiteral("rbDiv3RSP");
    ResultsArea::View View = ResultsArea::View::Table;
    int CancelAfterMs = 1000;
    // Searches to run one after the other for the memory they leave; 0 for the timings.
    int Repeat = 0;
};

// The largest interval between the ticks of a fast timer: how long the event loop was
// kept from the events a user makes.
class EventLoopProbe {
public:
    EventLoopProbe()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longestMs_ = std::max(longestMs_, sinceTick_.restart());
        });
    }
    void Start()
    {
        longestMs_ = 0;
        sinceTick_.start();
        timer_.start();
    }
    qint64 Stop()
    {
        timer_.stop();
        return std::max(longestMs_, sinceTick_.elapsed());
    }

private:
    QTimer timer_;
    QElapsedTimer sinceTick_;
    qint64 longestMs_ = 0;
};

// A figure of /proc/self/status in kB: "VmHWM:" for the peak resident memory so far,
// "VmRSS:" for the resident memory now.
long StatusKb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return 0;
}

long PeakResidentKb() { return StatusKb("VmHWM:"); }
long ResidentKb() { return StatusKb("VmRSS:"); }

template <class T>
T& Find(const TForm1& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "window_bench: the window has no %s\n", name);
        std::exit(1);
    }
    return *found;
}

struct SearchTimes {
    double Seconds = 0.0;
    qint64 LongestGapMs = 0;
    std::optional<double> CancelMs;
};

// Presses Calculate and runs the event loop until the runner reports the end; cancels the
// search after cancelAfterMs when given.
SearchTimes RunSearch(TForm1& window, std::optional<int> cancelAfterMs)
{
    auto& runner = *window.findChild<SearchRunner*>();
    QEventLoop loop;
    QElapsedTimer clock;
    SearchTimes times;
    const auto ended = QObject::connect(&runner, &SearchRunner::Finished, [&] {
        times.Seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        // From when the user pressed Cancel, a late event loop included.
        if (cancelAfterMs)
            times.CancelMs = times.Seconds * 1e3 - *cancelAfterMs;
        loop.quit();
    });
    EventLoopProbe probe;
    if (cancelAfterMs)
        QTimer::singleShot(*cancelAfterMs, Qt::PreciseTimer, &window,
                           [&] { Find<QAbstractButton>(window, "btnCancel").click(); });
    probe.Start();
    clock.start();
    Find<QAbstractButton>(window, "btnDivCalc").click();
    loop.exec();
    times.LongestGapMs = probe.Stop();
    QObject::disconnect(ended);
    return times;
}

std::optional<BenchInputs> ReadArguments(QStringList arguments)
{
    int repeat = 0;
    if (arguments.size() > 2 && arguments[1] == QStringLiteral("--repeat")) {
        repeat = arguments[2].toInt();
        if (repeat < 1)
            return std::nullopt;
        arguments.remove(1, 2);
    }
    if (arguments.size() < 2)
        return std::nullopt;
    std::ifstream file(arguments[1].toStdString(), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    BenchInputs inputs;
    inputs.Repeat = repeat;
    inputs.List = QString::fromStdString(text.str());
    if (arguments.size() > 2)
        inputs.Ratio = arguments[2].toDouble();
    if (arguments.size() > 3)
        inputs.Tolerance = arguments[3].toDouble();
    if (arguments.size() > 4)
        inputs.Arrangement = arguments[4];
    if (arguments.size() > 5)
        inputs.View = arguments[5] == QStringLiteral("text") ? ResultsArea::View::Text
                      : arguments[5] == QStringLiteral("plot") ? ResultsArea::View::Plot
                                                               : ResultsArea::View::Table;
    if (arguments.size() > 6)
        inputs.CancelAfterMs = arguments[6].toInt();
    return inputs;
}

// The same search, one run after the other, and the resident memory after each once the
// window has handled what the search's end left to do.
void RunRepeatedly(TForm1& window, int runs)
{
    std::printf("resident memory before Calculate  %.1f MB\n", ResidentKb() / 1024.0);
    long firstKb = 0;
    long lastKb = 0;
    for (int run = 1; run <= runs; ++run) {
        const SearchTimes times = RunSearch(window, std::nullopt);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        lastKb = ResidentKb();
        if (run == 1)
            firstKb = lastKb;
        std::printf("after run %d                        %.1f MB resident, %.1f MB peak (%.2f s)\n", run,
                    lastKb / 1024.0, PeakResidentKb() / 1024.0, times.Seconds);
    }
    std::printf("outcome                           %s\n", qPrintable(Find<QLabel>(window, "lblSearchOutcome").text()));
    std::printf("after run %d / after run 1         %.2f\n", runs, static_cast<double>(lastKb) / static_cast<double>(firstKb));
}

int Run(const BenchInputs& inputs)
{
    QTemporaryDir settings;
    NoDialogs platform;
    TForm1 window(platform, NumberSeparators{".", ","}, settings.filePath(QStringLiteral("KTL_Zarvell.ini")));
    window.resize(1366, 768);
    window.show();
    Find<QPlainTextEdit>(window, "mResistors").setPlainText(inputs.List);
    Find<NumericField>(window, "rceDiv_Ratio").SetValue(inputs.Ratio);
    Find<NumericField>(window, "rceDiv_Tol").SetValue(inputs.Tolerance);
    Find<QAbstractButton>(window, qPrintable(inputs.Arrangement)).click();
    window.findChild<ResultsArea*>()->setCurrentIndex(static_cast<int>(inputs.View));
    QApplication::processEvents();
    if (inputs.Repeat > 0) {
        RunRepeatedly(window, inputs.Repeat);
        return 0;
    }
    const long startKb = PeakResidentKb();

    const SearchTimes whole = RunSearch(window, std::nullopt);
    const long peakKb = PeakResidentKb();
    std::printf("outcome                        %s\n", qPrintable(Find<QLabel>(window, "lblSearchOutcome").text()));
    std::printf("window peak memory             %.1f MB (%.1f MB before Calculate)\n", peakKb / 1024.0,
                startKb / 1024.0);
    std::printf("search time, Calculate to end  %.2f s\n", whole.Seconds);
    std::printf("longest event-loop gap         %lld ms\n", static_cast<long long>(whole.LongestGapMs));

    const SearchTimes cancelled = RunSearch(window, inputs.CancelAfterMs);
    std::printf("cancel after %d ms, to end     %.1f ms (longest event-loop gap %lld ms)\n", inputs.CancelAfterMs,
                cancelled.CancelMs.value_or(-1.0), static_cast<long long>(cancelled.LongestGapMs));
    return 0;
}

}  // namespace
}  // namespace zarvell::bench

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const auto inputs = zarvell::bench::ReadArguments(QApplication::arguments());
    if (!inputs) {
        std::fprintf(stderr, "usage: zarvell_window_bench [--repeat N] LIST-FILE [ratio tolerance "
                             "arrangement-button text|table|plot cancel-after-ms]\n");
        return 2;
    }
    return zarvell::bench::Run(*inputs);
}
