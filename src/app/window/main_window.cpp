/*
 * Builds the main window and joins its parts: tabs for calculators and lists, a results area,
 * menus, a status bar and a search runner. Calculate reads one page's inputs, rebuilds
 * resistorTable_ from the list's text and hands copies to searchRunner_. The runner's signals then
 * carry results to resultsArea_, progress to searchStatus_ and the end to SearchFinished, which
 * combines it with the messages kept since the press into an outcome line. Opening and saving the
 * list go through the platform's dialogs, and the document's modified flag decides whether the
 * user is asked first.
 */
#include "app/window/main_window.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextDocument>

#include "app/desktop/error_box.h"
#include "app/desktop/platform.h"
#include "app/board/board_dialog.h"
#include "app/help/about_dialog.h"
#include "app/help/help_links.h"
#include "app/help/help_window.h"
#include "app/list/memo_list_file.h"
#include "app/list/list_page.h"
#include "app/list/memo.h"
#include "app/pages/calculate_keys.h"
#include "app/pages/calculator_page.h"
#include "app/pages/calculator_pages.h"
#include "app/results/results_area.h"
#include "app/results/results_model.h"
#include "app/results/search_outcome.h"
#include "app/results/search_status.h"
#include "app/window/form_storage.h"
#include "app/window/results_splitter.h"
#include "calculators/stored_properties.h"
#include "app/fields/stored_widgets.h"
#include "library/builtin_list.h"
#include "library/inventory_file.h"
#include "library/list_parser.h"
#include "library/values_considered.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

// The window's size at first start, before it is fitted to the screen.
constexpr QSize FirstStartSize(1100, 900);

QAction* AddItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

// Members are initialized in the order the class declares them, and several depend on earlier
// ones: the pages need tabs_, the button group needs the pages, and the memo pointers need their
// list pages. Keep the declarations in that order when adding members. The widgets are given this
// window or tabs_ as parent, so Qt deletes them and the destructor does not. FormStorage receives
// a window still under construction, but its restoring waits for the first Show event.
TForm1::TForm1(PlatformServices& platform, const NumberSeparators& separators, const QString& settingsPath,
               const HelpAddresses& helpAddresses, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      helpAddresses_(helpAddresses),
      separators_(separators),
      tabs_(new QTabWidget(this)),
      calculatorPages_(MakeCalculatorPages(separators, tabs_)),
      calculateButtons_(CalculateButtonsOf(calculatorPages_)),
      listPage_(new ListPage(QStringLiteral("tsResistors"), ObjectName(WindowControls.ResistorList), false, tabs_)),
      consideredPage_(new ListPage(QStringLiteral("tsResConsidered"), QStringLiteral("mResUsed"), true, tabs_)),
      listMemo_(listPage_->Memo()),
      consideredMemo_(consideredPage_->Memo()),
      resultsArea_(new ResultsArea(platform, separators, this)),
      searchStatus_(new SearchStatus(this)),
      outcomeLine_(new SearchOutcomeLine(this)),
      boardDialog_(new BoardDialog(this)),
      searchRunner_(new SearchRunner(separators, this)),
      formStorage_(new FormStorage(*this, settingsPath, [this](const QString& message) {
          ShowErrorBox(message.toStdString());
      }))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zarvell"));
    BuildTabs();
    // The splitter becomes the parent of tabs_ and resultsArea_ when it adds them, and the window
    // takes ownership of the splitter.
    auto* splitter = new ResultsSplitter(tabs_, resultsArea_, this);
    setCentralWidget(splitter);
    // The height a page needs depends on its width, so it is asked anew for the width shown. For a
    // new need, with no surplus kept, 300 pixels needed and 250 shown make the splitter ask for 50
    // more.
    for (CalculatorPage* page : calculatorPages_)
        connect(page, &CalculatorPage::InputsResized, splitter, [page, splitter](QSize shown) {
            splitter->FollowInputs(page->InputsHeightFor(shown.width()), shown.height());
        });
    BuildMenu();
    statusBar()->addPermanentWidget(outcomeLine_, 1);
    statusBar()->addPermanentWidget(searchStatus_, 1);
    // Room for the inputs and a good part of the table; the settings' storage fits it to
    // the screen, and centres it there at first start.
    resize(std::max(FirstStartSize.width(), sizeHint().width()), FirstStartSize.height());

    // The page pointer is captured by value, so each button keeps its own page after the loop
    // moves on.
    for (CalculatorPage* page : calculatorPages_)
        connect(page->CalculateButton(), &QPushButton::clicked, this, [this, page] { Calculate(*page); });
    // The button is looked up at each use, as the current tab changes. On the two list tabs the
    // cast gives null, so there is no button to press.
    AddCalculateShortcut(this, [this]() -> QPushButton* {
        const auto* page = qobject_cast<const CalculatorPage*>(tabs_->currentWidget());
        return page ? page->CalculateButton() : nullptr;
    });
    connect(searchStatus_->CancelButton(), &QPushButton::clicked, searchRunner_, &SearchRunner::Cancel);
    connect(searchRunner_, &SearchRunner::ResultsTaken, resultsArea_, &ResultsArea::TakeResults);
    connect(searchRunner_, &SearchRunner::ProgressChanged, searchStatus_, &SearchStatus::ShowProgress);
    connect(searchRunner_, &SearchRunner::Finished, this, &TForm1::SearchFinished);
    // The counts are worked out by the results area at the time of the call, so they match the
    // rows then shown; the line supplies the seconds.
    connect(resultsArea_, &ResultsArea::ShownRowsChanged, outcomeLine_,
            [this] { outcomeLine_->Recount([this](double seconds) { return resultsArea_->CountsMessage(seconds); }); });

    StartOnDividerTab();
    aboutBox_ = new AboutDialog(this);
}

TForm1::~TForm1()
{
    // Must run here: the controls are still alive, since the base class deletes child widgets only
    // after this body ends, and platform_ is still there for an error box.
    formStorage_->SaveWhileDestroying();
}

// The calculator tabs and the two list tabs, the last calculator ("Resistor Value") active as
// designed until StartOnDividerTab picks the first.
void TForm1::BuildTabs()
{
    tabs_->setObjectName(ObjectName(WindowControls.Tabs));
    for (CalculatorPage* page : calculatorPages_) {
        // A string_view need not end in a null character, so its length is passed along with the
        // pointer.
        const std::string_view caption = page->Description().Caption;
        tabs_->addTab(page, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    tabs_->addTab(listPage_, QStringLiteral("Resistors"));
    tabs_->addTab(consideredPage_, QStringLiteral("ValuesConsidered"));
    tabs_->setCurrentWidget(FirstStartPage(calculatorPages_));
    listPage_->OfferSeriesBlocks(separators_);
    const std::string_view builtin = BuiltinResistorList();
    // The starting text, which a list from the settings file may replace when the window is first
    // shown.
    listMemo_->setPlainText(QString::fromUtf8(builtin.data(), static_cast<qsizetype>(builtin.size())));
}

void TForm1::StartOnDividerTab()
{
    // QTabWidget signals a change only when the current tab really changes, so going by way of the
    // list makes the next line a change even if the first calculator was already current.
    tabs_->setCurrentWidget(listPage_);
    tabs_->setCurrentWidget(calculatorPages_.front());
    // The table starts empty and is filled by ListValuesConsidered at each Calculate.
    resistorTable_.ClearResistorTable();
    calculatorPages_.front()->UpdateControls();
}

void TForm1::BuildMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("File1"));
    QAction* openAction = AddItem(fileMenu, "Open1", QStringLiteral("&Open"));
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    fileMenu->addSeparator();
    QAction* saveAsAction = AddItem(fileMenu, "SaveAs1", QStringLiteral("Save &As..."));
    // This action belongs to the list page; adding it to the menu does not transfer ownership. The
    // connection made below only adds the switch to the list's tab.
    fileMenu->addAction(listPage_->InsertSeriesAction());
    QAction* importStockAction = AddItem(fileMenu, "ImportStockCsv", QStringLiteral("Import S&tock CSV..."));
    QAction* boardAction = AddItem(fileMenu, "BoardValues1", QStringLiteral("&Board Values..."));
    fileMenu->addSeparator();
    QAction* exportAction = AddItem(fileMenu, "ExportResults", QStringLiteral("&Export Results..."));
    fileMenu->addSeparator();
    QAction* exitAction = AddItem(fileMenu, "Exit1", QStringLiteral("E&xit"));

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("Help1"));
    QAction* guideAction = AddItem(helpMenu, "mnuHelpContents", QStringLiteral("&Zarvell Help"));
    guideAction->setShortcut(QKeySequence(Qt::Key_F1));
    helpMenu->addSeparator();
    QAction* homePageAction = AddItem(helpMenu, "mnuWebSite", QStringLiteral("Marrowfield &Home Page"));
    QAction* supportAction = AddItem(helpMenu, "mnuSupport", QStringLiteral("Product &Support Page"));
    helpMenu->addSeparator();
    QAction* contactAction = AddItem(helpMenu, "mnuContact", QStringLiteral("&Contact Author"));
    helpMenu->addSeparator();
    QAction* aboutAction = AddItem(helpMenu, "About1", QStringLiteral("&About..."));

    connect(openAction, &QAction::triggered, this, &TForm1::OpenList);
    connect(saveAsAction, &QAction::triggered, this, &TForm1::SaveListAs);
    // The block goes into the list, so the list is where the command leads.
    connect(listPage_->InsertSeriesAction(), &QAction::triggered, this, [this] { tabs_->setCurrentWidget(listPage_); });
    connect(importStockAction, &QAction::triggered, this, &TForm1::ImportStock);
    // QDialog::open returns at once instead of waiting for an answer; Calculate reads the board's
    // values from the dialog at the next press.
    connect(boardAction, &QAction::triggered, boardDialog_, &QDialog::open);
    connect(exportAction, &QAction::triggered, resultsArea_, &ResultsArea::ExportResults);
    connect(exitAction, &QAction::triggered, this, &TForm1::Exit);
    connect(guideAction, &QAction::triggered, this, &TForm1::ShowHelp);
    connect(homePageAction, &QAction::triggered, this, &TForm1::OpenHomePage);
    connect(supportAction, &QAction::triggered, this, &TForm1::OpenSupportPage);
    connect(contactAction, &QAction::triggered, this, &TForm1::ContactAuthor);
    connect(aboutAction, &QAction::triggered, this, &TForm1::ShowAbout);
}

// The inventory's list goes into the Resistors tab, so that is where the command leads.
void TForm1::ImportStock()
{
    const auto path = platform_.ChooseStockToOpen(this);
    if (!path)
        return;
    std::string text;
    try {
        // The file is read before the tab is switched, so a failure leaves the user on the tab
        // they were on.
        text = ReadInventoryFile(path->toStdString());
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
        return;
    }
    tabs_->setCurrentWidget(listPage_);
    listPage_->AskForStock(std::move(text), *path);
}

// The dialog remembers the name it returned even when the file then cannot be read; the
// memo, the caption and the save dialog's name change only once the whole file is in.
// Changes to the list are saved or discarded first, as the user answers.
void TForm1::OpenList()
{
    // Asked before the file dialog, so a user who cancels here is not made to choose a file in
    // vain.
    if (!ListChangesSettled())
        return;
    const auto path = platform_.ChooseListToOpen(this, openDialogFile_);
    if (!path)
        return;
    openDialogFile_ = *path;
    try {
        ReplaceMemoText(*listMemo_, ReadListFile(*path));
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
        return;
    }
    // The memo now matches the file, so the next Open does not ask about changes until the user
    // edits the list.
    listMemo_->document()->setModified(false);
    setWindowTitle(*path);
    saveDialogFile_ = *path;
    outcomeLine_->ClearListError();
}

// An unmodified list is settled without a question. Otherwise Save passes on the result of
// SaveListAs, so a cancelled file dialog, a refused overwrite or a failed write also keeps the
// caller from replacing the list. Cancel leaves the switch and gives false.
bool TForm1::ListChangesSettled()
{
    if (!listMemo_->document()->isModified())
        return true;
    switch (platform_.AskSaveChanges(this)) {
    case SaveChangesAnswer::Save:
        return SaveListAs();
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

bool TForm1::SaveListAs()
{
    const auto path = platform_.ChooseListToSave(this, saveDialogFile_);
    if (!path)
        return false;
    // Kept before the overwrite question, so a refused or failed save still offers this name next
    // time.
    saveDialogFile_ = *path;
    if (QFileInfo::exists(*path) && platform_.AskOverwrite(this) != OverwriteAnswer::Ok)
        return false;
    try {
        WriteListFile(*path, MemoText(*listMemo_));
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
        return false;
    }
    // Cleared only after a successful write; after a failure the list still counts as changed, and
    // OpenList will ask again.
    listMemo_->document()->setModified(false);
    return true;
}

void TForm1::Exit()
{
    // Going through close() sends the window a Close event, on which FormStorage saves the
    // settings.
    close();
}

// Made when first asked for; asked again, it comes to the front as the user left it.
void TForm1::ShowHelp()
{
    if (helpWindow_ == nullptr)
        helpWindow_ = new HelpWindow(this);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void TForm1::ShowHelpSection(const QString& anchor)
{
    // Has to come first: helpWindow_ is null until ShowHelp has created it.
    ShowHelp();
    helpWindow_->ShowSection(anchor);
}

// Where the build gave no web site or mail address, each item shows what the program
// holds itself: the guide from its start, its section on problems, the About box.
void TForm1::OpenHomePage()
{
    if (const auto url = HelpLinkUrl(HelpTarget::HomePage, helpAddresses_))
        OpenAddress(*url);
    else
        ShowHelpSection(QString());
}

void TForm1::OpenSupportPage()
{
    if (const auto url = HelpLinkUrl(HelpTarget::SupportPage, helpAddresses_))
        OpenAddress(*url);
    else
        ShowHelpSection(QStringLiteral("problems"));
}

void TForm1::ContactAuthor()
{
    if (const auto url = HelpLinkUrl(HelpTarget::ContactAuthor, helpAddresses_))
        OpenAddress(*url);
    else
        ShowAbout();
}

void TForm1::OpenAddress(const QUrl& url)
{
    // When the address could not be opened, it is shown to the user instead, so the command never
    // ends silently.
    if (!platform_.OpenUrl(url))
        platform_.ShowUnopenedAddress(this, url);
}

void TForm1::ShowAbout()
{
    aboutBox_->show();
    aboutBox_->raise();
    aboutBox_->activateWindow();
}

// A list error ends the Calculate before the results are touched. The search gets its
// own copies of the inputs and the table, so nothing the window does meanwhile can change it.
void TForm1::Calculate(const CalculatorPage& page)
{
    // Read once at the press; its parts are moved out one by one below, so the order of those
    // lines matters.
    PageSearch search = page.SearchFromInputs();
    outcomeLine_->Clear();
    try {
        // Runs before the buttons are disabled and the runner is started, so the early returns
        // below have nothing to undo.
        ListValuesConsidered();
    } catch (const ListLineError& error) {
        ShowListError(error, error.LineNumber());
        return;
    } catch (const std::exception& error) {
        ShowListError(error, 0);
        return;
    }
    resultsArea_->SetNextRangeNames({resistorTable_.RangeNames().begin(), resistorTable_.RangeNames().end()});
    // Kept in members because the search ends later, in SearchFinished. Both are assigned at every
    // search start, so a message from an earlier search cannot linger.
    inputFault_ = std::move(search.InputFault);
    unreachable_ = std::move(search.Unreachable);
    resultsArea_->SetExportColumns(search.Columns);
    // Disables the Calculate buttons before the search starts, so they cannot be clicked while it
    // runs.
    SetSearching(true);
    searchClock_.start();
    searchRunner_->CountAgainst(boardDialog_->Board(), boardDialog_->MaxNew());
    // Needs search.Builds intact, so it must come before the next line moves it away.
    searchRunner_->YieldFrom(search.Builds);
    resultsArea_->SetNextBuilds(std::move(search.Builds));
    searchRunner_->Start([search = std::move(search.Search), table = resistorTable_, separators = separators_](
                             ResultSink& sink, const SearchOptions& options) { search(table, separators, sink, options); });
}

// An error during the search leaves the lines found so far.
void TForm1::SearchFinished(SearchEnd end, const QString& error)
{
    // Done first, whichever way the search ended, so that the buttons work again before an error
    // box may hold things up.
    SetSearching(false);
    // elapsed() counts milliseconds: 1530 becomes 1.53 seconds.
    const double seconds = static_cast<double>(searchClock_.elapsed()) / 1000.0;
    outcomeLine_->Show(OutcomeOf(end, seconds, error));
    if (end == SearchEnd::Failed)
        ShowErrorBox(error.toStdString());
}

// Chooses the message by priority. For a completed search, a fault in the inputs comes first, then
// the reason the target is unreachable, and last the counts. The unreachable reason is used only
// when nothing was found: with unreachable_ set and 3 results, the counts are shown. A cancelled
// search reports what it had found, and a failed one its error text. The closing 0 means that no
// list line is involved.
SearchOutcome TForm1::OutcomeOf(SearchEnd end, double seconds, const QString& error) const
{
    switch (end) {
    case SearchEnd::Completed:
        if (inputFault_)
            return {SearchOutcome::Kind::InputCheck, seconds, *inputFault_, 0};
        if (unreachable_ && resultsArea_->Model().Found() == 0)
            return {SearchOutcome::Kind::Unreachable, seconds, *unreachable_, 0};
        return {SearchOutcome::Kind::Completed, seconds, resultsArea_->CountsMessage(seconds), 0};
    case SearchEnd::Cancelled:
        return {SearchOutcome::Kind::Cancelled, seconds,
                QString::fromStdString(CombinationsText(resultsArea_->Model().Found(), separators_)), 0};
    case SearchEnd::Failed:
        break;
    }
    return {SearchOutcome::Kind::Failed, seconds, error, 0};
}

void TForm1::SetSearching(bool searching)
{
    calculateButtons_.SetEnabled(!searching);
    if (searching)
        searchStatus_->SearchStarted();
    else
        searchStatus_->SearchEnded();
}

void TForm1::ListValuesConsidered()
{
    std::vector<std::string> report;
    try {
        // The zarvell:: prefix is needed because this member hides the library function of the
        // same name. The call fills resistorTable_ and report by reference.
        zarvell::ListValuesConsidered(MemoText(*listMemo_).toStdString(), resistorTable_, separators_, report);
    } catch (...) {
        // Shows the lines reported before the error, so the user can see how far the list was
        // read.
        SetMemoLines(*consideredMemo_, report);
        // A bare throw keeps the exception's own type, so Calculate can still catch a
        // ListLineError with its line number.
        throw;
    }
    SetMemoLines(*consideredMemo_, report);
}

// The error box first; then, for a line that does not read (line from 1; 0 for an error
// of the whole list), the list with that line selected, ready to be corrected.
void TForm1::ShowListError(const std::exception& error, std::size_t line)
{
    ShowErrorBox(error.what());
    if (line > 0) {
        // The tab is brought forward before the focus is set, as a widget on a hidden tab cannot
        // take the keyboard focus at once.
        tabs_->setCurrentWidget(listPage_);
        SelectMemoLine(*listMemo_, line);
        listMemo_->setFocus();
    }
    // Stays in the status bar after the box is closed, until a later outcome replaces it, or a new
    // Calculate or a newly opened list clears it.
    outcomeLine_->Show({SearchOutcome::Kind::ListError, 0.0, QString::fromStdString(error.what()), line});
}

void TForm1::ShowErrorBox(std::string_view message)
{
    // The prefix selects the free function; without it the name would find this member, which
    // takes only a message.
    zarvell::ShowErrorBox(platform_, this, message);
}

}  // namespace zarvell
