#pragma once

#include <QWidget>

#include "engine/arrangement.h"

namespace zarvell {

// A calculator tab's picture control: shows the diagram of one arrangement at the
// diagrams' own size of 128 × 203.
class DiagramView final : public QWidget {
    Q_OBJECT

public:
    DiagramView(const QString& name, ArrangementKind shown, QWidget* parent = nullptr);

    void ShowDiagram(ArrangementKind arrangement);
    [[nodiscard]] ArrangementKind Shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ArrangementKind shown_;
};

}  // namespace zarvell
