/*
 * Decodes the given files one after another and writes one JSON line for each, holding either the
 * decoded model or an error object. A failure is also written as plain text to the error stream
 * and remembered in the exit status, while the loop goes on to the next file. An unknown
 * sub-format or a failed output stream ends the run early.
 */
#include "cli/info.h"

#include "app/catalog.h"
#include "app/decode.h"
#include "outputs/info_json.h"
#include "runtime/encoding.h"
#include "runtime/failure.h"

#include <optional>
#include <ostream>

namespace trelvo {
namespace {

void errorObject(std::ostream& out, const std::string& file, std::optional<int> number,
                 const std::string& description) {
    JsonLine j(out);
    j.open('{');
    j.key("source");
    j.text(asUtf8(file));
    j.key("error");
    j.open('{');
    j.key("number");
    // The key is written even without a number, so a reader finds "number" in every error object.
    if (number)
        j.integer(*number);
    else
        j.literal("null");
    j.key("description");
    j.text(description);
    j.close('}');
    j.close('}');
    j.end();
}

} // namespace

int printInfo(const std::vector<std::string>& files, const std::string& subtype, bool values,
              std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const std::string& file : files) {
        try {
            const Decoded d = decodeFile(Source::file(file, subtype));
            writeInfo(out, file, d, values);
        } catch (const UnknownSubtype& e) {
            // The sub-format is shared by all the files, so the run ends here with no JSON object
            // for this file.
            err << "trelvo-convert: " << e.what() << '\n';
            return 2;
        } catch (const Failure& f) {
            // The JSON gets the description as UTF-8; the error stream gets its bytes unconverted.
            errorObject(out, file, f.number(), asUtf8(f.description()));
            err << file << ": Error " << f.number() << " " << f.description() << '\n';
            status = 1;
        } catch (const std::runtime_error& e) { // UnsupportedFormat, Rejected
            errorObject(out, file, std::nullopt, asUtf8(e.what()));
            err << file << ": " << e.what() << '\n';
            status = 1;
        } catch (const std::bad_alloc&) {
            // std::bad_alloc is not a std::runtime_error, so it needs its own handler; it is
            // reported in the form of a Failure numbered 7.
            errorObject(out, file, 7, failureDescription(7));
            err << file << ": Error 7 " << failureDescription(7) << '\n';
            status = 1;
        }
        if (!out) return 1; // no one reads the rest: the caller says so
    }
    return status;
}

int printFormats(std::ostream& out) {
    out << "extensions:";
    // The space goes before each name, so an empty list leaves just the label.
    for (const std::string& e : readableExtensions()) out << ' ' << e;
    out << "\nsub-formats:";
    for (const std::string& s : subFormats()) out << ' ' << s;
    out << '\n';
    return 0;
}

} // namespace trelvo
