#pragma once

#include <QSplitter>

#include "settings/ini_file.h"

namespace zarvell {

// The splitter between the calculators' tabs and the results area below them. The tabs
// keep their height when the window is resized and the results take the rest; dragging
// the handle shares the height otherwise, and the two heights are kept with the settings.
class ResultsSplitter final : public QSplitter {
    Q_OBJECT

public:
    ResultsSplitter(QWidget* tabs, QWidget* results, QWidget* parent = nullptr);

    void SaveSettings(IniFile& ini) const;
    // Settings from a file without the key, or with heights that are not two positive
    // numbers, leave the splitter as it starts.
    void RestoreSettings(const IniFile& ini);
};

}  // namespace zarvell
