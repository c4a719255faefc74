/*
 * Opens and saves resistor lists through the menu actions and compares the memo, the window
 * caption and the bytes on disk. The dialogs are answered from queues in Platform, so a test must
 * push its answers before it triggers the action that asks for them. Platform also counts the
 * questions and keeps the offered paths and the errors, and these add up over a whole test. Files
 * live in a temporary folder that belongs to the fixture. Later fixtures build on the first one to
 * cover unsaved changes, targets that cannot be written and a write that fails midway.
 */
#include <csignal>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include "library/builtin_list.h"
#include "support/row_names.h"
#include "support/scoped_umask.h"
#include "window_fixture.h"

namespace zarvell::testing {
namespace {

// Uses EXPECT because a fatal check cannot return from a function with a result; a file that does
// not open gives an empty array.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Replaces what the file held. A failed ASSERT leaves just this helper, not the test that called
// it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class ListFiles : public WindowTest {
protected:
    // An empty name gives the folder itself, which AFolderCannotBeOpened relies on.
    [[nodiscard]] QString PathOf(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    void Open(const QString& path)
    {
        // Queued before the trigger, because the dialog takes its answer while the action runs. An
        // empty string stands for a cancelled dialog.
        Platform.OpenAnswers.push_back(path);
        Action("Open1")->trigger();
    }

    void SaveAs(const QString& path)
    {
        Platform.SaveAnswers.push_back(path);
        Action("SaveAs1")->trigger();
    }

    [[nodiscard]] QString ResistorText() const { return MemoText(*Memo("mResistors")); }

private:
    QTemporaryDir folder_;
};

TEST_F(ListFiles, AnLfOnlyFileLoadsAsLinesAndSavesBackWithCrLf)
{
    const QString path = PathOf("unix.reslist");
    WriteBytes(path, "begin\n100,1\n220,5\nend\n");
    Open(path);
    EXPECT_EQ(ResistorText(), "begin\n100,1\n220,5\nend\n");
    EXPECT_EQ(Form->windowTitle(), path);

    // The target exists by now, so the save asks before it overwrites and needs this answer
    // waiting.
    Platform.OverwriteAnswers.push_back(OverwriteAnswer::Ok);
    SaveAs(path);
    ASSERT_EQ(Platform.OfferedToSave.size(), 1u);
    EXPECT_EQ(Platform.OfferedToSave.front(), path);
    EXPECT_EQ(Platform.OverwriteQuestions, 1);
    EXPECT_EQ(ReadBytes(path), "begin\r\n100,1\r\n220,5\r\nend\r\n");
    EXPECT_EQ(Form->windowTitle(), path);
}

TEST_F(ListFiles, CrOnlyAndWindows1252FilesLoadLikeTheCli)
{
    const QString path = PathOf("old.reslist");
    // Mixes a lone CR, a CR LF pair and a last line without an end; each break must become one
    // line break. The byte b5 on its own is not valid UTF-8 and must load as the micro sign. The 7
    // is written as \x37 because a plain 7 would be read as part of the hex escape before it.
    WriteBytes(path, "; 4\xb5\x37 part\rbegin\r\n100,1\rend");
    Open(path);
    EXPECT_EQ(ResistorText(), QStringLiteral("; 4\u00b57 part\nbegin\n100,1\nend"));
}

TEST_F(ListFiles, ANewFileIsWrittenWithoutAQuestionAndWithoutAnAddedLineEnd)
{
    Memo("mResistors")->setPlainText(QStringLiteral("begin\n4700,1\nend"));
    const QString path = PathOf("new.reslist");
    SaveAs(path);
    EXPECT_EQ(Platform.OverwriteQuestions, 0);
    EXPECT_EQ(ReadBytes(path), "begin\r\n4700,1\r\nend");
    // Saving does not put the path in the caption; in the tests here only opening does.
    EXPECT_EQ(Form->windowTitle(), "Zarvell");
}

TEST_F(ListFiles, ANewListGetsTheUmasksModeAndAReplacedOneKeepsItsOwn)
{
    // A new file asks for mode 0666, and the mask 022 takes the write bits of group and others
    // away, which leaves 0644.
    const ScopedUmask umask(022);
    const QString path = PathOf("shared.reslist");
    SaveAs(path);
    EXPECT_EQ(FileMode(QFile::encodeName(path).constData()), 0644);
    // Gives the file mode 0600, which differs from the 0644 of a new file, so the next save shows
    // whether the old mode was kept.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    Platform.OverwriteAnswers.push_back(OverwriteAnswer::Ok);
    SaveAs(path);
    EXPECT_EQ(FileMode(QFile::encodeName(path).constData()), 0600);
}

TEST_F(ListFiles, NoBreakSpacesAndOtherCharactersAreSavedAsTyped)
{
    // The no-break space is the delicate character here, since QPlainTextEdit::toPlainText() turns
    // it into an ordinary space. The omega does not exist in Windows-1252, so the file has to be
    // UTF-8.
    const QString text = QStringLiteral("; 4\u00a07 k\u03a9 \u00b5\nbegin\n100,1\nend\n");
    Memo("mResistors")->setPlainText(text);
    const QString path = PathOf("utf8.reslist");
    SaveAs(path);
    // Compares every byte, so a byte order mark at the front would fail too.
    EXPECT_EQ(ReadBytes(path), text.toUtf8().replace("\n", "\r\n"));
    Memo("mResistors")->clear();
    Open(path);
    EXPECT_EQ(ResistorText(), text);
}

struct OverwriteCase {
    const char* Name;
    OverwriteAnswer Answer;
    bool Written;
};

class Overwrite : public ListFiles, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(Overwrite, OnlyOkReplacesTheFile)
{
    const QString path = PathOf("existing.reslist");
    WriteBytes(path, "old\r\n");
    Memo("mResistors")->setPlainText(QStringLiteral("new\n"));
    Platform.OverwriteAnswers.push_back(GetParam().Answer);
    SaveAs(path);
    EXPECT_EQ(Platform.OverwriteQuestions, 1);
    // The old and new texts differ, so the bytes alone tell whether the file was replaced.
    EXPECT_EQ(ReadBytes(path), GetParam().Written ? "new\r\n" : "old\r\n");
}

INSTANTIATE_TEST_SUITE_P(Answers, Overwrite,
                         ::testing::Values(OverwriteCase{"No keeps the file", OverwriteAnswer::No, false},
                                           OverwriteCase{"OK replaces it", OverwriteAnswer::Ok, true},
                                           OverwriteCase{"Cancel keeps the file", OverwriteAnswer::Cancel, false}),
                         ByRowName());

TEST_F(ListFiles, AFileThatCannotBeReadChangesNothing)
{
    const QString opened = PathOf("first.reslist");
    WriteBytes(opened, "begin\nend\n");
    Open(opened);
    const QString missing = PathOf("missing.reslist");
    Open(missing);
    EXPECT_EQ(ResistorText(), "begin\nend\n");
    EXPECT_EQ(Form->windowTitle(), opened);
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_EQ(Platform.Errors.front(), "Cannot open file " + missing + ".");
    // Cancels the save dialog, which is opened just to see the path it offers. That must still be
    // the last file that opened successfully, not the missing one.
    Platform.SaveAnswers.push_back(QString());
    Action("SaveAs1")->trigger();
    EXPECT_EQ(Platform.OfferedToSave.back(), opened);
    ASSERT_EQ(Platform.OfferedToOpen.size(), 2u);
    EXPECT_EQ(Platform.OfferedToOpen.back(), opened);
}

TEST_F(ListFiles, AFolderCannotBeOpened)
{
    const QString before = ResistorText();
    Open(PathOf(""));
    EXPECT_EQ(ResistorText(), before);
    EXPECT_EQ(Platform.Errors.size(), 1u);
}

TEST_F(ListFiles, AFileLargerThanTheMemoTakesIsRefused)
{
    const QString path = PathOf("huge.reslist");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the size without writing the content. 65 * 1024 * 1024 is 68157440 bytes, and the
        // inner block closes the file before the window opens it.
        ASSERT_TRUE(file.resize(qint64{65} * 1024 * 1024));
    }
    const QString before = ResistorText();
    Open(path);
    EXPECT_EQ(ResistorText(), before);
    EXPECT_EQ(Form->windowTitle(), "Zarvell");
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_EQ(Platform.Errors.front(), "Text exceeds memo capacity.");
}

TEST_F(ListFiles, AnEmptyFileEmptiesTheMemoAndSetsTheCaption)
{
    const QString path = PathOf("empty.reslist");
    WriteBytes(path, "");
    Open(path);
    EXPECT_TRUE(ResistorText().isEmpty());
    // An empty file counts as a successful open, so the caption changes although there is no text
    // to show.
    EXPECT_EQ(Form->windowTitle(), path);
}

TEST_F(ListFiles, CancellingTheOpenDialogChangesNothing)
{
    const QString before = ResistorText();
    Platform.OpenAnswers.push_back(QString());
    Action("Open1")->trigger();
    EXPECT_EQ(ResistorText(), before);
    EXPECT_EQ(Form->windowTitle(), "Zarvell");
    EXPECT_TRUE(Platform.Errors.empty());
}

// The list as the user leaves it after typing a line at its end, as a changed list.
class ChangedList : public ListFiles {
protected:
    // Types at the end through key events, so the list counts as changed by the user. The file it
    // prepares has CR LF line ends, while the tests expect the memo to show it with plain line
    // feeds.
    void SetUp() override
    {
        ListFiles::SetUp();
        WriteBytes(PathOf("next.reslist"), "begin\r\n4700,1\r\nend\r\n");
        QTextCursor end = Memo("mResistors")->textCursor();
        end.movePosition(QTextCursor::End);
        Memo("mResistors")->setTextCursor(end);
        QTest::keyClicks(Memo("mResistors"), "1000,5");
        QTest::keyClick(Memo("mResistors"), Qt::Key_Return);
        // Kept as the text that must still be there after an open that was cancelled, stopped or
        // undone.
        Typed = ResistorText();
    }

    QString Typed;
};

struct SaveChangesCase {
    const char* Name;
    SaveChangesAnswer Answer;
    const char* SaveAs;  // the save dialog's answer when it is shown, "" to cancel it
    bool SavedFirst;
    bool Opened;
};

class SaveChangesFirst : public ChangedList, public ::testing::WithParamInterface<SaveChangesCase> {};

TEST_P(SaveChangesFirst, IsAskedBeforeTheOpenDialog)
{
    const SaveChangesCase& row = GetParam();
    Platform.SaveChangesAnswers.push_back(row.Answer);
    // Answers are queued just for the dialogs that the row expects. An empty SaveAs begins with
    // the terminating zero, so the test of its first character picks the empty string that
    // cancels.
    if (row.Answer == SaveChangesAnswer::Save)
        Platform.SaveAnswers.push_back(*row.SaveAs ? PathOf(row.SaveAs) : QString());
    if (row.Opened)
        Platform.OpenAnswers.push_back(PathOf("next.reslist"));
    Action("Open1")->trigger();

    EXPECT_EQ(Platform.SaveChangesQuestions, 1);
    // With a cancelled question or save the open dialog must not even appear.
    EXPECT_EQ(Platform.OfferedToOpen.size(), row.Opened ? 1u : 0u);
    EXPECT_EQ(ResistorText(), row.Opened ? QStringLiteral("begin\n4700,1\nend\n") : Typed);
    EXPECT_EQ(Form->windowTitle(), row.Opened ? PathOf("next.reslist") : QStringLiteral("Zarvell"));
    EXPECT_EQ(QFileInfo::exists(PathOf("kept.reslist")), row.SavedFirst);
    if (row.SavedFirst) {
        // Works on a copy, because QString::replace changes the string in place.
        EXPECT_EQ(QString::fromUtf8(ReadBytes(PathOf("kept.reslist"))), QString(Typed).replace("\n", "\r\n"));
    }
    EXPECT_TRUE(Platform.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveChangesFirst,
    ::testing::Values(SaveChangesCase{"Save writes the list then opens", SaveChangesAnswer::Save, "kept.reslist", true, true},
                      SaveChangesCase{"Save whose dialog is cancelled opens nothing", SaveChangesAnswer::Save, "", false,
                                      false},
                      SaveChangesCase{"Discard opens without saving", SaveChangesAnswer::Discard, "", false, true},
                      SaveChangesCase{"Cancel opens nothing", SaveChangesAnswer::Cancel, "", false, false}),
    ByRowName());

// Tries two ways for the save to fail. In the first round the user declines to overwrite, which
// must leave the file alone and report nothing. In the second the folder does not exist, which
// reports the one error counted at the end. Neither may go on to the open dialog or touch the
// typed text.
TEST_F(ChangedList, ASaveThatCannotReplaceTheFileStopsTheOpen)
{
    const QString taken = PathOf("taken.reslist");
    WriteBytes(taken, "old\r\n");
    Platform.SaveChangesAnswers.push_back(SaveChangesAnswer::Save);
    Platform.SaveAnswers.push_back(taken);
    Platform.OverwriteAnswers.push_back(OverwriteAnswer::Cancel);
    Action("Open1")->trigger();
    EXPECT_EQ(ReadBytes(taken), "old\r\n");
    EXPECT_TRUE(Platform.OfferedToOpen.empty());

    Platform.SaveChangesAnswers.push_back(SaveChangesAnswer::Save);
    Platform.SaveAnswers.push_back(PathOf("no such folder/list.reslist"));
    Action("Open1")->trigger();
    EXPECT_EQ(Platform.Errors.size(), 1u);
    EXPECT_TRUE(Platform.OfferedToOpen.empty());
    EXPECT_EQ(ResistorText(), Typed);
}

TEST_F(ChangedList, OpeningIsOneStepThatUndoBringsBack)
{
    Platform.SaveChangesAnswers.push_back(SaveChangesAnswer::Discard);
    Open(PathOf("next.reslist"));
    ASSERT_EQ(ResistorText(), "begin\n4700,1\nend\n");
    // toRawText() separates lines with U+2029 and leaves special characters unconverted, so the
    // expected text needs the same separator.
    const QString raw = QString(Typed).replace(QLatin1Char('\n'), QChar::ParagraphSeparator);

    // A single undo has to bring back the whole typed list, so the open must replace the text as
    // one edit.
    QTest::keyClick(Memo("mResistors"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ResistorText(), Typed);
    EXPECT_EQ(Memo("mResistors")->document()->toRawText(), raw);
    // Undone, the memo again differs from the file, so the next Open asks again.
    Platform.SaveChangesAnswers.push_back(SaveChangesAnswer::Cancel);
    Action("Open1")->trigger();
    // The count runs over the whole test: one question before the first open and one after the
    // undo.
    EXPECT_EQ(Platform.SaveChangesQuestions, 2);
}

// Goes through the states in which no question is due: just opened, saved after typing, and
// restored by a new window after the old one closed. No answer is queued for the question, and the
// count at the end covers the whole sequence.
TEST_F(ListFiles, AListThatWasOpenedSavedOrRestoredOpensWithoutAQuestion)
{
    const QString first = PathOf("first.reslist");
    WriteBytes(first, "begin\n100,1\nend\n");
    Open(first);
    Open(first);
    QTest::keyClicks(Memo("mResistors"), "; checked");
    SaveAs(PathOf("saved.reslist"));
    Open(first);
    QTest::keyClicks(Memo("mResistors"), "; kept");
    Form->close();
    // The old window must be gone before the new one is made, so that the text can only come from
    // what closing it stored.
    Form.reset();
    OpenWindow({".", ","});
    ASSERT_TRUE(ResistorText().startsWith("; kept"));
    Open(first);
    EXPECT_EQ(Platform.SaveChangesQuestions, 0);
    EXPECT_EQ(ResistorText(), "begin\n100,1\nend\n");
}

struct UnwritableCase {
    const char* Name;
    const char* Target;  // in the test's folder
};

class Unwritable : public ListFiles, public ::testing::WithParamInterface<UnwritableCase> {};

// A fifo stands for any device: the save must not replace it by a plain file.
TEST_P(Unwritable, IsReportedAndLeavesThePathAsItWas)
{
    // Serves twice: as the plain file that one row takes for a folder, and as a neighbour whose
    // content must survive each row.
    WriteBytes(PathOf("a file"), "old\r\n");
    // Opening a fifo for writing normally blocks until a reader comes, so a save that simply
    // opened the path would hang here.
    ASSERT_EQ(mkfifo(PathOf("a fifo").toLocal8Bit().constData(), 0600), 0);
    const QString path = PathOf(GetParam().Target);
    const bool existed = QFileInfo::exists(path);
    // Needed by the fifo, whose path exists; whether the question comes up is not checked here.
    Platform.OverwriteAnswers.push_back(OverwriteAnswer::Ok);
    SaveAs(path);
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_EQ(Platform.Errors.front(), "Cannot create file " + path + ".");
    EXPECT_EQ(QFileInfo::exists(path), existed);
    EXPECT_EQ(ReadBytes(PathOf("a file")), "old\r\n");
    EXPECT_EQ(QFileInfo(PathOf("a fifo")).isFile(), false);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Unwritable,
    ::testing::Values(UnwritableCase{"a folder that does not exist", "no such folder/list.reslist"},
                      UnwritableCase{"a plain file taken for a folder", "a file/list.reslist"},
                      UnwritableCase{"a fifo", "a fifo"}),
    ByRowName());

// Writes beyond a few bytes fail while it lives, as on a full disk (also for root).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Saved first, because the destructor puts these values back. The limit holds for the
        // whole process, so keep the object's life short.
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error
        // instead, so it must be set before the limit is lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers the soft limit alone; with the hard limit untouched, an unprivileged process may
        // raise it again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The reverse of the constructor's order, so the signal stays ignored until the limit is
        // lifted.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

TEST_F(ListFiles, AFullDiskKeepsTheOldFileWholeAndLeavesNoTemporaryFile)
{
    const QString path = PathOf("stock.reslist");
    const QByteArray old = "begin\r\n100,1\r\nend\r\n";
    WriteBytes(path, old);
    // The test depends on this list taking more than the 4096 bytes allowed below; a shorter one
    // would be saved without an error.
    Memo("mResistors")->setPlainText(QString::fromStdString(std::string(BuiltinResistorList())));
    Platform.OverwriteAnswers.push_back(OverwriteAnswer::Ok);
    {
        // The inner block lifts the limit before the checks, so that the test's own output is not
        // cut short.
        const FileSizeLimit full(4096);
        SaveAs(path);
    }
    ASSERT_EQ(Platform.Errors.size(), 1u);
    EXPECT_EQ(Platform.Errors.front(), "Cannot create file " + path + ".");
    EXPECT_EQ(ReadBytes(path), old);
    // Hidden and system entries are included so that a leftover temporary file shows up whatever
    // its name.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("stock.reslist")});
}

}  // namespace
}  // namespace zarvell::testing
