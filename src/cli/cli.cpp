#include "cli/cli.h"

#include "app/driver.h"
#include "runtime/clock.h"
#include "runtime/host.h"
#include "runtime/paths.h"
#include "runtime/session.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace trelvo {
namespace {

const char* const kUsage =
    "Usage: trelvo-convert [--spe | --spo] [--subtype NAME] [--omdaq | --dxp] [--yes]\n"
    "                      [--debug | --no-time | --time] FILE...\n"
    "Converts each FILE as the \"Go\" button of Trelvo does, with the plot off.\n"
    "  --spe, --spo     make an SPE (IAEA) or an SPO channel file\n"
    "  --subtype NAME   the sub-format: S100, S35F, OMD, ATA, DICOM, Shim_SPC, Shim_PHO\n"
    "  --omdaq, --dxp   convert .odf input to an OMDAQ or a DXP file\n"
    "  --yes            answer Yes to the question about an unknown format\n"
    "  --debug          trace CNF files into Test.txt of the working folder\n"
    "  --no-time        do not read the times of CNF and S-100 files\n"
    "  --time           append the acquisition start time to CNF channel files\n"
    "  --help, --version\n"
    "Messages go to stderr, the last status text to stdout. Exit status: 0 when every file\n"
    "converted, 1 when a failure or rejection was reported or a question refused, 2 on a\n"
    "usage error.\n";

class TerminalHost : public Host {
  public:
    TerminalHost(std::ostream& err, bool yes) : err_(err), yes_(yes) {}

    Answer messageBox(const std::string& text, Icon icon, Buttons buttons,
                      const std::string&) override {
        static const char* const names[] = {"[none] ", "[critical] ", "[exclamation] ",
                                            "[information] "};
        std::string line;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                line += " / ";
            } else {
                line += text[i];
            }
        }
        err_ << names[static_cast<int>(icon)] << line << '\n';
        if (buttons == Buttons::OK) return Answer::OK;
        if (!yes_) refused = true;
        return yes_ ? Answer::Yes : Answer::No;
    }
    bool skipWaits() const override { return true; }

    bool refused = false;

  private:
    std::ostream& err_;
    bool yes_;
};

std::string version() {
    return std::to_string(TRELVO_VERSION_MAJOR) + "." + std::to_string(TRELVO_VERSION_MINOR) + "." +
           std::to_string(TRELVO_VERSION_PATCH);
}

} // namespace

int runConvert(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    bool spe = false, spo = false, omdaq = false, dxp = false, yes = false;
    std::string subtype, switchText;
    std::vector<std::string> files;
    auto usage = [&](const std::string& why) {
        err << "trelvo-convert: " << why << "\n" << kUsage;
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
        if (a == "--version") {
            out << "trelvo-convert " << version() << "\n";
            return 0;
        }
        if (a == "--spe")
            spe = true;
        else if (a == "--spo")
            spo = true;
        else if (a == "--omdaq")
            omdaq = true;
        else if (a == "--dxp")
            dxp = true;
        else if (a == "--yes")
            yes = true;
        else if (a == "--debug" || a == "--no-time" || a == "--time") {
            if (!switchText.empty()) return usage("only one of --debug, --no-time and --time");
            switchText = a == "--debug" ? "/debug" : a == "--no-time" ? "/noTime" : "/time";
        } else if (a == "--subtype") {
            if (++i >= argc) return usage("--subtype needs a NAME");
            subtype = argv[i];
        } else if (a == "--") {
            for (++i; i < argc; ++i) files.emplace_back(argv[i]);
        } else if (a.size() > 1 && a[0] == '-') {
            return usage("unknown option " + a);
        } else {
            files.push_back(a);
        }
    }
    if (spe && spo) return usage("--spe and --spo exclude each other");
    if (omdaq && dxp) return usage("--omdaq and --dxp exclude each other");
    if (files.empty()) return usage("no FILE given");

    TerminalHost host(err, yes);
    SystemClock clock;
    Session s(host, clock);
    s.regional = Regional::fromSystem();
    s.commandLine = switchText;
    s.SPE = spe;
    s.SPO = spo;
    s.cOMDAQ = omdaq;
    s.cDXP = dxp;
    s.specSubtype = subtype;
    for (const std::string& f : files) {
        const std::string full = nameOf(std::filesystem::absolute(filePath(f)).lexically_normal());
        s.List1.push_back(fileNameOf(full));
        s.List2.push_back(full);
    }
    RunBatch(s);
    out << s.statusText << "\n";
    return s.rejections > 0 || host.refused ? 1 : 0;
}

} // namespace trelvo
