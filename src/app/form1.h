#pragma once

#include <string_view>

#include <QElapsedTimer>
#include <QMainWindow>

#include "app/calculate_buttons.h"
#include "app/search_runner.h"
#include "library/number_format.h"
#include "library/resistor_table.h"
#include "library/result_sink.h"

class QPlainTextEdit;
class QTabWidget;

// The main window. Five tabs above the results area: three calculators (Divider, PSU
// Divider, Resistor Value), the resistor list and the values the last Calculate
// considered. A Calculate press reads its tab into the calculator's inputs, rebuilds the
// candidate table from the list (writing the values-considered report), then runs the
// search on a worker thread into the results area, with progress and Cancel below it;
// any failure goes to the error box.
namespace zarvell {

class DividerPage;
class FormStorage;
class ListPage;
class SearchStatus;
class PsuPage;
class ResultsArea;
class PlatformServices;
class AboutDialog;
class ValuePage;

class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    // settingsPath is the file the window's inputs are restored from and saved to.
    TForm1(PlatformServices& platform, const NumberSeparators& separators, const QString& settingsPath,
           QWidget* parent = nullptr);
    ~TForm1() override;

private:
    // One of the three calculators of the core, for its tab's inputs.
    template <class CalculatorInputs>
    using CalculatorFunction = void (*)(const CalculatorInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                                 ResultSink& sink, const SearchOptions& options);

    void BuildTabs();
    void StartOnDividerTab();
    void BuildMenu();

    void CalculateDividerTab();
    void CalculatePsuTab();
    void CalculateValueTab();
    void OpenList();
    void SaveListAs();
    void Exit();
    void OpenHomePage();
    void OpenSupportPage();
    void ContactAuthor();
    void ShowAbout();

    template <class CalculatorInputs>
    void Calculate(CalculatorFunction<CalculatorInputs> calculator, const CalculatorInputs& inputs);
    void SetSearching(bool searching);
    void SearchFinished(SearchEnd end, const QString& error);
    void ListValuesConsidered();
    void ShowErrorBox(std::string_view message);

    PlatformServices& platform_;
    NumberSeparators separators_;
    CandidateTable resistorTable_;
    QTabWidget* tabs_;
    DividerPage* dividerPage_;
    PsuPage* psuPage_;
    ValuePage* valuePage_;
    CalculateButtons calculateButtons_;
    ListPage* listPage_;
    ListPage* consideredPage_;
    QPlainTextEdit* listMemo_;
    QPlainTextEdit* consideredMemo_;
    QPlainTextEdit* resultsView_;
    ResultsArea* resultsArea_;
    SearchStatus* searchStatus_;
    SearchRunner* searchRunner_;
    QElapsedTimer searchClock_;
    AboutDialog* aboutBox_ = nullptr;
    FormStorage* formStorage_;
    // The file names the two list dialogs offer next.
    QString openDialogFile_;
    QString saveDialogFile_;
};

}  // namespace zarvell
