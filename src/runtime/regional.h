// The system's regional settings: the decimal separator and the short date and time forms.
// The programs fill them from the system; the tests set them explicitly.
#pragma once

#include <string>

namespace trelvo {

struct Regional {
    char decimalSeparator = '.';
    std::string shortDateForm = "%d-%m-%Y"; // strftime form
    std::string timeForm = "%H:%M:%S";

    static Regional fromSystem();
};

} // namespace trelvo
