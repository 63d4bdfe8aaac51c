"""Builds the module trelvo for the Python that runs this (pip, python3 -m build) with the
project's own CMake build: the target trelvo_python only, without the window and the tests,
in build-pip/ of the checkout (kept, so that the next build only rebuilds what changed), or in
the CMake folder that TRELVO_PIP_BUILD_DIR names. The built module and its trelvo.pyi stub go
into the wheel. The version is the project's."""

import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import sysconfig

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

TOP = pathlib.Path(__file__).resolve().parent


def project_version():
    text = (TOP / "CMakeLists.txt").read_text()
    return re.search(r"project\(\s*Trelvo\s+VERSION\s+([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        # one CMake folder per Python (a virtual environment shares its base Python's), or the
        # one TRELVO_PIP_BUILD_DIR names
        python = os.path.realpath(sys.executable)
        tag = sys.implementation.cache_tag + "-" + hashlib.sha1(python.encode()).hexdigest()[:8]
        build = pathlib.Path(os.environ.get("TRELVO_PIP_BUILD_DIR") or TOP / "build-pip" / tag)
        configure = ["cmake", "-S", str(TOP), "-B", str(build),
                     "-DCMAKE_BUILD_TYPE=Release", "-DTRELVO_GUI=OFF", "-DTRELVO_TESTS=OFF",
                     "-DTRELVO_PYTHON=ON", "-DPython3_EXECUTABLE=" + sys.executable]
        if not (build / "CMakeCache.txt").exists() and shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(min(os.cpu_count() or 2, 4))
        subprocess.run(["cmake", "--build", str(build), "--target", "trelvo_python", "-j", jobs],
                       check=True)
        built = build / "python" / ("trelvo" + sysconfig.get_config_var("EXT_SUFFIX"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)
        shutil.copyfile(build / "python" / "trelvo.pyi", target.parent / "trelvo.pyi")


setup(
    version=project_version(),
    ext_modules=[Extension("trelvo", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    py_modules=[],
    options={"build": {"build_base": "build-pip/setuptools"}, "egg_info": {"egg_base": "build-pip"}},
)
