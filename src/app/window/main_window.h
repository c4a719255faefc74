#pragma once

#include <vector>
#include <exception>
#include <optional>
#include <string_view>

#include <QElapsedTimer>
#include <QMainWindow>

#include "app/help/help_links.h"
#include "app/pages/calculate_buttons.h"
#include "app/results/search_runner.h"
#include "library/number_format.h"
#include "library/resistor_table.h"

class QPlainTextEdit;
class QTabWidget;

// The main window. Five tabs above the results area: three calculators (Divider, PSU
// Divider, Resistor Value), the resistor list and the values the last Calculate
// considered. A Calculate press reads its tab into the calculator's inputs, rebuilds the
// candidate table from the list (writing the values-considered report), then runs the
// search on a worker thread into the results area, with progress and Cancel below it;
// any failure goes to the error box.
namespace zarvell {

class CalculatorPage;
class FormStorage;
class ListPage;
class SearchStatus;
class SearchOutcomeLine;
struct SearchOutcome;
class ResultsArea;
class PlatformServices;
class AboutDialog;
class BoardDialog;
class HelpWindow;

class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    // settingsPath is the file the window's inputs are restored from and saved to;
    // helpAddresses are where the Help menu's web and mail items lead.
    TForm1(PlatformServices& platform, const NumberSeparators& separators, const QString& settingsPath,
           const HelpAddresses& helpAddresses = BuiltInHelpAddresses(), QWidget* parent = nullptr);
    ~TForm1() override;

private:
    void BuildTabs();
    void StartOnDividerTab();
    void BuildMenu();

    void OpenList();
    void ImportStock();
    // Whether the list may be replaced: it is unchanged, or the user saved or discarded the changes.
    [[nodiscard]] bool ListChangesSettled();
    // Whether the list was written.
    bool SaveListAs();
    void Exit();
    void ShowHelp();
    void ShowHelpSection(const QString& anchor);
    void OpenHomePage();
    void OpenSupportPage();
    void ContactAuthor();
    void ShowAbout();
    void OpenAddress(const QUrl& url);

    // The three calculator tabs, in the order of their tabs.
    void Calculate(const CalculatorPage& page);
    void SetSearching(bool searching);
    void SearchFinished(SearchEnd end, const QString& error);
    [[nodiscard]] SearchOutcome OutcomeOf(SearchEnd end, double seconds, const QString& error) const;
    void ListValuesConsidered();
    void ShowListError(const std::exception& error, std::size_t line);
    void ShowErrorBox(std::string_view message);

    PlatformServices& platform_;
    HelpAddresses helpAddresses_;
    NumberSeparators separators_;
    CandidateTable resistorTable_;
    QTabWidget* tabs_;
    std::vector<CalculatorPage*> calculatorPages_;
    CalculateButtons calculateButtons_;
    ListPage* listPage_;
    ListPage* consideredPage_;
    QPlainTextEdit* listMemo_;
    QPlainTextEdit* consideredMemo_;
    ResultsArea* resultsArea_;
    SearchStatus* searchStatus_;
    SearchOutcomeLine* outcomeLine_;
    BoardDialog* boardDialog_;
    SearchRunner* searchRunner_;
    QElapsedTimer searchClock_;
    std::optional<QString> inputFault_;
    // Why no combination can pass, when the target itself says so.
    std::optional<QString> unreachable_;
    AboutDialog* aboutBox_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    FormStorage* formStorage_;
    // The file names the two list dialogs offer next.
    QString openDialogFile_;
    QString saveDialogFile_;
};

}  // namespace zarvell
