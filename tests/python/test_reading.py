"""The reading side of the module beyond read(): format= for paths, bytes-like inputs,
read_many over a batch, and spectra as pandas DataFrames with the CSV file's columns."""

import os
import pickle
import struct
import sys

import numpy
import pytest

import trelvo
from test_trelvo import JCAMP, chn, cnf, cnf_with_calibration, raw101


def same_spectra(a, b):
    assert len(a) == len(b)
    for s, t in zip(a, b):
        numpy.testing.assert_array_equal(s.x, t.x)
        numpy.testing.assert_array_equal(s.y, t.y)
        assert (s.counts is None) == (t.counts is None)
        if s.counts is not None:
            numpy.testing.assert_array_equal(s.counts, t.counts)
        assert (s.x_unit, s.y_unit, s.live_time, s.real_time, s.start_time, s.has_axis) == \
            (t.x_unit, t.y_unit, t.live_time, t.real_time, t.start_time, t.has_axis)
        assert (s.energy_calibration, s.meta, s.file_meta, s.name, s.title, s.format) == \
            (t.energy_calibration, t.meta, t.file_meta, t.name, t.title, t.format)


# ---- format= for paths ----------------------------------------------------------------------

@pytest.mark.parametrize("right, content, wrong, fmt", [
    ("a.cnf", cnf([1, 2, -3, 4]), "a", "cnf"),               # no extension
    ("a.cnf", cnf([1, 2, -3, 4]), "a.txt", ".CNF"),          # another one, format as '.CNF'
    ("c.chn", chn([7, 8, 9]), "c.dat", "chn"),               # one whose decoder is another's
    ("s.jdx", JCAMP.encode(), "s.jdx.bak", "jdx"),
    ("r.raw", raw101([1.5, 2.5]), "r.bin", "raw"),
])
def test_format_names_the_decoder_of_a_path(tmp_path, right, content, wrong, fmt):
    (tmp_path / right).write_bytes(content)
    (tmp_path / wrong).write_bytes(content)
    got = trelvo.read(tmp_path / wrong, format=fmt)
    same_spectra(got, trelvo.read(tmp_path / right))
    assert all(s.source == str(tmp_path / wrong) for s in got)
    assert sorted(os.listdir(tmp_path)) == sorted([right, wrong])  # nothing written


def test_format_on_a_path_with_its_extension_reads_as_without(tmp_path):
    # the date a CHN file lacks comes from the file's last modification: a path with the
    # format's extension is read as a file, as it is without format=
    b = bytearray(chn([1, 2]))
    b[16:24] = b"\0" * 8
    path = tmp_path / "nodate.chn"
    path.write_bytes(bytes(b))
    (plain,) = trelvo.read(path)
    assert plain.start_time is not None and plain.start_from_file is False
    for fmt in ("chn", "CHN", ".chn", ""):
        (s,) = trelvo.read(path, format=fmt)
        assert (s.start_time, s.start_from_file) == (plain.start_time, plain.start_from_file)


def test_format_on_a_path_fails_as_the_file_would(tmp_path):
    (tmp_path / "bad").write_bytes(b"")
    with pytest.raises(trelvo.ConversionError) as caught:
        trelvo.read(tmp_path / "bad", format="chn")
    assert caught.value.number == 62 and caught.value.input == str(tmp_path / "bad")
    with pytest.raises(trelvo.UnsupportedFormat) as caught:
        trelvo.read(tmp_path / "bad", format="nosuch")
    assert caught.value.input == str(tmp_path / "bad")
    with pytest.raises(FileNotFoundError):
        trelvo.read(tmp_path / "missing", format="cnf")
    with pytest.raises(IsADirectoryError):
        trelvo.read(tmp_path, format="cnf")
    for fmt in (".", "a/b", "..\\cnf", "c\0nf"):
        with pytest.raises(ValueError):
            trelvo.read(tmp_path / "bad", format=fmt)
        with pytest.raises(ValueError):
            trelvo.read(b"1 2", format=fmt)


# ---- bytes-like inputs ----------------------------------------------------------------------

def test_every_bytes_like_object_reads_as_the_file(tmp_path):
    data = cnf_with_calibration([5, 6, 7, 8])
    data += b"\0" * (-len(data) % 4)  # rows of 4 bytes for a 2-d view
    (tmp_path / "k.cnf").write_bytes(data)
    want = trelvo.read(tmp_path / "k.cnf")
    doubled = bytes(x for b in data for x in (b, 0xEE))
    sources = {
        "bytes": data,
        "bytearray": bytearray(data),
        "memoryview": memoryview(data),
        "memoryview slice": memoryview(b"junk" + data)[4:],
        "strided memoryview": memoryview(doubled)[::2],
        "numpy memoryview": memoryview(numpy.frombuffer(data, dtype=numpy.uint8)),
        "2-d memoryview": memoryview(data).cast("B", [len(data) // 4, 4]),
    }
    for what, source in sources.items():
        got = trelvo.read(source, format="cnf")
        assert got[0].source is None, what
        numpy.testing.assert_array_equal(got[0].counts, want[0].counts, err_msg=what)
        assert got[0].energy_calibration == want[0].energy_calibration, what
        assert (got[0].live_time, got[0].real_time) == (want[0].live_time, want[0].real_time)


def test_a_changed_or_released_buffer_is_no_harm():
    data = bytearray(cnf([1, 2, 3]))
    (s,) = trelvo.read(data, format="cnf")
    data[-12:] = b"\xff" * 12  # the spectrum holds its own values, not the caller's buffer
    numpy.testing.assert_array_equal(s.counts, [1, 2, 3])
    view = memoryview(bytes(data))
    view.release()
    with pytest.raises(ValueError):
        trelvo.read(view, format="cnf")
    with pytest.raises(ValueError, match="format="):
        trelvo.read(bytearray(b"12"))


# ---- read_many ------------------------------------------------------------------------------

@pytest.fixture
def batch(tmp_path):
    """Small files of several formats, a large one (decoded on a thread) and three that fail."""
    files = {
        "a.cnf": cnf([1, 2, 3]),
        "b.chn": chn([4, 5]),
        "missing.cnf": None,
        "c.jdx": JCAMP.encode(),
        "large.raw": raw101([float(i % 97) for i in range(40_000)]),  # 160 KB
        "damaged.chn": b"\x01",
        "d.cnf": cnf([9] * 100),
        "notes.txt": b"1 2",
    }
    for name, content in files.items():
        if content is not None:
            (tmp_path / name).write_bytes(content)
    return [tmp_path / name for name in files]


FAILING = {"missing.cnf": FileNotFoundError, "damaged.chn": trelvo.ConversionError,
           "notes.txt": trelvo.UnsupportedFormat}


def read_or_none(path):
    try:
        return trelvo.read(path)
    except Exception:  # noqa: BLE001
        return None


@pytest.mark.parametrize("threads", [None, 1, 3])
def test_read_many_keeps_the_order_and_says_what_failed(batch, threads):
    want = [read_or_none(p) for p in batch]
    good = [w for w in want if w is not None]
    skipped = trelvo.read_many(batch, errors="skip", threads=threads)
    assert len(skipped) == len(good) == 5
    for got, w in zip(skipped, good):
        same_spectra(got, w)
    spectra, failures = trelvo.read_many(batch, errors="collect", threads=threads)
    assert [s[0].source for s in spectra] == [w[0].source for w in good]
    assert [f.path for f in failures] == [p for p in batch if p.name in FAILING]
    for f in failures:
        assert isinstance(f, trelvo.ReadFailure) and type(f.error) is FAILING[f.path.name]
        assert str(f.path) in str(f.error) or str(f.path) in "".join(
            getattr(f.error, "__notes__", []))
    path, error = failures[0]  # a pair too
    assert path == batch[2]
    # raise: the first failure in the order of the paths, naming its file
    with pytest.raises(FileNotFoundError) as caught:
        trelvo.read_many(batch, threads=threads)
    assert caught.value.filename == str(batch[2])
    assert [s[0].source for s in trelvo.read_many(batch[:2], threads=threads)] == \
        [str(p) for p in batch[:2]]


def test_read_many_raises_the_first_failure_wherever_it_is_read(tmp_path):
    # a large failing file goes to a thread, a small one is read here: whichever comes first
    # in the list is the one raised
    large_bad = tmp_path / "large.chn"
    large_bad.write_bytes(chn([1] * 30_000)[:-5])  # 120 KB, cut short
    small_bad = tmp_path / "small.txt"
    small_bad.write_bytes(b"1")
    good = tmp_path / "good.cnf"
    good.write_bytes(cnf([1, 2]))
    with pytest.raises(trelvo.ConversionError) as caught:
        trelvo.read_many([good, large_bad, good, small_bad])
    assert caught.value.input == str(large_bad) and caught.value.number == 62
    with pytest.raises(trelvo.UnsupportedFormat) as caught:
        trelvo.read_many([good, small_bad, large_bad])
    assert caught.value.input == str(small_bad)
    assert "while reading " + str(small_bad) in caught.value.__notes__


def test_read_many_takes_what_read_takes(tmp_path):
    (tmp_path / "a.cnf").write_bytes(cnf([1, 2, 3]))
    (tmp_path / "noext").write_bytes(cnf([4, 5, 6]))
    data = cnf([7, 8])
    # one path alone, bytes and paths together with format=, an empty batch
    assert len(trelvo.read_many(tmp_path / "a.cnf")) == 1
    got = trelvo.read_many([tmp_path / "noext", data, bytearray(data), str(tmp_path / "a.cnf")],
                           format="cnf")
    assert [list(s[0].counts) for s in got] == [[4, 5, 6], [7, 8], [7, 8], [1, 2, 3]]
    assert [s[0].source for s in got] == [str(tmp_path / "noext"), None, None,
                                          str(tmp_path / "a.cnf")]
    assert trelvo.read_many([]) == [] and trelvo.read_many([], errors="collect") == ([], [])
    assert trelvo.read_many(iter([tmp_path / "a.cnf"]))[0][0].source == str(tmp_path / "a.cnf")
    # bytes without format= fail as read says
    spectra, failures = trelvo.read_many([data, tmp_path / "a.cnf"], errors="collect")
    assert len(spectra) == 1 and isinstance(failures[0].error, ValueError)


@pytest.mark.parametrize("options", [
    {"errors": "ignore"}, {"errors": None}, {"threads": 0}, {"threads": -2}, {"threads": 1.5},
    {"threads": True}, {"subtype": "S999"}, {"format": "a/b"},
])
def test_read_many_refuses_wrong_options_before_reading(tmp_path, options):
    # an option that no file could be read with is no file's failure: even with errors="skip"
    options.setdefault("errors", "skip")
    with pytest.raises(ValueError):
        trelvo.read_many([tmp_path / "none.cnf"], **options)


def test_read_many_over_many_large_files_on_threads(tmp_path):
    paths = []
    for i in range(12):
        p = tmp_path / ("r%02d.raw" % i)
        p.write_bytes(raw101([float(i)] * (20_000 + 1000 * i)))
        paths.append(p)
    paths.insert(5, tmp_path / "gone.raw")
    spectra, failures = trelvo.read_many(paths, errors="collect")
    assert [f.path for f in failures] == [tmp_path / "gone.raw"]
    assert [len(s[0]) for s in spectra] == [20_000 + 1000 * i for i in range(12)]
    assert [s[0].y[0] for s in spectra] == [float(i) for i in range(12)]


# ---- to_pandas ------------------------------------------------------------------------------

pandas = None


def need_pandas():
    global pandas
    pandas = pytest.importorskip("pandas")


YUNITS = JCAMP.replace("##XUNITS= 1/CM", "##XUNITS= 1/CM\r\n##YUNITS= ABSORBANCE")
NOUNIT = JCAMP.replace("##XUNITS= 1/CM\r\n", "")


@pytest.mark.parametrize("name, content, columns, units", [
    ("plain.cnf", cnf([3, -1, 7]), ["channel", "y", "counts"], [None, None, None]),
    ("cal.cnf", cnf_with_calibration([1, 2, 3, 4]), ["channel", "energy (keV)", "y", "counts"],
     [None, "keV", None, None]),
    ("ir.jdx", YUNITS.encode(), ["x (1/CM)", "y (ABSORBANCE)"], ["1/CM", "ABSORBANCE"]),
    ("bare.jdx", NOUNIT.encode(), ["x", "y"], [None, None]),
    ("scan.raw", raw101([187.0, 183.5, -2.0]), ["x", "y"], [None, None]),
])
def test_to_pandas_has_the_csv_columns(tmp_path, name, content, columns, units):
    need_pandas()
    (tmp_path / name).write_bytes(content)
    (s,) = trelvo.read(tmp_path / name)
    frame = s.to_pandas()
    assert list(frame.columns) == columns
    assert frame.attrs["units"] == dict(zip(columns, units))
    assert len(frame) == len(s)
    if columns[0] == "channel":
        assert not s.has_axis and frame["channel"].dtype == numpy.int64
        numpy.testing.assert_array_equal(frame["channel"], numpy.arange(len(s)))
    else:
        assert s.has_axis
        numpy.testing.assert_array_equal(frame[columns[0]].to_numpy(), s.x)
    y = next(c for c in columns if c.startswith("y"))
    assert frame[y].dtype == numpy.float64
    numpy.testing.assert_array_equal(frame[y].to_numpy(), s.y)
    if "counts" in columns:
        assert frame["counts"].dtype == numpy.int64
        numpy.testing.assert_array_equal(frame["counts"].to_numpy(), s.counts)
    if "energy (keV)" in columns:
        numpy.testing.assert_array_equal(frame["energy (keV)"].to_numpy(), s.energy)
    assert (frame.attrs["source"], frame.attrs["live_time"], frame.attrs["start_time"]) == \
        (s.source, s.live_time, s.start_time)


def test_to_pandas_copies_and_survives_pickling(tmp_path):
    need_pandas()
    (tmp_path / "c.cnf").write_bytes(cnf_with_calibration([1, 2, 3, 4]))
    (s,) = trelvo.read(tmp_path / "c.cnf")
    frame = s.to_pandas()
    frame.loc[0, "y"] = 99.0
    frame.loc[0, "counts"] = 99
    assert s.y[0] == 1.0 and s.counts[0] == 1  # the spectrum keeps its values
    again = pickle.loads(pickle.dumps(s))
    assert again.has_axis is False
    pandas.testing.assert_frame_equal(again.to_pandas(), s.to_pandas())
    # a spectrum pickled before has_axis was kept: an axis is told by its numbers
    state = s.__getstate__()
    old = trelvo.Spectrum.__new__(trelvo.Spectrum)
    old.__setstate__(state[:17])
    assert old.has_axis is None and list(old.to_pandas().columns)[0] == "channel"
    (j,) = trelvo.read(JCAMP.encode(), format="jdx")
    old_j = trelvo.Spectrum.__new__(trelvo.Spectrum)
    old_j.__setstate__(j.__getstate__()[:17])
    assert list(old_j.to_pandas().columns) == list(j.to_pandas().columns) == ["x (1/CM)", "y"]


def test_to_pandas_of_a_spectrum_without_values(tmp_path):
    need_pandas()
    syntax = b"1.2.840.10008.1.2.1\0"
    meta = struct.pack("<HH", 2, 0x10) + b"UI" + struct.pack("<H", len(syntax)) + syntax
    (s,) = trelvo.read(b"\0" * 128 + b"DICM" + meta, format="dcm")
    frame = s.to_pandas()
    assert len(frame) == 0 and list(frame.columns) == ["channel", "y"]


def test_to_pandas_without_pandas_says_what_to_install(tmp_path, monkeypatch):
    monkeypatch.setitem(sys.modules, "pandas", None)  # import pandas now fails
    (s,) = trelvo.read(cnf([1, 2]), format="cnf")
    with pytest.raises(ImportError, match="python3-pandas.*pip install pandas") as caught:
        s.to_pandas()
    assert caught.value.name == "pandas"
