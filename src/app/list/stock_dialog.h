#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "library/number_format.h"
#include "library/stock_import.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;

namespace zarvell {

// Shows what an inventory CSV gives before it goes into the resistor list: the columns the
// import found, a choice of the value, tolerance, group and quantity columns and of the
// least stock a part needs, the first ranges of the list and the rows skipped. Every change
// imports the text again; OK is offered only while the import gives parts.
class StockDialog final : public QDialog {
    Q_OBJECT

public:
    StockDialog(std::string csvText, const QString& fileName, const NumberSeparators& separators,
                QWidget* parent = nullptr);

    // The import as the dialog now shows it, when it gives parts.
    [[nodiscard]] std::optional<StockImport> Import() const;
    // What the line below the preview says: the parts read and the rows skipped, or the problem.
    [[nodiscard]] QString Verdict() const;

private:
    [[nodiscard]] StockImportOptions Options() const;
    void Refresh();
    void ShowFound(const StockImport& stock);

    std::string csvText_;
    std::string rangeName_;
    std::string decimalSeparator_;
    std::vector<std::string> header_;
    QLabel* found_;
    QComboBox* value_;
    QComboBox* tol_;
    QComboBox* group_;
    QComboBox* qty_;
    QSpinBox* minQty_;
    QPlainTextEdit* preview_;
    QLabel* verdict_;
    QDialogButtonBox* buttons_;
    std::optional<StockImport> import_;
};

}  // namespace zarvell
