#include "app/window/results_splitter.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include "calculators/stored_properties.h"

namespace zarvell {
namespace {

// A new key of the window's section, beside the results area's; written as
// "tabs height,results height" in pixels.
constexpr std::string_view SizesKey = "ResultsSplitterSizes";

// Fitting the tabs to their inputs leaves the results text at least this many lines.
constexpr int KeptResultLines = 10;

}  // namespace

ResultsSplitter::ResultsSplitter(QWidget* tabs, QWidget* results, QWidget* parent) : QSplitter(Qt::Vertical, parent)
{
    setObjectName(QStringLiteral("ResultsSplitter"));
    setChildrenCollapsible(false);
    addWidget(tabs);
    addWidget(results);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    connect(this, &QSplitter::splitterMoved, this, [this] { userSized_ = true; });
}

// While the need stays, a change of the height shown is the user's (the handle dragged,
// the window made shorter): what it added or took away is kept. A new need (another
// width, another tab) fits the tabs to it.
void ResultsSplitter::FollowInputs(int needed, int shown)
{
    if (needed == followedNeed_) {
        if (!fitting_)
            surplus_ = shown - needed;
        return;
    }
    followedNeed_ = needed;
    userSized_ = false;
    GrowTabs(needed + surplus_ - shown);
}

void ResultsSplitter::GrowTabs(int pixels)
{
    if (pixels == 0)
        return;
    const QList<int> heights = sizes();
    const int total = heights.value(0) + heights.value(1);
    const int tabsLeast = widget(0)->minimumSizeHint().height();
    const int tabsMost = std::max(tabsLeast, total - ResultsLeast());
    const int tabs = std::clamp(heights.value(0) + pixels, tabsLeast, tabsMost);
    fitting_ = true;
    setSizes({tabs, total - tabs});
    fitting_ = false;
}

// A window made shorter takes the height from the results first; once they are down to
// their ten lines, it comes from the tabs, whose inputs then scroll. Looked at once the
// window's layouts have settled.
void ResultsSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    QMetaObject::invokeMethod(this, &ResultsSplitter::KeepResultLines, Qt::QueuedConnection);
}

void ResultsSplitter::KeepResultLines()
{
    if (userSized_)
        return;
    const int shortfall = ResultsLeast() - sizes().value(1);
    if (shortfall > 0)
        GrowTabs(-shortfall);
}

int ResultsSplitter::ResultsLeast() const
{
    const QWidget* results = widget(1);
    const int least = results->minimumSizeHint().height();
    const auto* text = results->findChild<const QPlainTextEdit*>();
    if (text == nullptr)
        return least;
    // What the results area puts around its text (its tabs' bar, frames, notes), as laid out
    // or, before that, as its size hints tell.
    const int around = text->isVisible() ? results->height() - text->viewport()->height()
                                         : least - text->minimumSizeHint().height() + 2 * text->frameWidth();
    return std::max(least, around + KeptResultLines * text->fontMetrics().lineSpacing());
}

void ResultsSplitter::SaveSettings(IniFile& ini) const
{
    const QList<int> heights = sizes();
    ini.WriteString(SettingsSection, SizesKey,
                    QStringLiteral("%1,%2").arg(heights.value(0)).arg(heights.value(1)).toStdString());
}

void ResultsSplitter::RestoreSettings(const IniFile& ini)
{
    const auto text = ini.ReadString(SettingsSection, SizesKey);
    if (!text)
        return;
    const QStringList parts = QString::fromStdString(*text).split(QLatin1Char(','));
    if (parts.size() != 2)
        return;
    QList<int> heights;
    for (const QString& part : parts) {
        bool number = false;
        const int height = part.trimmed().toInt(&number);
        if (!number || height <= 0)
            return;
        heights.append(height);
    }
    setSizes(heights);
    userSized_ = true;
}

}  // namespace zarvell
