/*
 * Edits the board's values as free text along with a limit on new values, and keeps the accepted
 * state apart from what the widgets show. Typing only refreshes the verdict and the OK button. OK
 * copies the widgets into text_, board_ and maxNew_ through Take, and Cancel copies text_ and
 * maxNew_ back into the widgets. Saving and restoring work on that accepted state, with the text
 * stored as typed and parsed again on restore.
 */
#include "app/board/board_dialog.h"

#include <string>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "library/zarvell_error.h"
#include "records/board_text.h"
#include "settings/ini_file.h"
#include "settings/stored_board.h"

namespace zarvell {
namespace {

// The first choice lets any result through; the others allow 0 to 3 new values.
constexpr int AnyNumberChoice = 0;

// The values the text reads as, none for an empty text; throws ZarvellError for values that do not read.
BoardValues BoardOf(const QString& text) { return ReadBoardValues(text.toStdString()); }

}  // namespace

BoardDialog::BoardDialog(QWidget* parent)
    : QDialog(parent),
      values_(new QPlainTextEdit(this)),
      maxNewChoice_(new QComboBox(this)),
      verdict_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("BoardDialog"));
    setWindowTitle(QStringLiteral("Board Values"));
    values_->setObjectName(QStringLiteral("mBoardValues"));
    values_->setPlaceholderText(QStringLiteral("10k, 4k7, 100k/1%"));
    // Tab moves on to the next field instead of entering a tab character in the values.
    values_->setTabChangesFocus(true);
    values_->setMinimumWidth(values_->fontMetrics().averageCharWidth() * 48);
    maxNewChoice_->setObjectName(QStringLiteral("cbBoardMaxNew"));
    maxNewChoice_->addItems({QStringLiteral("any number of new values"), QStringLiteral("no new value"),
                             QStringLiteral("at most 1 new value"), QStringLiteral("at most 2 new values"),
                             QStringLiteral("at most 3 new values")});
    verdict_->setObjectName(QStringLiteral("lblBoardCheck"));
    verdict_->setWordWrap(true);

    auto* intro = new QLabel(QStringLiteral("The values already on the board: a result built from them needs no new "
                                            "reel. Write them in shorthand separated by commas, with a tolerance "
                                            "after a slash where it matters, or paste a column of the bill of "
                                            "materials. Leave it empty for no board."),
                             this);
    intro->setWordWrap(true);
    auto* form = new QFormLayout(this);
    form->addRow(intro);
    form->addRow(QStringLiteral("&Values:"), values_);
    form->addRow(QStringLiteral("&List results adding:"), maxNewChoice_);
    form->addRow(verdict_);
    form->addRow(buttons_);

    connect(values_, &QPlainTextEdit::textChanged, this, &BoardDialog::ShowVerdict);
    // Take runs before accept(), so whoever reacts to the dialog being accepted already finds the
    // new board and limit.
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        Take();
        accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Hooked to the dialog's own rejected signal, so Escape and the close box undo the edits as
    // the Cancel button does. Setting the text back also refreshes the verdict through
    // textChanged.
    connect(this, &QDialog::rejected, this, [this] {
        values_->setPlainText(text_);
        SetChoiceMaxNew(maxNew_);
    });
    // No textChanged has come yet, so the verdict for the empty box is set here.
    ShowVerdict();
}

QString BoardDialog::Verdict() const { return verdict_->text(); }

void BoardDialog::ShowVerdict()
{
    // BoardVerdict reports text that does not read by throwing, and the message then takes the
    // verdict's place. OK is set on both paths, so it comes back as soon as the text reads again.
    try {
        verdict_->setText(QString::fromStdString(BoardVerdict(values_->toPlainText().toStdString())));
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(true);
    } catch (const ZarvellError& error) {
        verdict_->setText(QString::fromStdString(WithFullStop(error.what())));
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    }
}

// Makes the widgets' contents the accepted state. BoardOf may throw after text_ is set but before
// board_ and maxNew_ change; RestoreSettings catches this and sets all three itself.
void BoardDialog::Take()
{
    text_ = values_->toPlainText();
    board_ = BoardOf(text_);
    const int choice = maxNewChoice_->currentIndex();
    // The index is one more than the limit, as index 0 means no limit: index 1 gives 0 new values
    // and index 4 gives 3.
    maxNew_ = choice == AnyNumberChoice ? std::nullopt : std::optional<int>(choice - 1);
}

void BoardDialog::SetChoiceMaxNew(std::optional<int> maxNew)
{
    // The inverse of the step in Take: a limit of 2 selects index 3, and no limit selects index 0.
    // A limit above 3 has no entry in the list.
    maxNewChoice_->setCurrentIndex(maxNew ? *maxNew + 1 : AnyNumberChoice);
}

// Writes what was last accepted or restored, so edits still pending in an open dialog are not
// saved.
void BoardDialog::SaveSettings(IniFile& ini) const { WriteStoredBoard(ini, {text_.toStdString(), maxNew_}); }

// Values that do not read (a file edited by hand) stay in the box for the user to mend,
// and count as no board until then; the box says why.
void BoardDialog::RestoreSettings(const IniFile& ini)
{
    const StoredBoard stored = ReadStoredBoard(ini);
    const QString text = QString::fromStdString(stored.Values);
    // Fills the box before parsing, so that textChanged shows the verdict even when Take throws
    // below.
    values_->setPlainText(text);
    SetChoiceMaxNew(stored.MaxNew);
    try {
        Take();
    } catch (const ZarvellError&) {
        text_ = text;
        board_ = {};
        maxNew_.reset();
    }
}

}  // namespace zarvell
