// The system's regional settings: the decimal separator and the short date and time forms.
// The programs fill them from the system; the tests set them explicitly.
#pragma once

#include <string>
#include <string_view>

namespace trelvo {

struct Regional {
    char decimalSeparator = '.';
    std::string shortDateForm = "%d-%m-%Y"; // strftime form
    std::string timeForm = "%H:%M:%S";

    static Regional fromSystem();
};

// The strftime form of a Windows date or time picture ("d/M/yyyy", "HH:mm:ss", "h:mm:ss tt",
// quoted literals as in "d 'de' MMMM"). A field without its leading zero ("d", "M", "h") takes
// the "#" flag of the Windows C runtime's strftime; the era ("g") is left out.
std::string strftimeFormOfPicture(std::string_view picture);

} // namespace trelvo
