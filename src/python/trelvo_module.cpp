// The Python module `trelvo`: the batch of trelvo-convert and the spectra of a file read back,
// as Python functions, numpy arrays and an exception. Everything it does is a call of
// convertFiles or readSpectra (app/convert.h); the conversion runs without the interpreter
// lock, each call on a session of its own.
#include "app/catalog.h"
#include "app/convert.h"
#include "runtime/failure.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace py = pybind11;
using namespace trelvo;

namespace {

const char* const kModuleDoc =
    R"(Trelvo: spectrum files of some two dozen instruments as text files and arrays.

The same core as the terminal converter ``trelvo-convert``, with the same bytes:

    read(path)        convert one file into a private temporary folder and return its
                      Spectrum (x, y, channels, header, times); nothing is written next
                      to the input
    convert(paths)    run the batch of trelvo-convert and return a ConversionResult
    formats()         the input formats, their extensions and sub-format names

A failure raises ConversionError, which carries the failure number, its
description and the message trelvo-convert prints. The conversions release the
interpreter lock: several threads may convert different files at once.

Example::

    import trelvo
    s = trelvo.read("sample.cnf")
    print(s.y.sum(), s.live_time)
    trelvo.convert(["a.chn", "b.chn"], spe=True, output_dir="converted")
)";

const char* const kErrorDoc =
    "A conversion failed or a file was rejected.\n\n"
    "Attributes:\n"
    "    number       the failure number (62: input past end of file, 53: file not found,\n"
    "                 13: type mismatch, 75: path/file access error, ...), or None for a\n"
    "                 rejection that names no number\n"
    "    description  the failure's description ('Input past end of file'), or None\n"
    "    message      the message as trelvo-convert prints it, after the input's name\n"
    "    input        the input the message is about\n"
    "    result       the ConversionResult of the batch (convert) or None (read)";

py::handle conversionError;

// Paths go to the core as the bytes of the file system (os.fsencode) and come back the same
// way (os.fsdecode).
std::string pathText(const py::handle& path) {
    return py::module_::import("os").attr("fsencode")(path).cast<std::string>();
}

std::vector<std::string> pathList(const py::object& paths) {
    if (py::isinstance<py::str>(paths) || py::isinstance<py::bytes>(paths) ||
        py::hasattr(paths, "__fspath__"))
        return {pathText(paths)};
    std::vector<std::string> list;
    for (const py::handle item : paths) list.push_back(pathText(item));
    return list;
}

py::str pathObject(const std::string& path) {
    return py::reinterpret_steal<py::str>(
        PyUnicode_DecodeFSDefaultAndSize(path.data(), static_cast<Py_ssize_t>(path.size())));
}

py::list pathObjects(const std::vector<std::string>& paths) {
    py::list list;
    for (const std::string& p : paths) list.append(pathObject(p));
    return list;
}

// Texts of files and messages: UTF-8 where they are valid UTF-8, otherwise the single bytes of
// the Windows code page the formats are written in (the five bytes it leaves undefined stand
// for the code points of the same number).
py::str textObject(const std::string& text) {
    PyObject* utf8 =
        PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "strict");
    if (utf8) return py::reinterpret_steal<py::str>(utf8);
    PyErr_Clear();
    static const char16_t k80[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                     0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                     0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
    std::u16string wide;
    wide.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        wide.push_back(b >= 0x80 && b < 0xA0 ? k80[b - 0x80] : static_cast<char16_t>(b));
    }
    return py::reinterpret_steal<py::str>(
        PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(wide.data()),
                              static_cast<Py_ssize_t>(2 * wide.size()), "strict", nullptr));
}

py::list textObjects(const std::vector<std::string>& texts) {
    py::list list;
    for (const std::string& t : texts) list.append(textObject(t));
    return list;
}

[[noreturn]] void raiseFailure(const ReportedFailure& f, const py::object& result) {
    py::object e = py::reinterpret_borrow<py::object>(conversionError)(
        textObject(f.input.empty() ? f.message : f.input + ": " + f.message));
    e.attr("number") = f.number ? py::object(py::int_(f.number)) : py::none();
    e.attr("description") = f.number ? py::object(textObject(f.description)) : py::none();
    e.attr("message") = textObject(f.message);
    e.attr("input") = pathObject(f.input);
    e.attr("result") = result;
    PyErr_SetObject(conversionError.ptr(), e.ptr());
    throw py::error_already_set();
}

// The failure that stands for a batch that did not convert every file.
ReportedFailure firstProblem(const ConvertReport& r) {
    if (!r.failures.empty()) return r.failures.front();
    ReportedFailure f;
    if (r.refused && !r.messages.empty()) {
        f.input = r.messages.back().input;
        f.message = r.messages.back().text;
    } else {
        f.message = r.notConvertedLine();
    }
    return f;
}

ConvertOptions optionsOf(bool spe, bool spo, const std::optional<std::string>& subtype, bool omdaq,
                         bool dxp) {
    if (spe && spo) throw py::value_error("spe and spo exclude each other");
    if (omdaq && dxp) throw py::value_error("omdaq and dxp exclude each other");
    ConvertOptions o;
    o.spe = spe;
    o.spo = spo;
    o.omdaq = omdaq;
    o.dxp = dxp;
    o.subtype = subtype.value_or("");
    return o;
}

py::array_t<double> array(const std::vector<double>& v) {
    try {
        py::module_::import("numpy");
    } catch (py::error_already_set&) {
        throw py::import_error("trelvo gives its arrays as numpy arrays, and this Python (" +
                               py::module_::import("sys").attr("executable").cast<std::string>() +
                               ") has no numpy: install python3-numpy and use Debian's "
                               "/usr/bin/python3");
    }
    return py::array_t<double>(static_cast<py::ssize_t>(v.size()), v.data());
}

std::vector<std::string> extensionsOf(const std::string& pattern) {
    std::vector<std::string> exts;
    std::size_t from = 0;
    while (from <= pattern.size()) {
        std::size_t to = pattern.find(';', from);
        if (to == std::string::npos) to = pattern.size();
        const std::string one = pattern.substr(from, to - from);
        if (one.rfind("*.", 0) == 0 && one != "*.*") exts.push_back(one.substr(2));
        from = to + 1;
    }
    return exts;
}

} // namespace

PYBIND11_MODULE(trelvo, m) {
    m.doc() = kModuleDoc;
    m.attr("__version__") = std::to_string(TRELVO_VERSION_MAJOR) + "." +
                            std::to_string(TRELVO_VERSION_MINOR) + "." +
                            std::to_string(TRELVO_VERSION_PATCH);

    conversionError =
        PyErr_NewExceptionWithDoc("trelvo.ConversionError", kErrorDoc, PyExc_Exception, nullptr);
    m.attr("ConversionError") = conversionError;

    py::class_<ConvertMessage>(m, "Message",
                               "A message shown while converting: the input it is about, its "
                               "icon and its text.")
        .def_property_readonly(
            "input", [](const ConvertMessage& msg) { return pathObject(msg.input); },
            "the input, as given")
        .def_property_readonly(
            "icon",
            [](const ConvertMessage& msg) {
                std::string name = ConvertMessage::iconName(msg.icon);
                return name.substr(1, name.size() - 3);
            },
            "'none', 'critical', 'exclamation' or 'information'")
        .def_property_readonly(
            "text", [](const ConvertMessage& msg) { return textObject(msg.text); },
            "the text, its lines joined by ' / '")
        .def("__str__", [](const ConvertMessage& msg) { return textObject(msg.line()); })
        .def("__repr__", [](const ConvertMessage& msg) {
            return textObject("<trelvo.Message " + msg.line() + ">");
        });

    py::class_<ConvertReport>(m, "ConversionResult", "What a batch of convert() came to.")
        .def_property_readonly(
            "written", [](const ConvertReport& r) { return pathObjects(r.written); },
            "the files written (full paths)")
        .def_readonly("messages", &ConvertReport::messages, "the messages shown, in order")
        .def_property_readonly(
            "not_converted", [](const ConvertReport& r) { return pathObjects(r.notConverted); },
            "the inputs not converted, as given")
        .def_property_readonly(
            "status", [](const ConvertReport& r) { return textObject(r.status); },
            "the last status text")
        .def_property_readonly("ok", &ConvertReport::ok, "True when every file converted")
        .def("__bool__", &ConvertReport::ok)
        .def("__repr__", [](const ConvertReport& r) {
            return "<trelvo.ConversionResult ok=" + std::string(r.ok() ? "True" : "False") + ", " +
                   std::to_string(r.written.size()) + " files written>";
        });

    py::class_<ReadBack>(m, "Spectrum", "One spectrum of a file, read back from its conversion.")
        .def_property_readonly(
            "source", [](const ReadBack& s) { return pathObject(s.source); }, "the input, as given")
        .def_property_readonly(
            "name", [](const ReadBack& s) { return pathObject(s.name); },
            "the name of its two-column file ('a.odf')")
        .def_property_readonly(
            "x", [](const ReadBack& s) { return array(s.x); },
            "the abscissae of the two-column file (numpy float64)")
        .def_property_readonly(
            "y", [](const ReadBack& s) { return array(s.y); },
            "the ordinates of the two-column file (numpy float64)")
        .def_property_readonly(
            "channels", [](const ReadBack& s) { return array(s.channels); },
            "the values of the channel file (numpy float64); empty where the format writes "
            "none")
        .def_property_readonly(
            "header", [](const ReadBack& s) { return textObjects(s.header); },
            "the lines of the .hdr/.hdrx file, or of the SPE/SPO heading")
        .def_readonly("real_time", &ReadBack::realTime, "the real time in seconds, or None")
        .def_readonly("live_time", &ReadBack::liveTime, "the live time in seconds, or None")
        .def("__len__", [](const ReadBack& s) { return s.y.size(); })
        .def("__repr__", [](const ReadBack& s) {
            return textObject("<trelvo.Spectrum " + s.name + " from " + s.source + ": " +
                              std::to_string(s.y.size()) + " points>");
        });

    m.def(
        "convert",
        [](const py::object& paths, bool spe, bool spo, const std::optional<std::string>& subtype,
           bool omdaq, bool dxp, const std::optional<py::object>& outputDir, bool yes,
           bool keepGoing, bool check) {
            const std::vector<std::string> files = pathList(paths);
            if (files.empty()) throw py::value_error("no file given");
            ConvertOptions o = optionsOf(spe, spo, subtype, omdaq, dxp);
            o.yes = yes;
            o.keepGoing = keepGoing;
            if (outputDir && !outputDir->is_none()) {
                o.outputFolder = pathText(*outputDir);
                std::error_code ec;
                std::filesystem::create_directories(o.outputFolder, ec);
                if (!std::filesystem::is_directory(o.outputFolder, ec))
                    throw py::value_error("cannot make the output folder " + o.outputFolder);
            }
            ConvertReport report;
            {
                py::gil_scoped_release free;
                report = convertFiles(files, o);
            }
            py::object result = py::cast(std::move(report));
            const ConvertReport& r = result.cast<const ConvertReport&>();
            if (check && !r.ok()) raiseFailure(firstProblem(r), result);
            return result;
        },
        py::arg("paths"), py::kw_only(), py::arg("spe") = false, py::arg("spo") = false,
        py::arg("subtype") = py::none(), py::arg("omdaq") = false, py::arg("dxp") = false,
        py::arg("output_dir") = py::none(), py::arg("yes") = false, py::arg("keep_going") = false,
        py::arg("check") = true,
        R"(Convert files as trelvo-convert does and return a ConversionResult.

paths       a path or a list of paths (str or os.PathLike)
spe, spo    write an SPE (IAEA) or an SPO channel file
subtype     the sub-format: 'S100', 'S35F', 'OMD', 'ATA', 'DICOM', 'Shim_SPC', 'Shim_PHO'
omdaq, dxp  convert .odf input into an OMDAQ or a DXP file
output_dir  write every output into this folder (made when missing), with the same
            names; None: next to each input
yes         answer Yes to the question about an unknown format
keep_going  after a file that fails, convert the remaining files as a new batch
check       raise ConversionError unless every file converted

The result has .written (the files written), .messages (icon and text, as
trelvo-convert prints them), .not_converted and .ok.)");

    m.def(
        "read",
        [](const py::object& path, const std::optional<std::string>& subtype, bool spe,
           bool spo) -> py::object {
            const std::string file = pathText(path);
            const ConvertOptions o = optionsOf(spe, spo, subtype, false, false);
            ReadResult r;
            {
                py::gil_scoped_release free;
                try {
                    r = readSpectra(file, o);
                } catch (const Failure& f) {
                    r.report.failures.push_back(
                        {file, f.number(), f.description(), f.description()});
                }
            }
            if (!r.report.ok()) raiseFailure(firstProblem(r.report), py::none());
            if (r.spectra.empty())
                raiseFailure({file, 0, "", "no two-column file was written"}, py::none());
            if (r.spectra.size() == 1) return py::cast(std::move(r.spectra.front()));
            return py::cast(std::move(r.spectra));
        },
        py::arg("path"), py::kw_only(), py::arg("subtype") = py::none(), py::arg("spe") = false,
        py::arg("spo") = false,
        R"(Read a spectrum file into arrays and return a Spectrum.

The file is converted into a private temporary folder, which is removed
afterwards; nothing is written next to it. A format that writes several
two-column files (the ADCs of an MPA file, the ranges of a RAW file) gives a
list of Spectrum objects.

path        the file (str or os.PathLike)
subtype     the sub-format where the extension does not tell it ('S100', 'OMD', ...)
spe, spo    convert with an SPE or SPO channel file; with spe=True the times come
            from its heading

A Spectrum has x and y (numpy float64, from the two-column file), channels (the
channel file's values), header (lines), real_time and live_time (seconds, or
None where the format gives none) and source.)");

    m.def(
        "formats",
        [] {
            py::list list;
            py::object entry = py::module_::import("collections")
                                   .attr("namedtuple")("Format", "name extensions subtype");
            for (const CatalogRow& row : formatCatalog())
                list.append(entry(textObject(row.item), extensionsOf(row.pattern),
                                  *row.subtype ? py::object(py::str(row.subtype)) : py::none()));
            return list;
        },
        R"(The input formats as the format list of Trelvo shows them.

Each entry is a Format(name, extensions, subtype): the list entry's text, the
file extensions it takes (lower case, without '.'; empty for any), and the
sub-format name to pass as subtype=, or None.)");
}
