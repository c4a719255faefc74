#include "app/window/results_splitter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include <QString>
#include <QStringList>

#include "calculators/stored_properties.h"

namespace zarvell {
namespace {

// A new key of the window's section, beside the results area's; written as
// "tabs height,results height" in pixels.
constexpr std::string_view SizesKey = "ResultsSplitterSizes";

}  // namespace

ResultsSplitter::ResultsSplitter(QWidget* tabs, QWidget* results, std::function<int()> tabsHeight, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), tabsHeight_(std::move(tabsHeight))
{
    setObjectName(QStringLiteral("ResultsSplitter"));
    setChildrenCollapsible(false);
    addWidget(tabs);
    addWidget(results);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
}

void ResultsSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    FollowTabsHeight();
}

// The first time, the tabs get at least what they need; later, the handle moves by as
// much as the need changed, so a height the user chose keeps its surplus or shortfall.
void ResultsSplitter::FollowTabsHeight()
{
    const int needed = tabsHeight_();
    if (needed == followedHeight_)
        return;
    QList<int> heights = sizes();
    const int change = followedHeight_ < 0 ? std::max(0, needed - heights.value(0)) : needed - followedHeight_;
    followedHeight_ = needed;
    const int total = heights.value(0) + heights.value(1);
    const int resultsLeast = widget(1)->minimumSizeHint().height();
    const int tabs = std::clamp(heights.value(0) + change, widget(0)->minimumSizeHint().height(),
                                std::max(widget(0)->minimumSizeHint().height(), total - resultsLeast));
    setSizes({tabs, total - tabs});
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
}

}  // namespace zarvell
