#include "app/window/results_splitter.h"

#include <string>
#include <string_view>

#include <QString>
#include <QStringList>

#include "calculators/stored_properties.h"

namespace zarvell {
namespace {

// A new key of the window's section, beside the results area's; written as
// "tabs height,results height" in pixels.
constexpr std::string_view SizesKey = "ResultsSplitterSizes";

}  // namespace

ResultsSplitter::ResultsSplitter(QWidget* tabs, QWidget* results, QWidget* parent) : QSplitter(Qt::Vertical, parent)
{
    setObjectName(QStringLiteral("ResultsSplitter"));
    setChildrenCollapsible(false);
    addWidget(tabs);
    addWidget(results);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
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
