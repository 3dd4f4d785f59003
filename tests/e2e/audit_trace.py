#!/usr/bin/python3
"""Reads an strace log of the program (strace -f -e trace=%file,%network,%process) and
tells what it touched outside its window: the files it read, the files it created,
wrote, removed or changed, the sockets it opened and where they led, and the programs
it started. Fails (status 1) on anything but reading files and the one connection to
the X display.

Usage: audit_trace.py LOG DISPLAY_NUMBER PROGRAM [ALLOWED_PATH_PREFIX...]

ALLOWED_PATH_PREFIX: places where the toolkit may create or change files on its own
account; each is printed with what was done there, and the caller names the reason.
LP_ALLOWED_SOCKETS (environment): further sockets the program may connect to, separated
by spaces ("@name" for an abstract one); the caller names the reason."""

import os

import re
import sys

log_path, display, program = sys.argv[1], sys.argv[2], sys.argv[3]
allowed_prefixes = sys.argv[4:]

# "PID syscall(args) = result" and the halves strace splits around a thread switch.
LINE = re.compile(r"^(\d+)\s+(.*)$")
CALL = re.compile(r"^(\w+)\((.*)\)\s+=\s+(-?\d+|\?|0x[0-9a-f]+)(.*)$")

WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")
# Calls that change the file system whatever their arguments.
CHANGING = {
    "mkdir", "mkdirat", "unlink", "unlinkat", "rmdir", "rename", "renameat", "renameat2",
    "link", "linkat", "symlink", "symlinkat", "creat", "truncate", "chmod", "fchmodat",
    "chown", "fchownat", "lchown", "utime", "utimes", "utimensat", "futimesat", "mknod",
    "mknodat", "setxattr", "lsetxattr", "removexattr", "lremovexattr",
}
DISPLAY_SOCKETS = {f"@/tmp/.X11-unix/X{display}", f"/tmp/.X11-unix/X{display}"}
OTHER_SOCKETS = set(os.environ.get("LP_ALLOWED_SOCKETS", "").split())


def first_path(args):
    m = re.search(r'"((?:[^"\\]|\\.)*)"', args)
    return m.group(1) if m else "?"


def allowed(path):
    if path == "/dev/null":  # not a file: writing to it keeps nothing
        return True
    return any(path == p or path.startswith(p.rstrip("/") + "/") for p in allowed_prefixes)


unfinished = {}
calls = []
with open(log_path, encoding="utf-8", errors="replace") as log:
    for raw in log:
        m = LINE.match(raw.rstrip("\n"))
        if not m:
            continue
        pid, rest = m.groups()
        if rest.endswith("<unfinished ...>"):
            unfinished[pid] = rest[: -len("<unfinished ...>")].rstrip()
            continue
        r = re.match(r"^<\.\.\. \w+ resumed>(.*)$", rest)
        if r:
            rest = unfinished.pop(pid, "") + r.group(1)
        c = CALL.match(rest)
        if c:
            calls.append((pid, c.group(1), c.group(2), c.group(3)))
        elif rest.startswith(("+++", "---")):
            continue

read_files, missing, changed, toolkit_changed = set(), set(), [], []
sockets, connects, problems, started = [], [], [], []
main_pid = calls[0][0] if calls else None

for pid, name, args, result in calls:
    ok = result not in ("?",) and not result.startswith("-")
    if name in ("open", "openat", "openat2", "creat"):
        path = first_path(args)
        writing = name == "creat" or any(f in args for f in WRITE_FLAGS)
        if writing:
            entry = f"{name} {path} [{'done' if ok else 'failed: ' + result}]"
            if ok and allowed(path):
                toolkit_changed.append(entry)
            elif ok:
                changed.append(entry)
        elif ok:
            read_files.add(path)
        else:
            missing.add(path)
    elif name in CHANGING:
        path = first_path(args)
        entry = f"{name} {path} [{'done' if ok else 'failed, ' + result}]"
        if ok and allowed(path):
            toolkit_changed.append(entry)
        elif ok:
            changed.append(entry)
    elif name in ("socket", "socketpair"):
        sockets.append(f"{name}({args}) = {result}")
        if name == "socketpair" or not args.startswith("AF_UNIX"):
            problems.append(f"a socket other than a local one: {name}({args})")
    elif name == "connect":
        if "sun_path=" in args:
            target = ("@" if 'sun_path=@"' in args else "") + first_path(args)
        else:
            target = args
        where = ("the X display" if target in DISPLAY_SOCKETS
                 else "allowed" if target in OTHER_SOCKETS else "ELSEWHERE")
        connects.append(f"{target} ({where}, {'connected' if ok else 'failed'})")
        if target not in DISPLAY_SOCKETS and target not in OTHER_SOCKETS:
            problems.append(f"a connection attempt to {target}")
    elif name in ("bind", "listen", "accept", "accept4", "sendto", "sendmsg", "sendmmsg"):
        if name in ("sendto", "sendmsg", "sendmmsg") and "sun_path" not in args and "sin" not in args:
            continue  # a send on an already connected socket
        problems.append(f"{name}({args})")
    elif name in ("execve", "execveat"):
        target = first_path(args)
        if pid == main_pid and target == program:
            continue
        started.append(f"{target} [{'started' if ok else 'failed'}]")
        problems.append(f"starting another program: {target}")
    elif name in ("fork", "vfork") or (name in ("clone", "clone3") and "CLONE_THREAD" not in args):
        started.append(f"a child process ({name})")
        problems.append(f"a child process: {name}({args[:80]}...)")

problems += [f"a file created, written or changed: {c}" for c in changed]


def show(title, items):
    items = sorted(items)
    print(f"{title} ({len(items)}):")
    for i in items:
        print(f"  {i}")


show("files read", read_files)
print(f"files looked for but absent: {len(missing)}")
show("files created, written or changed by the program", changed)
show("files created or changed by the toolkit in the places allowed to it", toolkit_changed)
show("sockets opened", sockets)
show("connections", connects)
show("programs or processes started", started)
if problems:
    for p in problems:
        print(f"FAIL: {p}", file=sys.stderr)
    sys.exit(1)
print("nothing outside the window: no file written; sockets only to the X display"
      + (" and the desktop's message bus" if OTHER_SOCKETS else ""))
