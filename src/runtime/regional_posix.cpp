/*
 * Fills the settings from the C library's locale data and keeps the struct's default for a value
 * the locale does not supply.
 */
#include "runtime/regional.h"

#include <langinfo.h>
#include <locale.h>

namespace trelvo {

// The settings of the user's locale (LANG, LC_ALL, ...).
Regional Regional::fromSystem() {
    Regional r;
    locale_t loc = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
    if (!loc) return r;
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    if (radix && radix[0] && !radix[1]) r.decimalSeparator = radix[0];
    const char* date = nl_langinfo_l(D_FMT, loc);
    if (date && *date) r.shortDateForm = date;
    const char* time = nl_langinfo_l(T_FMT, loc);
    if (time && *time) r.timeForm = time;
    // The strings from nl_langinfo_l belong to loc, so they must be copied into r before this
    // call.
    freelocale(loc);
    return r;
}

} // namespace trelvo
