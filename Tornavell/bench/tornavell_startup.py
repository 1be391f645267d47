#!/usr/bin/env python3
"""The desktop's start-up, first start of a user and later starts: the
libraries and plug-ins its process has mapped once its main window is shown,
the time from the start of the process to that window being viewable, and its peak
resident memory then (VmHWM). The converter's run of a small STL file is
measured beside it the same way (at its end, by the loader's report).

The program tree is a private copy (bin/ the launcher, lib/ the build's
libraries, plugins/ every plug-in of an installation), the user a temporary
home with its settings written first, as the drawing tests do. The window is
closed as a window manager asks (WM_DELETE_WINDOW), so the desktop writes its
settings as a user's session would.

  scripts/with-display.sh Tornavell/bench/tornavell_startup.py --build build/ci [--runs 3]
"""

import argparse
import ctypes
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time

PLUGINS = ["ACIS", "BRep", "Collada", "DXF", "FBX", "GLTF", "IFC", "IGES", "Image", "JT", "Mefisto", "NG",
           "OBJ", "Para", "Rhino", "SLD", "STEP", "STL", "VRML", "Velto", "X3D"]


class XEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def windows_of(pid):
    """The viewable top windows whose _NET_WM_PID is pid."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    found = []
    for wid in re.findall(r"^\s+(0x[0-9a-f]+) ", tree, re.M):
        prop = subprocess.run(["xprop", "-id", wid, "_NET_WM_PID", "WM_STATE"], capture_output=True, text=True).stdout
        if re.search(r"_NET_WM_PID\(CARDINAL\) = %d\b" % pid, prop):
            info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
            if "IsViewable" in info:
                found.append(int(wid, 16))
    return found


def ask_to_close(windows):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    for window in windows:
        event = XEvent()
        event.type = 33  # ClientMessage
        event.window = window
        event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.format = 32
        event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def mapped(pid):
    libs = set()
    with open("/proc/%d/maps" % pid) as maps:
        for line in maps:
            match = re.search(r"/([^/\s]+\.so[.\d]*)$", line.strip())
            if match:
                libs.add(match.group(1))
    with open("/proc/%d/status" % pid) as status:
        hwm = int(re.search(r"VmHWM:\s+(\d+)", status.read()).group(1))
    return libs, hwm


def make_tree(build, root):
    os.makedirs(root + "/bin")
    os.makedirs(root + "/plugins")
    os.symlink(os.path.realpath(build + "/lib"), root + "/lib")
    for program in ("tornavellconv", "tornavell"):
        shutil.copy(os.path.realpath(build + "/bin/tornavellconv"), root + "/bin/" + program)
    for name in PLUGINS:
        path = os.path.realpath("%s/plugins/lib%sBridge.so" % (build, name))
        if os.path.exists(path):
            os.symlink(path, "%s/plugins/lib%sBridge.so" % (root, name))


def make_user(home):
    settings = home + "/.config/CAD Tornavell"
    os.makedirs(settings)
    with open(settings + "/CAD Tornavell private.ini", "w") as private:
        private.write("[common]\nversion=213\nsiteurl=http://127.0.0.1:9\niscollectstatistic=0\n"
                      "[main%20window]\nsize=@Size(1280 800)\npos=@Point(0 0)\nmaximized=false\n")
    with open(settings + "/CAD Tornavell public.ini", "w") as public:
        public.write("[common]\nversion=213\niscollectstatistic=0\n")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_CACHE_HOME=home + "/.cache",
               XDG_DATA_HOME=home + "/.local/share", XDG_RUNTIME_DIR=home + "/run", QT_QPA_PLATFORM="xcb")
    os.makedirs(home + "/run", mode=0o700)
    env.pop("LD_LIBRARY_PATH", None)
    return env


def shown_log(log):
    try:
        with open(log, errors="replace") as text:
            return "MainWindow loading time" in text.read()
    except OSError:
        return False


def desktop_start(root, env):
    # The main window is shown once the program logged its loading time (a
    # splash window comes before it); closing earlier breaks its loading.
    log = env["HOME"] + "/desktop.log"
    if os.path.exists(log):
        os.remove(log)
    env = dict(env, VELTO_LOG_FILE=log, VELTO_LOGGER_LEVEL="1", VELTO_DEBUG="1")
    start = time.monotonic()
    process = subprocess.Popen([root + "/bin/tornavell"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    windows = []
    while not windows and process.poll() is None and time.monotonic() - start < 120:
        if shown_log(log):
            windows = windows_of(process.pid)
        if not windows:
            time.sleep(0.01)
    shown = time.monotonic() - start
    libs, hwm = mapped(process.pid)
    ask_to_close(windows)
    process.wait(60)
    plugins = sorted(lib for lib in libs if re.match(r"lib\w+Bridge\.so$", lib))
    return {"s": shown, "libs": len(libs), "plugins": plugins, "mb": hwm / 1024.0}


def converter_run(root, env, model, out):
    env = dict(env, LD_DEBUG="files")
    start = time.monotonic()
    result = subprocess.run(["/usr/bin/time", "-f", "maxrss %M", root + "/bin/tornavellconv", "-i", model, "-e", out],
                            env=env, capture_output=True, text=True)
    wall = time.monotonic() - start
    libs = set(re.findall(r"calling init: \S*/([^/\s]+\.so[.\d]*)", result.stderr))
    hwm = int(re.search(r"maxrss (\d+)", result.stderr).group(1))
    plugins = sorted(lib for lib in libs if re.match(r"lib\w+Bridge\.so$", lib))
    return {"s": wall, "libs": len(libs), "plugins": plugins, "mb": hwm / 1024.0}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/ci")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--testdata", default=os.environ.get("VELTO_TESTDATA_DIR", os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../shared/testdata"))))
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    model = args.testdata + "/stl/triangle.stl"
    rows = {}
    for run in range(args.runs):
        with tempfile.TemporaryDirectory() as folder:
            make_tree(build, folder + "/app")
            env = make_user(folder + "/home")
            for start in ("first", "second"):
                rows.setdefault(("tornavell", start), []).append(desktop_start(folder + "/app", env))
            cenv = make_user(folder + "/conv")
            for start in ("first", "second"):
                rows.setdefault(("tornavellconv", start), []).append(
                    converter_run(folder + "/app", cenv, model, folder + "/%s.stl" % start))
    print("%-14s %-7s %8s %13s %9s %8s  %s" % ("program", "start", "libs", "s (median", "low-high)", "peak MB", "plug-ins mapped"))
    for (program, start), runs in rows.items():
        times = [run["s"] for run in runs]
        print("%-14s %-7s %8d %8.3f %6.3f-%.3f %8.1f  %d: %s" % (
            program, start, statistics.median(run["libs"] for run in runs), statistics.median(times), min(times),
            max(times), statistics.median(run["mb"] for run in runs), len(runs[-1]["plugins"]),
            " ".join(runs[-1]["plugins"])))


if __name__ == "__main__":
    main()
