// The window's batch against the terminal converter's, one input at a time: each input is
// converted by a window (offscreen) and then, in the same folder, by convertFiles, the
// converter's batch; the files of the folder must be the same, byte for byte (the date stamp of
// a header file aside). Reads "path<TAB>options" lines (options: spe, spo, omdaq, dxp,
// sub=SUBTYPE) and prints "same" or "diff" with the files that differ, the number of files,
// the path and the options. scripts/compare-window runs it over the tests' fixtures and the
// samples. Usage: trelvo_window_compare [DICOM.tags] < jobs
#include "app/convert.h"
#include "app/file_panel.h"
#include "gui/main_window.h"
#include "runtime/clock.h"

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;
using namespace trelvo;

namespace {

// The system's date and time, with waits that take no time.
struct QuickClock : Clock {
    SystemClock system;
    double t = 1000;
    double secondsSinceMidnight() override { return t += 0.5; }
    DateTime now() override { return system.now(); }
};

std::map<std::string, std::string> filesOf(const fs::path& dir) {
    static const std::regex stamp("(header file for .* read on the ).*");
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        const std::string name = e.path().filename().string();
        if (name == "TrelvoErr.log" || name == "DICOM.tags") continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << f.rdbuf();
        std::string b = bytes.str();
        if (name.ends_with(".hdr") || name.ends_with(".hdrx"))
            b = std::regex_replace(b, stamp, "$1(the run)",
                                   std::regex_constants::format_first_only);
        out[name] = std::move(b);
    }
    return out;
}

ConvertOptions optionsOf(const std::string& words) {
    ConvertOptions o;
    o.yes = true; // the window answers the unknown-format question with Yes too
    std::istringstream in(words);
    for (std::string w; in >> w;) {
        if (w == "spe")
            o.spe = true;
        else if (w == "spo")
            o.spo = true;
        else if (w == "omdaq")
            o.omdaq = true;
        else if (w == "dxp")
            o.dxp = true;
        else if (w.rfind("sub=", 0) == 0)
            o.subtype = w.substr(4);
    }
    return o;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string tags = argc > 1 ? argv[1] : "";
    const fs::path base =
        fs::temp_directory_path() /
        ("trelvo-window-compare-" + std::to_string(QCoreApplication::applicationPid()));
    int n = 0, differ = 0;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        const auto tab = line.find('\t');
        const std::string source = line.substr(0, tab);
        const std::string words = tab == std::string::npos ? "" : line.substr(tab + 1);
        const std::string name = fs::path(source).filename().string();
        const ConvertOptions o = optionsOf(words);
        const fs::path dir = base / std::to_string(n++);
        fs::create_directories(dir);
        fs::copy_file(source, dir / name);
        if (!tags.empty()) fs::copy_file(tags, dir / "DICOM.tags");
        fs::current_path(dir);

        std::map<std::string, std::string> byWindow;
        {
            QuickClock clock;
            gui::MainWindow w(&clock);
            Session& s = w.session();
            s.workingFolder = dir.string();
            w.host().answerer = [](const std::string&, Icon, Buttons b, const std::string&) {
                return b == Buttons::YesNo ? Answer::Yes : Answer::OK;
            };
            s.SPE = o.spe;
            s.SPO = o.spo;
            s.cOMDAQ = o.omdaq;
            s.cDXP = o.dxp;
            s.specSubtype = o.subtype;
            addFiles(s, dir.string(), {name});
            w.runBatch();
            byWindow = filesOf(dir);
        }
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != name && e.path().filename() != "DICOM.tags")
                fs::remove_all(e.path());
        convertFiles({name}, o);
        const std::map<std::string, std::string> byConverter = filesOf(dir);

        std::string what = "same";
        if (byWindow != byConverter) {
            ++differ;
            what = "diff";
            for (const auto& [f, b] : byWindow)
                if (!byConverter.count(f) || byConverter.at(f) != b) what += " " + f;
            for (const auto& [f, b] : byConverter)
                if (!byWindow.count(f)) what += " +" + f;
        }
        std::cout << what << '\t' << byWindow.size() << '\t' << source << '\t' << words
                  << std::endl;
        fs::current_path(base.parent_path());
        fs::remove_all(dir);
    }
    fs::remove_all(base);
    return differ == 0 ? 0 : 1;
}
