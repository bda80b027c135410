/*
 * Words the state of the history for the user: turned off, working, or failing, with faultText
 * giving the cause in the last case.
 */
#include "record/history/status.h"

#include "record/record_elements.h"
#include "record/texts.h"

namespace record {

std::string faultText(platform::FileResult fault) {
    switch (fault.error) {
    case platform::FileError::None:
        return {};
    case platform::FileError::NoSpace:
        return "ディスクがいっぱいです";
    case platform::FileError::NotAllowed:
        return "書き込みが許可されていません（読み取り専用です）";
    case platform::FileError::IsFolder:
        return "記録のファイルの場所にフォルダーがあります";
    case platform::FileError::NoFolder:
        return "記録を入れるフォルダーを作れません";
    case platform::FileError::Other:
        // Leaves the switch for the return below, which also serves a value that no case names. It
        // is the one text that shows the error's number.
        break;
    }
    return "書き込めません（エラー " + std::to_string(fault.code) + "）";
}

std::string keepingText(bool on, platform::FileResult fault, std::size_t waiting, std::size_t dropped) {
    if (!on)
        return std::string(text::notKept);
    // Answers let go are mentioned even after writing works again, because the waiting lines that
    // were written since do not include them.
    if (fault.ok() && waiting == 0)
        return dropped == 0 ? "解答のたびに、下の場所に記録を残しています。"
                            : "解答のたびに記録を残しています（書き込めない間に古い" +
                                  grouped(std::int64_t(dropped)) + "問を残せませんでした）。";
    std::string out = "記録を残せていません: " + faultText(fault) + "。書き込めなかった" +
                      grouped(std::int64_t(waiting)) + "問は、書き込めるようになりしだい書き込みます。";
    // A separate count from the waiting one above: these answers will not be written later.
    if (dropped > 0)
        out += "（古い" + grouped(std::int64_t(dropped)) + "問は残せませんでした）";
    return out;
}

} // namespace record
