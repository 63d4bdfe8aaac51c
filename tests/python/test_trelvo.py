"""The Python module trelvo against trelvo-convert: the same numbers, errors with their number,
and an output folder that leaves the input's folder alone. ctest puts the built module on
PYTHONPATH and names the converter in TRELVO_CONVERT."""

import os
import pathlib
import struct
import subprocess
import threading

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


@pytest.mark.parametrize("name", sorted(FIXTURES) + ["run._"])
@pytest.mark.parametrize("spe", [False, True])
def test_read_gives_the_numbers_trelvo_convert_writes(folder, name, spe):
    before = files_of(folder)
    spectrum = trelvo.read(folder / name, spe=spe)
    assert files_of(folder) == before  # nothing is written next to the input

    done = run_convert((["--spe"] if spe else []) + [name], folder)
    assert done.returncode == 0, done.stderr
    x, y = two_column(folder / (name.rsplit(".", 1)[0] + ".odf"))
    assert spectrum.x.dtype == numpy.float64 and spectrum.y.dtype == numpy.float64
    numpy.testing.assert_array_equal(spectrum.x, x)
    numpy.testing.assert_array_equal(spectrum.y, y)
    assert spectrum.source == str(folder / name)
    assert spectrum.name == name.rsplit(".", 1)[0] + ".odf"


def test_what_read_takes_from_each_family(folder):
    s = trelvo.read(folder / "spec.cnf")
    numpy.testing.assert_array_equal(s.channels, [19, 20, -5, 123456789, 104, 105, 106, 107])
    assert (s.live_time, s.real_time) == (19, 20)
    assert s.header == []
    s = trelvo.read(folder / "spec.chn", spe=True)
    assert s.header[0] == "$SPEC_ID:" and s.header[-2] == "$DATA:"
    numpy.testing.assert_array_equal(s.channels, [7, 8, 9, 10, 11])
    assert (s.live_time, s.real_time) == (19, 20)
    s = trelvo.read(folder / "sample.jdx")
    assert s.header[0] == "##JCAMP-DX= 4.24"
    assert len(s.channels) == 0 and s.real_time is None and s.live_time is None
    numpy.testing.assert_array_equal(s.x, [100, 102, 104])
    s = trelvo.read(folder / "run._")
    numpy.testing.assert_array_equal(s.y[1:3], [5, 6])
    assert any(line.startswith("_header version") for line in s.header)


def test_several_two_column_files_give_a_list(tmp_path):
    mpa = "\r\n".join(["range=8", "mpafmt=asc", "sephead=0",
                       "[ADC1]", "range=4", "active=1", "realtime=9", "livetime=8",
                       "[ADC2]", "range=4", "active=0", "[ADC3]", "range=4", "active=1",
                       "realtime=7", "livetime=6", "[ADC4]", "range=4", "active=0",
                       "[DATA0,4 ]", "1", "2", "3", "4", "[DATA2,4 ]", "5", "6", "7", "8", ""])
    (tmp_path / "two.mpa").write_text(mpa, newline="")
    spectra = trelvo.read(tmp_path / "two.mpa")
    assert isinstance(spectra, list)
    assert [s.name for s in spectra] == ["F0two.odf", "F2two.odf"]
    numpy.testing.assert_array_equal(spectra[1].x, [0, 1, 2, 3])
    assert files_of(tmp_path) == ["two.mpa"]


@pytest.mark.parametrize("name, content, number",
                         [("bad.dat", b"1 x", 13), ("bad.cnf", b"\x05" * 5, 9), ("bad.chn", b"", 62)])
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
    with pytest.raises(trelvo.ConversionError) as caught:
        trelvo.read(tmp_path / "missing.cnf")
    assert caught.value.number == 53


def test_questions_and_rejections_raise_without_a_number(tmp_path):
    (tmp_path / "plain").write_bytes(b"1 2")
    with pytest.raises(trelvo.ConversionError) as caught:
        trelvo.convert(tmp_path / "plain")
    assert caught.value.number is None and "format option not recognized" in caught.value.message
    assert trelvo.convert(tmp_path / "plain", yes=True).ok
    (tmp_path / "t.csv").write_bytes(b"a,b,c\r\n1,2\r\n3,4\r\n")
    with pytest.raises(trelvo.ConversionError, match="no two-column file"):
        trelvo.read(tmp_path / "t.csv")
    assert files_of(tmp_path) == ["plain", "plain.odf", "t.csv"]


def test_a_failed_conversion_leaves_the_older_outputs(tmp_path):
    (tmp_path / "y.dat").write_bytes(b"1 2 3")
    assert trelvo.convert(tmp_path / "y.dat").ok
    good = (tmp_path / "y.odf").read_bytes()
    (tmp_path / "y.dat").write_bytes(b"1 two 3")
    result = trelvo.convert(tmp_path / "y.dat", check=False)
    assert not result.ok and "Error 13" in result.messages[0].text
    assert (tmp_path / "y.odf").read_bytes() == good
    assert files_of(tmp_path) == ["y.dat", "y.odf"]


def test_convert_reports_like_trelvo_convert(folder, tmp_path):
    (folder / "bad.dat").write_bytes(b"1 x")
    paths = [str(folder / "bad.dat"), str(folder / "spec.chn")]
    before = files_of(folder)
    result = trelvo.convert(paths, output_dir=tmp_path / "out", keep_going=True, check=False)
    assert files_of(folder) == before
    assert not result.ok and result.not_converted == [paths[0]]
    assert [str(m) for m in result.messages] == [
        paths[0] + ": [information] ! CHECK FOR ERROR ! /  / Error 13 Type mismatch in "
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


def test_two_threads_convert_different_files_at_once(folder):
    expected = {name: trelvo.read(folder / name) for name in ("spec.cnf", "sample.jdx")}
    failures = []

    def work(name):
        try:
            for _ in range(40):
                s = trelvo.read(folder / name)
                want = expected[name]
                assert numpy.array_equal(s.x, want.x) and numpy.array_equal(s.y, want.y)
                assert s.header == want.header and s.live_time == want.live_time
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
    assert len(formats) == 24
    by_name = {f.name: f for f in formats}
    assert by_name["JCAMP (IUPAC) *.jdx;*.dx"].extensions == ["jdx", "dx"]
    assert by_name["Canberra S-100 *.mca"].subtype == "S100"
    assert by_name["Genie2K *.cnf"].subtype is None
    for f in (trelvo.read, trelvo.convert, trelvo.formats, trelvo.Spectrum,
              trelvo.ConversionError):
        assert f.__doc__ and len(f.__doc__) > 40
    assert "read(path)" in trelvo.__doc__
