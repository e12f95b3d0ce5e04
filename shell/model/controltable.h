// The description of one window: its own properties and one row for each control, in stacking
// order (a row lies above every later row of the same container). A property that a row leaves
// out takes the default of its kind.
#pragma once

#include "control.h"
#include "controls.h"

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace shell {

// Fonts the tables use, sizes in points.
namespace fonts {
inline Font arial(float size, bool bold = false, bool italic = false) {
    return Font{QStringLiteral("Arial"), size, bold, italic};
}
inline Font msSansSerif(float size, bool bold = false) {
    return Font{QStringLiteral("MS Sans Serif"), size, bold, false};
}
} // namespace fonts

struct ControlRow {
    const char* name;
    Kind kind;
    int index = -1;                  // member of a control array
    const char* container = nullptr; // the frame that holds it; nullptr: the window
    // Place in twips; a line gives X1, Y1, X2, Y2 here instead.
    float left = 0, top = 0, width = 0, height = 0;
    const char* caption = nullptr; // caption, or the text of a text or combo box (UTF-8)
    std::vector<const char*> entries = {};
    std::optional<Font> font = {};
    std::optional<Colour> back = {};
    std::optional<Colour> fore = {};
    std::optional<Colour> border = {}; // a shape's outline or a line's colour
    std::optional<Colour> fill = {};
    bool visible = true;
    bool enabled = true;
    Alignment alignment = Alignment::Left;
    bool locked = false;
    std::optional<BackStyle> backStyle = {};
    std::optional<BorderStyle> borderStyle = {}; // of a shape or line
    int borderWidth = 1;
    bool noBorder = false; // a picture box without its single border
    ShapeKind shape = ShapeKind::Rectangle;
    FillStyle fillStyle = FillStyle::None;
    ComboStyle style = ComboStyle::Editable;
    int value = 0; // option button: 1 selected; check box: 1 ticked
    bool isDefault = false;
    bool isCancel = false;
    int interval = 0;
    const char* picture = nullptr; // a resource path (":/...")
};

enum class FormBorder { Sizable, FixedDialog };

struct FormTable {
    // Where the table's texts are found in the translations: the context their marks name,
    // QT_TRANSLATE_NOOP("Corvalen", "Valori"). Every caption, list entry and spoken word of the
    // table is shown in the programs' language; one without a translation as it is written.
    const char* context = "";
    const char* caption = "";
    float clientWidth = 0, clientHeight = 0;
    // Where the desktop places new windows; otherwise the client area opens at left, top.
    bool desktopPlaced = true;
    float left = 0, top = 0;
    FormBorder border = FormBorder::Sizable;
    bool showInTaskbar = true;
    std::vector<ControlRow> rows;
    // Names of the controls that take the focus, in Tab order; the first has it at opening.
    // Empty: the order of the rows.
    std::vector<const char*> focusOrder = {};
    // The control that has the focus when the window opens; nullptr: the first of focusOrder.
    const char* firstFocus = nullptr;
    // What a screen reader calls the window's own drawing (the scene); nullptr: no name.
    const char* sceneName = nullptr;
    // Names for a screen reader where a control's caption and labels do not tell what it is
    // (a picture box, a list): control name, spoken name (UTF-8).
    std::vector<std::pair<const char*, const char*>> spokenNames = {};
    // The units that the window and its lesson write, as written and as said ("kg/m³",
    // "chilogrammi per metro cubo"), and the symbols that speech would spell out ("V/2",
    // "V mezzi"): a screen reader is given the words (shell/model/spokenwords.h).
    std::vector<std::pair<const char*, const char*>> spokenUnits = {};
    std::vector<std::pair<const char*, const char*>> spokenSymbols = {};
};

} // namespace shell
