#pragma once

#include <QSplitter>

#include "settings/ini_file.h"

namespace zarvell {

// The splitter between the calculators' tabs and the results area below them. The tabs
// keep their height when the window is resized and the results take the rest; dragging
// the handle shares the height otherwise, and the two heights are kept with the settings.
// When the current tab's inputs need another height (a narrower window flows them onto
// more rows; another tab has other inputs), the tabs become as tall as they need, give or
// take what the user added or took away by dragging, as far as the results can give while
// keeping ten lines of text; a window too small for both scrolls the inputs.
class ResultsSplitter final : public QSplitter {
    Q_OBJECT

public:
    ResultsSplitter(QWidget* tabs, QWidget* results, QWidget* parent = nullptr);

    // The current tab's inputs, shown pixels high, need needed pixels of height.
    void FollowInputs(int needed, int shown);

    void SaveSettings(IniFile& ini) const;
    // Settings from a file without the key, or with heights that are not two positive
    // numbers, leave the splitter as it starts.
    void RestoreSettings(const IniFile& ini);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void GrowTabs(int pixels);
    void KeepResultLines();
    // The least height the results keep when the tabs are fitted.
    [[nodiscard]] int ResultsLeast() const;

    // The need the tabs last followed; none at first.
    int followedNeed_ = -1;
    // How much taller than their need the user made the inputs (less than 0: shorter).
    int surplus_ = 0;
    // While the tabs are being fitted, their resizing is not the user's.
    bool fitting_ = false;
    // Whether the user set the heights (dragged, or restored), since the tabs were last fitted:
    // then a shorter window may leave the results fewer than ten lines.
    bool userSized_ = false;
};

}  // namespace zarvell
