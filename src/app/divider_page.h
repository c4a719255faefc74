#pragma once

#include <QWidget>

#include "calc/divider.h"

class QCheckBox;
class QGroupBox;
class QLayout;
class QPushButton;

namespace zarvell {

class ArrangementButtons;
class CalcEdit;
class DiagramView;
class FixedValuesGroup;

// The "Divider" tab (tsDiv): a potential divider's ratio and tolerance, optional windows
// on its input and output impedance, its arrangement and fixed resistors.
class DividerPage final : public QWidget {
    Q_OBJECT

public:
    explicit DividerPage(const TSeparators& separators, QWidget* parent = nullptr);

    [[nodiscard]] TDivInputs Inputs() const;
    [[nodiscard]] QPushButton* CalculateButton() const { return btnDivCalc; }

    // Redraws the diagram and enables the fields the boxes and the arrangement call for.
    void UpdateDivControls();

private:
    [[nodiscard]] QLayout* MakeGroups(const TSeparators& separators);
    [[nodiscard]] QGroupBox* MakeStrip();
    void cbDiv_IRClick();
    void ShowDivDiagram(TArrangement arrangement);
    void EnableDivR3(bool enable);
    // "Don 't care" over "Min resistance:" and "Max resistance:"; the controls are named
    // after tag ("IR" or "OR").
    [[nodiscard]] QGroupBox* MakeImpedanceGroup(const QString& title, const QString& tag,
                                                const TImpedanceWindow& initial, const TSeparators& separators,
                                                QCheckBox*& dontCare, CalcEdit*& min, CalcEdit*& max);

    DiagramView* Div_Image;
    ArrangementButtons* DivArrangements;
    QCheckBox* cbDiv_IR = nullptr;
    CalcEdit* rceDiv_MinIR = nullptr;
    CalcEdit* rceDiv_MaxIR = nullptr;
    QCheckBox* cbDiv_OR = nullptr;
    CalcEdit* rceDiv_MinOR = nullptr;
    CalcEdit* rceDiv_MaxOR = nullptr;
    FixedValuesGroup* DivFixed;
    QPushButton* btnDivCalc;
    CalcEdit* rceDiv_Ratio;
    CalcEdit* rceDiv_Tol;
};

}  // namespace zarvell
