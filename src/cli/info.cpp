#include "cli/info.h"

#include "app/catalog.h"
#include "app/decode.h"
#include "outputs/info_json.h"
#include "runtime/encoding.h"
#include "runtime/failure.h"

#include <ostream>

namespace trelvo {
using Json = InfoJson;

int printInfo(const std::vector<std::string>& files, const std::string& subtype, bool values,
              std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const std::string& file : files) {
        Json o;
        o["source"] = asUtf8(file);
        try {
            const Decoded d = decodeFile(Source::file(file, subtype));
            Json members = infoMembers(d, values);
            for (auto& [key, value] : members.items()) o[key] = std::move(value);
        } catch (const UnknownSubtype& e) {
            err << "trelvo-convert: " << e.what() << '\n';
            return 2;
        } catch (const Failure& f) {
            o["error"] = {{"number", f.number()}, {"description", asUtf8(f.description())}};
            err << file << ": Error " << f.number() << " " << f.description() << '\n';
            status = 1;
        } catch (const std::runtime_error& e) { // UnsupportedFormat, Rejected
            o["error"] = {{"number", nullptr}, {"description", asUtf8(e.what())}};
            err << file << ": " << e.what() << '\n';
            status = 1;
        } catch (const std::bad_alloc&) {
            o["error"] = {{"number", 7}, {"description", failureDescription(7)}};
            err << file << ": Error 7 " << failureDescription(7) << '\n';
            status = 1;
        }
        out << o.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
    return status;
}

int printFormats(std::ostream& out) {
    out << "extensions:";
    for (const std::string& e : readableExtensions()) out << ' ' << e;
    out << "\nsub-formats:";
    for (const std::string& s : subFormats()) out << ' ' << s;
    out << '\n';
    return 0;
}

} // namespace trelvo
