/*
 * Turns a command line into one run of the converter and an exit status. convert reads the
 * arguments from left to right into a ConvertOptions and a list of files, checks the combinations,
 * and then either prints the contents through printInfo or makes the output folder and calls
 * convertFiles. Results go to out and messages to err. runConvert passes the status through
 * withOutputWritten, so that lost output turns a success into a failure.
 */
#include "cli/cli.h"

#include "app/convert.h"
#include "app/decode.h"
#include "cli/info.h"
#include "runtime/paths.h"

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace trelvo {
namespace {

const char* const kUsage =
    "Usage: trelvo-convert [--spe | --spo] [--subtype NAME] [--omdaq | --dxp] [--yes]\n"
    "                      [--output-dir DIR] [--keep-going] [--to LIST] [--jcamp-compress]\n"
    "                      [--debug | --no-time | --time] FILE...\n"
    "       trelvo-convert --info [--values] [--subtype NAME] FILE...\n"
    "       trelvo-convert --list-formats\n"
    "Converts each FILE as the \"Go\" button of Trelvo does, with the plot off.\n"
    "  --spe, --spo     make an SPE (IAEA) or an SPO channel file\n"
    "  --subtype NAME   the sub-format: S100, S35F, OMD, ATA, DICOM, Shim_SPC, Shim_PHO\n"
    "                   (another NAME is a usage error)\n"
    "  --omdaq, --dxp   convert .odf input to an OMDAQ or a DXP file\n"
    "  --yes            answer Yes to the question about an unknown format\n"
    "  -o, --output-dir DIR\n"
    "                   write every output into DIR (made when missing) with the same\n"
    "                   names, in place of next to its input\n"
    "  -k, --keep-going after a file that fails or ends the batch, convert the rest as a\n"
    "                   new batch\n"
    "  --to LIST        the outputs, a comma list of: part (the files above, the default),\n"
    "                   csv (NAME.csv, one NAME_1.csv ... a spectrum where there are\n"
    "                   several, and NAME.json of the --info object), jcamp (NAME.jdx,\n"
    "                   JCAMP-DX 5.01, several spectra as linked blocks), n42 (NAME.n42,\n"
    "                   ANSI N42.42-2011, of counted spectra with their start and times);\n"
    "                   where the name is the input's own, NAME.out.EXT\n"
    "  --jcamp-compress the whole counts of JCAMP-DX outputs in DIFDUP, not AFFN\n"
    "  --debug          trace CNF files into Test.txt of the working folder\n"
    "  --no-time        do not read the times of CNF and S-100 files\n"
    "  --time           append the acquisition start time to CNF channel files\n"
    "  --info           write nothing: print what each FILE holds as JSON, one object a\n"
    "                   line (format, fields, spectra with units, times, start,\n"
    "                   calibration); --values adds the x and y values\n"
    "  --list-formats   print the extensions and sub-formats Trelvo reads\n"
    "  --help, --version\n"
    "Messages go to stderr, each after the FILE it is about (\"b.cnf: [information] ...\");\n"
    "when files were left unconverted the last line names them. The last status text goes\n"
    "to stdout. Exit status: 0 when every file converted, 1 when a failure or rejection was\n"
    "reported, a question refused, a file left unconverted, the output folder could not be\n"
    "made or the standard output could not be written, 2 on a usage error.\n";

// The standard output written out: a write that failed there (a full disk, a closed pipe) is a
// failure of the run, said on stderr, never a silent exit 0.
int withOutputWritten(int status, std::ostream& out, std::ostream& err) {
    // errno is cleared so that no older error is named below. A stream that had failed before the
    // flush may leave it 0, and the message then gives no reason.
    errno = 0;
    out.flush();
    if (out.good()) return status;
    const int e = errno;
    err << "trelvo-convert: the standard output could not be written";
    if (e != 0) err << ": " << std::generic_category().message(e);
    err << '\n' << std::flush;
    // 0 and 1 both become 1, while the 2 of a usage error is kept.
    return status > 1 ? status : 1;
}

std::string version() {
    return std::to_string(TRELVO_VERSION_MAJOR) + "." + std::to_string(TRELVO_VERSION_MINOR) + "." +
           std::to_string(TRELVO_VERSION_PATCH);
}

int convert(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ConvertOptions o;
    bool seenSwitch = false;
    bool info = false, values = false;
    std::vector<std::string> files;
    // Usage errors share this path: the reason, the usage text, status 2. The caller must return
    // the result, since the lambda itself does not end convert.
    auto usage = [&](const std::string& why) {
        err << "trelvo-convert: " << why << "\n" << kUsage;
        return 2;
    };
    // The first --help, --version or --list-formats answers at once: "--help --bogus" exits 0,
    // "--bogus --help" exits 2. Where --to, --subtype or --output-dir is given twice, the last
    // value holds.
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
        if (a == "--list-formats") return printFormats(out);
        if (a == "--info")
            info = true;
        else if (a == "--values")
            values = true;
        else if (a == "--spe")
            o.spe = true;
        else if (a == "--spo")
            o.spo = true;
        else if (a == "--omdaq")
            o.omdaq = true;
        else if (a == "--dxp")
            o.dxp = true;
        else if (a == "--yes")
            o.yes = true;
        else if (a == "--keep-going" || a == "-k")
            o.keepGoing = true;
        else if (a == "--jcamp-compress")
            o.jcampCompress = true;
        else if (a == "--to" || a.rfind("--to=", 0) == 0) {
            std::string list;
            if (a == "--to") {
                if (++i >= argc) return usage("--to needs a LIST");
                list = argv[i];
            } else {
                // 5 is the length of "--to=", so "--to=csv,jcamp" gives "csv,jcamp".
                list = a.substr(5);
            }
            try {
                o.to = parseOutputList(list);
            } catch (const std::invalid_argument& e) {
                return usage(std::string("--to: ") + e.what());
            }
        } else if (a == "--debug" || a == "--no-time" || a == "--time") {
            // seenSwitch notes the use, not the value, so "--time --time" is refused as well.
            if (seenSwitch) return usage("only one of --debug, --no-time and --time");
            seenSwitch = true;
            o.switchText = a == "--debug" ? "/debug" : a == "--no-time" ? "/noTime" : "/time";
        } else if (a == "--subtype") {
            if (++i >= argc) return usage("--subtype needs a NAME");
            o.subtype = argv[i];
        } else if (a == "--output-dir" || a == "-o") {
            // The order of the tests matters: argv[i] is read only when i is still below argc. An
            // empty DIR is refused because an empty outputFolder means that none was given.
            if (++i >= argc || !*argv[i]) return usage(a + " needs a DIR");
            o.outputFolder = argv[i];
        } else if (a.rfind("--output-dir=", 0) == 0) {
            o.outputFolder = a.substr(13);
            if (o.outputFolder.empty()) return usage("--output-dir needs a DIR");
        } else if (a == "--") {
            // After "--" the rest are files even with a leading "-"; i then equals argc, which
            // ends the outer loop too.
            for (++i; i < argc; ++i) files.emplace_back(argv[i]);
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" fails the size test above and is taken as the name of a file.
            return usage("unknown option " + a);
        } else {
            files.push_back(a);
        }
    }
    if (o.spe && o.spo) return usage("--spe and --spo exclude each other");
    if (o.omdaq && o.dxp) return usage("--omdaq and --dxp exclude each other");
    if (files.empty()) return usage("no FILE given");
    try {
        // Checked ahead of both modes, so a wrong NAME is refused before printInfo or convertFiles
        // runs or a folder is made.
        requireKnownSubtype(o.subtype);
    } catch (const UnknownSubtype& e) {
        return usage(e.what());
    }
    if (values && !info) return usage("--values goes with --info");
    if (info && (!o.to.empty() || o.jcampCompress))
        return usage("--info writes nothing: --to and --jcamp-compress go without it");
    // This returns before the output folder is looked at, so --output-dir makes no folder with
    // --info.
    if (info) return printInfo(files, o.subtype, values, out, err);
    if (!o.outputFolder.empty()) {
        // not a usage error: the folder is refused by the system (exit 1, with its reason)
        std::error_code made, is;
        // The folder is made before the first conversion. Whether it is there afterwards decides,
        // not the error of the call, so a folder that exists already is accepted.
        std::filesystem::create_directories(filePath(o.outputFolder), made);
        if (!std::filesystem::is_directory(filePath(o.outputFolder), is)) {
            // When making the folder gave no error, the reason of the query is used, or "not a
            // directory" when the path names something else.
            if (!made) made = is ? is : std::make_error_code(std::errc::not_a_directory);
            err << "trelvo-convert: cannot make the output folder " << o.outputFolder << ": "
                << made.message() << "\n";
            return 1;
        }
    }

    // Each message is flushed as it comes, so a long batch shows it at once and not at the end.
    const ConvertReport report = convertFiles(files, o, [&](const ConvertMessage& m) {
        err << m.line() << '\n' << std::flush;
    });
    out << report.status << "\n";
    if (!report.notConverted.empty())
        err << "trelvo-convert: " << report.notConvertedLine() << '\n';
    return report.ok() ? 0 : 1;
}

} // namespace

int runConvert(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // The argument is evaluated first, so convert has finished, by whichever return, before the
    // flush is tested.
    return withOutputWritten(convert(argc, argv, out, err), out, err);
}

} // namespace trelvo
