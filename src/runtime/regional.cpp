/*
 * Translates a Windows date or time picture into a strftime form in one scan from left to right.
 * Quoted text is copied as a literal, a run of one known letter becomes a single conversion from
 * the table, and other characters pass through. A percent sign is doubled in both places that copy
 * text, so strftime prints it instead of reading it as a conversion.
 */
#include "runtime/regional.h"

namespace trelvo {
namespace {

// The strftime fields of a picture letter, by how often it repeats (the last one for more).
struct PictureField {
    char letter;
    const char* forms[4];
};

constexpr PictureField kPictureFields[] = {
    {'d', {"%#d", "%d", "%a", "%A"}}, {'M', {"%#m", "%m", "%b", "%B"}},
    {'y', {"%#y", "%y", "%Y", "%Y"}}, {'h', {"%#I", "%I", "%I", "%I"}},
    {'H', {"%#H", "%H", "%H", "%H"}}, {'m', {"%#M", "%M", "%M", "%M"}},
    {'s', {"%#S", "%S", "%S", "%S"}}, {'t', {"%p", "%p", "%p", "%p"}},
    {'g', {"", "", "", ""}},
};

} // namespace

std::string strftimeFormOfPicture(std::string_view picture) {
    std::string form;
    for (std::size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        if (c == '\'') { // a quoted literal; two quotes stand for one
            std::size_t j = i + 1;
            for (; j < picture.size(); ++j) {
                if (picture[j] != '\'') {
                    form += picture[j] == '%' ? std::string("%%") : std::string(1, picture[j]);
                } else if (j + 1 < picture.size() && picture[j + 1] == '\'') {
                    form += '\'';
                    ++j;
                } else {
                    break;
                }
            }
            i = j + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c) ++run;
        const PictureField* field = nullptr;
        for (const PictureField& f : kPictureFields)
            if (f.letter == c) field = &f;
        if (field) {
            // Longer runs share the last form: "dd" takes index 1, "%d", while "dddd" and "ddddd"
            // both take index 3, "%A".
            form += field->forms[run < 4 ? run - 1 : 3];
            i += run;
        } else {
            form += c == '%' ? "%%" : std::string(1, c);
            ++i;
        }
    }
    return form;
}

} // namespace trelvo
