#pragma once

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QAction>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/fields/numeric_field.h"
#include "app/list/memo.h"
#include "app/window/main_window.h"
#include "fake_platform.h"
#include "support/row_names.h"

// Test failures print Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zarvell::testing {

// Processes events until condition holds, for at most five seconds; whether it came to hold.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition)
{
    return QTest::qWaitFor(condition, 5000);
}

// The lines of a memo, as a calculator or the list parser sees them.
inline std::vector<std::string> MemoLines(const QPlainTextEdit& memo)
{
    const QString text = MemoText(memo);
    std::vector<std::string> lines;
    if (text.isEmpty())
        return lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

// The window's controls by their object names, for a fixture that holds a window.
class WindowControls {
public:
    virtual ~WindowControls() = default;

protected:
    [[nodiscard]] virtual TForm1& Window() const = 0;

    template <class T>
    T* Find(const std::string& name) const
    {
        T* found = Window().findChild<T*>(QString::fromStdString(name));
        if (!found)
            throw std::runtime_error("the window has no " + name);
        return found;
    }

    NumericField* Field(const std::string& name) const { return Find<NumericField>(name); }
    QAbstractButton* Button(const std::string& name) const { return Find<QAbstractButton>(name); }
    QPlainTextEdit* Memo(const std::string& name) const { return Find<QPlainTextEdit>(name); }
    QAction* Action(const std::string& name) const { return Find<QAction>(name); }
    // What the status bar's line says about the last Calculate.
    QString StatusLine() const { return Find<QLabel>("lblSearchOutcome")->text(); }
};

// The real main window with its dialogs answered by a FakePlatform, shown on the test
// platform, with "." decimals and "," thousands unless a test says otherwise.
class WindowTest : public ::testing::Test, protected WindowControls {
protected:
    void SetUp() override { OpenWindow({".", ","}); }

    void OpenWindow(const NumberSeparators& separators)
    {
        Form = std::make_unique<TForm1>(Platform, separators, SettingsPath(), Addresses);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    [[nodiscard]] TForm1& Window() const override { return *Form; }

    // Clicks as the user would: the button's own click, with all its signals.
    void Click(const std::string& name) const { Button(name)->click(); }

    // Clicks a Calculate button and waits for its search to end, as the buttons say.
    void Calculate(const std::string& name) const
    {
        Click(name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Button(name)->isEnabled(); }, 120000)) << name << " never ended";
    }

    // Picks an entry of a drop-down list with the mouse, as the user does.
    void Choose(const std::string& listName, int index) const
    {
        auto* list = Find<QComboBox>(listName);
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(Eventually([&] { return view->isVisible(); }));
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(Eventually([&] { return !view->isVisible(); }));
    }

    std::vector<std::string> Lines(const std::string& memoName) const { return MemoLines(*Memo(memoName)); }

    // Each test starts as a first run, with its own settings file.
    [[nodiscard]] QString SettingsPath() const { return SettingsDir.filePath(QStringLiteral("KTL_Zarvell.ini")); }

    QTemporaryDir SettingsDir;
    FakePlatform Platform;
    // Where the Help menu's web and mail items lead: nowhere, as in a build that sets none.
    HelpAddresses Addresses;
    std::unique_ptr<TForm1> Form;
};

// One window, opened as on a first run, shared by every row of a table that only looks at
// it: opened before the first row, closed after the last. A row must not change it.
class SharedWindowTest : public ::testing::Test, protected WindowControls {
protected:
    static void SetUpTestSuite() { opened = std::make_unique<OpenedWindow>(); }
    static void TearDownTestSuite() { opened.reset(); }

    void SetUp() override { ASSERT_TRUE(opened->Exposed); }

    [[nodiscard]] TForm1& Window() const override { return opened->Form; }

private:
    struct OpenedWindow {
        OpenedWindow()
        {
            Form.show();
            Exposed = QTest::qWaitForWindowExposed(&Form);
        }

        QTemporaryDir SettingsDir;
        FakePlatform Platform;
        TForm1 Form{Platform, NumberSeparators{".", ","}, SettingsDir.filePath(QStringLiteral("KTL_Zarvell.ini"))};
        bool Exposed = false;
    };
    static inline std::unique_ptr<OpenedWindow> opened;
};

}  // namespace zarvell::testing
