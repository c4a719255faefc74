/*
 * Builds the dialog for a block of series values and keeps its verdict and OK button in step with
 * the fields. A change to a field leads to ShowCheck, which runs Check and shows its outcome; a
 * change of series first goes through SeriesChosen, which may refill the tolerance. Check is the
 * one place that turns fields into a request, and Block runs it again when the text is wanted, so
 * no result is stored between the two.
 */
#include "app/list/series_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "library/number_text.h"
#include "library/plain_number.h"
#include "library/resistance_text.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

QLineEdit* MakeEdit(const char* name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Turns a library message into a sentence for the verdict line. The empty case is tested because
// text[0] needs a character to stand on.
QString Sentence(const std::string& message)
{
    QString text = QString::fromStdString(WithFullStop(message));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

SeriesDialog::SeriesDialog(const NumberSeparators& separators, QWidget* parent)
    : QDialog(parent),
      separators_(separators),
      series_(new QComboBox(this)),
      from_(MakeEdit("edSeriesFrom", QStringLiteral("10R"), this)),
      to_(MakeEdit("edSeriesTo", QStringLiteral("1M"), this)),
      tol_(MakeEdit("edSeriesTol", QString(), this)),
      verdict_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("SeriesDialog"));
    setWindowTitle(QStringLiteral("Insert E-series Range"));
    series_->setObjectName(QStringLiteral("cbSeries"));
    // The items follow the order of AllESeries, because Check and SeriesChosen use the box's index
    // as an index into that array.
    for (const ESeries series : AllESeries) {
        const std::string_view name = ESeriesName(series);
        series_->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    // This takes the enumerator's number as its position in the box, so the enum and AllESeries
    // must keep the same order.
    series_->setCurrentIndex(static_cast<int>(ESeries::E24));
    verdict_->setObjectName(QStringLiteral("lblSeriesCheck"));
    verdict_->setWordWrap(true);
    // Wide enough for the longest message on two lines, so the dialog does not jump as it changes.
    verdict_->setMinimumWidth(verdict_->fontMetrics().averageCharWidth() * 48);
    from_->setToolTip(QStringLiteral("The lowest value, in ohms: 10, 4k7, 1M"));
    to_->setToolTip(QStringLiteral("The highest value, in ohms: 10, 4k7, 1M"));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Series:"), series_);
    form->addRow(QStringLiteral("&From:"), from_);
    form->addRow(QStringLiteral("&To:"), to_);
    form->addRow(QStringLiteral("T&olerance (%):"), tol_);
    form->addRow(verdict_);
    form->addRow(buttons_);

    connect(series_, &QComboBox::currentIndexChanged, this, &SeriesDialog::SeriesChosen);
    // textEdited comes only from the user's typing, not from setText, so the tolerance that
    // SeriesChosen fills in does not count as typed. textChanged, connected below, comes from
    // both.
    connect(tol_, &QLineEdit::textEdited, this, [this] { tolTyped_ = true; });
    for (QLineEdit* edit : {from_, to_, tol_})
        connect(edit, &QLineEdit::textChanged, this, &SeriesDialog::ShowCheck);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The starting series was set before the signals were connected, so this call fills in the
    // first tolerance and shows the first verdict.
    SeriesChosen();
}

std::optional<std::string> SeriesDialog::Block() const
{
    const Checked checked = Check();
    if (!checked.Request)
        return std::nullopt;
    return SeriesBlock(*checked.Request, separators_.Decimal);
}

QString SeriesDialog::Verdict() const { return verdict_->text(); }

// Tests the fields from top to bottom and reports the first problem, so the verdict names one
// thing at a time. A request is returned only when the numbers parse, CheckSeriesBlock accepts
// them and at least one value lies in the range.
SeriesDialog::Checked SeriesDialog::Check() const
{
    SeriesBlockRequest request;
    request.Series = AllESeries[static_cast<std::size_t>(series_->currentIndex())];
    const auto low = ParseResistance(from_->text().trimmed().toStdString(), separators_.Decimal);
    const auto high = ParseResistance(to_->text().trimmed().toStdString(), separators_.Decimal);
    const auto tol = ParseNumber(tol_->text().trimmed().toStdString(), separators_.Decimal);
    if (!low)
        return {std::nullopt, QStringLiteral("Type the lowest value as a resistance, such as 10, 4k7 or 1M.")};
    if (!high)
        return {std::nullopt, QStringLiteral("Type the highest value as a resistance, such as 10, 4k7 or 1M.")};
    if (!tol)
        return {std::nullopt, QStringLiteral("Type the tolerance in per cent, such as 1 or 5.")};
    request.Low = *low;
    request.High = *high;
    request.TolPercent = *tol;
    try {
        CheckSeriesBlock(request);
    } catch (const ZarvellError& error) {
        return {std::nullopt, Sentence(error.what())};
    }
    const auto values = SeriesValueTexts(request.Series, request.Low, request.High);
    const QString series = series_->currentText();
    if (values.empty())
        return {std::nullopt, QStringLiteral("No value of %1 lies in this range.").arg(series)};
    // The value texts are parsed with "." whatever separator the user has, unlike the fields
    // above.
    const auto shorthand = [](const std::string& value) {
        return QString::fromStdString(ResistanceShorthandText(ParseNumber(value, ".").value_or(0.0)));
    };
    // The count fills %1 first; the three texts then go in together, so nothing inserted is
    // searched for markers again.
    return {request, QStringLiteral("%1 values of %2, from %3 to %4.")
                         .arg(values.size())
                         .arg(series, shorthand(values.front()), shorthand(values.back()))};
}

void SeriesDialog::ShowCheck()
{
    const Checked checked = Check();
    verdict_->setText(checked.Verdict);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(checked.Request.has_value());
}

void SeriesDialog::SeriesChosen()
{
    // Once the user has typed a tolerance, changing the series leaves it alone.
    if (!tolTyped_) {
        const double usual = ESeriesUsualTolerance(AllESeries[static_cast<std::size_t>(series_->currentIndex())]);
        std::string text = PlainNumberText(usual);
        // The field is read back with the user's separator, so with a decimal comma "0.5" must go
        // in as "0,5".
        if (const std::size_t point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, separators_.Decimal);
        tol_->setText(QString::fromStdString(text));
    }
    // setText signals nothing when the tolerance stays the same or was typed, yet the new series
    // can still change the verdict.
    ShowCheck();
}

}  // namespace zarvell
