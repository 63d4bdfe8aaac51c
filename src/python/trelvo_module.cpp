// The Python module `trelvo`: the batch of trelvo-convert (convertFiles, app/convert.h) and the
// model of a file (decodeFile, app/decode.h), as Python functions, numpy arrays, picklable
// objects and exceptions. Conversions and decoding run without the interpreter lock, each call
// on a session or a source of its own.
#include "app/catalog.h"
#include "app/convert.h"
#include "app/decode.h"
#include "outputs/standard.h"
#include "runtime/encoding.h"
#include "runtime/failure.h"
#include "runtime/paths.h"

#include <pybind11/eval.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace py = pybind11;
using namespace trelvo;

namespace {

const char* const kModuleDoc =
    R"(Trelvo: spectrum files of some two dozen instruments as text files and arrays.

The same core as the terminal converter ``trelvo-convert``, with the same bytes:

    read(source)      decode one file (a path, or bytes with format=) and return its
                      spectra as a list of Spectrum (values, units, times, start,
                      calibration, fields); nothing is written anywhere
    convert(paths)    run the batch of trelvo-convert and return a ConversionResult
    formats()         the input formats, their extensions and sub-format names

A failure raises ConversionError, which carries the failure number, its
description and the message trelvo-convert prints. The conversions release the
interpreter lock: several threads may convert different files at once.

Example::

    import trelvo
    s = trelvo.read("sample.cnf")[0]
    print(s.counts.sum(), s.live_time, s.energy_calibration)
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

const char* const kSpectrumDoc =
    R"(One spectrum of a file, as the file holds it.

x, y            numpy float64: the axis (or channel numbers) and the values
counts          numpy int64 of the whole counts the file stores, or None
x_unit, y_unit  the units or labels the file names, or None
live_time, real_time
                seconds as stored (not rounded), or None
start_time      datetime.datetime of the acquisition start, or None;
                start_from_file tells whether it is the file's own
energy_calibration, energy
                the polynomial (lowest order first) and the channel energies
meta, file_meta the fields of the spectrum and of the file (dict of str; the
                spectra of one file share one file_meta)
name, title, source, format

Spectra pickle (for multiprocessing, concurrent.futures, Dask).)";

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
    const std::string utf8 = asUtf8(text);
    return py::reinterpret_steal<py::str>(
        PyUnicode_DecodeUTF8(utf8.data(), static_cast<Py_ssize_t>(utf8.size()), "replace"));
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
    try {
        requireKnownSubtype(subtype.value_or(""));
    } catch (const UnknownSubtype& e) {
        throw py::value_error(e.what());
    }
    ConvertOptions o;
    o.spe = spe;
    o.spo = spo;
    o.omdaq = omdaq;
    o.dxp = dxp;
    o.subtype = subtype.value_or("");
    return o;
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

// One spectrum of a file as Python holds it: every value already a Python object, so that it
// pickles as a plain tuple of them and needs no part of the core to be unpickled.
struct PySpectrum {
    py::object x, y, counts, xUnit, yUnit, liveTime, realTime, startTime, startFromFile;
    py::object energyCalibration, energy, meta, fileMeta, name, title, source, format;

    static constexpr int kFields = 17;
    py::tuple state() const {
        return py::make_tuple(x, y, counts, xUnit, yUnit, liveTime, realTime, startTime,
                              startFromFile, energyCalibration, energy, meta, fileMeta, name, title,
                              source, format);
    }
    static PySpectrum fromState(const py::tuple& t) {
        if (t.size() != kFields) throw std::runtime_error("not the state of a trelvo.Spectrum");
        PySpectrum p;
        py::object* fields[kFields] = {
            &p.x,        &p.y,        &p.counts,    &p.xUnit,         &p.yUnit,
            &p.liveTime, &p.realTime, &p.startTime, &p.startFromFile, &p.energyCalibration,
            &p.energy,   &p.meta,     &p.fileMeta,  &p.name,          &p.title,
            &p.source,   &p.format};
        for (int i = 0; i < kFields; ++i) *fields[i] = t[static_cast<std::size_t>(i)];
        return p;
    }
};

void requireNumpy() {
    try {
        py::module_::import("numpy");
    } catch (py::error_already_set&) {
        throw py::import_error("trelvo gives its arrays as numpy arrays, and this Python (" +
                               py::module_::import("sys").attr("executable").cast<std::string>() +
                               ") has no numpy: install python3-numpy");
    }
}

template <class T>
py::array_t<T> numbers(const std::vector<T>& v) {
    return py::array_t<T>(static_cast<py::ssize_t>(v.size()), v.data());
}

py::object optionalText(const std::string& text) {
    return text.empty() ? py::none() : py::object(textObject(text));
}

py::object optionalNumber(const std::optional<double>& v) {
    return v ? py::object(py::float_(*v)) : py::none();
}

// Fields as a dict of texts; a key the file repeats is kept as "key#2", "key#3", ...
py::dict fieldDict(const Fields& fields) {
    py::dict d;
    std::unordered_map<std::string, int> next; // the number to try next for a repeated key
    for (const Field& f : fields.items) {
        py::str key = textObject(f.key);
        if (d.contains(key)) {
            int& n = next.try_emplace(f.key, 2).first->second;
            do key = textObject(f.key + "#" + std::to_string(n++));
            while (d.contains(key));
        }
        d[key] = textObject(f.shown());
    }
    return d;
}

// `fileMeta`: the file's fields, one dict for the spectra of a file (a linked file repeats the
// labels of each of its blocks there).
PySpectrum pySpectrum(const Decoded& d, const Spectrum& sp, const py::object& source,
                      const py::object& fileMeta) {
    PySpectrum p;
    std::vector<double> x = sp.x;
    if (x.empty())
        for (std::size_t i = 0; i < sp.y.size(); ++i) x.push_back(static_cast<double>(i));
    p.x = numbers(x);
    p.y = numbers(sp.y);
    p.counts = sp.counts.empty() && !sp.y.empty() ? py::none() : py::object(numbers(sp.counts));
    if (sp.counts.empty() && sp.y.empty()) p.counts = py::none();
    p.xUnit = optionalText(sp.xUnit);
    p.yUnit = optionalText(sp.yUnit);
    p.liveTime = optionalNumber(sp.liveTime);
    p.realTime = optionalNumber(sp.realTime);
    if (sp.start) {
        const DateTime& t = sp.start->when;
        p.startTime = py::module_::import("datetime")
                          .attr("datetime")(t.year, t.month, t.day, t.hour, t.minute, t.second);
        p.startFromFile = py::bool_(sp.start->fromFile);
    } else {
        p.startTime = p.startFromFile = py::none();
    }
    if (sp.energyCalibration.empty()) {
        p.energyCalibration = p.energy = py::none();
    } else {
        py::tuple c(sp.energyCalibration.size());
        for (std::size_t i = 0; i < sp.energyCalibration.size(); ++i)
            c[i] = py::float_(sp.energyCalibration[i]);
        p.energyCalibration = c;
        std::vector<double> e(sp.y.size());
        for (std::size_t ch = 0; ch < e.size(); ++ch) {
            double v = 0;
            for (std::size_t k = sp.energyCalibration.size(); k-- > 0;)
                v = v * static_cast<double>(ch) + sp.energyCalibration[k];
            e[ch] = v;
        }
        p.energy = numbers(e);
    }
    p.meta = fieldDict(sp.meta);
    p.fileMeta = fileMeta;
    p.title = optionalText(d.title);
    p.name = optionalText(!sp.name.empty() ? sp.name : d.title);
    p.source = source;
    p.format = py::str(d.format);
    return p;
}

// Python's spectra back in the model: the texts as UTF-8 (which the outputs keep as they are),
// an abscissa of the channel numbers without a unit as none of the file's own.
std::string utf8Of(const py::handle& text) {
    return text.is_none() ? std::string() : py::str(text).cast<std::string>();
}

std::optional<double> optionalOf(const py::handle& v) {
    if (v.is_none()) return std::nullopt;
    return v.cast<double>();
}

template <class T>
std::vector<T> vectorOf(const py::handle& values) {
    const auto a = py::array_t<T, py::array::c_style | py::array::forcecast>::ensure(values);
    if (!a) throw py::type_error("not an array of numbers");
    return std::vector<T>(a.data(), a.data() + a.size());
}

Fields fieldsOf(const py::handle& dict) {
    Fields fields;
    if (dict.is_none()) return fields;
    for (const auto& [key, value] : py::reinterpret_borrow<py::dict>(dict))
        fields.add(utf8Of(key), utf8Of(value));
    return fields;
}

Spectrum modelSpectrum(const PySpectrum& p) {
    Spectrum sp;
    sp.name = utf8Of(p.name);
    if (!p.title.is_none() && sp.name == utf8Of(p.title)) sp.name.clear(); // the file's title
    sp.y = vectorOf<double>(p.y);
    if (!p.counts.is_none()) sp.counts = vectorOf<std::int64_t>(p.counts);
    sp.x = vectorOf<double>(p.x);
    bool channels = p.xUnit.is_none() && sp.x.size() == sp.y.size();
    for (std::size_t i = 0; channels && i < sp.x.size(); ++i)
        channels = sp.x[i] == static_cast<double>(i);
    if (channels) sp.x.clear();
    sp.xUnit = utf8Of(p.xUnit);
    sp.yUnit = utf8Of(p.yUnit);
    sp.liveTime = optionalOf(p.liveTime);
    sp.realTime = optionalOf(p.realTime);
    if (!p.startTime.is_none()) {
        const py::object& t = p.startTime;
        sp.start =
            StartTime{fromCalendar(t.attr("year").cast<int>(), t.attr("month").cast<int>(),
                                   t.attr("day").cast<int>(), t.attr("hour").cast<int>(),
                                   t.attr("minute").cast<int>(), t.attr("second").cast<int>()),
                      p.startFromFile.is_none() || p.startFromFile.cast<bool>()};
    }
    if (!p.energyCalibration.is_none())
        sp.energyCalibration = p.energyCalibration.cast<std::vector<double>>();
    sp.meta = fieldsOf(p.meta);
    return sp;
}

Decoded modelOf(const std::vector<const PySpectrum*>& spectra) {
    Decoded d;
    if (spectra.empty()) return d;
    const PySpectrum& first = *spectra.front();
    d.format = utf8Of(first.format);
    d.title = utf8Of(first.title);
    d.fileMeta = fieldsOf(first.fileMeta);
    for (const PySpectrum* p : spectra) d.spectra.push_back(modelSpectrum(*p));
    return d;
}

// The failure of a read as the Python exception a caller expects: the OS's refusals as OSError
// subclasses, a damaged file as ConversionError.
[[noreturn]] void raiseRead(const Failure& f, const std::string& file) {
    const py::object path = pathObject(file);
    if (f.number() == err::FileNotFound) {
        PyErr_SetObject(PyExc_FileNotFoundError,
                        py::make_tuple(ENOENT, "No such file", path).ptr());
        throw py::error_already_set();
    }
    std::error_code ec;
    if (f.number() == err::PathAccess && f.cause() == FileCause::NotRegular &&
        std::filesystem::is_directory(std::filesystem::path(file), ec)) {
        PyErr_SetObject(PyExc_IsADirectoryError,
                        py::make_tuple(EISDIR, "Is a directory", path).ptr());
        throw py::error_already_set();
    }
    if (f.number() == err::PathAccess && f.cause() == FileCause::Reading) {
        PyErr_SetObject(PyExc_PermissionError,
                        py::make_tuple(EACCES, "Permission denied", path).ptr());
        throw py::error_already_set();
    }
    raiseFailure({file, f.number(), f.description(),
                  "Error " + std::to_string(f.number()) + " " + f.description()},
                 py::none());
}

py::handle unsupportedFormat;

} // namespace

PYBIND11_MODULE(trelvo, m) {
    m.doc() = kModuleDoc;
    m.attr("__version__") = std::to_string(TRELVO_VERSION_MAJOR) + "." +
                            std::to_string(TRELVO_VERSION_MINOR) + "." +
                            std::to_string(TRELVO_VERSION_PATCH);

    conversionError =
        PyErr_NewExceptionWithDoc("trelvo.ConversionError", kErrorDoc, PyExc_Exception, nullptr);
    m.attr("ConversionError") = conversionError;
    unsupportedFormat = PyErr_NewExceptionWithDoc(
        "trelvo.UnsupportedFormat",
        "A file in no format Trelvo reads; the message names the extensions it reads.",
        conversionError.ptr(), nullptr);
    m.attr("UnsupportedFormat") = unsupportedFormat;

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

    py::class_<PySpectrum>(m, "Spectrum", kSpectrumDoc)
        .def_readonly("x", &PySpectrum::x,
                      "the abscissa (numpy float64): the file's own axis, or the channel "
                      "numbers 0, 1, ... where the file has none")
        .def_readonly("y", &PySpectrum::y, "the values (numpy float64)")
        .def_readonly("counts", &PySpectrum::counts,
                      "the values as the file's whole counts (numpy int64), or None where "
                      "they are not counts")
        .def_readonly("x_unit", &PySpectrum::xUnit, "the abscissa's unit or label, or None")
        .def_readonly("y_unit", &PySpectrum::yUnit, "the values' unit or label, or None")
        .def_readonly("live_time", &PySpectrum::liveTime,
                      "the live time in seconds as the file stores it, or None")
        .def_readonly("real_time", &PySpectrum::realTime,
                      "the real time in seconds as the file stores it, or None")
        .def_readonly("start_time", &PySpectrum::startTime,
                      "the start of the acquisition (datetime.datetime, the file's own local "
                      "time), or None")
        .def_readonly("start_from_file", &PySpectrum::startFromFile,
                      "True where start_time is the file's, False where it is the input's "
                      "last modification, None without a start")
        .def_readonly("energy_calibration", &PySpectrum::energyCalibration,
                      "the energy calibration polynomial in the channel number, lowest order "
                      "first (tuple of floats), or None")
        .def_readonly("energy", &PySpectrum::energy,
                      "the energy of each channel from energy_calibration (numpy float64), "
                      "or None")
        .def_readonly("meta", &PySpectrum::meta,
                      "the fields of this spectrum (dict of str to str, in the file's order)")
        .def_readonly("file_meta", &PySpectrum::fileMeta,
                      "the fields of the file as a whole (dict of str to str)")
        .def_readonly("name", &PySpectrum::name,
                      "the spectrum's name (ADC, range, subfile, page) or the file's title, "
                      "or None")
        .def_readonly("title", &PySpectrum::title, "the file's title or sample name, or None")
        .def_readonly("source", &PySpectrum::source, "the path read, or None for bytes")
        .def_readonly("format", &PySpectrum::format,
                      "the extension or sub-format that chose the decoder ('cnf', 'DICOM')")
        .def("__len__", [](const PySpectrum& p) { return py::len(p.y); })
        .def("__repr__",
             [](const PySpectrum& p) {
                 py::str text =
                     py::str("<trelvo.Spectrum {} from {}: {} points{}>")
                         .format(p.name.is_none() ? py::str(p.format) : p.name,
                                 p.source.is_none() ? py::str("bytes") : p.source, py::len(p.y),
                                 p.liveTime.is_none() ? py::str("")
                                                      : py::str(", live {} s").format(p.liveTime));
                 return text;
             })
        .def(py::pickle([](const PySpectrum& p) { return p.state(); },
                        [](const py::tuple& t) { return PySpectrum::fromState(t); }));

    m.def(
        "convert",
        [](const py::object& paths, bool spe, bool spo, const std::optional<std::string>& subtype,
           bool omdaq, bool dxp, const std::optional<py::object>& outputDir, bool yes,
           bool keepGoing, bool check, const py::object& to, bool jcampCompress) {
            const std::vector<std::string> files = pathList(paths);
            if (files.empty()) throw py::value_error("no file given");
            ConvertOptions o = optionsOf(spe, spo, subtype, omdaq, dxp);
            if (!to.is_none()) {
                std::string list;
                if (py::isinstance<py::str>(to)) {
                    list = to.cast<std::string>();
                } else {
                    for (const py::handle name : to)
                        list += (list.empty() ? "" : ",") + py::str(name).cast<std::string>();
                }
                try {
                    o.to = parseOutputList(list);
                } catch (const std::invalid_argument& e) {
                    throw py::value_error(std::string("to: ") + e.what());
                }
            }
            o.jcampCompress = jcampCompress;
            o.yes = yes;
            o.keepGoing = keepGoing;
            o.leftBesideInputs = true; // a script's working folder is not the user's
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
        py::arg("check") = true, py::arg("to") = py::none(), py::arg("jcamp_compress") = false,
        R"(Convert files as trelvo-convert does and return a ConversionResult.

paths       a path or a list of paths (str or os.PathLike)
spe, spo    write an SPE (IAEA) or an SPO channel file
subtype     the sub-format: 'S100', 'S35F', 'OMD', 'ATA', 'DICOM', 'Shim_SPC', 'Shim_PHO'
omdaq, dxp  convert .odf input into an OMDAQ or a DXP file
output_dir  write every output into this folder (made when missing), with the same
            names; None: next to each input (the CR LF copy "std_crlf.gaml" of a GAML
            file with LF line ends too: nothing goes into the working folder)
yes         answer Yes to the question about an unknown format
keep_going  after a file that fails, convert the remaining files as a new batch
check       raise ConversionError unless every file converted
to          the outputs, a list of: 'part' (the files above, the default), 'csv'
            (name.csv, name_1.csv ... where a file holds several spectra, and
            name.json of its fields, times and calibrations), 'jcamp' (name.jdx,
            JCAMP-DX 5.01, several spectra as linked blocks; name.out.jdx from a
            .jdx input); None: ['part']
jcamp_compress  the whole counts of JCAMP-DX outputs in DIFDUP

The result has .written (the files written), .messages (icon and text, as
trelvo-convert prints them), .not_converted and .ok.)");

    m.def(
        "write",
        [](const py::object& spectra, const py::object& path,
           const std::optional<std::string>& format) {
            std::vector<const PySpectrum*> list;
            if (py::isinstance<PySpectrum>(spectra)) {
                list.push_back(&spectra.cast<const PySpectrum&>());
            } else {
                for (const py::handle item : spectra) {
                    if (!py::isinstance<PySpectrum>(item))
                        throw py::type_error("write takes a trelvo.Spectrum or a list of them");
                    list.push_back(&item.cast<const PySpectrum&>());
                }
            }
            if (list.empty()) throw py::value_error("no spectrum given");
            const std::string file = pathText(path);
            std::string name = format.value_or("");
            if (name.empty()) {
                const std::string ext = lowerCase(extensionOf(file));
                for (const StandardFormat& f : standardFormats())
                    if (f.extension == ext) name = f.name;
                if (ext == "dx") name = "jcamp";
                if (name.empty())
                    throw py::value_error("no format= given and the extension of " + file +
                                          " names none (csv, jdx)");
            }
            const StandardFormat* f = findStandardFormat(name);
            if (!f) throw py::value_error("unknown format " + name + " (csv, jcamp)");
            Decoded d = modelOf(list);
            StandardOptions o;
            if (!list.front()->source.is_none())
                o.sourceName = fileNameOf(pathText(list.front()->source));
            std::vector<std::string> written;
            std::string refused;
            std::optional<Failure> failed;
            {
                py::gil_scoped_release free;
                try {
                    written = writeStandard(*f, d, file, o);
                } catch (const CannotHold& e) {
                    refused = e.what();
                } catch (const Failure& e) {
                    failed = e;
                }
            }
            if (!refused.empty()) throw py::value_error(refused);
            if (failed)
                raiseFailure(
                    {file, failed->number(), failed->description(),
                     "Error " + std::to_string(failed->number()) + " " + failed->description()},
                    py::none());
            return pathObjects(written);
        },
        py::arg("spectra"), py::arg("path"), py::kw_only(), py::arg("format") = py::none(),
        R"(Write spectra in a standard format and return the paths written.

spectra     a Spectrum or a list of them (the fields of the file are the first's)
path        the file to write (str or os.PathLike); it is written whole or not at all
format      'csv' or 'jcamp'; None: from the extension of path (.csv, .jdx, .dx)

csv writes path and, beside it, the JSON of the fields, times and calibrations
(name.json); several spectra go into name_1.csv, name_2.csv ... The columns:
'channel' (or 'x (UNIT)'), 'energy (keV)' where a calibration exists, 'y (UNIT)'
and 'counts' where there are counts, each value in the shortest text that reads
back as the same double: pandas.read_csv(path, float_precision="round_trip").
jcamp writes JCAMP-DX 5.01 (several spectra as linked blocks), whose values read
back as the same doubles.

Raises ValueError for a spectrum the format cannot hold (JCAMP-DX: no values, or
NaN or infinite ones), ConversionError where the file cannot be written.)");

    py::options readOptions; // read's own signature is the Python function's below
    readOptions.disable_function_signatures();
    m.def(
        "_read",
        [](const py::object& source, const std::optional<std::string>& subtype,
           const std::optional<std::string>& format) {
            requireNumpy();
            const std::string sub = subtype.value_or("");
            std::optional<Source> src;
            std::string file;
            py::object sourceObject = py::none();
            if (py::isinstance<py::bytes>(source) || py::isinstance<py::bytearray>(source) ||
                py::isinstance<py::memoryview>(source)) {
                if (!format || format->empty())
                    throw py::value_error("bytes need format= naming their extension ('cnf')");
                std::string ext = *format;
                if (ext[0] == '.') ext.erase(0, 1);
                file = "input." + ext;
                src = Source::memory(py::bytes(source).cast<std::string>(), file, sub);
            } else {
                file = pathText(source);
                sourceObject = pathObject(file);
                std::error_code ec;
                const auto status = std::filesystem::status(std::filesystem::path(file), ec);
                if (status.type() == std::filesystem::file_type::not_found)
                    raiseRead(Failure(err::FileNotFound, FileCause::Reading, file), file);
                if (status.type() == std::filesystem::file_type::directory)
                    raiseRead(Failure(err::PathAccess, FileCause::NotRegular, file), file);
                src = Source::file(file, sub);
            }
            Decoded d;
            std::optional<Failure> failed;
            std::string unsupported, unknown, rejected;
            {
                py::gil_scoped_release free;
                try {
                    d = decodeFile(*src);
                } catch (const Failure& f) {
                    failed = f;
                } catch (const UnsupportedFormat& e) {
                    unsupported = e.what();
                } catch (const Rejected& e) {
                    rejected = e.what();
                } catch (const UnknownSubtype& e) {
                    unknown = e.what();
                }
            }
            if (!unknown.empty()) throw py::value_error(unknown);
            if (!unsupported.empty()) {
                py::object e =
                    py::reinterpret_borrow<py::object>(unsupportedFormat)(textObject(unsupported));
                e.attr("number") = py::none();
                e.attr("description") = py::none();
                e.attr("message") = textObject(unsupported);
                e.attr("input") = pathObject(file);
                e.attr("result") = py::none();
                PyErr_SetObject(unsupportedFormat.ptr(), e.ptr());
                throw py::error_already_set();
            }
            if (failed) raiseRead(*failed, file);
            if (!rejected.empty()) raiseFailure({file, 0, "", rejected}, py::none());
            py::list spectra;
            const py::object fileMeta = fieldDict(d.fileMeta);
            for (const Spectrum& sp : d.spectra)
                spectra.append(py::cast(pySpectrum(d, sp, sourceObject, fileMeta)));
            return spectra;
        },
        py::arg("source"), py::arg("subtype") = py::none(), py::kw_only(),
        py::arg("format") = py::none(),
        R"(Read a spectrum file and return its spectra: a list of Spectrum, always.

The file is decoded in memory; nothing is written anywhere (not next to it,
not in the working folder, not in a temporary folder).

source      the file (str or os.PathLike), or its bytes with format= naming the
            extension ('cnf')
subtype     the sub-format where the extension does not tell it ('S100', 'OMD',
            'DICOM', ...)

A file gives one Spectrum per ADC, scan range, subfile or page; a format that
holds only fields (DICOM, Shimadzu PHO) gives one Spectrum with empty arrays and
its fields in meta. Spectra pickle, so they can be sent to other processes.

Raises FileNotFoundError, IsADirectoryError or PermissionError where the system
refuses the file, UnsupportedFormat (a ConversionError) for a file in no format
Trelvo reads, ValueError for an unknown subtype, and ConversionError (with
number and description) for a damaged file.)");

    readOptions.enable_function_signatures();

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

    // read as a function of Python's own, so that it pickles by its name: a pool of processes
    // or a Dask bag can be handed trelvo.read itself
    py::exec(R"(
def read(source, subtype=None, *, format=None):
    return _read(source, subtype, format=format)
read.__doc__ = _read.__doc__
)",
             m.attr("__dict__"));
}
