#!/usr/bin/env python3
"""Fails on the forms of the client API that its shared mechanisms replaced.

- description attributes registered in Initialize (they belong in RegisterAttributes);
- a Destroy sent one way by hand (core/RemoteObject.h sends it, once, for every remote object);
- a hand-written "used after Finalize" guard (core/PrivateState.h);
- a class's private state held in a bare std::unique_ptr<Impl> (it belongs in a PrivateState,
  whose guard raises "<Class>: used after Finalize" where a null pointer would be dereferenced);
- the bare connection base AbstractClientObject in a class (RemoteObject is the base).

Usage: scripts/check_forms.py [source root]; prints one line per finding and exits 1 if any.

The source root is the API tree. The RPC layer below it (shared/rpc: Client, Server) keeps its
state in a std::unique_ptr<Impl> and is not scanned: its objects have no Finalize, so their state
ends only with them, and the layer does not see the API's core, where PrivateState lives.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "client/src/API/base"

# Places where an old form is the right one, with the reason. Paths are relative to ROOT.
ALLOWED = {
    ("core/RemoteObject.h", "one-way Destroy"): "the one place that sends it",
    ("core/RemoteObject.h", "hand-written Finalize guard"): "the one guard (its comments quote the text)",
    ("core/RemoteObject.cpp", "hand-written Finalize guard"): "the one place that raises it",
    ("core/PrivateState.h", "hand-written Finalize guard"): "the one guard (its comments quote the text)",
    ("core/RemoteObject.h", "bare connection base"): "the base of RemoteObject itself",
    ("multicast/MembershipParts.h", "one-way Destroy"): "a listen schedule whose first filter mode fails: "
    "schedules keep their server object when deleted (keepRemoteOnDelete), so this set-up sends the Destroy itself",
    ("tcp/TCPTunnelSetUp.cpp", "one-way Destroy"): "a relayed socket of the tunnel's thread: no API object, and its id comes in a later reply",
}

FORMS = [
    ("one-way Destroy", re.compile(r"send_no_return<[^>]*Destroy[^>]*>")),
    ("hand-written Finalize guard", re.compile(r'used after Finalize"')),
    ("bare connection base", re.compile(r"public\s+(?:Quorvane::RPC::)?AbstractClientObject\b")),
    ("private state without its guard", re.compile(r"std::unique_ptr<\s*(?:typename\s+)?(?:\w+::)*Impl\s*>\s+\w+\s*;")),
]

INITIALIZE = re.compile(r"^\S.*::Initialize\(\)\s*(?:const\s*)?\{", re.M)


def function_body(text, start):
    """The text from the opening brace at or after start to its matching closing brace."""
    open_at = text.index("{", start)
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[open_at : i + 1]
    return text[open_at:]


def findings():
    for path in sorted(ROOT.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(ROOT).as_posix()
        text = path.read_text(encoding="utf-8")
        for name, pattern in FORMS:
            if (rel, name) in ALLOWED:
                continue
            for match in pattern.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                yield f"{rel}:{line}: {name}"
        if (rel, "attributes in Initialize") in ALLOWED:
            continue
        for match in INITIALIZE.finditer(text):
            if "RegisterAttribute" in function_body(text, match.end() - 1):
                line = text.count("\n", 0, match.start()) + 1
                yield f"{rel}:{line}: attributes in Initialize"


def main():
    found = list(findings())
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} old forms (see scripts/check_forms.py for the rule of each)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
