"""Makes the module's docstrings, kept in docs files of prose, into SWIG's docstring features.

usage: generate_docs.py --root <binding folder> --output <file.i> <docs.md>...

A docs file is Markdown, one per folder of the binding (the binding folder's own docs.md holds
the texts that several folders share):

    # The access classes            the title, once, first
    (prose)                         about the file; not generated
    ## Shared texts                 texts that headings below refer to
    ### PPPObject                   a text named once ...
    The PPP object.
    ...
    ### EnumToText(param, texts)    ... or a text with parameters, written {param} in it
    ## CHAPProtocol                 a class (or a free function) of namespace API
    CHAP authentication ...         its own docstring (optional for a class)
    ### GetPPPProtocol              a member of the class above
    {{PPPObject}}                   its docstring: here a shared text

A docstring is the text below its heading up to the next heading, its blank lines at either end
left out, its lines joined with line breaks; no line of it may start with "#". {{Name}} stands
for the shared text of that name, {{Name | a | b}} for one with parameters, given in order (an
argument may itself refer to a shared text); a folder's file sees its own shared texts and those
of the binding folder's file. Each shared text of the binding folder's file without parameters is
also the SWIG constant ZEPH_DOC_<Name>, for the interface files' macros.

The output declares those constants, then one %feature("docstring") a docstring in namespace API.
Any fault (a malformed file, a reference to an unknown shared text, a member outside its class's
heading, a name documented twice) is reported as <file>:<line>: <what> and nothing is written,
so that the build stops there rather than bind a module with a text missing.
"""

import argparse
import os
import re
import sys

SHARED_HEADING = "Shared texts"
NAME = r"(?:operator\S+|~?[A-Za-z_]\w*)"
# A class or free function, with a parameter list where overloads need one (ConvertToString(LogLevel)).
DECLARED = re.compile(r"^" + NAME + r"(\(.*\))?$")
SHARED_NAME = re.compile(r"^([A-Za-z_]\w*)(?:\(\s*(.*?)\s*\))?$")
PLACEHOLDER = re.compile(r"\{(\w+)\}")


class DocsError(Exception):
    def __init__(self, path, line, message):
        super().__init__("%s:%d: %s" % (path, line, message))


class Text:
    """A docstring or a shared text: its lines and where the first one stands."""

    def __init__(self, path, line):
        self.path, self.line, self.lines = path, line, []

    def body(self):
        lines = list(self.lines)
        while lines and not lines[-1][1].strip():
            lines.pop()
        while lines and not lines[0][1].strip():
            lines.pop(0)
        return lines


class Shared:
    def __init__(self, name, params, path, line):
        self.name, self.params, self.path, self.line = name, params, path, line
        self.text = Text(path, line)
        self.scope = None


class Documented:
    """A heading that documents a name: a class, a free function or a member."""

    def __init__(self, name, path, line):
        self.name, self.path, self.line = name, path, line
        self.text = Text(path, line)


class DocsFile:
    def __init__(self, path, shown):
        self.path, self.shown = path, shown
        self.shared = {}
        self.documented = []


def parse(path, shown):
    """Reads a docs file into its shared texts and documented names."""
    docs = DocsFile(path, shown)
    title_seen = False
    section = None   # None before the first ##, SHARED_HEADING, or the class's name
    current = None   # the Text that lines go to; None where the prose is not generated
    members = set()
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for number, line in enumerate(lines, 1):
        line = line.rstrip("\r")
        if not line.startswith("#"):
            if current is not None:
                current.lines.append((number, line))
            elif not title_seen and line.strip():
                raise DocsError(shown, number, "text before the file's title (# ...)")
            continue
        heading = re.match(r"^(#+)\s+(.*?)\s*$", line)
        if not heading or not heading.group(2):
            raise DocsError(shown, number, "a line that starts with # but is no heading (#, ## or ### and a name)")
        level, title = len(heading.group(1)), heading.group(2)
        if level == 1:
            if title_seen:
                raise DocsError(shown, number, "a second title: a docs file has one (# ...), then ## headings")
            title_seen = True
            continue
        if not title_seen:
            raise DocsError(shown, number, "a heading before the file's title (# ...)")
        if level == 2:
            finish(docs, current)
            current = None
            members = set()
            if title == SHARED_HEADING:
                if section is not None:
                    raise DocsError(shown, number, "the shared texts come once, before the first class")
                section = SHARED_HEADING
                continue
            if "::" in re.sub(r"\(.*\)", "", title):
                raise DocsError(shown, number, "'%s' is a member: its text goes under its class's heading "
                                "(## %s, then ### %s)" % ((title,) + tuple(title.split("::", 1))))
            if not DECLARED.match(title):
                raise DocsError(shown, number, "'%s' names no class or function" % title)
            if title in [d.name for d in docs.documented if "::" not in d.name]:
                raise DocsError(shown, number, "a second heading of %s" % title)
            section = title
            documented = Documented(title, shown, number)
            docs.documented.append(documented)
            current = documented.text
        elif level == 3:
            finish(docs, current)
            if section is None:
                raise DocsError(shown, number, "'%s' is under no heading: a member's text goes under its "
                                "class's heading (## <Class>)" % title)
            if section == SHARED_HEADING:
                current = shared_text(docs, title, shown, number)
                continue
            if "(" in section:
                raise DocsError(shown, number, "'%s' is under the function %s, which has no members" % (title, section))
            if not DECLARED.match(title) or "::" in re.sub(r"\(.*\)", "", title):
                raise DocsError(shown, number, "'%s' names no member of %s" % (title, section))
            if title in members:
                raise DocsError(shown, number, "a second heading of %s::%s" % (section, title))
            members.add(title)
            documented = Documented(section + "::" + title, shown, number)
            docs.documented.append(documented)
            current = documented.text
        else:
            raise DocsError(shown, number, "a heading of level %d: a docs file has #, ## and ### headings" % level)
    finish(docs, current)
    if not title_seen:
        raise DocsError(shown, max(len(lines), 1), "no title (# ...)")
    for documented in docs.documented:
        if "::" not in documented.name and not documented.text.body() and not any(
                d.name.startswith(documented.name + "::") for d in docs.documented):
            raise DocsError(shown, documented.line, "%s has neither a text nor members" % documented.name)
    return docs


def shared_text(docs, title, shown, number):
    match = SHARED_NAME.match(title)
    if not match:
        raise DocsError(shown, number, "'%s' is no shared text's name (Name or Name(param, ...))" % title)
    name = match.group(1)
    params = [p.strip() for p in match.group(2).split(",")] if match.group(2) else []
    if any(not re.match(r"^\w+$", p) for p in params) or len(set(params)) != len(params):
        raise DocsError(shown, number, "the parameters of %s are no distinct names" % name)
    if name in docs.shared:
        raise DocsError(shown, number, "a second shared text %s (the first at line %d)" % (name, docs.shared[name].line))
    shared = Shared(name, params, shown, number)
    shared.scope = docs
    docs.shared[name] = shared
    return shared.text


def finish(docs, text):
    """Checks the text that a heading ends: a member and a shared text need one."""
    if text is None or text.body():
        return
    for shared in docs.shared.values():
        if shared.text is text:
            raise DocsError(text.path, text.line, "the shared text %s has no text" % shared.name)
    for documented in docs.documented:
        if documented.text is text and "::" in documented.name:
            raise DocsError(text.path, text.line, "%s has no text" % documented.name)


class Expander:
    """Replaces the references to shared texts, with the scopes that the files see."""

    def __init__(self, common):
        self.common = common

    def lookup(self, name, scope, path, line):
        found = [s for s in (scope, self.common) if s is not None and name in s.shared]
        if not found:
            raise DocsError(path, line, "no shared text %s" % name)
        if len(found) == 2 and found[0] is not found[1]:
            raise DocsError(path, line, "%s is a shared text both of this file and of %s" % (name, self.common.shown))
        return found[0].shared[name]

    def text(self, text, scope, args=None, params=(), active=()):
        """The text of a docstring or shared text, every reference in it replaced."""
        lines = []
        for number, line in text.body():
            if "{{" not in line and "}}" not in line and not params:
                lines.append(line)
                continue
            lines.append(self.line(line, scope, text.path, number, args, params, active))
        return "\n".join(lines)

    def line(self, line, scope, path, number, args, params, active):
        if params:
            def substitute(match):
                if match.group(1) not in params:
                    raise DocsError(path, number, "{%s} is no parameter of this text (%s)"
                                    % (match.group(1), ", ".join(params)))
                return "\0" + match.group(1) + "\0"
            # Parameters are marked first and filled in after the references are expanded, so
            # that an argument's text is never read as a reference.
            line = PLACEHOLDER.sub(substitute, line)
        out, position = [], 0
        while True:
            start = line.find("{{", position)
            stray = line.find("}}", position)
            if stray != -1 and (start == -1 or stray < start):
                raise DocsError(path, number, "'}}' without '{{'")
            if start == -1:
                out.append(line[position:])
                break
            end = closing(line, start)
            if end == -1:
                raise DocsError(path, number, "'{{' without '}}'")
            out.append(line[position:start])
            out.append(self.reference(line[start + 2:end], scope, path, number, args, params, active))
            position = end + 2
        result = "".join(out)
        if params:
            result = re.sub("\0(\\w+)\0", lambda m: args[m.group(1)], result)
        return result

    def reference(self, inner, scope, path, number, args, params, active):
        parts = split_arguments(inner)
        name = parts[0].strip()
        if not re.match(r"^[A-Za-z_]\w*$", name):
            raise DocsError(path, number, "'{{%s}}' names no shared text" % inner)
        shared = self.lookup(name, scope, path, number)
        # An argument is a line of its own: its references expanded, its parameters filled in.
        given = [self.line(p.strip(), scope, path, number, args, params, active) for p in parts[1:]]
        if len(given) != len(shared.params):
            raise DocsError(path, number, "%s takes %d argument%s (%s), given %d" % (
                name, len(shared.params), "" if len(shared.params) == 1 else "s",
                ", ".join(shared.params) or "none", len(given)))
        if shared in active:
            raise DocsError(path, number, "%s refers to itself" % name)
        return self.text(shared.text, shared.scope, dict(zip(shared.params, given)), shared.params,
                         active + (shared,))


def closing(line, start):
    """Where the '}}' that closes the '{{' at start stands, nested references skipped; -1 for none."""
    depth, i = 0, start
    while i < len(line) - 1:
        pair = line[i:i + 2]
        if pair == "{{":
            depth += 1
            i += 2
        elif pair == "}}":
            depth -= 1
            if depth == 0:
                return i
            i += 2
        else:
            i += 1
    return -1


def split_arguments(inner):
    """Splits 'Name | a | {{B | c}}' at the bars outside nested references."""
    parts, depth, current, i = [], 0, "", 0
    while i < len(inner):
        if inner.startswith("{{", i):
            depth, current, i = depth + 1, current + "{{", i + 2
        elif inner.startswith("}}", i):
            depth, current, i = depth - 1, current + "}}", i + 2
        elif inner[i] == "|" and depth == 0:
            parts.append(current)
            current, i = "", i + 1
        else:
            current, i = current + inner[i], i + 1
    parts.append(current)
    return parts


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def generate(root, paths):
    """The text of the output for the docs files at paths; the one in root is the shared one."""
    root = os.path.abspath(root)
    files = []
    for path in paths:
        shown = path
        docs = parse(path, shown)
        docs.folder = os.path.relpath(os.path.dirname(os.path.abspath(path)), root)
        files.append(docs)
    common = [d for d in files if d.folder == "."]
    if len(common) > 1:
        raise DocsError(common[1].shown, 1, "a second docs file of the binding folder")
    common = common[0] if common else None
    expander = Expander(common)

    out = ["// Generated by generate_docs.py from the binding's docs files (docs.md): edit those.", ""]
    if common is not None:
        for shared in common.shared.values():
            if not shared.params:
                text = expander.text(shared.text, common, {}, (), (shared,))
                out.append("%%define ZEPH_DOC_%s %s" % (shared.name, literal(text)))
                out.append("%enddef")
        out.append("")
    seen = {}
    out.append("namespace API {")
    for docs in sorted(files, key=lambda d: (d.folder != ".", d.folder)):
        # Shared texts are checked where they are written, used or not.
        for shared in docs.shared.values():
            if docs is not common and common is not None and shared.name in common.shared:
                raise DocsError(shared.path, shared.line, "%s is a shared text both of this file and of %s"
                                % (shared.name, common.shown))
            expander.text(shared.text, docs, {p: "" for p in shared.params}, shared.params, (shared,))
        features = []
        for documented in docs.documented:
            if not documented.text.body():
                continue
            if documented.name in seen:
                raise DocsError(documented.path, documented.line, "%s is documented already, at %s" % (
                    documented.name, seen[documented.name]))
            seen[documented.name] = "%s:%d" % (documented.path, documented.line)
            text = expander.text(documented.text, docs)
            features.append('%%feature("docstring") %s %s' % (documented.name, literal(text)))
        if features:
            out.append("")
            out.append("// " + os.path.join(docs.folder, "docs.md") if docs.folder != "." else "// docs.md")
            out.extend(features)
    out.append("")
    out.append("}  // namespace API")
    return "\n".join(out) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description="Makes the docs files into SWIG's docstring features.")
    parser.add_argument("--root", required=True, help="the binding's folder, whose docs.md holds the shared texts")
    parser.add_argument("--output", required=True, help="the interface file to write")
    parser.add_argument("docs", nargs="+", help="the docs files")
    args = parser.parse_args(argv)
    try:
        text = generate(args.root, args.docs)
    except DocsError as error:
        print("%s" % error, file=sys.stderr)
        return 1
    except OSError as error:
        print("%s: %s" % (error.filename, error.strerror), file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
