#pragma once

#include <deque>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QString>
#include <QUrl>

#include "app/desktop/platform.h"

namespace zarvell::testing {

// Answers the window's dialogs from scripted answers and records what it asked; a dialog
// the test did not expect fails the test instead of blocking it.
class FakePlatform final : public PlatformServices {
public:
    std::optional<QString> ChooseListToOpen(QWidget*, const QString& offered) override
    {
        OfferedToOpen.push_back(offered);
        return Chosen(Next(OpenAnswers, "open dialog", QString()));
    }

    std::optional<QString> ChooseListToSave(QWidget*, const QString& offered) override
    {
        OfferedToSave.push_back(offered);
        return Chosen(Next(SaveAnswers, "save dialog", QString()));
    }

    std::optional<QString> ChooseStockToOpen(QWidget*) override
    {
        return Chosen(Next(StockAnswers, "inventory dialog", QString()));
    }

    // The type chosen is the next of TypeAnswers, or the dialog's first filter.
    std::optional<ChosenFile> ChooseFileToSave(QWidget*, const QString& caption, const QString& filters,
                                               const QString& offered) override
    {
        SaveCaptions.push_back(caption);
        OfferedToSave.push_back(offered);
        OfferedTypes.push_back(filters);
        const auto path = Chosen(Next(SaveAnswers, "save dialog", QString()));
        QString type = filters.section(QStringLiteral(";;"), 0, 0);
        if (!TypeAnswers.empty()) {
            type = TypeAnswers.front();
            TypeAnswers.pop_front();
        }
        return path ? std::optional<ChosenFile>(ChosenFile{*path, type}) : std::nullopt;
    }

    OverwriteAnswer AskOverwrite(QWidget*) override
    {
        ++OverwriteQuestions;
        return Next(OverwriteAnswers, "overwrite question", OverwriteAnswer::Cancel);
    }

    SaveChangesAnswer AskSaveChanges(QWidget*) override
    {
        ++SaveChangesQuestions;
        return Next(SaveChangesAnswers, "question about saving the list", SaveChangesAnswer::Cancel);
    }

    void ShowError(QWidget*, const QString& text) override { Errors.push_back(text); }

    bool OpenUrl(const QUrl& url) override
    {
        Urls.push_back(url);
        return DesktopOpensUrls;
    }

    void ShowUnopenedAddress(QWidget*, const QUrl& url) override { UnopenedAddresses.push_back(url); }

    // The paths the file dialogs answer with, in turn; an empty one cancels.
    std::deque<QString> OpenAnswers;
    std::deque<QString> SaveAnswers;
    std::deque<QString> StockAnswers;
    std::deque<QString> TypeAnswers;
    std::deque<OverwriteAnswer> OverwriteAnswers;
    std::deque<SaveChangesAnswer> SaveChangesAnswers;

    std::vector<QString> OfferedToOpen;
    std::vector<QString> OfferedToSave;
    std::vector<QString> SaveCaptions;
    // The filters each save dialog for other files than lists offered.
    std::vector<QString> OfferedTypes;
    int OverwriteQuestions = 0;
    int SaveChangesQuestions = 0;
    std::vector<QString> Errors;
    std::vector<QUrl> Urls;
    // Whether the desktop has a browser and a mail program to open addresses with.
    bool DesktopOpensUrls = true;
    std::vector<QUrl> UnopenedAddresses;

private:
    template <class T>
    static T Next(std::deque<T>& answers, const char* dialog, T unexpected)
    {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << dialog;
            return unexpected;
        }
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }

    static std::optional<QString> Chosen(const QString& path)
    {
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
};

}  // namespace zarvell::testing
