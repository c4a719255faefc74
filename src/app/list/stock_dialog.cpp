/*
 * Previews a stock import and lets the user steer it by choosing columns and a least quantity. The
 * constructor keeps the CSV text and reads its header once to fill the column boxes; after that a
 * change in a box runs Refresh, which imports the whole text again with the options the fields
 * give. The outcome is held in import_, which feeds the preview, the verdict, the OK button and
 * what Import hands to the caller.
 */
#include "app/list/stock_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "library/csv_table.h"
#include "library/list_text.h"
#include "library/stock_columns.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

// The preview shows the list's first lines, enough for its first ranges.
constexpr int PreviewLines = 40;
// The skipped rows the line below the preview names.
constexpr std::size_t SkipsNamed = 3;

// The first entry carries empty data, which ChosenColumn reads as no choice; the header's entries
// carry their own name as data. The caption of the first entry can therefore change without
// touching the import.
QComboBox* MakeColumnBox(const char* name, const QString& automatic, const std::vector<std::string>& header,
                         QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItem(automatic, QString());
    for (const std::string& cell : header)
        box->addItem(QString::fromStdString(cell), QString::fromStdString(cell));
    return box;
}

std::optional<std::string> ChosenColumn(const QComboBox& box)
{
    const QString name = box.currentData().toString();
    return name.isEmpty() ? std::nullopt : std::optional(name.toStdString());
}

// A text that cannot be read as a table gives an empty header instead of an error, so the dialog
// still opens, its column boxes holding just their first entry.
std::vector<std::string> HeaderOf(const std::string& csvText)
{
    try {
        return ReadCsvTable(csvText).Header;
    } catch (const ZarvellError&) {
        return {};
    }
}

QString Sentence(const std::string& message)
{
    QString text = QString::fromStdString(WithFullStop(message));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString HeaderText(const std::vector<std::string>& header)
{
    QStringList cells;
    for (const std::string& cell : header)
        cells << QString::fromStdString(cell);
    return cells.isEmpty() ? QStringLiteral("No header line.") : QStringLiteral("Columns: %1.").arg(cells.join(", "));
}

// Gives at most PreviewLines lines of the list and then a count of the rest: a list of 45 lines
// shows 40 and "; … 5 more lines". The lines are views, so they are copied into QStrings here.
QString PreviewOf(const std::string& listText)
{
    const std::vector<std::string_view> lines = SplitLines(listText);
    QStringList shown;
    for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(PreviewLines); ++i)
        shown << QString::fromUtf8(lines[i].data(), static_cast<qsizetype>(lines[i].size()));
    if (lines.size() > static_cast<std::size_t>(PreviewLines))
        shown << QStringLiteral("; … %1 more lines").arg(lines.size() - static_cast<std::size_t>(PreviewLines));
    return shown.join(QLatin1Char('\n'));
}

QString VerdictOf(const StockImport& stock)
{
    QString verdict = QString::fromStdString(StockImportSummary(stock)) + QLatin1Char('.');
    // With five skipped rows the first three are named and "…" stands for the other two. The
    // reason is filled in last, so a "%" in it is not taken for a marker.
    for (std::size_t i = 0; i < stock.Skipped.size() && i < SkipsNamed; ++i)
        verdict += QStringLiteral("\nLine %1: %2")
                       .arg(stock.Skipped[i].LineNumber)
                       .arg(QString::fromStdString(stock.Skipped[i].Reason));
    if (stock.Skipped.size() > SkipsNamed)
        verdict += QStringLiteral("\n…");
    if (stock.PartsRead == 0)
        verdict += QStringLiteral("\nNo row gives a resistor: pick the column that holds the values.");
    return verdict;
}

}  // namespace

// Members are initialised in the order the class declares them, so csvText_ is filled before
// header_ is read from it. The parameter has been moved from by then, which is why HeaderOf takes
// the member. For a file "parts.2.csv" the range name is "parts.2", as only the last suffix is
// dropped.
StockDialog::StockDialog(std::string csvText, const QString& fileName, const NumberSeparators& separators,
                         QWidget* parent)
    : QDialog(parent), csvText_(std::move(csvText)), rangeName_(QFileInfo(fileName).completeBaseName().toStdString()),
      decimalSeparator_(separators.Decimal), header_(HeaderOf(csvText_)), found_(new QLabel(this)),
      minQty_(new QSpinBox(this)), preview_(new QPlainTextEdit(this)), verdict_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("StockDialog"));
    setWindowTitle(QStringLiteral("Import Stock CSV - %1").arg(QFileInfo(fileName).fileName()));
    value_ = MakeColumnBox("cbStockValue", QStringLiteral("(found by its name)"), header_, this);
    tol_ = MakeColumnBox("cbStockTol", QStringLiteral("(found by its name)"), header_, this);
    group_ = MakeColumnBox("cbStockGroup", QStringLiteral("(one range)"), header_, this);
    qty_ = MakeColumnBox("cbStockQty", QStringLiteral("(found by its name)"), header_, this);
    found_->setObjectName(QStringLiteral("lblStockColumns"));
    found_->setWordWrap(true);
    minQty_->setObjectName(QStringLiteral("seStockMinQty"));
    minQty_->setRange(0, 1'000'000'000);
    // A spin box shows this text in place of its minimum, here 0, which Options passes on as no
    // limit.
    minQty_->setSpecialValueText(QStringLiteral("(any)"));
    preview_->setObjectName(QStringLiteral("memoStockPreview"));
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    preview_->setMinimumSize(preview_->fontMetrics().averageCharWidth() * 72, preview_->fontMetrics().height() * 14);
    verdict_->setObjectName(QStringLiteral("lblStockCheck"));
    verdict_->setWordWrap(true);

    auto* form = new QFormLayout(this);
    form->addRow(found_);
    form->addRow(QStringLiteral("&Values:"), value_);
    form->addRow(QStringLiteral("&Tolerances:"), tol_);
    form->addRow(QStringLiteral("&Ranges by:"), group_);
    form->addRow(QStringLiteral("&Quantities:"), qty_);
    form->addRow(QStringLiteral("&Least in stock:"), minQty_);
    form->addRow(preview_);
    form->addRow(verdict_);
    form->addRow(buttons_);

    for (QComboBox* box : {value_, tol_, group_, qty_})
        connect(box, &QComboBox::currentIndexChanged, this, &StockDialog::Refresh);
    connect(minQty_, &QSpinBox::valueChanged, this, &StockDialog::Refresh);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Nothing has been imported yet, and OK starts enabled; this first run sets both right before
    // the dialog is shown.
    Refresh();
}

// An import that ran but read no parts is kept for the preview and verdict, yet is not handed out.
// Refresh uses the same test for the OK button, so the two agree.
std::optional<StockImport> StockDialog::Import() const
{
    return import_ && import_->PartsRead > 0 ? import_ : std::nullopt;
}

QString StockDialog::Verdict() const
{
    return verdict_->text();
}

StockImportOptions StockDialog::Options() const
{
    // A box left on its first entry gives an empty option, which leaves that column to the import.
    return {.Columns = {.Value = ChosenColumn(*value_),
                        .Tol = ChosenColumn(*tol_),
                        .Group = ChosenColumn(*group_),
                        .Qty = ChosenColumn(*qty_)},
            .MinQty = minQty_->value() > 0 ? std::optional<double>(minQty_->value()) : std::nullopt,
            .RangeName = rangeName_,
            .DecimalSeparator = decimalSeparator_};
}

void StockDialog::Refresh()
{
    try {
        import_ = ImportStock(csvText_, Options());
        ShowFound(*import_);
        preview_->setPlainText(PreviewOf(import_->ListText));
        verdict_->setText(VerdictOf(*import_));
    } catch (const ZarvellError& error) {
        // When ImportStock throws, import_ still holds the result of the earlier options; without
        // the reset OK would stay enabled and hand out a list that no longer matches the fields.
        import_.reset();
        // The header is shown instead of the columns found, so the user can see what there is to
        // pick from.
        found_->setText(HeaderText(header_));
        preview_->clear();
        verdict_->setText(Sentence(error.what()));
    }
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(Import().has_value());
}

void StockDialog::ShowFound(const StockImport& stock)
{
    const std::string columns = ColumnsUsedText(stock.Header, stock.Columns);
    found_->setText(QStringLiteral("Found: %1.").arg(QString::fromStdString(columns)));
}

}  // namespace zarvell
