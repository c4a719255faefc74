#pragma once

#include <array>
#include <vector>

#include <QGroupBox>

class QGridLayout;
class QCheckBox;
class QLabel;

namespace zarvell {

class CalculatorPage;
class NumericField;

// The "Design checks" group of a calculator tab: the fields its description puts in the
// group (the voltage across the arrangement where the tab asks for one, the most a
// resistor may dissipate, the resistors' TCR and the operating temperatures), each with
// its caption and tooltip. Empty or 0 turns a check off. A minus sign is refused in all
// but the temperatures; a lowest temperature above the highest flags both fields. The
// fields stand in one column, or in two where the tab is short of width (down the first
// column, then the second). Its boxes ("Judge every corner"), which change how each
// arrangement is judged rather than adding a limit, stand below the arrangement buttons,
// where the diagram leaves room, so that the tab grows neither taller nor wider.
class DesignChecksGroup final : public QGroupBox {
    Q_OBJECT

public:
    // Makes the fields through the page, which reads them with its inputs.
    DesignChecksGroup(CalculatorPage& page, QWidget* parent);

    // Whether the lowest temperature is above the highest.
    [[nodiscard]] bool TemperaturesFlagged() const;
    [[nodiscard]] std::vector<QWidget*> TabChain() const;
    [[nodiscard]] const std::vector<QCheckBox*>& Boxes() const { return boxes_; }

    // The group's size in one column or in two, whichever it stands in now.
    [[nodiscard]] QSize SizeHintIn(int columns) const;
    void SetColumns(int columns);

private:
    void FlagTemperatures();
    void Arrange(int columns);

    std::vector<NumericField*> fields_;
    std::vector<QCheckBox*> boxes_;
    NumericField* tempMin_ = nullptr;
    NumericField* tempMax_ = nullptr;
    QGridLayout* grid_;
    std::vector<QLabel*> captions_;
    int columns_ = 1;
    // The size hints in one column and in two.
    std::array<QSize, 2> shapes_;
};

}  // namespace zarvell
