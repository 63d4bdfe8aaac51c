"""The Python module trelvo against trelvo-convert: the same numbers, errors with their number,
and an output folder that leaves the input's folder alone. ctest puts the built module on
PYTHONPATH and names the converter in TRELVO_CONVERT."""

import base64
import concurrent.futures
import datetime
import glob
import os
import pathlib
import pickle
import signal
import struct
import sys
import subprocess
import threading
import time

import numpy
import pytest

import trelvo

CONVERT = os.environ.get("TRELVO_CONVERT", "trelvo-convert")
TICKS = 10_000_000  # 100 ns units in a second


def cnf(counts, real=20, live=19):
    """A CNF file: lead bytes, the D0 01 marker, the channel count, the time record, counts."""
    b = b"\x05" * 7 + b"\xd0\x01" + struct.pack("<H", len(counts)) + b"\x00" * 30
    b += b"\x01" + struct.pack("<QQQ", 5_000_000 * TICKS, ~(real * TICKS) & (2**64 - 1),
                               ~(live * TICKS) & (2**64 - 1))
    return b + b"\x00" * 3 + struct.pack("<%di" % len(counts), *counts)


def chn(counts, real_ticks=1000, live_ticks=950):
    """A CHN file: the 32-byte header (times in 20 ms units, channel count at 30), counts."""
    b = struct.pack("<hhh", -1, 1, 1) + b"07" + struct.pack("<ii", real_ticks, live_ticks)
    b += b"01JAN991" + b"1200" + struct.pack("<hH", 0, len(counts))
    return b + struct.pack("<%di" % len(counts), *counts)


def raw101(intensities):
    """A Bruker RAW1.01 file of one range: steps at 716, start at 728, width at 888."""
    n = len(intensities)
    b = bytearray(1056 + 4 * n)
    b[0:7] = b"RAW1.01"
    struct.pack_into("<ii", b, 712, 304, n)
    struct.pack_into("<d", b, 728, 10.0)
    struct.pack_into("<d", b, 888, 0.02)
    struct.pack_into("<i", b, 968, 40)
    struct.pack_into("<%df" % n, b, 1056, *intensities)
    return bytes(b)


JCAMP = "\r\n".join(["##TITLE= t", "##JCAMP-DX= 4.24", "##XFACTOR= 1", "##YFACTOR= 1",
                     "##FIRSTX= 100", "##LASTX= 104", "##DELTAX= 2", "##NPOINTS= 3",
                     "##XUNITS= 1/CM", "##XYDATA= (X++(Y..Y))", "100 10 20 30", "##END="])

FIXTURES = {
    "spec.cnf": cnf([100, 101, -5, 123456789, 104, 105, 106, 107]),
    "spec.chn": chn([7, 8, 9, 10, 11]),
    "scan.raw": raw101([187.0, 183.5, -2.0]),
    "sample.jdx": JCAMP.encode(),
}


def run_convert(args, cwd):
    return subprocess.run([CONVERT, *args], cwd=cwd, capture_output=True, text=True)


def two_column(path):
    rows = [line.split() for line in pathlib.Path(path).read_text().splitlines() if line]
    return (numpy.array([float(r[0]) for r in rows]), numpy.array([float(r[1]) for r in rows]))


@pytest.fixture
def folder(tmp_path):
    inputs = tmp_path / "in"
    inputs.mkdir()
    for name, content in FIXTURES.items():
        (inputs / name).write_bytes(content)
    # an OMDAQ file: a two-column file converted by the module itself
    (inputs / "run.odf").write_bytes(b" 0  4\r\n 1  5\r\n 2  6\r\n")
    result = trelvo.convert(inputs / "run.odf", omdaq=True)
    assert result.ok and result.written == [str(inputs / "run._")]
    (inputs / "run.odf").unlink()
    return inputs


def files_of(path):
    return sorted(p.name for p in path.iterdir())


def cnf_with_calibration(counts):
    """A CNF file whose block directory names the acquisition parameters with a calibration."""
    b = bytearray(cnf(counts))
    block = len(b)
    b += bytearray(48 + 40 + 68 + 16)
    entry = 0x70
    b[entry:entry + 4] = struct.pack("<I", 0x12000)
    b[entry + 10:entry + 14] = struct.pack("<I", block)
    b[block + 34:block + 36] = struct.pack("<H", 40)

    def pdp11(v):
        w = struct.unpack("<I", struct.pack("<f", v * 4))[0]
        return struct.pack("<I", ((w >> 16) | (w << 16)) & 0xFFFFFFFF)

    at = block + 48 + 40 + 68
    b[at:at + 8] = pdp11(0.5) + pdp11(0.25)
    return bytes(b) + struct.pack("<%di" % len(counts), *counts)


def test_read_gives_what_the_file_holds(folder):
    before = files_of(folder)
    (s,) = trelvo.read(folder / "spec.cnf")
    assert files_of(folder) == before  # nothing is written next to the input
    assert s.counts.dtype == numpy.int64 and s.y.dtype == numpy.float64
    numpy.testing.assert_array_equal(s.counts, [100, 101, -5, 123456789, 104, 105, 106, 107])
    numpy.testing.assert_array_equal(s.y, s.counts)
    numpy.testing.assert_array_equal(s.x, numpy.arange(8))
    assert (s.live_time, s.real_time) == (19.0, 20.0)
    assert s.start_time == datetime.datetime(1859, 1, 13, 20, 53, 20) and s.start_from_file
    assert s.source == str(folder / "spec.cnf") and s.format == "cnf"
    assert s.energy_calibration is None and s.energy is None

    (c,) = trelvo.read(folder / "spec.chn")
    numpy.testing.assert_array_equal(c.counts, [7, 8, 9, 10, 11])
    assert (c.live_time, c.real_time) == (19.0, 20.0)  # 950 and 1000 ticks of 20 ms
    assert c.start_time == datetime.datetime(2099, 1, 1, 12, 0, 7)  # century byte "1"


def test_times_and_calibrations_as_stored(tmp_path):
    path = tmp_path / "cal.cnf"
    path.write_bytes(cnf_with_calibration([1, 2, 3, 4]))
    (s,) = trelvo.read(path)
    assert s.energy_calibration == (0.5, 0.25)
    numpy.testing.assert_array_equal(s.energy, [0.5, 0.75, 1.0, 1.25])
    # a time of 841.42 s is not rounded
    b = bytearray(cnf([5, 6]))
    at = 7 + 4 + 30 + 1
    b[at + 8:at + 16] = struct.pack("<Q", ~8414200000 & (2**64 - 1))
    path.write_bytes(bytes(b))
    assert trelvo.read(path)[0].real_time == 841.42
    # the trailer of a CHN file: -102, then offset, slope and quadratic term
    trailer = struct.pack("<hh3f", -102, 0, -0.5, 0.25, 0.125).ljust(512, b"\0")
    path = tmp_path / "cal.chn"
    path.write_bytes(chn([1, 2, 3]) + trailer)
    (c,) = trelvo.read(path)
    assert c.energy_calibration == (-0.5, 0.25, 0.125)
    numpy.testing.assert_array_equal(c.energy, [-0.5, -0.125, 0.5])


N42 = """<?xml version="1.0"?>
<RadInstrumentData xmlns="http://physics.nist.gov/N42/2011/N42">
 <EnergyCalibration id="E"><CoefficientValues>0 0.378444 0</CoefficientValues></EnergyCalibration>
 <RadMeasurement id="M"><StartDateTime>2013-10-11T10:30:10</StartDateTime>
  <RealTimeDuration>PT595798.000S</RealTimeDuration>
  <DHS:Spectrum id="G" energyCalibrationReference="E"><LiveTimeDuration>PT595642.000S</LiveTimeDuration>
   <ChannelData compressionCode="CountedZeroes">0 2 41 1 268 0 3</ChannelData></DHS:Spectrum>
  <Spectrum id="N"><ChannelData>0.5 1.5</ChannelData></Spectrum>
 </RadMeasurement>
</RadInstrumentData>
"""


def test_n42_spectra_as_the_file_holds_them(tmp_path):
    path = tmp_path / "m.n42"
    path.write_text(N42, newline="")
    gamma, other = trelvo.read(path)
    numpy.testing.assert_array_equal(gamma.counts, [0, 0, 41, 1, 268, 0, 0, 0])
    assert gamma.counts.dtype == numpy.int64
    assert (gamma.live_time, gamma.real_time) == (595642.0, 595798.0)
    assert gamma.start_time == datetime.datetime(2013, 10, 11, 10, 30, 10)
    assert gamma.energy_calibration == (0, 0.378444)
    assert gamma.name == "G" and gamma.format == "n42"
    assert other.counts is None
    numpy.testing.assert_array_equal(other.y, [0.5, 1.5])
    # an .xml file whose root is N42's reads as N42
    (a, b) = trelvo.read(N42.encode(), format="xml")
    numpy.testing.assert_array_equal(a.counts, gamma.counts)
    assert files_of(tmp_path) == ["m.n42"]


def test_bytes_read_as_the_file(folder):
    for name in ("spec.cnf", "spec.chn"):
        (a,) = trelvo.read(folder / name)
        (b,) = trelvo.read((folder / name).read_bytes(), format=name.rsplit(".", 1)[1])
        numpy.testing.assert_array_equal(a.counts, b.counts)
        assert (a.live_time, a.real_time) == (b.live_time, b.real_time)
        assert b.source is None
    with pytest.raises(ValueError):
        trelvo.read(b"1 2 3")
    # a bytes object is read where it stands, the others copied: the same spectrum, and the
    # object held only while it is read, also when the read fails
    class Named(bytes):
        pass

    data = (folder / "spec.cnf").read_bytes()
    (a,) = trelvo.read(data, format="cnf")
    for given in (Named(data), bytearray(data), memoryview(data)):
        (b,) = trelvo.read(given, format="cnf")
        numpy.testing.assert_array_equal(a.counts, b.counts)
    held = sys.getrefcount(data)
    trelvo.read(data, format="cnf")
    cut = b'<?xml version="1.0"?>\r\n<GAML>\r\n<Xdata>\r\n<values>AAAA\r\n'  # no "</values>"
    cut_held = sys.getrefcount(cut)
    with pytest.raises(trelvo.ConversionError):
        trelvo.read(cut, format="gaml")
    assert sys.getrefcount(data) == held and sys.getrefcount(cut) == cut_held


def test_every_family_reads_into_the_model(folder):
    (s,) = trelvo.read(folder / "sample.jdx")
    numpy.testing.assert_array_equal(s.x, [100, 102, 104])
    numpy.testing.assert_array_equal(s.y, [10, 20, 30])
    assert s.x_unit == "1/CM" and s.counts is None and s.live_time is None
    assert s.title == "t"
    (r,) = trelvo.read(folder / "scan.raw")
    numpy.testing.assert_allclose(r.x, [10.0, 10.02, 10.04])
    numpy.testing.assert_array_equal(r.y, [187.0, 183.5, -2.0])
    (o,) = trelvo.read(folder / "run._")
    assert len(o) > 0


def dicom_element(group, element, vr, value):
    """An element in explicit VR little endian (a short length: the VRs used here)."""
    if len(value) % 2:
        value += b"\0" if vr == b"UI" else b" "
    return struct.pack("<HH", group, element) + vr + struct.pack("<H", len(value)) + value


def test_header_only_formats_give_their_fields(tmp_path):
    syntax = b"1.2.840.10008.1.2.1"
    meta = dicom_element(0x0002, 0x0010, b"UI", syntax)
    body = dicom_element(0x0008, 0x0060, b"CS", b"MR") + dicom_element(0x0010, 0x0010, b"PN",
                                                                        b"Doe^Jane")
    path = tmp_path / "slice.dcm"
    path.write_bytes(b"\0" * 128 + b"DICM" + meta + body)
    (s,) = trelvo.read(path)
    assert len(s) == 0 and s.counts is None and s.x.size == 0
    assert s.meta["PatientName"] == "Doe^Jane" and s.meta["Modality"] == "MR"
    assert s.meta["TransferSyntaxUID"].rstrip("\0") == syntax.decode()
    assert files_of(tmp_path) == ["slice.dcm"]


def info(path, *options):
    import json
    r = subprocess.run([CONVERT, "--info", *options, str(path)], capture_output=True, text=True)
    return json.loads(r.stdout)


def test_read_and_info_show_the_model_alike(tmp_path):
    # a spectrum without a name takes the file's title (a CHN file's sample description),
    # without the line end that closes it
    trailer = bytearray(struct.pack("<hh3f", -102, 0, -0.5, 0.25, 0.125).ljust(512, b"\0"))
    trailer[320:330] = b"\x09pottery\r\n"
    (tmp_path / "named.chn").write_bytes(chn([1, 2, 3]) + bytes(trailer))
    # binary values in upper-case hex pairs, as in the .hdr listing
    binary = b"\x00\x0a\xbc\xff"
    ob = struct.pack("<HH", 0x0002, 0x0001) + b"OB\0\0" + struct.pack("<I", 4) + binary
    syntax = dicom_element(0x0002, 0x0010, b"UI", b"1.2.840.10008.1.2.1")
    (tmp_path / "slice.dcm").write_bytes(b"\0" * 128 + b"DICM" + ob + syntax)
    # a key the file repeats comes again from key#2 on
    (tmp_path / "repeats.jdx").write_bytes(JCAMP.replace("##XUNITS", "##$A= 1\r\n##$A= 2\r\n"
                                                         "##$A= 3\r\n##XUNITS").encode())
    (c,) = trelvo.read(tmp_path / "named.chn")
    assert c.name == c.title == c.file_meta["sample"] == "pottery"
    shown = info(tmp_path / "named.chn")
    assert shown["title"] == shown["spectra"][0]["name"] == shown["file_meta"]["sample"] == \
        "pottery"

    (d,) = trelvo.read(tmp_path / "slice.dcm")
    assert d.meta["FileMetaInformationVersion"] == "00 0A BC FF"
    assert info(tmp_path / "slice.dcm")["spectra"][0]["meta"]["FileMetaInformationVersion"] == \
        "00 0A BC FF"
    assert run_convert(["slice.dcm"], tmp_path).returncode == 0
    assert "00 0A BC FF" in (tmp_path / "slice.hdr").read_text()

    (j,) = trelvo.read(tmp_path / "repeats.jdx")
    want = [("$A", "1"), ("$A#2", "2"), ("$A#3", "3")]
    assert [(k, v) for k, v in j.file_meta.items() if k.startswith("$A")] == want
    fields = info(tmp_path / "repeats.jdx")["file_meta"]
    assert [(k, v) for k, v in fields.items() if k.startswith("$A")] == want


def test_what_is_shown_is_bounded_and_the_listings_stay_whole(tmp_path):
    # a value of 70,000 bytes: read and --info keep its first 4 KiB, the .hdr lists it whole
    binary = bytes(range(256)) * 273 + b"\x00" * 112
    ob = struct.pack("<HH", 0x0009, 0x0010) + b"OB\0\0" + struct.pack("<I", len(binary)) + binary
    syntax = dicom_element(0x0002, 0x0010, b"UI", b"1.2.840.10008.1.2.1")
    (tmp_path / "long.dcm").write_bytes(b"\0" * 128 + b"DICM" + syntax + ob)
    hexed = " ".join("%02X" % b for b in binary)
    (s,) = trelvo.read(tmp_path / "long.dcm")
    (shown,) = [v for v in s.meta.values() if v.startswith("00 01 02")]
    assert shown == hexed[:4094] + "... (70000 bytes)"
    assert shown in info(tmp_path / "long.dcm")["spectra"][0]["meta"].values()
    assert run_convert(["long.dcm"], tmp_path).returncode == 0
    assert hexed in (tmp_path / "long.hdr").read_text()


def test_a_file_its_format_turns_away_raises_without_a_number(tmp_path):
    path = tmp_path / "nosignature.spa"
    path.write_bytes(b"\0" * 700)
    with pytest.raises(trelvo.ConversionError, match="signature not found") as caught:
        trelvo.read(path)
    assert caught.value.number is None and not isinstance(caught.value, trelvo.UnsupportedFormat)


def test_several_spectra_come_as_a_list(tmp_path):
    mpa = "\r\n".join(["range=8", "mpafmt=asc", "sephead=0",
                       "[ADC1]", "range=4", "active=1", "realtime=9", "livetime=8",
                       "[ADC2]", "range=4", "active=0", "[ADC3]", "range=4", "active=1",
                       "realtime=7", "livetime=6", "[ADC4]", "range=4", "active=0",
                       "[DATA0,4 ]", "1", "2", "3", "4", "[DATA2,4 ]", "5", "6", "7", "8", ""])
    (tmp_path / "two.mpa").write_text(mpa, newline="")
    spectra = trelvo.read(tmp_path / "two.mpa")
    assert isinstance(spectra, list) and len(spectra) == 2
    numpy.testing.assert_array_equal(spectra[1].y, [5, 6, 7, 8])
    assert spectra[0].file_meta is spectra[1].file_meta  # the file's fields held once
    assert spectra[0].file_meta["mpafmt"] == "asc"
    assert files_of(tmp_path) == ["two.mpa"]


@pytest.mark.parametrize("name, content, number",
                         [("bad.cnf", b"\x05" * 5, 9), ("bad.chn", b"", 62)])
def test_failures_raise_with_their_number(tmp_path, name, content, number):
    path = tmp_path / name
    path.write_bytes(content)
    with pytest.raises(trelvo.ConversionError) as caught:
        trelvo.read(path)
    assert caught.value.number == number
    assert caught.value.description
    assert ("Error %d " % number) in caught.value.message
    with pytest.raises(trelvo.ConversionError) as caught:
        trelvo.convert([path])
    assert caught.value.number == number and caught.value.result.not_converted == [str(path)]
    assert files_of(tmp_path) == [name]  # a failed read writes no TrelvoErr.log either


def test_what_the_system_refuses_raises_its_own_error(tmp_path):
    with pytest.raises(FileNotFoundError):
        trelvo.read(tmp_path / "missing.cnf")
    with pytest.raises(IsADirectoryError):
        trelvo.read(tmp_path)
    (tmp_path / "notes.txt").write_bytes(b"1 2")
    with pytest.raises(trelvo.UnsupportedFormat, match="cnf") as caught:
        trelvo.read(tmp_path / "notes.txt")
    assert isinstance(caught.value, trelvo.ConversionError)
    with pytest.raises(ValueError, match="S100"):
        trelvo.read(tmp_path / "notes.txt", subtype="S999")


def test_read_writes_nowhere(folder, tmp_path):
    locked = tmp_path / "locked"
    locked.mkdir()
    script = ("import os, sys, trelvo; os.chdir(sys.argv[1]); "
              "s = trelvo.read(sys.argv[2])[0]; print(int(s.counts.sum()))")
    env = dict(os.environ, TMPDIR=str(locked))
    locked.chmod(0o500)
    try:
        done = subprocess.run([sys.executable, "-c", script, str(locked),
                               str(folder / "spec.cnf")], env=env, capture_output=True,
                              text=True)
    finally:
        locked.chmod(0o700)
    assert done.returncode == 0, done.stderr
    assert int(done.stdout) == 123457407
    assert os.listdir(locked) == []


def read_counts(path):
    return int(trelvo.read(path)[0].counts.sum())


def test_spectra_pickle_and_spread_over_processes(folder):
    spectra = trelvo.read(folder / "spec.cnf")
    again = pickle.loads(pickle.dumps(spectra))
    numpy.testing.assert_array_equal(again[0].counts, spectra[0].counts)
    assert again[0].start_time == spectra[0].start_time and again[0].meta == spectra[0].meta
    assert repr(again[0]) == repr(spectra[0])
    paths = [folder / "spec.cnf", folder / "spec.chn"]
    with concurrent.futures.ProcessPoolExecutor(2) as pool:
        assert list(pool.map(read_counts, paths)) == [123457407, 45]


def test_a_failed_conversion_leaves_the_older_outputs(tmp_path):
    (tmp_path / "y.dat").write_bytes(b"1 2 3")
    assert trelvo.convert(tmp_path / "y.dat").ok
    good = (tmp_path / "y.odf").read_bytes()
    (tmp_path / "y.dat").write_bytes(b"1 two 3")
    result = trelvo.convert(tmp_path / "y.dat", check=False)
    assert not result.ok and "Error 13" in result.messages[0].text
    assert (tmp_path / "y.odf").read_bytes() == good
    assert files_of(tmp_path) == ["y.dat", "y.odf"]


def total(path):
    return path, int(trelvo.read(path)[0].counts.sum())


def spectra_of(path):
    return trelvo.read(path)


def test_a_folder_read_by_processes_and_by_dask(tmp_path):
    # the recipes of docs/python.md: one function over the files of a folder, by a process pool
    # and by a Dask bag, whose results come back pickled from the processes
    import dask.bag

    for i in range(6):
        (tmp_path / ("run%d.cnf" % i)).write_bytes(cnf([i, 1000 * i, 7, -2]))
    paths = sorted(glob.glob(str(tmp_path / "*.cnf")))
    expected = [(p, 1001 * i + 5) for i, p in enumerate(paths)]
    with concurrent.futures.ProcessPoolExecutor(2) as pool:
        assert list(pool.map(total, paths)) == expected
        # trelvo.read itself goes to the processes by its name
        assert [s[0].source for s in pool.map(trelvo.read, paths)] == paths
    bag = dask.bag.from_sequence(paths, npartitions=3)
    assert bag.map(total).compute(scheduler="processes", num_workers=2) == expected
    spectra = bag.map(spectra_of).flatten().compute(scheduler="processes", num_workers=2)
    assert [s.source for s in spectra] == paths
    numpy.testing.assert_array_equal(spectra[5].counts, [5, 5000, 7, -2])
    assert spectra[5].live_time == 19 and spectra[5].real_time == 20


LF_GAML = (b'<?xml version="1.0"?>\n<GAML version="1.20">\n<Xdata>\n'
           b'<values format="FLOAT32">AADAPwAAEMA=\n</values>\n</Xdata>\n<Ydata>\n'
           b'<values format="FLOAT32">AAAAP3aE31A=</values>\n</Ydata>\n</GAML>\n')


def test_the_gaml_copy_stays_out_of_the_working_folder(tmp_path, monkeypatch):
    work = tmp_path / "work"
    data = tmp_path / "data"
    work.mkdir()
    data.mkdir()
    (data / "a.gaml").write_bytes(LF_GAML)
    monkeypatch.chdir(work)
    copy = LF_GAML.replace(b"\n", b"\r\n") + b"\r\n"
    assert trelvo.read(data / "a.gaml")[0].y.tolist() == [0.5, 30000001024.0]
    assert files_of(data) == ["a.gaml"]
    result = trelvo.convert(data / "a.gaml")
    assert files_of(data) == ["a.gaml", "a.hdr", "a.odf", "std_crlf.gaml"]
    assert (data / "std_crlf.gaml").read_bytes() == copy
    (data / "std_crlf.gaml").unlink()
    result = trelvo.convert(data / "a.gaml", output_dir=tmp_path / "out")
    assert (tmp_path / "out" / "std_crlf.gaml").read_bytes() == copy
    assert str(tmp_path / "out" / "std_crlf.gaml") in result.written
    assert files_of(data) == ["a.gaml", "a.hdr", "a.odf"]
    assert files_of(work) == []


def test_convert_reports_like_trelvo_convert(folder, tmp_path):
    (folder / "bad.dat").write_bytes(b"1 x")
    paths = [str(folder / "bad.dat"), str(folder / "spec.chn")]
    before = files_of(folder)
    result = trelvo.convert(paths, output_dir=tmp_path / "out", keep_going=True, check=False)
    assert files_of(folder) == before
    assert not result.ok and result.not_converted == [paths[0]]
    assert [str(m) for m in result.messages] == [
        paths[0] + ": [information] ! CHECK FOR ERROR ! /  / Error 13 Type mismatch: bad.dat "
        "holds a text where a number belongs in "
        "'ODF writing'       "]
    assert result.messages[0].icon == "information"
    # the failed input leaves nothing: its outputs take their names only when it converts
    assert sorted(os.path.basename(p) for p in result.written) == ["spec.dat", "spec.odf"]
    done = run_convert(["-k", "-o", str(tmp_path / "cli")] + paths, folder)
    assert done.returncode == 1
    assert done.stderr.splitlines() == [str(m) for m in result.messages] + [
        "trelvo-convert: not converted: " + paths[0]]
    for name in ["spec.dat", "spec.odf"]:
        assert (tmp_path / "out" / name).read_bytes() == (tmp_path / "cli" / name).read_bytes()
    with pytest.raises(trelvo.ConversionError):
        trelvo.convert(paths, output_dir=tmp_path / "out")
    with pytest.raises(ValueError):
        trelvo.convert(paths, spe=True, spo=True)


def test_two_threads_read_different_files_at_once(folder):
    expected = {name: trelvo.read(folder / name)[0] for name in ("spec.cnf", "sample.jdx")}
    failures = []

    def work(name):
        try:
            for _ in range(40):
                s = trelvo.read(folder / name)[0]
                want = expected[name]
                assert numpy.array_equal(s.x, want.x) and numpy.array_equal(s.y, want.y)
                assert s.meta == want.meta and s.live_time == want.live_time
        except Exception as e:  # noqa: BLE001 - reported to the main thread
            failures.append(e)

    threads = [threading.Thread(target=work, args=(n,)) for n in expected]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert failures == []


def test_formats_and_help():
    formats = trelvo.formats()
    assert len(formats) == 25
    by_name = {f.name: f for f in formats}
    assert formats[24].name == "ANSI N42.42 *.n42"
    assert by_name["ANSI N42.42 *.n42"].extensions == ["n42", "xml"]
    assert by_name["JCAMP (IUPAC) *.jdx;*.dx"].extensions == ["jdx", "dx"]
    assert by_name["Canberra S-100 *.mca"].subtype == "S100"
    assert by_name["Genie2K *.cnf"].subtype is None
    for f in (trelvo.read, trelvo.convert, trelvo.formats, trelvo.Spectrum,
              trelvo.ConversionError):
        assert f.__doc__ and len(f.__doc__) > 40
    assert "read(source)" in trelvo.__doc__
    assert "as the file stores it" in trelvo.Spectrum.live_time.__doc__


def large_gaml(path, floats=8 << 20):
    """A GAML file of two base64 blocks of 32-bit floats 0, 1, 2, ... (about 58 MB for the
    default: a read long enough for a signal to come while it works)."""
    code = base64.encodebytes(numpy.arange(floats, dtype="<f4").tobytes())
    code = code.replace(b"\n", b"\r\n")
    path.write_bytes(b'<?xml version="1.0"?>\r\n<GAML name="t">\r\n<Xdata units="nm">\r\n'
                     b'<values format="FLOAT32">\r\n' + code + b"</values>\r\n</Xdata>\r\n"
                     b'<Ydata units="a">\r\n<values format="FLOAT32">' + code +
                     b"</values>\r\n</Ydata>\r\n</GAML>\r\n")


def interrupted(work):
    """Runs work while SIGINT comes every few milliseconds from 50 ms on: True when
    KeyboardInterrupt ended it, False when it returned."""
    working = True

    def heard(signum, frame):
        if working:
            raise KeyboardInterrupt

    def interrupt():
        time.sleep(0.05)  # the call is well into its work
        while working:
            os.kill(os.getpid(), signal.SIGINT)
            time.sleep(0.005)

    earlier = signal.signal(signal.SIGINT, heard)
    sender = threading.Thread(target=interrupt)
    try:
        try:
            sender.start()
            work()
        except KeyboardInterrupt:
            return True
        return False
    finally:
        working = False
        sender.join()
        signal.signal(signal.SIGINT, earlier)


@pytest.mark.skipif(sys.platform == "win32", reason="no SIGINT sent to a process here")
def test_ctrl_c_stops_a_read_and_a_conversion(tmp_path):
    path = tmp_path / "large.gaml"
    large_gaml(path)
    data = path.read_bytes()
    assert interrupted(lambda: trelvo.read(path))
    assert interrupted(lambda: trelvo.read(data, format="gaml"))
    # the conversion stops in its input: no output of it, no temporary file, the input whole
    out = tmp_path / "out"
    out.mkdir()
    assert interrupted(lambda: trelvo.convert(path, output_dir=out))
    assert files_of(out) == []
    assert files_of(tmp_path) == ["large.gaml", "out"]
    assert path.read_bytes() == data
    # and a read or a conversion that no signal stops still gives everything
    spectrum = trelvo.read(path)[0]
    assert len(spectrum) == 8 << 20 and spectrum.y[-1] == (8 << 20) - 1
    assert spectrum.x[-1] == (8 << 20) - 1
    small = tmp_path / "small.gaml"
    large_gaml(small, 1 << 16)
    assert trelvo.convert(small, output_dir=out).ok
    assert files_of(out) == ["small.hdr", "small.odf"]
