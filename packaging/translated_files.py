#!/usr/bin/env python3
"""Writes the files around the programs in every language of translations/: the menu entries and
AppStream metainfo for the desktop, the NSIS installer's script with a language for each, and for
each language an MSI's source and a read-me of the Windows folder.

Its input is the build's texts.json (cmake/Translatable.cmake: every text in Italian by its key,
and the build's values), the templates, and the Qt Linguist files: each dimostratori_CODE.ts adds
the language CODE to every file, a text without a finished translation stays Italian.

  translated_files.py --words texts.json --desktop-templates DIR --windows-templates DIR
                      --desktop-out DIR --windows-out DIR TS_FILE...
"""
import argparse
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

# What Windows and NSIS call each language: the name of NSIS's language file, the language id,
# what the language calls itself (the read-me's list of the others) and the code page of an MSI's
# texts in it. A language missing here still gets its menu entries, metainfo and read-me; its
# installers come with one row here.
WINDOWS_LANGUAGES = {
    "it": ("Italian", 1040, "italiano", 1252),
    "en": ("English", 1033, "English", 1252),
    "es": ("Spanish", 1034, "español", 1252),
    "fr": ("French", 1036, "français", 1252),
    "de": ("German", 1031, "Deutsch", 1252),
    "pt": ("Portuguese", 2070, "português", 1252),
    "pt_BR": ("PortugueseBR", 1046, "português do Brasil", 1252),
    "nl": ("Dutch", 1043, "Nederlands", 1252),
    "ca": ("Catalan", 1027, "català", 1252),
    "da": ("Danish", 1030, "dansk", 1252),
    "sv": ("Swedish", 1053, "svenska", 1252),
    "nb": ("Norwegian", 1044, "norsk bokmål", 1252),
    "fi": ("Finnish", 1035, "suomi", 1252),
    "pl": ("Polish", 1045, "polski", 1250),
    "cs": ("Czech", 1029, "čeština", 1250),
    "sk": ("Slovak", 1051, "slovenčina", 1250),
    "sl": ("Slovenian", 1060, "slovenščina", 1250),
    "hr": ("Croatian", 1050, "hrvatski", 1250),
    "hu": ("Hungarian", 1038, "magyar", 1250),
    "ro": ("Romanian", 1048, "română", 1250),
    "el": ("Greek", 1032, "ελληνικά", 1253),
    "ru": ("Russian", 1049, "русский", 1251),
    "uk": ("Ukrainian", 1058, "українська", 1251),
    "tr": ("Turkish", 1055, "Türkçe", 1254),
    "ar": ("Arabic", 1025, "العربية", 1256),
    "he": ("Hebrew", 1037, "עברית", 1255),
    "ja": ("Japanese", 1041, "日本語", 932),
    "ko": ("Korean", 1042, "한국어", 949),
    "zh_CN": ("SimpChinese", 2052, "简体中文", 936),
    "zh_TW": ("TradChinese", 1028, "繁體中文", 950),
}
SOURCE_LANGUAGE = "it"
# The language of the desktop files' untranslated values, which a desktop without a language
# shows: English where there is a translation into it.
DEFAULT_DESKTOP_LANGUAGE = "en"
CONTEXTS = ("Desktop", "Installer")
FINISHED_TYPES = (None, "")  # the other types: unfinished, vanished, obsolete


def read_translations(ts_files):
    """{code: {"Context/key": translation}}, in the order of the files' names."""
    languages = {}
    for path in sorted(ts_files, key=lambda p: pathlib.Path(p).name):
        match = re.fullmatch(r"dimostratori_(\w+)\.ts", pathlib.Path(path).name)
        if not match:
            sys.exit(f"{path}: not named dimostratori_CODE.ts")
        texts = {}
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            if name not in CONTEXTS:
                continue
            for message in context.iter("message"):
                key = message.findtext("comment")
                translation = message.find("translation")
                if key is None or translation is None:
                    continue
                if translation.get("type") in FINISHED_TYPES and translation.text:
                    texts[f"{name}/{key}"] = translation.text
        languages[match.group(1)] = texts
    return languages


class Texts:
    """The texts in one language, the Italian one where a translation is missing."""

    def __init__(self, code, italian, translated):
        self.code = code
        self.italian = italian
        self.translated = translated

    def __call__(self, key, *arguments):
        if key not in self.italian:
            sys.exit(f"no text {key} in texts.json")
        text = self.translated.get(key, self.italian[key])
        for number, argument in enumerate(arguments, start=1):
            text = text.replace(f"%{number}", argument)
        return text


def filled(template, values):
    """The template with each @NAME@ replaced by its value; a name without a value is an error."""

    def value(match):
        if match.group(1) not in values:
            sys.exit(f"no value for @{match.group(1)}@")
        return values[match.group(1)]

    return re.sub(r"@([A-Z_]+)@", value, template)


def wrapped(text, width, first="", indent=""):
    """TEXT broken between words into lines of at most WIDTH characters."""
    lines, line, start = [], first, first
    for word in text.split():
        if line == start:
            line += word
        elif len(line) + 1 + len(word) > width:
            lines.append(line)
            line = start = indent
            line += word
        else:
            line += " " + word
    lines.append(line)
    return "\n".join(lines)


def one_line(text):
    return " ".join(text.split())


# The menu entries and metainfo.


def desktop_value(text):
    return one_line(text).replace("\\", "\\\\")


def keywords(text):
    return "".join(word.strip() + ";" for word in text.split(";") if word.strip())


def desktop_entry(template, program, app_id, languages, default):
    def localized(field, key, convert=desktop_value):
        lines = [f"{field}={convert(default(key))}"]
        lines += [f"{field}[{t.code}]={convert(t(key))}" for t in languages]
        return "\n".join(lines)

    return filled(template, {
        "PROGRAM": program,
        "APP_ID": app_id,
        "GENERIC_NAME": localized("GenericName", f"Desktop/{program} GenericName"),
        "COMMENT": localized("Comment", f"Desktop/{program} Comment"),
        "KEYWORDS": localized("Keywords", f"Desktop/{program} Keywords", keywords),
        "FULL_SCREEN": localized("Name", "Desktop/Full screen action"),
    })


def paragraph_keys(italian, program):
    keys, number = [], 1
    while f"Desktop/{program} Description {number}" in italian:
        keys.append(f"Desktop/{program} Description {number}")
        number += 1
    return keys


def metainfo(template, program, app_id, values, languages, default, italian):
    def tags(tag, key, indent, convert=one_line):
        lines = [f"{indent}<{tag}>{escape(convert(default(key)))}</{tag}>"]
        lines += [f'{indent}<{tag} xml:lang="{t.code}">{escape(convert(t(key)))}</{tag}>'
                  for t in languages]
        return "\n".join(lines)

    # Each paragraph followed by its translations, as AppStream reads them.
    description = []
    for key in paragraph_keys(italian, program):
        for t, attribute in [(default, "")] + [(t, f' xml:lang="{t.code}"') for t in languages]:
            text = wrapped(escape(one_line(t(key))), 96, "      ", "      ")
            description.append(f"    <p{attribute}>\n{text}\n    </p>")
    words = []
    for t, attribute in [(default, "")] + [(t, f' xml:lang="{t.code}"') for t in languages]:
        for word in keywords(t(f"Desktop/{program} Keywords")).split(";")[:-1]:
            words.append(f"    <keyword{attribute}>{escape(word)}</keyword>")
    return filled(template, {
        "PROGRAM": program,
        "APP_ID": app_id,
        "DEMO_LICENSE": values["license"],
        "DEMO_DEVELOPER": escape(values["developer"]),
        "PROJECT_VERSION": values["version"],
        "DEMO_RELEASE_DATE": values["release_date"],
        "SUMMARY": tags("summary", f"Desktop/{program} Summary", "  "),
        "DESCRIPTION": "\n".join(description).strip(),
        "KEYWORDS": "\n".join(words).strip(),
        "LANGUAGES": "".join(f"\n    <lang>{t.code}</lang>" for t in languages),
    })


# The Windows installers and read-me.


def nsis_string(text):
    """TEXT inside an NSIS string in double quotes: $ and quotes escaped, lines as CR LF."""
    text = text.replace("$", "$$").replace('"', '$\\"')
    return text.replace("\r", "").replace("\n", "$\\r$\\n")


def shortcut_name(text):
    """A shortcut's file name: none of the characters Windows refuses in one."""
    return one_line(re.sub(r'[\\/:*?"<>|]', " ", text))


def nsis_languages(languages, programs):
    """The installer's languages, Italian first (the one NSIS falls back to), and our texts in
    each as language strings."""
    known = [t for t in languages if t.code in WINDOWS_LANGUAGES]
    lines = [f'!insertmacro MUI_LANGUAGE "{WINDOWS_LANGUAGES[t.code][0]}"' for t in known]
    # %1 and %2 in the texts are the product, and a folder or the MSI's product code.
    strings = {
        "DEMO_TOO_OLD": ("Installer/Too old Windows", "${PRODUCT}"),
        "DEMO_BESIDE_MSI": ("Installer/Beside the MSI", "${PRODUCT}", "$1"),
        "DEMO_REMOVING": ("Installer/Removing the previous copy", "$PreviousFolder"),
        "DEMO_NOT_REMOVED": ("Installer/Previous copy not removed", "${PRODUCT}",
                             "$PreviousFolder"),
    }
    for t in known:
        language = "${LANG_" + WINDOWS_LANGUAGES[t.code][0].upper() + "}"
        welcome = [t("Installer/Welcome"), ""]
        welcome += [f"  {program}, {t(f'Installer/{program} Kind')}" for program in programs]
        welcome += ["", t("Installer/Requirements")]
        own = {"DEMO_WELCOME": nsis_string("\n".join(welcome))}
        for name, (key, *arguments) in strings.items():
            # Escaped before the NSIS names go in, so that theirs stay names.
            own[name] = nsis_string(t(key, *(f"%{n}" for n in range(1, len(arguments) + 1))))
            for number, argument in enumerate(arguments, start=1):
                own[name] = own[name].replace(f"%{number}", argument)
        for program in programs:
            own[f"DEMO_{program}_TITLE"] = nsis_string(t(f"Desktop/{program} GenericName"))
            own[f"DEMO_{program}_FULL"] = nsis_string(full_screen_name(t, program))
            own[f"DEMO_{program}_FULL_TITLE"] = nsis_string(full_screen_title(t, program))
        lines += [f'LangString {name} {language} "{text}"' for name, text in own.items()]
    return "\n".join(lines)


def full_screen_name(t, program):
    return shortcut_name(t("Installer/Full screen shortcut", program))


def full_screen_title(t, program):
    return one_line(t("Installer/Full screen description", t(f"Desktop/{program} GenericName")))


def nsis_shortcuts(programs):
    lines = []
    for program in programs:
        lines.append(f'    CreateShortCut "${{MENU_FOLDER}}\\{program}.lnk" '
                     f'"$INSTDIR\\{program}.exe" "" \\\n'
                     f'        "$INSTDIR\\{program}.exe" 0 SW_SHOWNORMAL "" '
                     f'"$(DEMO_{program}_TITLE)"')
        lines.append(f'    CreateShortCut "${{MENU_FOLDER}}\\$(DEMO_{program}_FULL).lnk" '
                     f'"$INSTDIR\\{program}.exe" \\\n'
                     f'        "--fullscreen" "$INSTDIR\\{program}.exe" 0 SW_SHOWNORMAL "" \\\n'
                     f'        "$(DEMO_{program}_FULL_TITLE)"')
    return "\n".join(lines)


def nsis_remove_shortcuts(languages, programs):
    """Every language's names: the uninstaller may speak another language than the installer."""
    lines = []
    for program in programs:
        names = [f"{program}.lnk"]
        for t in languages:
            name = full_screen_name(t, program) + ".lnk"
            if name not in names:
                names.append(name)
        lines += [f'    Delete "${{MENU_FOLDER}}\\{nsis_string(name)}"' for name in names]
    return "\n".join(lines)


def wxs(template, t, programs):
    """The MSI in the language of T: wixl writes one language a package."""

    def attribute(text):
        return escape(one_line(text), {'"': "&quot;"})

    icons, shortcuts = [], []
    for program in programs:
        icons.append(f'    <Icon Id="{program}.ico" SourceFile="$(var.Icons)/{program}.ico"/>')
        title = attribute(t(f"Desktop/{program} GenericName"))
        shortcuts.append(
            f'        <Shortcut Id="{program}" Name="{program}" Description="{title}"\n'
            f'                  Target="[INSTALLDIR]{program}.exe" '
            f'WorkingDirectory="INSTALLDIR" Icon="{program}.ico"/>\n'
            f'        <Shortcut Id="{program}FullScreen" '
            f'Name="{attribute(full_screen_name(t, program))}"\n'
            f'                  Description="{attribute(full_screen_title(t, program))}"\n'
            f'                  Target="[INSTALLDIR]{program}.exe" Arguments="--fullscreen"\n'
            f'                  WorkingDirectory="INSTALLDIR" Icon="{program}.ico"/>')
    _, language_id, _, codepage = WINDOWS_LANGUAGES[t.code]
    product = "Dimostratori"
    return filled(template, {
        "LANGUAGE_ID": str(language_id),
        "CODEPAGE": str(codepage),
        "PROGRAM_NAMES": ", ".join(programs),
        "COMMENTS": attribute(t("Installer/MSI comments")),
        "NEWER_INSTALLED": attribute(t("Installer/MSI newer installed", product)),
        "TOO_OLD": attribute(t("Installer/Too old Windows", product)),
        # The folder as Windows Installer fills it in: a property in brackets.
        "BESIDE_SETUP_ALL_USERS": attribute(
            t("Installer/MSI beside setup for all users", product, "[SETUPFORALLUSERS]")),
        "BESIDE_SETUP_THIS_USER": attribute(
            t("Installer/MSI beside setup for this user", product, "[SETUPFORTHISUSER]")),
        "ICONS": "\n".join(icons),
        "SHORTCUTS": "\n".join(shortcuts),
    })


def readme_names(languages):
    """{code: file name}: the translated name where it is a plain one, else README-CODE; names
    that Windows would take for the same file get their language's code too."""
    names, taken = {}, set()
    for t in languages:
        name = t("Installer/Read-me name")
        if not re.fullmatch(r"[A-Za-z0-9_-]{1,40}", name):
            name = f"README-{t.code}"
        if name.lower() in taken:
            name = f"{name}-{t.code}"
        taken.add(name.lower())
        names[t.code] = name + ".txt"
    return names


def readme(t, values, programs, languages, names):
    version = values["version"]
    codes = ", ".join(lt.code for lt in languages)
    title = t("Installer/Read-me title", version)
    lines = [title, "=" * len(title), "", t("Installer/Read-me programs"), ""]
    for program in programs:
        gap = " " * max(1, 15 - len(f"{program}.exe"))
        text = f"{t(f'Installer/{program} Kind')}: {t(f'Installer/{program} Brief')}"
        lines.append(wrapped(text, 85, f"  {program}.exe{gap}", " " * 17))
    lines += ["", wrapped(t("Installer/Read-me requirements"), 80), "",
              wrapped(t("Installer/Read-me folder"), 80), "",
              wrapped(t("Installer/Read-me options"), 80)]
    options = [(t("Installer/Read-me zoom option"), t("Installer/Read-me zoom")),
               (t("Installer/Read-me full screen option"), t("Installer/Read-me full screen")),
               (t("Installer/Read-me language option"), t("Installer/Read-me language", codes)),
               (t("Installer/Read-me help option"), t("Installer/Read-me help"))]
    column = max(len(option) for option, _ in options) + 5
    for option, meaning in options:
        lines.append(wrapped(meaning, 80, f"  {option}".ljust(column), " " * column))
    others = [f"{names[lt.code]} ({WINDOWS_LANGUAGES.get(lt.code, ('', 0, lt.code, 0))[2]})"
              for lt in languages if lt.code != t.code]
    lines += ["", wrapped(t("Installer/Read-me keys"), 80), "",
              wrapped(t("Installer/Read-me licences"), 80)]
    if others:
        lines += ["", wrapped(t("Installer/Read-me languages", ", ".join(others)), 80)]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--words", required=True)
    parser.add_argument("--desktop-templates", required=True)
    parser.add_argument("--windows-templates", required=True)
    parser.add_argument("--desktop-out", required=True)
    parser.add_argument("--windows-out", required=True)
    parser.add_argument("ts_files", nargs="*")
    arguments = parser.parse_args()

    words = json.loads(pathlib.Path(arguments.words).read_text(encoding="utf-8"))
    italian, values = words["texts"], words["values"]
    programs = values["programs"].split(";")
    translations = read_translations(arguments.ts_files)
    languages = [Texts(SOURCE_LANGUAGE, italian, {})]
    languages += [Texts(code, italian, texts) for code, texts in translations.items()]
    default = next((t for t in languages if t.code == DEFAULT_DESKTOP_LANGUAGE), languages[0])

    desktop_in = pathlib.Path(arguments.desktop_templates)
    windows_in = pathlib.Path(arguments.windows_templates)
    desktop_out = pathlib.Path(arguments.desktop_out)
    windows_out = pathlib.Path(arguments.windows_out)
    written = {}
    for program in programs:
        app_id = f"{values['app_id_prefix']}.{program}"
        template = (desktop_in / "program.desktop.in").read_text(encoding="utf-8")
        written[desktop_out / f"{app_id}.desktop"] = desktop_entry(
            template, program, app_id, languages, default)
        template = (desktop_in / "program.metainfo.xml.in").read_text(encoding="utf-8")
        written[desktop_out / f"{app_id}.metainfo.xml"] = metainfo(
            template, program, app_id, values, languages, default, italian)
    template = (windows_in / "installer.nsi").read_text(encoding="utf-8")
    written[windows_out / "installer.nsi"] = filled(template, {
        "NSIS_LANGUAGES": nsis_languages(languages, programs),
        "NSIS_SHORTCUTS": nsis_shortcuts(programs),
        "NSIS_REMOVE_SHORTCUTS": nsis_remove_shortcuts(languages, programs),
    })
    template = (windows_in / "dimostratori.wxs").read_text(encoding="utf-8")
    for t in languages:
        if t.code in WINDOWS_LANGUAGES:
            name = "dimostratori.wxs" if t.code == SOURCE_LANGUAGE else f"dimostratori-{t.code}.wxs"
            written[windows_out / name] = wxs(template, t, programs)
    names = readme_names(languages)
    readmes = windows_out / "readme"
    for t in languages:
        written[readmes / names[t.code]] = readme(t, values, programs, languages, names)
    # A language's read-me or MSI source that was renamed or removed.
    stale = list(readmes.glob("*.txt")) + list(windows_out.glob("dimostratori-*.wxs"))
    for old in stale:
        if old not in written:
            old.unlink()
    for path, text in written.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
