/*
 * The main window: it sets five tabs above one shared results area and runs the calculations. Each
 * Calculate button goes through the same template, which first reads the resistor list from its
 * memo into ResistorTable and then starts the runner with the tab's inputs. Records come back to
 * Results, progress goes to Status, and the end arrives in SearchFinished, which enables the
 * buttons again. The File menu loads and saves the list memo, so an opened list counts from the
 * next Calculate on.
 */
#include "app/form1.h"

#include <string>
#include <vector>

#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/divider_page.h"
#include "app/error_box.h"
#include "app/form_storage.h"
#include "app/help_form.h"
#include "app/help_links.h"
#include "app/list_file.h"
#include "app/list_page.h"
#include "app/memo.h"
#include "app/platform.h"
#include "app/psu_page.h"
#include "app/results_area.h"
#include "app/search_status.h"
#include "app/value_page.h"
#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "calc/resistor_value.h"
#include "library/builtin_list.h"
#include "library/values_considered.h"

namespace zarvell {
namespace {

QAction* AddItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The status bar's word on a search that did not complete, with how long it ran.
QString SearchEndMessage(TSearchEnd end, qint64 milliseconds)
{
    // Milliseconds become seconds with two decimals: 1234 reads "1.23".
    const QString seconds = QString::number(static_cast<double>(milliseconds) / 1000.0, 'f', 2);
    return end == TSearchEnd::Cancelled ? QStringLiteral("Search cancelled after %1 s.").arg(seconds)
                                        : QStringLiteral("Search stopped by an error after %1 s.").arg(seconds);
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// PageControl1 must therefore be declared before the pages that take it as parent, the list pages
// before the memos fetched from them, and mResults before Results and Runner.
TForm1::TForm1(TPlatform& platform, const TSeparators& separators, const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      separators_(separators),
      PageControl1(new QTabWidget(this)),
      tsDiv(new DividerPage(separators, PageControl1)),
      TabSheet1(new PsuPage(separators, PageControl1)),
      tsResValue(new ValuePage(separators, PageControl1)),
      tsResistors(new ListPage(QStringLiteral("tsResistors"), QStringLiteral("mResistors"), false, PageControl1)),
      tsResConsidered(new ListPage(QStringLiteral("tsResConsidered"), QStringLiteral("mResUsed"), true, PageControl1)),
      mResistors(tsResistors->Memo()),
      mResUsed(tsResConsidered->Memo()),
      mResults(MakeMemo(QStringLiteral("mResults"), false, this)),
      Results(new ResultsArea(mResults, platform, separators, this)),
      Status(new SearchStatus(this)),
      Runner(new TSearchRunner(*mResults, separators, this)),
      FormStorage1(new FormStorage(*this, settingsPath, [this](const QString& message) {
          ShowErrorBox(message.toStdString());
      }))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zarvell"));
    BuildTabs();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PageControl1);
    layout->addWidget(Results, 1);
    setCentralWidget(central);
    BuildMenu();
    statusBar()->addPermanentWidget(Status, 1);
    resize(779, 780);
    move(232, 99);

    connect(tsDiv->CalculateButton(), &QPushButton::clicked, this, &TForm1::btnDivCalcClick);
    connect(TabSheet1->CalculateButton(), &QPushButton::clicked, this, &TForm1::btnPSUCalcClick);
    connect(tsResValue->CalculateButton(), &QPushButton::clicked, this, &TForm1::btnResValueClick);
    // Cancel goes straight to the runner; the window itself reacts only when Finished arrives.
    connect(Status->CancelButton(), &QPushButton::clicked, Runner, &TSearchRunner::Cancel);
    connect(Runner, &TSearchRunner::ProgressChanged, Status, &SearchStatus::ShowProgress);
    connect(Runner, &TSearchRunner::Finished, this, &TForm1::SearchFinished);
    // Set before the constructor returns, so it is in place by the time a click can start a
    // search.
    Runner->SetRecordsReceiver([this](TQueuedResults& taken) { Results->TakeResults(taken); });

    // Comes after the tabs are built, since it switches between them and updates the Divider's
    // controls.
    FormCreate();
    HelpForm = new THelpForm(this);
}

TForm1::~TForm1()
{
    // The destructor's body runs before the members and child widgets are destroyed, so the
    // controls still exist while they are being saved.
    FormStorage1->SaveWhileDestroying();
}

// The five tabs, "Resistor Value" active as designed until FormCreate picks the Divider.
void TForm1::BuildTabs()
{
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(tsDiv, QStringLiteral("Divider"));
    PageControl1->addTab(TabSheet1, QStringLiteral("PSU Divider"));
    PageControl1->addTab(tsResValue, QStringLiteral("Resistor Value"));
    PageControl1->addTab(tsResistors, QStringLiteral("Resistors"));
    PageControl1->addTab(tsResConsidered, QStringLiteral("ValuesConsidered"));
    PageControl1->setCurrentWidget(tsResValue);
    // The tabs keep their height when the window is resized; the results take the rest.
    PageControl1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A string_view need not end in a null character, so its length is passed along.
    const std::string_view builtin = BuiltinResistorList();
    mResistors->setPlainText(QString::fromUtf8(builtin.data(), static_cast<qsizetype>(builtin.size())));
}

// Leaves the Divider tab in front and the resistor table empty; the table is worked out from the
// list at each Calculate.
void TForm1::FormCreate()
{
    PageControl1->setCurrentWidget(tsResistors);
    PageControl1->setCurrentWidget(tsDiv);
    ResistorTable.ClearResistorTable();
    tsDiv->UpdateDivControls();
}

void TForm1::BuildMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* File1 = menuBar()->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    QAction* Open1 = AddItem(File1, "Open1", QStringLiteral("&Open"));
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    File1->addSeparator();
    QAction* SaveAs1 = AddItem(File1, "SaveAs1", QStringLiteral("Save &As..."));
    File1->addSeparator();
    QAction* ExportResults = AddItem(File1, "ExportResults", QStringLiteral("&Export Results..."));
    File1->addSeparator();
    QAction* Exit1 = AddItem(File1, "Exit1", QStringLiteral("E&xit"));

    QMenu* Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    QAction* mnuWebSite = AddItem(Help1, "mnuWebSite", QStringLiteral("Marrowfield &Home Page"));
    QAction* mnuSupport = AddItem(Help1, "mnuSupport", QStringLiteral("Product &Support Page"));
    Help1->addSeparator();
    QAction* mnuContact = AddItem(Help1, "mnuContact", QStringLiteral("&Contact Author"));
    Help1->addSeparator();
    QAction* About1 = AddItem(Help1, "About1", QStringLiteral("&About..."));

    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(SaveAs1, &QAction::triggered, this, &TForm1::SaveAs1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    // The one item wired past the window, straight to the results area, so Results must exist
    // before the menu is built.
    connect(ExportResults, &QAction::triggered, Results, &ResultsArea::ExportResults);
    connect(mnuWebSite, &QAction::triggered, this, &TForm1::mnuWebSiteClick);
    connect(mnuSupport, &QAction::triggered, this, &TForm1::mnuSupportClick);
    connect(mnuContact, &QAction::triggered, this, &TForm1::mnuContactClick);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::btnDivCalcClick()
{
    // The inputs are read at the moment of the click; edits made during the search count only for
    // the next one.
    Calculate(CalculateDivider, tsDiv->Inputs());
}

void TForm1::btnPSUCalcClick()
{
    Calculate(CalculatePsuDivider, TabSheet1->Inputs());
}

void TForm1::btnResValueClick()
{
    Calculate(CalculateResistorValue, tsResValue->Inputs());
}

// The dialog remembers the name it returned even when the file then cannot be read; the
// memo, the caption and the save dialog's name change only once the whole file is in.
void TForm1::Open1Click()
{
    // The dialog is given the last opened name; no path back means it was cancelled, and nothing
    // changes.
    const auto path = platform_.ChooseListToOpen(this, OpenDialogFile);
    if (!path)
        return;
    OpenDialogFile = *path;
    try {
        // The file is read in full before setPlainText runs, so a read that throws leaves the old
        // list in the memo.
        mResistors->setPlainText(ReadListFile(*path));
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
        return;
    }
    setWindowTitle(*path);
    SaveDialogFile = *path;
}

void TForm1::SaveAs1Click()
{
    const auto path = platform_.ChooseListToSave(this, SaveDialogFile);
    if (!path)
        return;
    // Remembered before the overwrite question, so the name is kept even when the answer is no or
    // the write fails.
    SaveDialogFile = *path;
    // The question comes up only for a file that exists, and any answer but Ok leaves that file as
    // it is.
    if (QFileInfo::exists(*path) && platform_.AskOverwrite(this) != TOverwriteAnswer::Ok)
        return;
    try {
        WriteListFile(*path, MemoText(*mResistors));
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    }
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::mnuWebSiteClick()
{
    platform_.OpenUrl(HelpLinkUrl(THelpLink::HomePage));
}

void TForm1::mnuSupportClick()
{
    platform_.OpenUrl(HelpLinkUrl(THelpLink::SupportPage));
}

void TForm1::mnuContactClick()
{
    platform_.OpenUrl(HelpLinkUrl(THelpLink::ContactAuthor));
}

void TForm1::About1Click()
{
    // The same help window is used each time. When it is already open behind the main window,
    // show() changes nothing, so raise() and activateWindow() bring it forward.
    HelpForm->show();
    HelpForm->raise();
    HelpForm->activateWindow();
}

// A list error ends the Calculate before the results are touched. The search gets its
// own copies of the inputs and the table, so nothing the window does meanwhile can change it.
template <class TInputs>
void TForm1::Calculate(TCalculator<TInputs> calculator, const TInputs& inputs)
{
    try {
        // The list is read anew each time, so whatever the memo holds now, typed or loaded, is
        // what gets searched.
        ListValuesConsidered();
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
        return;
    }
    // Disables the buttons before the search starts, so a second one cannot be started on the same
    // runner.
    SetSearching(true);
    statusBar()->clearMessage();
    // Started ahead of the runner, so the time reported includes getting the search under way.
    SearchClock.start();
    // The lambda does not capture this: besides its copies it uses only the sink and options the
    // runner hands it.
    Runner->Start([calculator, inputs, table = ResistorTable, separators = separators_](
                      TResultSink& sink, const TSearchOptions& options) {
        calculator(inputs, table, separators, sink, options);
    });
}

// An error during the search leaves the lines found so far.
void TForm1::SearchFinished(TSearchEnd end, const QString& error)
{
    SetSearching(false);
    // Read before any error box opens, so the time the box stays up is not counted.
    const qint64 elapsed = SearchClock.elapsed();
    // A completed search reports its counts; the other ends report only how long the search ran.
    statusBar()->showMessage(end == TSearchEnd::Completed
                                 ? Results->CountsMessage(static_cast<double>(elapsed) / 1000.0)
                                 : SearchEndMessage(end, elapsed));
    // Cancelling is the user's own doing and gets the status line alone; a failure also gets a box
    // with its message.
    if (end == TSearchEnd::Failed)
        ShowErrorBox(error.toStdString());
}

void TForm1::SetSearching(bool searching)
{
    // All three buttons go together, because the tabs share one runner and one results area.
    for (QPushButton* button : {tsDiv->CalculateButton(), TabSheet1->CalculateButton(), tsResValue->CalculateButton()})
        button->setEnabled(!searching);
    if (searching)
        Status->SearchStarted();
    else
        Status->SearchEnded();
}

void TForm1::ListValuesConsidered()
{
    std::vector<std::string> report;
    try {
        // The namespace is needed: a plain ListValuesConsidered here would find this method
        // instead of the free function.
        zarvell::ListValuesConsidered(MemoText(*mResistors).toStdString(), ResistorTable, separators_, report);
    } catch (...) {
        // The lines gathered before the error still go into the memo, showing how far the list was
        // read; the rethrow then lets Calculate show the message and stop.
        SetMemoLines(*mResUsed, report);
        throw;
    }
    SetMemoLines(*mResUsed, report);
}

void TForm1::ShowErrorBox(std::string_view message)
{
    // Adds the platform and this window as parent; the qualified name again picks the free
    // function over the method.
    zarvell::ShowErrorBox(platform_, this, message);
}

}  // namespace zarvell
