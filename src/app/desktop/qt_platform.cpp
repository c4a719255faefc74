/*
 * Answers the window's requests to the desktop with Qt's own dialogs and message boxes. Each
 * question builds its box, runs it modally and turns the outcome into a plain value, with an empty
 * optional for a cancelled file dialog. The list dialogs for opening and saving share one builder,
 * and the general save dialog takes its filters from the caller.
 */
#include "app/desktop/qt_platform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "app/desktop/error_box.h"
#include "app/desktop/overwrite_question.h"
#include "app/desktop/save_changes_question.h"
#include "app/desktop/unopened_address_box.h"

namespace zarvell {
namespace {

std::optional<QString> ChooseListFile(QWidget* parent, const QString& offered, QFileDialog::AcceptMode mode)
{
    const auto dialog = MakeListFileDialog(parent, offered, mode);
    // The empty check guards constFirst(), which needs at least one element.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

}  // namespace

QString FilterSuffix(const QString& filter)
{
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    // Cuts at the first closing bracket, then at the first space, so only the first pattern
    // counts: "Images (*.png *.jpg)" leaves "png *.jpg)", then "png *.jpg", then "png". "All files
    // (*)" has no "*." and gives an empty string.
    return star < 0 ? QString() : filter.mid(star + 2).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0);
}

std::unique_ptr<QFileDialog> MakeListFileDialog(QWidget* parent, const QString& offered, QFileDialog::AcceptMode mode)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setAcceptMode(mode);
    // AnyFile accepts names that do not exist, in open mode too, so a path returned for opening
    // may name no file.
    dialog->setFileMode(QFileDialog::AnyFile);
    // Turns off Qt's own overwrite prompt, since AskOverwrite puts that question with its own
    // three answers.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilters({QStringLiteral("Resistor List (*.reslist)"), QStringLiteral("All files (*)")});
    dialog->setDefaultSuffix(QStringLiteral("reslist"));
    if (!offered.isEmpty())
        dialog->selectFile(offered);
    return dialog;
}

std::optional<QString> QtPlatform::ChooseListToOpen(QWidget* parent, const QString& offered)
{
    return ChooseListFile(parent, offered, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPlatform::ChooseListToSave(QWidget* parent, const QString& offered)
{
    return ChooseListFile(parent, offered, QFileDialog::AcceptSave);
}

std::optional<QString> QtPlatform::ChooseStockToOpen(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(parent, QStringLiteral("Import Stock CSV"), QString(),
                                                      QStringLiteral("CSV files (*.csv);;All files (*)"));
    // getOpenFileName returns an empty string on cancel, which becomes nothing here.
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<ChosenFile> QtPlatform::ChooseFileToSave(QWidget* parent, const QString& caption,
                                                        const QString& filters, const QString& offered)
{
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(filters);
    const QString suffix = QFileInfo(offered).suffix();
    dialog.setDefaultSuffix(suffix);
    // Preselects the first filter whose extension is that of the offered name, in either case:
    // "plot.PNG" selects "PNG image (*.png)". Without an extension or a match, the dialog keeps
    // its initial filter.
    for (const QString& filter : dialog.nameFilters())
        if (!suffix.isEmpty() && FilterSuffix(filter).compare(suffix, Qt::CaseInsensitive) == 0) {
            dialog.selectNameFilter(filter);
            break;
        }
    // The extension of the filter chosen goes to a name typed without one.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const QString chosen = FilterSuffix(filter);
        // A filter such as "All files (*)" names no extension, so the suffix set before it stays
        // in force.
        if (!chosen.isEmpty())
            dialog.setDefaultSuffix(chosen);
    });
    if (!offered.isEmpty())
        dialog.selectFile(offered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The filter is returned with the path because the name alone may not tell the type, as when
    // the user types an extension of their own.
    return ChosenFile{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

OverwriteAnswer QtPlatform::AskOverwrite(QWidget* parent)
{
    // The question object owns the box and its buttons, so it has to outlive exec() for Answer to
    // compare the clicked button.
    OverwriteQuestion question(parent);
    question.Box().exec();
    return question.Answer();
}

SaveChangesAnswer QtPlatform::AskSaveChanges(QWidget* parent)
{
    SaveChangesQuestion question(parent);
    question.Box().exec();
    return question.Answer();
}

void QtPlatform::ShowError(QWidget* parent, const QString& text)
{
    const auto box = MakeErrorBox(parent, text);
    box->exec();
}

bool QtPlatform::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void QtPlatform::ShowUnopenedAddress(QWidget* parent, const QUrl& url)
{
    MakeUnopenedAddressBox(parent, url)->exec();
}

}  // namespace zarvell
