#pragma once

#include <array>
#include <vector>

#include <QGroupBox>

class QCheckBox;
class QGridLayout;
class QLabel;

namespace zarvell {

class CalculatorPage;

// The "Yield" group of a calculator tab: the fields its description puts in the group, in
// its order, each with its tooltip: a box for each flag (the yield of each combination,
// parts spread uniformly, the loosest tolerances only) and the field of the least yield
// that lists a combination whose worst case fails. "Uniform parts" is enabled while the
// search works a yield out, as the core decides from the group's inputs. The controls
// stand two to a row beside the tab's strip, or in one column where the tab is short of
// width (across the first row, then the second; or down the column).
class YieldGroup final : public QGroupBox {
    Q_OBJECT

public:
    // Makes the controls through the page, which reads them with its inputs.
    YieldGroup(CalculatorPage& page, QWidget* parent);

    [[nodiscard]] std::vector<QWidget*> TabChain() const;

    // The group's size in two columns or in one, whichever it stands in now.
    [[nodiscard]] QSize SizeHintIn(int columns) const;
    void SetColumns(int columns);

private:
    // A control and its caption, for a field; a box has its caption on it.
    struct Control {
        QWidget* Widget;
        QLabel* Caption;
    };

    void EnableUniform();
    void Arrange(int columns);

    const CalculatorPage& page_;
    QGridLayout* grid_;
    std::vector<Control> controls_;
    QCheckBox* uniform_ = nullptr;
    int columns_ = 2;
    // The size hints in one column and in two.
    std::array<QSize, 2> shapes_;
};

}  // namespace zarvell
