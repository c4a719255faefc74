#pragma once

#include <functional>

#include <QSplitter>

#include "settings/ini_file.h"

namespace zarvell {

// The splitter between the calculators' tabs and the results area below them. The tabs
// keep their height when the window is resized and the results take the rest, except
// that the tabs grow or shrink by as much as the height their inputs need changes (a
// narrower window flows the inputs onto more rows), as far as the results can give;
// dragging the handle shares the height otherwise, and the two heights are kept with the
// settings.
class ResultsSplitter final : public QSplitter {
    Q_OBJECT

public:
    // tabsHeight tells the height the tabs need at their width now, in pixels.
    ResultsSplitter(QWidget* tabs, QWidget* results, std::function<int()> tabsHeight, QWidget* parent = nullptr);

    void SaveSettings(IniFile& ini) const;
    // Settings from a file without the key, or with heights that are not two positive
    // numbers, leave the splitter as it starts.
    void RestoreSettings(const IniFile& ini);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FollowTabsHeight();

    std::function<int()> tabsHeight_;
    // What tabsHeight_ said last; none before the first resize.
    int followedHeight_ = -1;
};

}  // namespace zarvell
