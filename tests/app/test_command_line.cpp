// The command line: which windows open beside the practice window, --help and --version, an option not
// understood, the toolkit's own options let through, Windows' slash forms; and the taskbar's tasks, each
// opening the window it is named for.

#include "app/command_line.h"

#include <QRegularExpression>
#include <QTest>

#include <string>
#include <vector>

using app::Command;
using app::Opening;
using Action = Command::Action;

// QTest stores table cells as type-erased values, so the column types that are not Qt's own are
// made known to its meta-type system, ahead of their use in the class.
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::vector<Opening>)
Q_DECLARE_METATYPE(Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs this table with parsed() by the _data suffix and runs that function once per
    // row. The values of a row must come in the order and with the types of the columns; a plain
    // string literal arrives as a QString, which suits the last one.
    void parsed_data() {
        QTest::addColumn<std::vector<std::string>>("arguments");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<Action>("action");
        QTest::addColumn<std::vector<Opening>>("openings");
        QTest::addColumn<QString>("unknown");
        using V = std::vector<std::string>;
        using O = std::vector<Opening>;
        // A typed empty list, since bare braces cannot stand as an operand of <<.
        const O none;
        QTest::newRow("nothing: the practice window alone") << V{} << false << Action::Run << none << "";
        QTest::newRow("--lessons") << V{"--lessons"} << false << Action::Run << O{Opening::Lessons} << "";
        QTest::newRow("--test") << V{"--test"} << false << Action::Run << O{Opening::Test} << "";
        QTest::newRow("--record") << V{"--record"} << false << Action::Run << O{Opening::Record} << "";
        QTest::newRow("several, each once, in order")
            << V{"--record", "--lessons", "--record"} << false << Action::Run
            << O{Opening::Record, Opening::Lessons} << "";
        // Both options take the next argument as their value, so offscreen and fusion are skipped
        // along with them and only --lessons is left.
        QTest::newRow("Qt's own options are Qt's")
            << V{"-platform", "offscreen", "--lessons", "-style", "fusion"} << false << Action::Run
            << O{Opening::Lessons} << "";
        // Three ways to treat a value: taken from the next argument, carried after the equals
        // sign, or absent. Were --reverse to swallow an argument, --test would be lost and the
        // openings empty.
        QTest::newRow("Qt's own options with two dashes, a value after = or none")
            << V{"--platform", "offscreen", "--style=Fusion", "--reverse", "--test"} << false << Action::Run
            << O{Opening::Test} << "";
        // Here --record is the window's title, so it must not open the record.
        QTest::newRow("the value of Qt's option is Qt's, whatever it looks like")
            << V{"-qwindowtitle", "--record"} << false << Action::Run << none << "";
        QTest::newRow("one dash, not Qt's") << V{"-bogus"} << false << Action::Unknown << none << "-bogus";
        QTest::newRow("ours take two dashes")
            << V{"-lessons"} << false << Action::Unknown << none << "-lessons";
        QTest::newRow("a lone dash is no option") << V{"-"} << false << Action::Run << none << "";
        // The same option passes in a row above; with windows set, parsed() hands over an empty
        // list of toolkit options, and parsing stops at the first argument.
        QTest::newRow("Windows: no toolkit takes -platform")
            << V{"-platform", "offscreen"} << true << Action::Unknown << none << "-platform";
        QTest::newRow("--help") << V{"--help"} << false << Action::Help << none << "";
        QTest::newRow("--version") << V{"--version"} << false << Action::Version << none << "";
        // With the row for --bogus before --help further down, this fixes that the earlier
        // argument decides, whichever action it stands for.
        QTest::newRow("the first of --version and --help")
            << V{"--version", "--help"} << false << Action::Version << none << "";
        // A shortened name is not accepted for the full one. The --lessons before it does not save
        // the command, and parsed() leaves the openings of such a row unchecked.
        QTest::newRow("not understood")
            << V{"--lessons", "--lesson"} << false << Action::Unknown << none << "--lesson";
        QTest::newRow("not understood, before --help")
            << V{"--bogus", "--help"} << false << Action::Unknown << none << "--bogus";
        QTest::newRow("a value glued on") << V{"--test=5"} << false << Action::Unknown << none << "--test=5";
        QTest::newRow("-- alone") << V{"--"} << false << Action::Unknown << none << "--";
        // Neither opened nor reported: the argument is passed over, and the practice window opens
        // alone.
        QTest::newRow("a slash on Linux is a path, not ours")
            << V{"/lessons"} << false << Action::Run << none << "";
        QTest::newRow("Windows: /lessons")
            << V{"/lessons"} << true << Action::Run << O{Opening::Lessons} << "";
        QTest::newRow("Windows: /TEST in any case")
            << V{"/TEST"} << true << Action::Run << O{Opening::Test} << "";
        QTest::newRow("Windows: --record too")
            << V{"--record"} << true << Action::Run << O{Opening::Record} << "";
        QTest::newRow("Windows: /?") << V{"/?"} << true << Action::Help << none << "";
        QTest::newRow("Windows: /bogus") << V{"/bogus"} << true << Action::Unknown << none << "/bogus";
    }
    // QFETCH declares a local variable from the column of the same name, so the names here must
    // match the strings given to addColumn.
    void parsed() {
        QFETCH(std::vector<std::string>, arguments);
        QFETCH(bool, windows);
        QFETCH(Action, action);
        QFETCH(std::vector<Opening>, openings);
        QFETCH(QString, unknown);
        // Qt's options on Linux, where this backend runs; none under the Win32 API.
        const Command c = app::parseCommand(arguments, windows,
                                            windows ? std::span<const platform::ToolkitOption>()
                                                    : platform::toolkitOptions());
        QCOMPARE(c.action, action);
        // What was gathered before an argument that is not understood is left open, so a change
        // there does not fail the test.
        if (action != Action::Unknown)
            QVERIFY(c.openings == openings);
        // QCOMPARE wants the same type on both sides, hence the conversion. For the other actions
        // the column is empty, so this also checks that nothing is reported as unknown.
        QCOMPARE(QString::fromStdString(c.unknown), unknown);
    }

    void textsForTheUser() {
        // The full text is pinned, line ends included, so a new option or a changed word in the
        // help has to be entered here too. The program's name is the caller's and appears in the
        // first line.
        QCOMPARE(app::helpText("morvato", false),
                 std::string("使い方: morvato [オプション]\n\n"
                             "  --lessons   練習の画面と、レッスンの画面を開きます\n"
                             "  --test      練習の画面と、レッスンの画面の検定のページを開きます\n"
                             "  --record    練習の画面と、練習の記録の画面を開きます\n"
                             "  --version   バージョンを表示して終わります\n"
                             "  --help      この説明を表示して終わります\n\n"
                             "オプションがなければ、練習の画面だけを開きます。\n"));
        // For Windows only the two ends are compared: the closing line with the slash forms and
        // the opening line with the name as passed in.
        QVERIFY(app::helpText("Morvato.exe", true)
                    .ends_with("/lessons、/test、/record、/version、/help、/? とも書けます。\n"));
        QVERIFY(app::helpText("Morvato.exe", true).starts_with("使い方: Morvato.exe [オプション]\n"));
        // Checks the form, not the number, so a new version needs no change here: three groups of
        // digits must follow the name, and a line end must close the text. 1.2.3 would pass, 1.2
        // would not.
        QVERIFY(QRegularExpression(R"(^Morvato \d+\.\d+\.\d+\n$)")
                    .match(QString::fromStdString(app::versionText()))
                    .hasMatch());
        // The option comes first and the program's name second, the other way round from helpText,
        // where the name leads.
        QCOMPARE(
            app::unknownText("--bogus", "morvato"),
            std::string(
                "知らないオプションです: --bogus\n「morvato --help」で使えるオプションを表示します。\n"));
    }

    // Each task of the taskbar button starts the program with the option that opens the window it is named
    // for, as the command line of a Windows shortcut would.
    void tasksOpenWhatTheyAreNamedFor() {
        const std::vector<platform::Task> tasks = app::taskbarTasks();
        const std::vector<std::pair<std::string, Opening>> expected = {
            {"レッスン", Opening::Lessons}, {"検定", Opening::Test}, {"練習の記録", Opening::Record}};
        // A failed QCOMPARE returns from the test, so the loop below cannot index past the end of
        // expected. The comparison goes by position, which makes the order of the tasks part of
        // what is tested.
        QCOMPARE(tasks.size(), expected.size());
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            QCOMPARE(tasks[i].title, expected[i].first);
            // The task's whole argument string is passed as a single argument, so it has to be
            // exactly one option; two separated by a space would not be taken apart.
            const Command c = app::parseCommand({tasks[i].arguments}, true);
            QCOMPARE(c.action, Action::Run);
            // Compares the complete list, so a task that opened a second window as well would
            // fail.
            QVERIFY(c.openings == std::vector<Opening>{expected[i].second});
            // The wording of a description is free; it just may not be empty.
            QVERIFY(!tasks[i].description.empty());
        }
    }
};

// Provides main() with a core application and no GUI, so the test runs without a display. The moc
// output is included after it because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
