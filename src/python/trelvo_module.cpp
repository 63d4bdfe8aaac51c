// The Python module `trelvo`: the batch of trelvo-convert (convertFiles, app/convert.h) and the
// model of a file (decodeFile, app/decode.h), as Python functions, numpy arrays, picklable
// objects and exceptions. Conversions and decoding run without the interpreter lock, each call
// on a session or a source of its own.
#include "app/catalog.h"
#include "app/convert.h"
#include "app/decode.h"
#include "outputs/standard.h"
#include "runtime/bytefile.h"
#include "runtime/encoding.h"
#include "runtime/failure.h"
#include "runtime/paths.h"
#include "runtime/stop.h"

#include <pybind11/eval.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace py = pybind11;
using namespace trelvo;

namespace {

// The raw literal is the text of help(trelvo) as it stands: its line breaks and indentation reach
// the user unchanged.
const char* const kModuleDoc =
    R"(Trelvo: spectrum files of some two dozen instruments as text files and arrays.

The same core as the terminal converter ``trelvo-convert``, with the same bytes:

    read(source)      decode one file (a path, or bytes with format=) and return its
                      spectra as a list of Spectrum (values, units, times, start,
                      calibration, fields); nothing is written anywhere
    read_many(paths)  read a batch, in its order, on threads where they pay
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

// The type itself declares none of these attributes. raiseFailure sets them on each instance, and
// the branch of _read for unsupported formats sets the same five by hand, so this list and those
// two places have to change together.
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

// Set once when the module is initialised. A bare handle keeps the new reference and never gives
// it back, so no destructor touches Python at process exit, when the interpreter may already be
// gone.
py::handle conversionError;

// This is the docstring of the class; the attributes listed here are bound one by one in the
// module's initialisation and to_pandas is added later by the Python text, so a new field needs a
// line in each place.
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
name, title, source, format, has_axis
to_pandas()     a pandas DataFrame with the columns of the CSV output

Spectra pickle (for multiprocessing, concurrent.futures, Dask).)";

// Paths go to the core as the bytes of the file system (os.fsencode) and come back the same
// way (os.fsdecode).
std::string pathText(const py::handle& path) {
    // os.fsencode takes str, bytes and os.PathLike objects and raises TypeError for anything else,
    // so a wrong argument fails here, before the core is called. On POSIX, a file name that is not
    // valid text, which Python holds with surrogate escapes, comes out as its original bytes.
    return py::module_::import("os").attr("fsencode")(path).cast<std::string>();
}

// One path or an iterable of paths, as a list. A str can be iterated too, so single paths have to
// be recognised before the loop: "a.chn" taken as an iterable would become the five inputs "a",
// ".", "c", "h" and "n".
std::vector<std::string> pathList(const py::object& paths) {
    if (py::isinstance<py::str>(paths) || py::isinstance<py::bytes>(paths) ||
        py::hasattr(paths, "__fspath__"))
        return {pathText(paths)};
    // An object that cannot be iterated raises TypeError from the loop. An empty iterable gives an
    // empty list, which is left to the caller to refuse.
    std::vector<std::string> list;
    for (const py::handle item : paths) list.push_back(pathText(item));
    return list;
}

// The decoder returns a new reference, which steal takes over without counting it again; borrowing
// it would leak one string a call. The length is passed along, so the text need not end at a NUL.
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
    // asUtf8 settles the encoding first, and "replace" is the last resort: bytes that still do not
    // decode become U+FFFD instead of raising UnicodeDecodeError while a field or a message is
    // being shown.
    const std::string utf8 = asUtf8(text);
    return py::reinterpret_steal<py::str>(
        PyUnicode_DecodeUTF8(utf8.data(), static_cast<Py_ssize_t>(utf8.size()), "replace"));
}

// Raises a ConversionError that carries the failure's parts as attributes; result is the batch's
// ConversionResult, or None for a single file. It builds Python objects, so the caller must hold
// the interpreter lock, which is why convert, write and _read call it only after their lock-free
// block has ended.
[[noreturn]] void raiseFailure(const ReportedFailure& f, const py::object& result) {
    // The text of the exception puts the input in front, while the message attribute keeps the
    // bare message: input "a.chn" with "Error 62 Input past end of file" reads "a.chn: Error 62
    // Input past end of file". Without an input there is no leading colon.
    py::object e = py::reinterpret_borrow<py::object>(conversionError)(
        textObject(f.input.empty() ? f.message : f.input + ": " + f.message));
    // Failure number 0 stands for a rejection that names no number, and number and description
    // both become None for it.
    e.attr("number") = f.number ? py::object(py::int_(f.number)) : py::none();
    e.attr("description") = f.number ? py::object(textObject(f.description)) : py::none();
    e.attr("message") = textObject(f.message);
    e.attr("input") = pathObject(f.input);
    e.attr("result") = result;
    // Setting the finished instance, rather than the type with a text, is what carries the
    // attributes to the caller. error_already_set then takes the pending error from Python's
    // indicator, and pybind11 hands it back when the call returns.
    PyErr_SetObject(conversionError.ptr(), e.ptr());
    throw py::error_already_set();
}

// The failure that stands for a batch that did not convert every file.
ReportedFailure firstProblem(const ConvertReport& r) {
    // The first recorded failure wins, as the later ones may belong to batches begun after it.
    // Without one, a refused batch is represented by the last message it showed, and anything else
    // by the report's own line about the files not converted.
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

// Turns the keyword arguments of convert into options, reporting bad combinations as ValueError
// before any file is opened. The output list, the output folder and the remaining switches are
// filled in by the caller afterwards.
ConvertOptions optionsOf(bool spe, bool spo, const std::optional<std::string>& subtype, bool omdaq,
                         bool dxp) {
    if (spe && spo) throw py::value_error("spe and spo exclude each other");
    if (omdaq && dxp) throw py::value_error("omdaq and dxp exclude each other");
    try {
        // None and "" are the same request: both are checked, and later stored, as the empty text.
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

// Splits a file dialog pattern into bare extensions. In "*.chn;*.spc" the first piece runs from 0
// to 5 and gives "chn", the second from 6 to 11 and gives "spc"; from then becomes 12, past the
// size of 11, and the loop ends. A "*.*" is dropped, so a pattern of that alone gives an empty
// list.
std::vector<std::string> extensionsOf(const std::string& pattern) {
    std::vector<std::string> exts;
    std::size_t from = 0;
    // The <= allows one more pass when from equals the size, as after a trailing ';' or for an
    // empty pattern. substr is still valid there and gives an empty piece, which lacks the "*."
    // and adds nothing; from then passes the size and the loop stops.
    while (from <= pattern.size()) {
        std::size_t to = pattern.find(';', from);
        if (to == std::string::npos) to = pattern.size();
        const std::string one = pattern.substr(from, to - from);
        // rfind with position 0 can match only at the start, so this is a test for the prefix
        // "*.".
        if (one.rfind("*.", 0) == 0 && one != "*.*") exts.push_back(one.substr(2));
        from = to + 1;
    }
    return exts;
}

// One spectrum of a file as Python holds it: every value already a Python object, so that it
// pickles as a plain tuple of them and needs no part of the core to be unpickled.
struct PySpectrum {
    // A py::object made by default is a null handle, not None, so whoever builds a PySpectrum has
    // to set each of these: pySpectrum does so directly, fromState from the tuple. Copying or
    // destroying the struct changes reference counts and therefore needs the interpreter lock.
    py::object x, y, counts, xUnit, yUnit, liveTime, realTime, startTime, startFromFile;
    py::object energyCalibration, energy, meta, fileMeta, name, title, source, format;
    // True where x is the file's own axis, False where it holds the channel numbers; None in
    // a spectrum pickled before the module kept it
    py::object hasAxis = py::none();

    // Has to equal the number of items in state() and of pointers in fromState(). A new field goes
    // at the end of both, with a default in its declaration, and the tuple length used until then
    // has to stay accepted, as is done for hasAxis.
    static constexpr int kFields = 18;
    static constexpr int kFieldsBeforeAxis = 17; // the state of earlier versions
    // The order of these items is the pickle format. Every field is a py::object, so swapping two
    // of them would load existing pickles into the wrong attributes without any error.
    py::tuple state() const {
        return py::make_tuple(x, y, counts, xUnit, yUnit, liveTime, realTime, startTime,
                              startFromFile, energyCalibration, energy, meta, fileMeta, name, title,
                              source, format, hasAxis);
    }
    static PySpectrum fromState(const py::tuple& t) {
        // Only the two known lengths pass. This check also bounds the loop below, which would
        // otherwise write past the pointer table for a longer tuple.
        if (t.size() != kFields && t.size() != kFieldsBeforeAxis)
            throw std::runtime_error("not the state of a trelvo.Spectrum");
        PySpectrum p;
        // The same order as in state(), item for item.
        py::object* fields[kFields] = {
            &p.x,        &p.y,        &p.counts,    &p.xUnit,         &p.yUnit,
            &p.liveTime, &p.realTime, &p.startTime, &p.startFromFile, &p.energyCalibration,
            &p.energy,   &p.meta,     &p.fileMeta,  &p.name,          &p.title,
            &p.source,   &p.format,   &p.hasAxis};
        // The loop runs to the tuple's own length: a state of 17 items fills x to format and
        // leaves the eighteenth field, hasAxis, at its default None, which the Python code takes
        // as "not known" and works out from the axis.
        for (std::size_t i = 0; i < t.size(); ++i) *fields[i] = t[i];
        return p;
    }
};

// Called first in _read, so that a Python without numpy gets one clear ImportError before any file
// is touched, and not a failure from the first array after a long decoding. The message names
// sys.executable, since several Pythons may be installed and only one of them lacks the package.
void requireNumpy() {
    try {
        py::module_::import("numpy");
    } catch (py::error_already_set&) {
        throw py::import_error("trelvo gives its arrays as numpy arrays, and this Python (" +
                               py::module_::import("sys").attr("executable").cast<std::string>() +
                               ") has no numpy: install python3-numpy");
    }
}

// The values as a numpy array that takes over the vector's memory: a large file's values are
// never held twice.
template <class T>
py::array_t<T> numbers(std::vector<T>&& v) {
    // An empty vector may have a null data pointer and has no memory worth handing over, so it
    // becomes an ordinary array of length 0 without an owner.
    if (v.empty()) return py::array_t<T>(0);
    // The vector moves to the heap and the capsule becomes the array's base object: numpy uses
    // held->data() in place, and the capsule's destructor deletes the vector once the last array
    // or view on it is gone. Passing the owner is essential, as pybind11 copies the data when an
    // array is made without a base.
    auto* held = new std::vector<T>(std::move(v));
    const py::capsule owner(held, [](void* p) { delete static_cast<std::vector<T>*>(p); });
    return py::array_t<T>(static_cast<py::ssize_t>(held->size()), held->data(), owner);
}

// A text that shownText leaves empty becomes None, so Python code has a single way to test for a
// missing name, title or unit.
py::object optionalText(std::string_view text) {
    text = shownText(text);
    return text.empty() ? py::none() : py::object(textObject(std::string(text)));
}

// A stored 0 stays 0.0; None means only that the model holds no number.
py::object optionalNumber(const std::optional<double>& v) {
    return v ? py::object(py::float_(*v)) : py::none();
}

// Fields as a dict of texts; a key the file repeats is kept as "key#2", "key#3", ...
py::dict fieldDict(const Fields& fields) {
    // Keys and fields are walked in step, the k-th key belonging to the k-th field. The loop is
    // bounded by the keys, so shownKeys may give fewer keys than there are fields but never more.
    // Python dicts keep the order of insertion, which preserves the order of the file.
    py::dict d;
    const std::vector<std::string> keys = shownKeys(fields);
    auto f = fields.begin();
    for (std::size_t k = 0; k < keys.size(); ++k, ++f)
        d[textObject(keys[k])] = textObject(f->shown());
    return d;
}

// Between the long steps of building a large spectrum: Ctrl-C raises there (on the main thread).
void raiseOnSignal() {
    // A nonzero result means that a Python handler has run and left an exception pending, which
    // error_already_set picks up and carries out through the C++ frames. On a thread other than
    // the main one the check does nothing. It needs the interpreter lock.
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();
}

// The spectrum's values move into the arrays; the rest of the model is read as it is. The
// file's fields are one dict that every spectrum of the file shares: a file of thousands of
// pages holds them once.
PySpectrum pySpectrum(const Decoded& d, Spectrum& sp, const py::object& fileMeta,
                      const py::object& source) {
    // This call uses sp up: its vectors are moved into the arrays, so the caller must not read the
    // values from it afterwards. source and fileMeta are shared references, made once for each
    // file.
    PySpectrum p;
    // The number of values fixes the length of the channel axis and of the energies, whatever the
    // length of an axis of the file's own.
    const std::size_t n = sp.y.size();
    // Has to be decided before the next step fills in the channel numbers: after it sp.x is no
    // longer empty, and spectra without an axis would be marked as having one.
    p.hasAxis = py::bool_(!sp.x.empty());
    if (sp.x.empty()) {
        // Python code gets an x for every spectrum, so a missing axis becomes the channel numbers
        // counted from 0: three values give 0.0, 1.0, 2.0. modelSpectrum takes such an axis out
        // again on the way back.
        sp.x.resize(n);
        for (std::size_t i = 0; i < n; ++i) sp.x[i] = static_cast<double>(i);
    }
    p.x = numbers(std::move(sp.x));
    raiseOnSignal();
    // Empty counts become None and not an empty array, which tells "the file stores no whole
    // counts" apart in a single test.
    p.counts = sp.counts.empty() ? py::none() : py::object(numbers(std::move(sp.counts)));
    p.xUnit = optionalText(sp.xUnit);
    p.yUnit = optionalText(sp.yUnit);
    p.liveTime = optionalNumber(sp.liveTime);
    p.realTime = optionalNumber(sp.realTime);
    if (sp.start) {
        const DateTime& t = sp.start->when;
        // The datetime is made without a time zone, from the calendar fields as they stand and to
        // the full second.
        p.startTime = py::module_::import("datetime")
                          .attr("datetime")(t.year, t.month, t.day, t.hour, t.minute, t.second);
        p.startFromFile = py::bool_(sp.start->fromFile);
    } else {
        p.startTime = p.startFromFile = py::none();
    }
    // energyCalibration and energy are set together, so either both are None or both hold values.
    if (sp.energyCalibration.empty()) {
        p.energyCalibration = p.energy = py::none();
    } else {
        py::tuple c(sp.energyCalibration.size());
        for (std::size_t i = 0; i < sp.energyCalibration.size(); ++i)
            c[i] = py::float_(sp.energyCalibration[i]);
        p.energyCalibration = c;
        // One energy for each value in y, computed at the channel index and not at the number in
        // x.
        std::vector<double> e(n);
        for (std::size_t ch = 0; ch < e.size(); ++ch) {
            double v = 0;
            // Evaluates the polynomial by Horner's rule, from the highest coefficient down. For
            // coefficients 1, 2, 3 and channel 2, v becomes 3, then 3*2+2 = 8, then 8*2+1 = 17,
            // which is 1 + 2*2 + 3*4. The test k-- > 0 compares before it decrements, so the
            // unsigned index reaches 0 and stops without wrapping round.
            for (std::size_t k = sp.energyCalibration.size(); k-- > 0;)
                v = v * static_cast<double>(ch) + sp.energyCalibration[k];
            e[ch] = v;
        }
        p.energy = numbers(std::move(e));
        raiseOnSignal();
    }
    // Moved after the energies are done, and sp.y is spent from here on; nothing below may ask it
    // for its size.
    p.y = numbers(std::move(sp.y));
    raiseOnSignal();
    p.meta = fieldDict(sp.meta);
    raiseOnSignal();
    // This is another reference to the one dict, not a copy: a change made through the file_meta
    // of one spectrum shows in the others of the same read.
    p.fileMeta = fileMeta;
    p.title = optionalText(d.title);
    // A spectrum without a name of its own takes the file's title. modelSpectrum reverses this by
    // clearing a name that equals the title.
    p.name = optionalText(!sp.name.empty() ? sp.name : d.title);
    p.source = source;
    p.format = py::str(d.format);
    return p;
}

// Python's spectra back in the model: the texts as UTF-8 (which the outputs keep as they are),
// an abscissa of the channel numbers without a unit as none of the file's own.
std::string utf8Of(const py::handle& text) {
    // None becomes the empty text, the model's way of saying that there is none. Other values go
    // through Python's str(), so a number put into a field dict is written as its text.
    return text.is_none() ? std::string() : py::str(text).cast<std::string>();
}

// None becomes an empty optional; anything else has to convert to a double, or the cast throws.
std::optional<double> optionalOf(const py::handle& v) {
    if (v.is_none()) return std::nullopt;
    return v.cast<double>();
}

// Copies any numeric array or sequence into a vector of T. forcecast allows other element types,
// converting them as numpy does, and c_style asks for contiguous memory, without which the range
// from data() to data() + size() would not cover the elements of a strided view.
template <class T>
std::vector<T> vectorOf(const py::handle& values) {
    const auto a = py::array_t<T, py::array::c_style | py::array::forcecast>::ensure(values);
    // ensure clears Python's own error when the conversion fails and returns an empty object, so
    // the exception has to be raised here.
    if (!a) throw py::type_error("not an array of numbers");
    return std::vector<T>(a.data(), a.data() + a.size());
}

// None gives no fields. Keys are passed on as they stand, so a repeated key that was read as
// "key#2" goes back under that name and is not folded into "key".
Fields fieldsOf(const py::handle& dict) {
    Fields fields;
    if (dict.is_none()) return fields;
    for (const auto& [key, value] : py::reinterpret_borrow<py::dict>(dict))
        fields.add(utf8Of(key), utf8Of(value));
    return fields;
}

// The counterpart of pySpectrum, copying everything out of the Python objects so that the result
// can be used without the interpreter lock. The energies are not read back: the model holds the
// polynomial only, so changing the energy array has no effect on what is written.
Spectrum modelSpectrum(const PySpectrum& p) {
    Spectrum sp;
    sp.name = utf8Of(p.name);
    // pySpectrum puts the title in place of a missing name, and this takes it out again, so the
    // outputs do not see the title as the name of a spectrum. A name that happens to equal the
    // title is treated the same way.
    if (!p.title.is_none() && sp.name == utf8Of(p.title)) sp.name.clear(); // the file's title
    sp.y = vectorOf<double>(p.y);
    if (!p.counts.is_none()) sp.counts = vectorOf<std::int64_t>(p.counts);
    sp.x = vectorOf<double>(p.x);
    // The axis is dropped only if it has no unit, has one entry for each value and equals 0, 1, 2,
    // ... exactly. Thus 0, 1, 2 with three values goes, while 1, 2, 3 stops the loop at i = 0 and
    // stays, as does 0, 1, 2 with the unit "nm". The values decide here; hasAxis, which is None in
    // older pickles, is not consulted.
    bool channels = p.xUnit.is_none() && sp.x.size() == sp.y.size();
    for (std::size_t i = 0; channels && i < sp.x.size(); ++i)
        channels = sp.x[i] == static_cast<double>(i);
    if (channels) sp.x.clear();
    sp.xUnit = utf8Of(p.xUnit);
    sp.yUnit = utf8Of(p.yUnit);
    sp.liveTime = optionalOf(p.liveTime);
    sp.realTime = optionalOf(p.realTime);
    // Only the calendar fields down to the second are read; microseconds and a time zone set on
    // the datetime are not carried over. A start with start_from_file None counts as the file's
    // own.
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

// The format, the title and the fields of the file come from the first spectrum alone, so when
// spectra of several files are written together, the file-wide fields of the later ones are left
// out. An empty list gives an empty model.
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
    // Like raiseFailure, this must run with the interpreter lock held. The tests go from the most
    // specific refusal to the general one, and whatever matches none of them ends as a
    // ConversionError at the bottom.
    const py::object path = pathObject(file);
    if (f.number() == err::FileNotFound) {
        // The tuple becomes the arguments of the exception's constructor, so errno, strerror and
        // filename are filled in on it as they are after a failed open().
        PyErr_SetObject(PyExc_FileNotFoundError,
                        py::make_tuple(ENOENT, "No such file", path).ptr());
        throw py::error_already_set();
    }
    // NotRegular alone does not say that the path is a directory, so the file system is asked
    // again, with an error code so that the question itself cannot throw. A path that is neither a
    // regular file nor a directory falls through to ConversionError.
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
    // The message is built as "Error 62 Input past end of file", without the file name, because
    // raiseFailure adds the input in front for the exception's text.
    raiseFailure({file, f.number(), f.description(),
                  "Error " + std::to_string(f.number()) + " " + f.description()},
                 py::none());
}

// Kept like conversionError, as a reference that is never given back.
py::handle unsupportedFormat;

// Only these three types count as contents. Another object with a buffer, such as a numpy array,
// goes on to pathText and is refused there by os.fsencode with a TypeError.
bool isBytesLike(const py::handle& source) {
    return py::isinstance<py::bytes>(source) || py::isinstance<py::bytearray>(source) ||
           py::isinstance<py::memoryview>(source);
}

// The bytes of a bytes, bytearray or memoryview object (a strided or multi-dimensional view
// too, in C order), copied once.
std::string bufferBytes(const py::handle& source) {
    // PyBUF_FULL_RO accepts read-only and strided buffers alike, which plain requests would
    // refuse. On failure Python's exception is already set and there is no view to release.
    Py_buffer view;
    if (PyObject_GetBuffer(source.ptr(), &view, PyBUF_FULL_RO) != 0) throw py::error_already_set();
    // view.len counts bytes, not elements, so views of wider items get their full size.
    std::string bytes(static_cast<std::size_t>(view.len), '\0');
    // The outcome is kept until the view has been released, so the buffer is given back on the
    // failing path too; an exporter such as a bytearray cannot be resized while a view on it is
    // held.
    const int copied = PyBuffer_ToContiguous(bytes.data(), &view, view.len, 'C');
    PyBuffer_Release(&view);
    if (copied != 0) throw py::error_already_set();
    return bytes;
}

// The source of bytes given for a file. A bytes object, which nothing can change, is read where
// it stands (a large one is never copied), the source holding a reference to it; the bytes of
// another object are copied, so that no other thread changes them while they are decoded.
Source bytesSource(const py::handle& source, const std::string& name, const std::string& subtype) {
    // The shortcut is for bytes and its subclasses only. A bytearray, or the memory behind a
    // memoryview, can be changed by another thread once the lock is released, so those are copied
    // here, while the lock is still held.
    if (!PyBytes_Check(source.ptr())) return Source::memory(bufferBytes(source), name, subtype);
    // This view points straight into the Python object and stays valid only as long as the object
    // lives, which the owner made next has to ensure.
    const std::string_view bytes(PyBytes_AS_STRING(source.ptr()),
                                 static_cast<std::size_t>(PyBytes_GET_SIZE(source.ptr())));
    // The reference sits in a py::object on the heap, behind a shared_ptr<const void>, so the core
    // can keep the owner alive without knowing about Python. The last holder may let go inside the
    // lock-free block, and dropping a Python reference there without the lock would corrupt the
    // interpreter's state; acquiring it where it is already held does no harm.
    const std::shared_ptr<const void> owner(
        new py::object(py::reinterpret_borrow<py::object>(source)), [](py::object* held) {
            const py::gil_scoped_acquire hold; // whichever thread lets the source go
            delete held;
        });
    return Source::memory(bytes, owner, name, subtype);
}

// The extension that format= names ("cnf" or ".cnf"): the decoder is the one of a file with
// that extension.
std::string formatExtension(const std::string& format) {
    // Only one leading dot is removed: ".cnf" becomes "cnf", and "." becomes empty and is refused.
    // The case is kept, and callers that compare put the text into lower case themselves.
    std::string ext = format;
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    if (ext.empty()) throw py::value_error("format= names an extension ('cnf'), and it is empty");
    // The result is joined to a file name, so it must not bring in a separator or end the name
    // early. The explicit length 3 matters: built from the literal alone, the set would stop at
    // its NUL and hold only the slash and the backslash, and a NUL in format would go through.
    if (ext.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        throw py::value_error("format= names an extension ('cnf'), not a path: " + format);
    return ext;
}

// The input of read(): bytes that stand for a file of the format's extension, or a path. A path
// whose extension is not the one format= names is read into memory under its own name with
// that extension added ("run7" read as "run7.chn"), so the decoder of the format takes it; the
// file's last modification then serves no decoder (a CHN file without its date gives no start).
struct ReadInput {
    // Empty when a path still has to be read into memory; memoryName is then set, and _read makes
    // the source once the lock is released.
    std::optional<Source> source;
    std::string file;        // the path, or "input.EXT" for bytes
    std::string memoryName;  // where a path is read into memory: the name it is decoded under
    py::object sourceObject; // the path as Python gives it back, or None for bytes
};

// Chooses between three inputs: bytes under an invented name, a path whose contents are decoded
// under another extension, and a path taken as it is. It touches Python objects, so it runs with
// the lock held and leaves the long reading to _read.
ReadInput readInput(const py::object& source, const std::string& subtype,
                    const std::optional<std::string>& format) {
    ReadInput in;
    in.sourceObject = py::none();
    if (isBytesLike(source)) {
        // Bytes have no name that could choose a decoder, so the extension has to come from
        // format=. An empty one counts as missing here, whereas for a path it means that the
        // path's own extension is used.
        if (!format || format->empty())
            throw py::value_error("bytes need format= naming their extension ('cnf')");
        in.file = "input." + formatExtension(*format);
        in.source = bytesSource(source, in.file, subtype);
        return in;
    }
    in.file = pathText(source);
    in.sourceObject = pathObject(in.file);
    // Asking first gives a missing file or a directory its usual Python exception, whatever its
    // extension would have led to. Symbolic links are followed, so a link to nothing counts as not
    // found. Other errors reported in ec are not acted on here and are left to the reading that
    // follows.
    std::error_code ec;
    const auto status = std::filesystem::status(std::filesystem::path(in.file), ec);
    if (status.type() == std::filesystem::file_type::not_found)
        raiseRead(Failure(err::FileNotFound, FileCause::Reading, in.file), in.file);
    if (status.type() == std::filesystem::file_type::directory)
        raiseRead(Failure(err::PathAccess, FileCause::NotRegular, in.file), in.file);
    if (format && !format->empty()) { // an empty one reads the path as without format=
        const std::string ext = formatExtension(*format);
        // With "chn", "run7" is decoded as "run7.chn" and "a.dat" as "a.dat.chn": the extension is
        // added, not exchanged, so the original name stays readable. Errors still name in.file,
        // the path the caller gave.
        if (extensionOf(in.file) != lowerCase(ext)) {
            in.memoryName = in.file + "." + ext;
            return in; // read when the interpreter lock is released
        }
    }
    in.source = Source::file(in.file, subtype);
    return in;
}

// Reading many files and handing spectra to pandas, in Python of the module's own: both only
// arrange calls of _read and the arrays it gives.
const char* const kReadingPython = R"py(
import collections as _collections
import os as _os
import sys as _sys

ReadFailure = _collections.namedtuple("ReadFailure", "path error")
ReadFailure.__module__ = __name__
ReadFailure.__doc__ = """A file that read_many(errors="collect") could not read.

path   the item of paths, as given
error  the exception read() raised for it"""

# Files from this size on are decoded on threads: their decoding, which runs without the
# interpreter lock, then outweighs handing them to a thread. Measured with bench/python_read.py
# (15 cores, 4 threads against a loop): binary files of 8 to 16 KiB take 2 to 3 times as long
# on threads, an 8192-channel CNF file (32 KiB) about as long, and from 64 KiB on threads gain
# (RAW 1.5 times, GAML 2, JCAMP-DX 3; from 256 KiB 3 to 5 times). Text files gain from a few
# KiB on, but a size alone cannot tell them from binary ones.
_THREADED_BYTES = 64 * 1024
_THREADS = 4  # 8 gain no more than 4, and every thread holds a file being decoded


def _csv_columns(spectrum):
    """The columns of a spectrum as (name, values, unit), in the order and with the names of
    the CSV writer (trelvo-convert --to csv), whose rule this mirrors: the abscissa, "channel"
    (int64) where the file has no axis, else "x (UNIT)" or "x"; "energy (keV)" where a
    calibration exists; "y (UNIT)" or "y"; "counts" (int64) where the file holds counts."""
    import numpy

    s = spectrum
    has_axis = s.has_axis
    if has_axis is None:  # pickled by an earlier version, which did not keep it
        has_axis = s.x_unit is not None or not numpy.array_equal(
            s.x, numpy.arange(len(s.x), dtype=numpy.float64))
    if has_axis:
        columns = [("x (%s)" % s.x_unit if s.x_unit else "x", s.x, s.x_unit)]
    else:
        columns = [("channel", numpy.arange(len(s.x), dtype=numpy.int64), None)]
    if s.energy is not None:
        columns.append(("energy (keV)", s.energy, "keV"))
    columns.append(("y (%s)" % s.y_unit if s.y_unit else "y", s.y, s.y_unit))
    if s.counts is not None:
        columns.append(("counts", s.counts, None))
    return columns


def _to_pandas(self):
    try:
        import pandas
    except ImportError as e:
        raise ImportError(
            "Spectrum.to_pandas needs pandas, which this Python (%s) does not have: install "
            "python3-pandas (Debian) or pip install pandas" % _sys.executable,
            name="pandas") from e
    columns = _csv_columns(self)
    frame = pandas.DataFrame({name: values for name, values, _ in columns}, copy=True)
    frame.attrs = {
        "units": {name: unit for name, _, unit in columns},
        "name": self.name, "title": self.title, "source": self.source, "format": self.format,
        "live_time": self.live_time, "real_time": self.real_time,
        "start_time": self.start_time, "energy_calibration": self.energy_calibration,
    }
    return frame


_to_pandas.__name__ = "to_pandas"
_to_pandas.__qualname__ = "Spectrum.to_pandas"
_to_pandas.__doc__ = """The spectrum as a pandas DataFrame, one row a point, with the columns
of the CSV file that trelvo-convert --to csv writes (a copy of the arrays):

channel          the channel number (int64), where the file has no axis of its own;
                 otherwise "x (UNIT)", or "x" where the file names no unit
energy (keV)     the energy of each channel, where the file holds a calibration
y (UNIT)         the values (float64), "y" where the file names no unit
counts           the whole counts (int64), where the file holds counts

attrs holds "units" (each column's unit, or None) and the spectrum's name, title,
source, format, live_time, real_time, start_time and energy_calibration.

Needs pandas (Debian's python3-pandas, or pip install pandas); ImportError otherwise."""
Spectrum.to_pandas = _to_pandas


def _size_of(item):
    if isinstance(item, str) or hasattr(item, "__fspath__"):
        try:
            return _os.stat(item).st_size
        except (OSError, ValueError):
            return 0  # read() says what is wrong with it
    if isinstance(item, (bytes, bytearray)):
        return len(item)
    if isinstance(item, memoryview):
        return item.nbytes
    return 0


def _named(error, item):
    """The failure, with a note naming the input where its message does not."""
    if isinstance(item, (bytes, bytearray, memoryview)):
        return error
    try:
        path = _os.fsdecode(item)
    except (TypeError, ValueError):
        return error
    if path not in str(error) and hasattr(error, "add_note"):
        error.add_note("while reading " + path)
    return error


def _cpus():
    try:
        return len(_os.sched_getaffinity(0))
    except (AttributeError, OSError):
        return _os.cpu_count() or 1


def read_many(paths, subtype=None, *, format=None, errors="raise", threads=None):
    if errors not in ("raise", "skip", "collect"):
        raise ValueError("errors= is 'raise', 'skip' or 'collect', not %r" % (errors,))
    if threads is not None and (isinstance(threads, bool) or not isinstance(threads, int)
                                or threads < 1):
        raise ValueError("threads= is a number of threads from 1 on, or None")
    _check_read_options(subtype, format)
    if isinstance(paths, (str, bytes, bytearray, memoryview)) or hasattr(paths, "__fspath__"):
        paths = [paths]
    items = list(paths)

    # the files that go to threads; the others are read here, while the threads work
    if threads is None:
        cpus = _cpus()
        pooled = [] if len(items) < 2 or cpus < 2 else [
            i for i, item in enumerate(items) if _size_of(item) >= _THREADED_BYTES]
        workers = min(len(pooled), _THREADS, cpus)
    else:
        pooled = list(range(len(items))) if threads > 1 else []
        workers = min(threads, len(items))

    spectra, failures = [], []
    for i, (read, error) in enumerate(_read_batch(items, subtype, format, pooled, workers,
                                                  errors == "raise")):
        if error is None:
            spectra.append(read)
        elif errors == "raise":
            del spectra  # what was read goes at once, not with the exception
            raise _named(error, items[i])
        else:
            failures.append(ReadFailure(items[i], _named(error, items[i])))
    return (spectra, failures) if errors == "collect" else spectra


def _read_batch(items, subtype, format, pooled, workers, stop_at_failure):
    """The outcome of each item in order, (spectra, None) or (None, exception); with
    stop_at_failure, up to the first failure. The exceptions keep no traceback: it would hold
    this frame, and with it every spectrum read."""
    outcomes = [None] * len(items)
    pool = None
    done = False
    try:
        futures = {}
        if pooled:
            import concurrent.futures
            pool = concurrent.futures.ThreadPoolExecutor(workers, "trelvo.read_many")
            for i in pooled:
                futures[i] = pool.submit(_read, items[i], subtype, format=format)
        last = len(items)
        for i, item in enumerate(items):
            if i in futures:
                continue
            try:
                outcomes[i] = (_read(item, subtype, format=format), None)
            except Exception as e:  # noqa: BLE001 - the file's failure
                outcomes[i] = (None, e.with_traceback(None))
                if stop_at_failure:
                    last = i + 1  # a failure of a later file is not the first
                    break
        for i in range(last):
            if i in futures:
                try:
                    outcomes[i] = (futures[i].result(), None)
                except Exception as e:  # noqa: BLE001
                    outcomes[i] = (None, e.with_traceback(None))
                    if stop_at_failure:
                        last = i + 1
                        break
        done = True
    finally:
        if pool is not None:
            # after a failure or an interruption, files not yet begun are left unread
            pool.shutdown(wait=done, cancel_futures=True)
    return outcomes[:last]


read_many.__doc__ = """Read many files as read() does, in the given order.

paths      the files (str or os.PathLike), or their bytes with format=; each item as
           read() takes it (one path alone is a list of one)
subtype, format
           as for read(), the same for every file
errors     "raise": raise the first failure in the order of paths (its message or a
           note names the file); the files after it are not returned, and those
           not yet begun are not read
           "skip": leave the files that fail out of the result
           "collect": return (spectra, failures), failures a list of
           ReadFailure(path, error) in the order of paths
threads    None: files from 64 KiB on are decoded on up to 4 threads while the
           smaller ones are read in turn here (on small files threads cost more
           than they give); a number: every file on that many threads, 1 a plain
           loop

Returns a list with one entry per file read: the list of its spectra, as read()
returns it. Each Spectrum's source names its file."""
)py";

// Runs the Python text in the module's own namespace, where its functions find _read,
// _check_read_options and Spectrum as globals. The text assigns Spectrum.to_pandas while it runs,
// so the class has to be bound before this is called.
void defineReadingInPython(py::module_& m) {
    // read_many calls this once, before it reads anything. A wrong option therefore raises
    // ValueError at once even with errors="skip" or "collect", which would otherwise turn it into
    // one failure for each file.
    m.def(
        "_check_read_options",
        [](const std::optional<std::string>& subtype, const std::optional<std::string>& format) {
            try {
                requireKnownSubtype(subtype.value_or(""));
            } catch (const UnknownSubtype& e) {
                throw py::value_error(e.what());
            }
            // The extension itself is not needed; the call is made for the ValueError it throws on
            // an empty name or a path.
            if (format && !format->empty()) formatExtension(*format);
        },
        py::arg("subtype"), py::arg("format"));
    py::exec(kReadingPython, m.attr("__dict__"));
}

unsigned long mainThread = 0; // Python runs the handlers of signals on this thread only

// Ctrl-C (or any signal with a Python handler) while the core works without the interpreter
// lock: the core asks every few milliseconds of its work, the handlers run then, and the
// exception one raises (KeyboardInterrupt) stops the work and is raised once the call has the
// lock again. Only on the main thread: on another, no handler would run.
class SignalsHeard {
  public:
    // The check receives this object's address, so the object must not be moved or copied while
    // the core works; convert and _read keep it as a local outside the lock-free block. On another
    // thread check_ stays empty, the core is given nothing to ask, and the raise methods find
    // nothing to raise.
    SignalsHeard() {
        if (PyThread_get_thread_ident() == mainThread) check_.emplace(&ask, this);
    }
    // With the lock: the exception of the handler that stopped the work, if one did.
    void raiseIfStopped() {
        if (!raised_) return;
        // The exception is moved into a local and the member cleared before the throw, so the
        // object no longer holds it and a second call raises nothing.
        py::error_already_set e = std::move(*raised_);
        raised_.reset();
        throw e;
    }
    // The same, and a signal that came after the last question: before the result is built.
    void raiseIfHeard() {
        // An exception that already stopped the work comes first. The further question is put only
        // where check_ was set, on the main thread. It matters for short work, which may end
        // before the core has asked even once.
        raiseIfStopped();
        if (check_ && PyErr_CheckSignals() != 0) throw py::error_already_set();
    }

  private:
    // Static, because it is handed over as a plain function with the object as its argument. It is
    // called from the core while the lock is released, so it takes the lock for the time of the
    // question; returning true tells the core to stop.
    static bool ask(void* self) {
        const py::gil_scoped_acquire hold;
        if (PyErr_CheckSignals() == 0) return false;
        // error_already_set made without arguments moves the pending exception out of Python's
        // error indicator. That has to happen here, while the lock is held and the exception is
        // still pending; raiseIfStopped throws it later.
        static_cast<SignalsHeard*>(self)->raised_.emplace(); // takes the exception raised
        return true;
    }
    // Empty on any thread but the main one, which raiseIfHeard also uses as its test.
    std::optional<StopCheck> check_;
    std::optional<py::error_already_set> raised_;
};

} // namespace

// The order of the steps counts: the exception types come first because one is the base of the
// other, the classes and _read follow, and the Python texts run last because they refer to names
// bound before them.
PYBIND11_MODULE(trelvo, m) {
    m.doc() = kModuleDoc;
    m.attr("__version__") = std::to_string(TRELVO_VERSION_MAJOR) + "." +
                            std::to_string(TRELVO_VERSION_MINOR) + "." +
                            std::to_string(TRELVO_VERSION_PATCH);

    // The dotted name gives the type its __module__, under which Python shows it and pickle looks
    // it up.
    conversionError =
        PyErr_NewExceptionWithDoc("trelvo.ConversionError", kErrorDoc, PyExc_Exception, nullptr);
    m.attr("ConversionError") = conversionError;
    // Made after conversionError because it needs it as its base class; an "except
    // ConversionError" therefore catches unsupported files too.
    unsupportedFormat = PyErr_NewExceptionWithDoc(
        "trelvo.UnsupportedFormat",
        "A file in no format Trelvo reads; the message names the extensions it reads.",
        conversionError.ptr(), nullptr);
    m.attr("UnsupportedFormat") = unsupportedFormat;
    // Python is asked for its main thread instead of taking the current one, because the module
    // may be imported for the first time on another thread. The ident is the number that
    // PyThread_get_thread_ident returns on that thread.
    mainThread =
        py::module_::import("threading").attr("main_thread")().attr("ident").cast<unsigned long>();

    py::class_<ConvertMessage>(m, "Message",
                               "A message shown while converting: the input it is about, its "
                               "icon and its text.")
        .def_property_readonly(
            "input", [](const ConvertMessage& msg) { return pathObject(msg.input); },
            "the input, as given")
        .def_property_readonly(
            "icon",
            [](const ConvertMessage& msg) {
                // Keeps what lies between the first character and the last two, so iconName has to
                // return at least three characters with the bare name inside that frame. A change
                // of its decoration has to be followed here.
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

    // The lists are built anew at each access, so changing one of them does not change the result.
    // The truth value follows ok, so "if trelvo.convert(paths, check=False)" tests whether every
    // file converted.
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

    // def_readonly forbids assigning to an attribute, not changing what it refers to: the arrays
    // and dicts can still be written into, and write() takes what they hold at that moment.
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
                      "the fields of this spectrum (dict of str to str, in the file's order; "
                      "a repeated key as 'key#2', ...; at most 100,000, the last then "
                      "'fields left out'; a value past 64 KiB cut to its first 4 KiB and "
                      "'... (N bytes)')")
        .def_readonly("file_meta", &PySpectrum::fileMeta,
                      "the fields of the file as a whole (dict of str to str, the same dict "
                      "for every spectrum of one read)")
        .def_readonly("name", &PySpectrum::name,
                      "the spectrum's name (ADC, range, subfile, page) or the file's title, "
                      "or None")
        .def_readonly("title", &PySpectrum::title, "the file's title or sample name, or None")
        .def_readonly("source", &PySpectrum::source, "the path read, or None for bytes")
        .def_readonly("has_axis", &PySpectrum::hasAxis,
                      "True where x is the file's own axis, False where x holds the channel "
                      "numbers")
        .def_readonly("format", &PySpectrum::format,
                      "the extension or sub-format that chose the decoder ('cnf', 'DICOM')")
        .def("__len__", [](const PySpectrum& p) { return py::len(p.y); })
        .def("__repr__",
             [](const PySpectrum& p) {
                 // Reads for example "<trelvo.Spectrum Sample 3 from a.cnf: 4096 points, live
                 // 300.0 s>". A spectrum without a name shows its format instead, one read from
                 // bytes says "from bytes", and the live time is left out when there is none.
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
            // Every argument is turned into C++ values before the lock is released, since no
            // Python object may be touched inside that block.
            const std::vector<std::string> files = pathList(paths);
            if (files.empty()) throw py::value_error("no file given");
            ConvertOptions o = optionsOf(spe, spo, subtype, omdaq, dxp);
            if (!to.is_none()) {
                // A single text is passed on as it is and may already hold several names; a list
                // such as ["csv", "jcamp"] is joined to "csv,jcamp", so both forms go through the
                // same parser.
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
                // Success is judged by whether a directory is there afterwards, not by the error
                // code of creating it. An existing folder thus passes, while a regular file of
                // that name, or a parent that cannot be written, ends in the ValueError. The
                // overloads with ec do not throw.
                o.outputFolder = pathText(*outputDir);
                std::error_code ec;
                std::filesystem::create_directories(o.outputFolder, ec);
                if (!std::filesystem::is_directory(o.outputFolder, ec))
                    throw py::value_error("cannot make the output folder " + o.outputFolder);
            }
            ConvertReport report;
            // Declared outside the lock-free block, so that it is destroyed with the lock held: it
            // may own a Python exception.
            SignalsHeard signals;
            {
                // The lock is released only within these braces. An exception that leaves them
                // unhandled takes the lock back while unwinding, before pybind11 turns it into a
                // Python one.
                py::gil_scoped_release free;
                try {
                    report = convertFiles(files, o);
                } catch (const Stopped&) {
                    // the input being converted left no output
                }
            }
            // Only an exception that really stopped the batch is raised here. A signal that
            // arrives after the work is done does not discard the finished report; Python deals
            // with it once the call has returned.
            signals.raiseIfStopped();
            // The report moves into its Python object before it is checked, so that a
            // ConversionError can carry it: its result attribute still tells which files were
            // written before the failure. r refers into that object and is valid as long as result
            // is held.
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
                    // Checked before the cast, so that a wrong item gives a TypeError saying what
                    // write takes, in place of pybind11's general message about a failed cast.
                    if (!py::isinstance<PySpectrum>(item))
                        throw py::type_error("write takes a trelvo.Spectrum or a list of them");
                    list.push_back(&item.cast<const PySpectrum&>());
                }
            }
            if (list.empty()) throw py::value_error("no spectrum given");
            const std::string file = pathText(path);
            // None and "" both mean that the extension of the path decides, compared in lower
            // case, so "A.JDX" selects the same format as "a.jdx". A format given by name wins
            // over the extension.
            std::string name = format.value_or("");
            if (name.empty()) {
                const std::string ext = lowerCase(extensionOf(file));
                for (const StandardFormat& f : standardFormats())
                    if (f.extension == ext) name = f.name;
                // An entry of the format table is compared by its one extension, so the second
                // usual extension of JCAMP-DX is added here by hand.
                if (ext == "dx") name = "jcamp";
                if (name.empty())
                    throw py::value_error("no format= given and the extension of " + file +
                                          " names none (csv, jdx, n42)");
            }
            // Can fail only for a name given by the caller, as a name found through the extension
            // comes from the same set of formats.
            const StandardFormat* f = findStandardFormat(name);
            if (!f) throw py::value_error("unknown format " + name + " (csv, jcamp, n42)");
            // Copies the arrays and texts into the model while the lock is held, so the writing
            // below needs no Python object, and another thread that changes the arrays meanwhile
            // does not affect the file.
            Decoded d = modelOf(list);
            StandardOptions o;
            // Only the file name goes in, without its folder, and only that of the first spectrum.
            // Spectra read from bytes have no source and leave the option at its default.
            if (!list.front()->source.is_none())
                o.sourceName = fileNameOf(pathText(list.front()->source));
            std::vector<std::string> written;
            std::string refused;
            // Failures leave the lock-free block as plain C++ values and become Python exceptions
            // only after it, because building those needs the lock: CannotHold ends as ValueError,
            // Failure as ConversionError.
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
format      'csv', 'jcamp' or 'n42'; None: from the extension of path (.csv, .jdx,
            .dx, .n42)

csv writes path and, beside it, the JSON of the fields, times and calibrations
(name.json); several spectra go into name_1.csv, name_2.csv ... The columns:
'channel' (or 'x (UNIT)'), 'energy (keV)' where a calibration exists, 'y (UNIT)'
and 'counts' where there are counts, each value in the shortest text that reads
back as the same double: pandas.read_csv(path, float_precision="round_trip").
jcamp writes JCAMP-DX 5.01 (several spectra as linked blocks), whose values read
back as the same doubles. n42 writes ANSI N42.42-2011, one RadMeasurement a spectrum.

Raises ValueError for a spectrum the format cannot hold (JCAMP-DX: no values, or
NaN or infinite ones; N42: no counts, no start or no times), ConversionError where the file cannot be written.)");

    // pybind11 would otherwise put a signature line for _read at the top of its docstring, which
    // read takes over word for word through read.__doc__. The setting applies to the functions
    // defined from here until it is switched back on.
    py::options readOptions; // read's own signature is the Python function's below
    readOptions.disable_function_signatures();
    m.def(
        "_read",
        [](const py::object& source, const std::optional<std::string>& subtype,
           const std::optional<std::string>& format) {
            requireNumpy();
            const std::string sub = subtype.value_or("");
            ReadInput in = readInput(source, sub, format);
            const std::string& file = in.file;
            const py::object sourceObject = in.sourceObject;
            Decoded d;
            // One attempt at decoding sets at most one of these four, each standing for a
            // different Python exception. They are kept as plain values because no Python object
            // may be made before the lock is back.
            std::optional<Failure> failed;
            std::string unsupported, unknown, rejected;
            SignalsHeard signals;
            {
                py::gil_scoped_release free;
                try {
                    // The file of a path with a foreign extension is read here and not in
                    // readInput, so that waiting for the disk does not hold up other Python
                    // threads. A failure of this reading is caught by the same handlers as one of
                    // the decoding.
                    if (!in.source)
                        in.source =
                            Source::memory(std::string(ByteFile(file).view()), in.memoryName, sub);
                    d = decodeFile(*in.source);
                } catch (const Stopped&) {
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
            // Comes before the recorded failures, so an interruption by the user is what the
            // caller sees. It also explains the empty handler for Stopped above: the exception
            // that caused the stop is waiting in signals.
            signals.raiseIfHeard();
            if (!unknown.empty()) throw py::value_error(unknown);
            if (!unsupported.empty()) {
                // Built by hand because raiseFailure always makes a plain ConversionError. The
                // same attributes are set, so a handler written for ConversionError finds them
                // here too; the exception's text is the message alone, without the file in front.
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
            // The number 0 makes number and description None, since a rejection has only its
            // message.
            if (!rejected.empty()) raiseFailure({file, 0, "", rejected}, py::none());
            py::list spectra;
            // Converted once, before the loop, and shared by all spectra of the file.
            const py::object fileMeta = fieldDict(d.fileMeta);
            // Taken by non-const reference, because pySpectrum moves the values out. Each spectrum
            // is emptied right after its turn, so the memory for the model shrinks while the list
            // of Python objects grows.
            for (Spectrum& sp : d.spectra) {
                signals.raiseIfHeard(); // a file of many spectra stops between them
                spectra.append(py::cast(pySpectrum(d, sp, fileMeta, sourceObject)));
                sp = Spectrum{}; // what the arrays do not hold goes at once
            }
            return spectra;
        },
        py::arg("source"), py::arg("subtype") = py::none(), py::kw_only(),
        py::arg("format") = py::none(),
        R"(Read a spectrum file and return its spectra: a list of Spectrum, always.

The file is decoded in memory; nothing is written anywhere (not next to it,
not in the working folder, not in a temporary folder).

source      the file (str or os.PathLike), or its bytes (bytes, bytearray or
            memoryview) with format= naming the extension ('cnf')
subtype     the sub-format where the extension does not tell it ('S100', 'OMD',
            'DICOM', ...)
format      the extension whose decoder reads the source ('cnf' or '.cnf'): needed
            for bytes; for a path without an extension or with another one, the
            file is read as one with this extension (a path that has it reads as
            without format=)

A file gives one Spectrum per ADC, scan range, subfile or page; a format that
holds only fields (DICOM, Shimadzu PHO) gives one Spectrum with empty arrays and
its fields in meta. Spectra pickle, so they can be sent to other processes.

Raises FileNotFoundError, IsADirectoryError or PermissionError where the system
refuses the file, UnsupportedFormat (a ConversionError) for a file in no format
Trelvo reads, ValueError for an unknown subtype, and ConversionError (with
number and description) for a damaged file.)");

    // From here on signatures are shown again, so formats gets its own.
    readOptions.enable_function_signatures();

    m.def(
        "formats",
        [] {
            py::list list;
            // The namedtuple type is made anew at each call. Entries of two calls still compare
            // equal when their contents do, because named tuples compare as tuples, but they are
            // not instances of one shared type.
            py::object entry = py::module_::import("collections")
                                   .attr("namedtuple")("Format", "name extensions subtype");
            // The first character of the sub-format text is tested, so an empty one becomes None,
            // which can be passed straight on as subtype=. The pattern "*.*" gives an empty list
            // of extensions.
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
    // Stays at the end: the text run here needs the class and functions bound above.
    defineReadingInPython(m);
}
