/*
 * Reads the user's regional settings through the Windows API and turns the two pictures into
 * strftime forms; a setting that cannot be read arrives as an empty string and leaves the default
 * in place.
 */
#include "runtime/regional.h"

#include <windows.h>

namespace trelvo {
namespace {

// One setting of the user's regional settings (the Control Panel's "Region"), in UTF-8.
std::string setting(LCTYPE what) {
    wchar_t w[128];
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, w, 128) <= 0) return {};
    char s[512];
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, s, sizeof s, nullptr, nullptr);
    // The length -1 makes n count the closing NUL too: "," gives n = 2 and a string of one byte.
    return n > 1 ? std::string(s, static_cast<std::size_t>(n - 1)) : std::string();
}

} // namespace

Regional Regional::fromSystem() {
    Regional r;
    const std::string decimal = setting(LOCALE_SDECIMAL);
    if (decimal.size() == 1) r.decimalSeparator = decimal[0];
    const std::string date = setting(LOCALE_SSHORTDATE);
    if (!date.empty()) r.shortDateForm = strftimeFormOfPicture(date);
    const std::string time = setting(LOCALE_STIMEFORMAT);
    if (!time.empty()) r.timeForm = strftimeFormOfPicture(time);
    return r;
}

} // namespace trelvo
