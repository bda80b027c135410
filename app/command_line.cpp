/*
 * Turns the arguments into a Command and writes the texts and taskbar tasks that go with it. The
 * options table drives the matching, the help lines and the tasks, so a row added there reaches
 * all three; only the help's closing line of slash forms is written by hand. For each argument
 * parseCommand asks toolkitOption first, then looksLikeOption, then find, and it stops at the
 * first option none of them knows.
 */
#include "app/command_line.h"

#include "app/identity.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace app {

namespace {

struct Option {
    std::string_view name; // after the -- or the /
    Command::Action action;
    // True: the option adds `opening` to the command and becomes a taskbar task. False: it sets
    // `action`, and `opening` is not read.
    bool opens;
    Opening opening;
    std::string_view help;
    std::string_view task; // the taskbar's name for what it opens
};

// Row order is the order of the help lines and the tasks. Names must be lower case, because find()
// lowers a slash argument before comparing.
constexpr std::array<Option, 5> options{{
    {"lessons", Command::Action::Run, true, Opening::Lessons, "練習の画面と、レッスンの画面を開きます",
     "レッスン"},
    {"test", Command::Action::Run, true, Opening::Test,
     "練習の画面と、レッスンの画面の検定のページを開きます", "検定"},
    {"record", Command::Action::Run, true, Opening::Record, "練習の画面と、練習の記録の画面を開きます",
     "練習の記録"},
    {"version", Command::Action::Version, false, {}, "バージョンを表示して終わります", {}},
    {"help", Command::Action::Help, false, {}, "この説明を表示して終わります", {}},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // of Japanese text can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The option `argument` names, or nullptr: ours are --name, and /name on Windows.
const Option* find(std::string_view argument, bool windows) {
    // The dash form is compared as typed: --HELP finds nothing, while /HELP finds help on Windows.
    std::string name;
    if (argument.starts_with("--")) {
        name = argument.substr(2);
    } else if (windows && argument.starts_with("/")) {
        name = lower(argument.substr(1)); // Windows' options take any case
        if (name == "?")
            name = "help";
    } else {
        return nullptr;
    }
    for (const Option& o : options)
        if (o.name == name)
            return &o;
    return nullptr;
}

// A lone "-" is a plain argument. One dash before a name counts as an option although find() knows
// only two, so -help ends as Unknown unless the toolkit has it.
bool looksLikeOption(std::string_view argument, bool windows) {
    return (argument.starts_with("-") && argument.size() > 1) || (windows && argument.starts_with("/"));
}

// The toolkit's option `argument` is, with one dash or two, a value after "=" allowed; nullptr for none.
const platform::ToolkitOption* toolkitOption(std::string_view argument,
                                             std::span<const platform::ToolkitOption> toolkit) {
    if (!argument.starts_with("-"))
        return nullptr;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    // Without "=" find gives npos, and substr then keeps the whole name.
    const std::string_view name = argument.substr(0, argument.find('='));
    for (const platform::ToolkitOption& o : toolkit)
        if (o.name == name)
            return &o;
    return nullptr;
}

} // namespace

Command parseCommand(const std::vector<std::string>& arguments, bool windows,
                     std::span<const platform::ToolkitOption> toolkit) {
    Command c;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (const platform::ToolkitOption* t = toolkitOption(a, toolkit)) {
            // "--platform x" skips two arguments, "--platform=x" one. If the value is missing at
            // the end, i just passes the size and the loop ends.
            if (t->takesValue && a.find('=') == std::string::npos)
                ++i; // its value, which the toolkit reads too
            continue;
        }
        if (!looksLikeOption(a, windows)) // a plain argument, which no option of ours is
            continue;
        const Option* o = find(a, windows);
        if (!o) {
            c.action = Command::Action::Unknown;
            // Openings collected before this argument stay in c, so a caller must look at action
            // first.
            c.unknown = a;
            return c;
        }
        if (o->opens) {
            if (std::find(c.openings.begin(), c.openings.end(), o->opening) == c.openings.end())
                c.openings.push_back(o->opening);
        } else if (c.action == Command::Action::Run) { // the first of --help and --version
            c.action = o->action;
        }
    }
    return c;
}

std::string helpText(std::string_view program, bool windows) {
    std::string out = "使い方: " + std::string(program) + " [オプション]\n\n";
    for (const Option& o : options) {
        std::string name = "--" + std::string(o.name);
        // Pads short names to 10 characters and never cuts: --test gets four spaces, --lessons
        // one.
        name.resize(std::max<std::size_t>(name.size(), 10), ' ');
        out += "  " + name + "  " + std::string(o.help) + "\n";
    }
    out += "\nオプションがなければ、練習の画面だけを開きます。\n";
    if (windows)
        out += "/lessons、/test、/record、/version、/help、/? とも書けます。\n";
    return out;
}

std::string versionText() {
    return std::string(title) + " " + std::to_string(versionMajor) + "." + std::to_string(versionMinor) +
           "." + std::to_string(versionRevision) + "\n";
}

std::string unknownText(std::string_view argument, std::string_view program) {
    return "知らないオプションです: " + std::string(argument) + "\n「" + std::string(program) +
           " --help」で使えるオプションを表示します。\n";
}

std::vector<platform::Task> taskbarTasks() {
    std::vector<platform::Task> out;
    for (const Option& o : options)
        if (o.opens)
            out.push_back({std::string(o.task), "--" + std::string(o.name), std::string(o.help)});
    return out;
}

} // namespace app
