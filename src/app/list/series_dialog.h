#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "library/number_format.h"
#include "library/series_block.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace zarvell {

// Asks for a block of a standard series to put into the resistor list: the series, the
// lowest and highest value (shorthand such as 10R, 4k7, 1M taken) and the tolerance. It
// checks the fields as they are typed, saying what is wrong or how many values the block
// will hold, and OK is offered only for a block with values. It keeps its fields for the
// next time.
class SeriesDialog final : public QDialog {
    Q_OBJECT

public:
    explicit SeriesDialog(const NumberSeparators& separators, QWidget* parent = nullptr);

    // The block the fields describe, when they describe one with values.
    [[nodiscard]] std::optional<std::string> Block() const;
    // What the line below the fields says: the problem, or the values the block holds.
    [[nodiscard]] QString Verdict() const;

private:
    struct Checked {
        std::optional<SeriesBlockRequest> Request;
        QString Verdict;
    };

    [[nodiscard]] Checked Check() const;
    void ShowCheck();
    void SeriesChosen();

    NumberSeparators separators_;
    QComboBox* series_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* tol_;
    QLabel* verdict_;
    QDialogButtonBox* buttons_;
    // Until the tolerance is typed, it follows the series' usual one.
    bool tolTyped_ = false;
};

}  // namespace zarvell
