#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zarvell {

// The progress of a running search and its Cancel button. A quick search never shows
// them: they appear once a search has run for a third of a second.
class SearchStatus final : public QWidget {
    Q_OBJECT

public:
    explicit SearchStatus(QWidget* parent = nullptr);

    void SearchStarted();
    void SearchEnded();
    void ShowProgress(double fraction);
    [[nodiscard]] QPushButton* CancelButton() const { return cancelButton_; }

private:
    QTimer showDelay_;
    QLabel* searchingLabel_;
    QProgressBar* progressBar_;
    QPushButton* cancelButton_;
};

}  // namespace zarvell
