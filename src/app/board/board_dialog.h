#pragma once

#include <optional>

#include <QDialog>

#include "records/board_values.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

namespace zarvell {

class IniFile;

// Asks for the values already on the board the design goes onto, in shorthand ("10k, 4k7,
// 100k/1%", or a column pasted from the board's bill of materials), and how many new
// values a result may add to be listed. It says as they are typed how many values it reads
// or which does not read, and offers OK only when they read. The searches count each
// result's new values against what it holds after OK; the settings file keeps both.
class BoardDialog final : public QDialog {
    Q_OBJECT

public:
    explicit BoardDialog(QWidget* parent = nullptr);

    // The board after the last OK (empty for none) and the results it lets through.
    [[nodiscard]] const BoardValues& Board() const { return board_; }
    [[nodiscard]] std::optional<int> MaxNew() const { return maxNew_; }
    // What the line below the values says: how many values it reads, or the problem.
    [[nodiscard]] QString Verdict() const;

    void SaveSettings(IniFile& ini) const;
    void RestoreSettings(const IniFile& ini);

private:
    void ShowVerdict();
    void Take();
    void SetChoiceMaxNew(std::optional<int> maxNew);

    QPlainTextEdit* values_;
    QComboBox* maxNewChoice_;
    QLabel* verdict_;
    QDialogButtonBox* buttons_;
    // As the last OK left them.
    QString text_;
    BoardValues board_;
    std::optional<int> maxNew_;
};

}  // namespace zarvell
