"""trelvo.write and convert(to=...): CSV and JCAMP-DX files that read back to the same doubles,
over the fixtures of every input format that the C++ tests write (ctest names their program in
TRELVO_CORE_TESTS; they are kept through TRELVO_FIXTURE_CORPUS)."""

import csv
import json
import math
import os
import shutil
import subprocess

import numpy
import pytest

import trelvo
from test_trelvo import FIXTURES, cnf_with_calibration

CONVERT = os.environ.get("TRELVO_CONVERT", "trelvo-convert")


def same(a, b):
    a, b = numpy.asarray(a, dtype=numpy.float64), numpy.asarray(b, dtype=numpy.float64)
    return a.shape == b.shape and a.tobytes() == b.tobytes()


def csv_rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        text = f.read()
    assert text.count("\n") == text.count("\r\n")
    rows = list(csv.reader(text.splitlines()))
    return rows[0], rows[1:]


def check_csv(s, path):
    """The CSV of s: its columns and every value as the same double."""
    header, body = csv_rows(path)
    assert len(body) == len(s.y)
    table = numpy.array(body, dtype=str).reshape(len(body), len(header))
    columns = {name.split(" (")[0]: table[:, k] for k, name in enumerate(header)}
    axis = columns.get("x", columns.get("channel"))
    assert axis is not None
    assert same(axis.astype(numpy.float64), s.x)
    assert same(columns["y"].astype(numpy.float64), s.y)
    assert ("energy" in columns) == (s.energy is not None)
    if s.energy is not None:
        assert same(columns["energy"].astype(numpy.float64), s.energy)
    assert ("counts" in columns) == (s.counts is not None)
    if s.counts is not None:
        assert (columns["counts"].astype(numpy.int64) == s.counts).all()
    assert header[-1 if s.counts is None else -2] == (
        "y" if s.y_unit is None else f"y ({s.y_unit})")


def round_trip(spectra, folder, stem):
    """Writes spectra as CSV and JCAMP-DX and reads them back."""
    written = trelvo.write(spectra, folder / (stem + ".csv"))
    names = [f"{stem}.csv"] if len(spectra) == 1 else [
        f"{stem}_{k + 1}.csv" for k in range(len(spectra))]
    assert [os.path.basename(w) for w in written] == names + [stem + ".json"]
    for s, w in zip(spectra, written):
        check_csv(s, w)
    with open(written[-1], encoding="utf-8") as f:
        side = json.load(f)
    assert side["schema"] == 1 and len(side["spectra"]) == len(spectra)
    try:
        (jdx,) = trelvo.write(spectra, folder / (stem + ".jdx"))
    except ValueError as e:
        bad = [s for s in spectra if len(s.y) == 0 or not numpy.isfinite(s.y).all()
               or not numpy.isfinite(s.x).all()]
        assert bad and str(e).startswith(stem + ".jdx holds "), str(e)
        assert not (folder / (stem + ".jdx")).exists()
        return
    back = trelvo.read(jdx)
    assert len(back) == len(spectra)
    for s, b in zip(spectra, back):
        assert same(b.x, s.x) and same(b.y, s.y)


def test_write_round_trips_and_names(tmp_path):
    for name, content in FIXTURES.items():
        (tmp_path / name).write_bytes(content)
    (tmp_path / "cal.cnf").write_bytes(cnf_with_calibration([1, 2, 3, 4]))
    for name in list(FIXTURES) + ["cal.cnf"]:
        spectra = trelvo.read(tmp_path / name)
        round_trip(spectra, tmp_path, "w_" + name.replace(".", "_"))
    # one Spectrum alone, the format named, and several as linked blocks read back in order
    (s,) = trelvo.read(tmp_path / "cal.cnf")
    assert trelvo.write(s, tmp_path / "one.txt", format="jcamp") == [str(tmp_path / "one.txt")]
    linked = trelvo.read(tmp_path / "spec.cnf") + trelvo.read(tmp_path / "sample.jdx")
    round_trip(linked, tmp_path, "linked")
    with pytest.raises(ValueError, match="extension"):
        trelvo.write(s, tmp_path / "x.dat")
    with pytest.raises(ValueError, match="unknown format"):
        trelvo.write(s, tmp_path / "x.csv", format="n43")
    with pytest.raises(TypeError):
        trelvo.write([s, "not a spectrum"], tmp_path / "x.csv")
    with pytest.raises(trelvo.ConversionError) as e:
        trelvo.write(s, tmp_path / "no folder" / "x.csv")
    assert e.value.number == 76


def test_csv_reads_back_with_pandas(tmp_path):
    pandas = pytest.importorskip("pandas")
    (tmp_path / "cal.cnf").write_bytes(cnf_with_calibration([1, 2, 3, 4]))
    (s,) = trelvo.read(tmp_path / "cal.cnf")
    (path, _) = trelvo.write(s, tmp_path / "cal.csv")
    frame = pandas.read_csv(path, float_precision="round_trip")
    assert list(frame.columns) == ["channel", "energy (keV)", "y", "counts"]
    assert same(frame["energy (keV)"], s.energy)


def test_convert_to_writes_only_the_outputs_asked_for(tmp_path):
    for name in ("spec.cnf", "sample.jdx"):
        (tmp_path / name).write_bytes(FIXTURES[name])
    inputs = [tmp_path / "spec.cnf", tmp_path / "sample.jdx"]
    result = trelvo.convert(inputs, to=["csv", "jcamp"], output_dir=tmp_path / "out")
    assert sorted(os.path.basename(w) for w in result.written) == [
        "sample.csv", "sample.json", "sample.out.jdx", "spec.csv", "spec.jdx", "spec.json"]
    cli = subprocess.run([CONVERT, "--to", "csv,jcamp", "-o", str(tmp_path / "cli"),
                          *map(str, inputs)], capture_output=True)
    assert cli.returncode == 0
    for name in os.listdir(tmp_path / "out"):
        assert (tmp_path / "out" / name).read_bytes() == (tmp_path / "cli" / name).read_bytes()
    with pytest.raises(ValueError, match="unknown output"):
        trelvo.convert(inputs, to=["part", "pdf"])
    assert trelvo.convert(inputs, to="part").written == trelvo.convert(inputs).written


@pytest.mark.skipif(not os.environ.get("TRELVO_CORE_TESTS"), reason="needs the C++ tests")
def test_every_fixture_reads_back_from_each_writer(tmp_path):
    corpus = tmp_path / "corpus"
    subprocess.run([os.environ["TRELVO_CORE_TESTS"]], env=dict(os.environ,
                   TRELVO_FIXTURE_CORPUS=str(corpus)), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    work = tmp_path / "work"
    work.mkdir()
    read = formats = 0
    seen = set()
    for ext in sorted(os.listdir(corpus)):
        if ext in ("none", "tags"):
            continue
        # the fixtures are named by a hash of their bytes: the first 40 of each extension are a
        # sample of its tests
        for k, f in enumerate(sorted(os.listdir(corpus / ext))[:40]):
            shutil.rmtree(work)
            work.mkdir()
            path = work / f"f{k}.{ext}"
            shutil.copyfile(corpus / ext / f, path)
            try:
                spectra = trelvo.read(path)
            except (trelvo.ConversionError, OSError, ValueError):
                continue
            if not spectra:
                continue
            read += 1
            if ext not in seen:
                seen.add(ext)
                formats += 1
            round_trip(spectra, work, f"w{k}_{ext}")
    assert read > 100 and formats >= 20, (read, sorted(seen))
