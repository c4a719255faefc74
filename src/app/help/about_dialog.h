#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zarvell {

// The About box (HelpForm): product name, maker, version and licence over the embossed logo. It is
// created hidden with the main window and only ever shown and hidden, never modal, so it
// reopens where it was left.
class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* productLabel_;
    QLabel* makerLabel_;
    QLabel* versionLabel_;
    QLabel* licenceLabel_;
    QPushButton* exitButton_;
};

}  // namespace zarvell
