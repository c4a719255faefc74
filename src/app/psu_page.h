#pragma once

#include <QWidget>

#include "calc/psu_divider.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QPushButton;

namespace zarvell {

class ArrangementButtons;
class CalcEdit;
class DiagramView;
class FixedValuesGroup;

// The "PSU Divider" tab (TabSheet1): a regulator's feedback divider from the output
// voltage window, the divider current ceiling and the reference windows, which a known
// device can fill in.
class PsuPage final : public QWidget {
    Q_OBJECT

public:
    explicit PsuPage(const TSeparators& separators, QWidget* parent = nullptr);

    [[nodiscard]] TPsuInputs Inputs() const;
    [[nodiscard]] QPushButton* CalculateButton() const { return btnPSUCalc; }

    // Redraws the diagram and enables the fixed-value fields the arrangement and the
    // "Fixed" boxes call for. Until the first of those changes the tab keeps its designed
    // state, with every field enabled.
    void UpdatePsuControls();

private:
    [[nodiscard]] QLayout* MakeGroups();
    [[nodiscard]] QGroupBox* MakeStrip();
    void rbPSU2RClick();
    void cobPSUChipsSelect();
    void ShowPsuDiagram(TArrangement arrangement);
    void EnablePsuR3(bool enable);

    DiagramView* PSU_Image;
    ArrangementButtons* PsuArrangements;
    CalcEdit* rcePSU_IV_Max;
    CalcEdit* rcePSU_IV_Min;
    CalcEdit* rcePSU_I;
    CalcEdit* rcePSU_RV_Max;
    CalcEdit* rcePSU_RV_Min;
    CalcEdit* rcePSU_RI_Max;
    CalcEdit* rcePSU_RI_Min;
    FixedValuesGroup* PsuFixed;
    QPushButton* btnPSUCalc;
    QCheckBox* cbPSU_ShowPond;
    QComboBox* cobPSUChips;
};

}  // namespace zarvell
