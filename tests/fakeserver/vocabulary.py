"""The reply types of the protocol's commands, read from the command types of the C++ vocabulary
(shared/communication/src/Quorvane/Communication/Commands/*.h and the headers beside them).

A command type there is `struct Name : RPC::CommandType<Result, Args...> {};` inside the
namespaces of its area; its wire name is the namespace path below Quorvane::Communication and
the struct's name joined by dots (Quorvane::Communication::HTTP::Client::GetLocalPort is
"HTTP.Client.GetLocalPort"). `default_reply(name)` gives an answer of the wire kind that the
command's result type packs to (tests/README.md, "Behaviour"):

- void: an empty LIST;
- bool, int and enumerations: INT32 (an enumeration's first enumerator, 0 for an empty one);
- long long, remote ids: INT64 0; double: DOUBLE 0; std::string: STRING "";
- a ranged value: its lowest value; vectors: an empty node of their element's kind (LIST for
  records); tuples and pairs: a LIST of their members' answers; maps: a LIST of two empty vectors;
- anything else (records, readings, histories): None, for which the server keeps its own answer.
"""

import os
import re

from . import tree as T

VOCABULARY = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                          "shared", "communication", "src", "Quorvane", "Communication")

_TOKENS = re.compile(
    r"namespace\s+(?P<ns>\w+)\s*\{"
    r"|enum\s+(?:class\s+)?(?P<enum>\w+)[^{;]*\{(?P<body>[^}]*)\}"
    r"|struct\s+(?P<cmd>\w+)\s*:\s*(?:Quorvane::)?(?:RPC::)?CommandType\s*<"
    r"|using\s+(?P<alias>\w+)\s*=\s*(?P<target>[^;]+);"
    r"|(?P<open>\{)|(?P<close>\})")
_COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
_DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)(\([^)]*\))?(.*)$")
_WORD = re.compile(r"\w+")

_INT32 = {"bool", "int", "unsigned", "unsigned int", "std::int32_t", "int32_t", "std::uint32_t"}
_INT64 = {"long long", "long", "std::int64_t", "int64_t", "RemoteId"}


def _split_arguments(text):
    """The top-level arguments of a template argument list (without its brackets)."""
    parts, depth, start = [], 0, 0
    for i, ch in enumerate(text):
        if ch in "<(":
            depth += 1
        elif ch in ">)":
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(text[start:i].strip())
            start = i + 1
    if text.strip():
        parts.append(text[start:].strip())
    return parts


def _template_arguments(text, start):
    """The argument list that starts at `start` (just after '<') and the index after its '>'."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "<":
            depth += 1
        elif text[i] == ">":
            if depth == 0:
                return text[start:i], i + 1
            depth -= 1
    return text[start:], len(text)


def _call_arguments(text, start):
    """The arguments of a macro call whose '(' is at `start`, and the index after its ')'."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                inner = text[start + 1:i]
                parts, level, begin = [], 0, 0
                for j, ch in enumerate(inner):
                    if ch == "(":
                        level += 1
                    elif ch == ")":
                        level -= 1
                    elif ch == "," and level == 0:
                        parts.append(inner[begin:j].strip())
                        begin = j + 1
                parts.append(inner[begin:].strip())
                return parts, i + 1
    return None, start


def _expand(text, macros):
    """`text` with the header's macros expanded (the command lists written as X-macros)."""
    for _ in range(16):
        out, pos, changed = [], 0, False
        for m in _WORD.finditer(text):
            if m.start() < pos or m.group() not in macros:
                continue
            params, body = macros[m.group()]
            end = m.end()
            if params is not None:
                rest = end
                while rest < len(text) and text[rest] in " \t\n":
                    rest += 1
                if rest >= len(text) or text[rest] != "(":
                    continue
                arguments, end = _call_arguments(text, rest)
                if arguments is None:
                    continue
                values = dict(zip(params, arguments))
                body = _WORD.sub(lambda w: values.get(w.group(), w.group()), body)
                body = re.sub(r"\s*##\s*", "", body)
            out.append(text[pos:m.start()])
            out.append(" " + body + " ")
            pos = end
            changed = True
        out.append(text[pos:])
        text = "".join(out)
        if not changed:
            break
    return text


def _preprocess(text):
    """The header without comments and preprocessor lines, and its macros: name -> (params, body)."""
    text = _COMMENTS.sub("", text).replace("\\\n", " ")
    macros, lines = {}, []
    for line in text.split("\n"):
        m = _DEFINE.match(line)
        if m:
            params = None if m.group(2) is None else [p.strip() for p in m.group(2)[1:-1].split(",") if p.strip()]
            macros[m.group(1)] = (params, m.group(3).strip())
        elif not line.lstrip().startswith("#"):
            lines.append(line)
    return "\n".join(lines), macros


def _first_enumerator(body):
    first = body.split(",")[0].strip()
    if not first:
        return 0
    if "=" not in first:
        return 0
    try:
        return int(first.split("=", 1)[1].strip(), 0)
    except ValueError:
        return 0


class Vocabulary:
    def __init__(self, folder=VOCABULARY):
        self.results = {}   # wire name -> (scope, result type text)
        self.enums = {}     # (scope..., name) -> first enumerator's value
        self.aliases = {}   # (scope..., name) -> (scope, type text)
        texts, macros = [], {}
        for path in self._headers(folder):
            with open(path, encoding="utf-8") as f:
                text, defined = _preprocess(f.read())
            texts.append(text)
            macros.update(defined)
        for text in texts:
            self._read(_expand(text, macros))

    @staticmethod
    def _headers(folder):
        for base, _dirs, files in sorted(os.walk(folder)):
            for name in sorted(files):
                if name.endswith(".h"):
                    yield os.path.join(base, name)

    def _read(self, text):
        stack = []  # namespace names, None for other braces
        pos = 0
        while True:
            m = _TOKENS.search(text, pos)
            if not m:
                return
            pos = m.end()
            scope = tuple(name for name in stack if name is not None)
            if m.group("ns"):
                stack.append(m.group("ns"))
            elif m.group("enum"):
                self.enums[scope + (m.group("enum"),)] = _first_enumerator(m.group("body"))
            elif m.group("cmd"):
                arguments, pos = _template_arguments(text, pos)
                result = _split_arguments(arguments)[0]
                if scope[:2] == ("Quorvane", "Communication") and len(scope) > 2:
                    self.results[".".join(scope[2:] + (m.group("cmd"),))] = (scope, result)
            elif m.group("alias"):
                self.aliases[scope + (m.group("alias"),)] = (scope, m.group("target").strip())
            elif m.group("open"):
                stack.append(None)
            elif m.group("close") and stack:
                stack.pop()

    def _lookup(self, table, scope, name):
        parts = tuple(p for p in name.split("::") if p)
        for depth in range(len(scope), -1, -1):
            key = scope[:depth] + parts
            if key in table:
                return table[key]
            # A name qualified from the library's own namespace (RPC::X, Communication::X).
            key = scope[:min(depth, 1)] + parts
            if key in table:
                return table[key]
        return None

    def default_of(self, scope, type_text, seen=0):
        """The answer of the wire kind that `type_text` (read in `scope`) packs to, or None."""
        text = " ".join(type_text.replace("const ", "").replace("&", "").split())
        bare = text.split("::")[-1] if text.startswith(("RPC::", "Quorvane::RPC::")) else text
        if text == "void":
            return T.List()
        if bare in _INT32:
            return T.I32(0)
        if bare in _INT64:
            return T.I64(0)
        if bare in ("double", "float"):
            return T.Dbl(0.0)
        if text in ("std::string", "string"):
            return T.Str(b"")
        m = re.match(r"^(?:std::)?(\w+)\s*<(.*)>$", text)
        if m:
            template, arguments = m.group(1), _split_arguments(m.group(2))
            if template == "RangedValue" and len(arguments) == 3:
                low = self.default_of(scope, arguments[0], seen)
                if low is None:
                    return None
                return T.Node(low.kind, [int(arguments[1].rstrip("LlUu"), 0)])
            if template == "vector" and len(arguments) == 1:
                if arguments[0].replace("std::", "") == "unsigned char":
                    return T.Str(b"")      # bytes travel as one string
                return self._empty_vector(scope, arguments[0], seen)
            if template in ("tuple", "pair"):
                members = [self.default_of(scope, a, seen) for a in arguments]
                return None if any(x is None for x in members) else T.List(*members)
            if template == "map" and len(arguments) >= 2:
                columns = [self._empty_vector(scope, a, seen) for a in arguments[:2]]
                return None if any(x is None for x in columns) else T.List(*columns)
            return None
        value = self._lookup(self.enums, scope, text)
        if value is not None:
            return T.I32(value)
        alias = self._lookup(self.aliases, scope, text)
        if alias is not None and seen < 8:
            return self.default_of(alias[0], alias[1], seen + 1)
        return None

    def _empty_vector(self, scope, element, seen):
        single = self.default_of(scope, element, seen)
        if single is None or single.kind == T.LIST:
            return T.List()
        return T.Node(single.kind, [])

    def default_reply(self, name):
        """The default answer of the command `name` (its batched form answers per object), or None."""
        entry = self.results.get(name)
        return None if entry is None else self.default_of(*entry)


_LOADED = None


def vocabulary():
    """The vocabulary of this checkout, read once."""
    global _LOADED
    if _LOADED is None:
        _LOADED = Vocabulary()
    return _LOADED
