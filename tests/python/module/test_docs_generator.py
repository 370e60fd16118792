"""generate_docs.py, which makes the binding's docs files into the docstring features that SWIG
reads: the texts arrive as written, and a fault in a docs file stops the build at its line."""

import ast
import os
import re
import sys

import pytest

from paths import REPO

BINDING = os.path.join(REPO, "client", "src", "API", "lang", "python")
sys.path.insert(0, BINDING)
import generate_docs  # noqa: E402

COMMON = """# Shared

## Shared texts

### Stops
Stops it.

### Value(kind, constants)
The {kind} value.

:rtype: int (a ``{constants}`` constant)

### AnyCase
in any letter case
"""


def run(tmp_path, folder_text, common_text=COMMON):
    """Runs the generator on a binding folder of two docs files; its exit status, what it wrote
    (None for nothing) and the folder's docs file."""
    (tmp_path / "docs.md").write_text(common_text)
    (tmp_path / "area").mkdir()
    folder = tmp_path / "area" / "docs.md"
    folder.write_text(folder_text)
    output = tmp_path / "out" / "docstrings.i"
    status = generate_docs.main(["--root", str(tmp_path), "--output", str(output),
                                 str(tmp_path / "docs.md"), str(folder)])
    return status, (output.read_text() if output.exists() else None), str(folder)


def features(generated):
    """The texts of the generated features and constants, as the interpreter reads the literals."""
    found = {}
    for name, literal in re.findall(r'^%feature\("docstring"\) (.+?) (".*")$', generated, re.M):
        found[name] = ast.literal_eval(literal)
    for name, literal in re.findall(r'^%define (ZEPH_DOC_\w+) (".*")$', generated, re.M):
        found[name] = ast.literal_eval(literal)
    return found


def test_texts_arrive_as_written_with_the_shared_texts_filled_in(tmp_path):
    status, generated, _ = run(tmp_path, """# The area

Prose about the file, not generated.

## Shared texts

### Sends
Sends "it" \\ now.

## Pump
A pump: {{Stops}}

### Stop
{{Stops}}

### KindGet

{{Value | kind's | Pump.Kind_}}

### Parse(text)
Its value, {{AnyCase}}; ``ConfigError`` otherwise.

:param text: the text
:type text: str

### Send
{{Sends}} {{Value | first | {{AnyCase}}}}

## ConvertToString(Level)
The text of a level.
""")
    assert status == 0
    assert features(generated) == {
        "ZEPH_DOC_Stops": "Stops it.",
        "ZEPH_DOC_AnyCase": "in any letter case",
        "Pump": "A pump: Stops it.",
        "Pump::Stop": "Stops it.",
        "Pump::KindGet": "The kind's value.\n\n:rtype: int (a ``Pump.Kind_`` constant)",
        "Pump::Parse(text)": "Its value, in any letter case; ``ConfigError`` otherwise.\n\n"
                             ":param text: the text\n:type text: str",
        "Pump::Send": 'Sends "it" \\ now. The first value.\n\n:rtype: int (a ``in any letter case`` constant)',
        "ConvertToString(Level)": "The text of a level.",
    }
    # The features name API's classes and functions, as the interface files do.
    assert re.search(r"namespace API \{\n(.|\n)*%feature(.|\n)*\n\}  // namespace API\n$", generated)


@pytest.mark.parametrize("text, line, message", [
    # Malformed files.
    ("## Pump\nA pump.\n", 1, "a heading before the file's title"),
    ("# A\n## Pump\nA pump.\n#### Deep\nx\n", 4, "a heading of level 4"),
    ("# A\n## Pump\n#nothing\n", 3, "is no heading"),
    ("# A\n## Pump\nA pump.\n### Stop\n\n## Valve\nA valve.\n", 4, "Pump::Stop has no text"),
    ("# A\n## Pump\nA pump.\n## Shared texts\n### T\nx\n", 4, "the shared texts come once, before the first class"),
    ("# A\n## Pump\nA pump.\n### Stop\nx\n### Stop\ny\n", 6, "a second heading of Pump::Stop"),
    # References.
    ("# A\n## Pump\nA pump.\n### Stop\n{{Halts}}\n", 5, "no shared text Halts"),
    ("# A\n## Pump\nA pump.\n### KindGet\n{{Value | kind}}\n", 5, "Value takes 2 arguments (kind, constants), given 1"),
    ("# A\n## Pump\nA pump.\n### Stop\n{{Stops\n", 5, "'{{' without '}}'"),
    ("# A\n## Shared texts\n### Stops\nx\n## Pump\n{{Stops}}\n", 3,
     "Stops is a shared text both of this file and of"),
    # Members that no class heading declares.
    ("# A\n### Stop\nStops it.\n", 2, "'Stop' is under no heading: a member's text goes under its class's heading"),
    ("# A\n## Pump::Stop\nStops it.\n", 2, "'Pump::Stop' is a member: its text goes under its class's heading"),
    ("# A\n## ConvertToString(Level)\nA text.\n### Stop\nx\n", 4, "is under the function ConvertToString(Level)"),
])
def test_a_fault_names_its_file_and_line_and_nothing_is_written(tmp_path, capsys, text, line, message):
    status, generated, folder = run(tmp_path, text)
    assert (status, generated) == (1, None)
    error = capsys.readouterr().err
    assert error.startswith("%s:%d: " % (folder, line)) and message in error, error


def test_a_name_documented_in_two_files_is_refused(tmp_path, capsys):
    status, generated, _ = run(tmp_path, "# A\n## Pump\nA pump.\n",
                               common_text=COMMON + "\n## Pump\nAnother pump.\n")
    assert (status, generated) == (1, None)
    assert "Pump is documented already, at " in capsys.readouterr().err
