// One row of a control table in one line: a function per kind of control, each taking the
// control's name, its place in twips and what that kind shows, and modifiers for the rest
// (label(...).centred().hidden()). Rows of a frame are written without it and put inside by
// inFrame(). The programs' form1table.cpp write their windows with these, aligned as tables.
#pragma once

#include "controltable.h"

#include <vector>

namespace shell::rows {

// A control's place in twips; a line gives its two ends here, X1, Y1, X2, Y2.
struct Place {
    float left = 0, top = 0, width = 0, height = 0;
};

// A row with modifiers that each return a changed copy, so that a row stays one expression.
struct Row : ControlRow {
    // clang-format off
    Row hidden() const      { return with([](Row& r) { r.visible = false; }); }
    Row disabled() const    { return with([](Row& r) { r.enabled = false; }); }
    Row readOnly() const    { return with([](Row& r) { r.locked = true; }); }
    Row right() const       { return with([](Row& r) { r.alignment = Alignment::Right; }); }
    Row centred() const     { return with([](Row& r) { r.alignment = Alignment::Centre; }); }
    Row opaque() const      { return with([](Row& r) { r.backStyle = BackStyle::Opaque; }); }
    Row transparent() const { return with([](Row& r) { r.backStyle = BackStyle::Transparent; }); }
    Row backColour(Colour c) const { return with([c](Row& r) { r.back = c; }); }
    Row foreColour(Colour c) const { return with([c](Row& r) { r.fore = c; }); }
    Row lineColour(Colour c) const { return with([c](Row& r) { r.border = c; }); }
    Row lineWidth(int twips) const { return with([twips](Row& r) { r.borderWidth = twips; }); }
    // A shape without its outline; a picture box without its single border.
    Row withoutOutline() const { return with([](Row& r) { r.borderStyle = BorderStyle::None; }); }
    Row withoutBorder() const  { return with([](Row& r) { r.noBorder = true; }); }
    // An option button that starts selected, a check box that starts ticked.
    Row selected() const       { return with([](Row& r) { r.value = 1; }); }
    // clang-format on
    Row solidFill(Colour c) const {
        return with([c](Row& r) {
            r.fill = c;
            r.fillStyle = FillStyle::Solid;
        });
    }

private:
    template <typename Change> Row with(Change change) const {
        Row row = *this;
        change(row);
        return row;
    }
};

inline Row placed(const char* name, Kind kind, Place place) {
    Row row;
    row.name = name;
    row.kind = kind;
    row.left = place.left;
    row.top = place.top;
    row.width = place.width;
    row.height = place.height;
    return row;
}

inline Row withText(Row row, const char* caption, const Font& font) {
    row.caption = caption;
    row.font = font;
    return row;
}

inline Row button(const char* name, Place place, const char* caption, const Font& font) {
    return withText(placed(name, Kind::CommandButton, place), caption, font);
}

inline Row frame(const char* name, Place place, const char* caption, const Font& font,
                 Colour fore) {
    return withText(placed(name, Kind::Frame, place), caption, font).foreColour(fore);
}

inline Row label(const char* name, Place place, const char* caption, const Font& font) {
    return withText(placed(name, Kind::Label, place), caption, font);
}

inline Row textBox(const char* name, Place place, const char* text, const Font& font) {
    return withText(placed(name, Kind::TextBox, place), text, font);
}

inline Row optionButton(const char* name, Place place, const char* caption, const Font& font) {
    return withText(placed(name, Kind::OptionButton, place), caption, font);
}

inline Row checkBox(const char* name, Place place, const char* caption, const Font& font) {
    return withText(placed(name, Kind::CheckBox, place), caption, font);
}

// A combo box whose entries can only be picked, not typed.
inline Row pickList(const char* name, Place place, std::vector<const char*> entries,
                    const Font& font) {
    Row row = placed(name, Kind::ComboBox, place);
    row.entries = std::move(entries);
    row.font = font;
    row.style = ComboStyle::DropdownList;
    return row;
}

inline Row shape(const char* name, Place place, ShapeKind kind = ShapeKind::Rectangle) {
    Row row = placed(name, Kind::Shape, place);
    row.shape = kind;
    return row;
}

inline Row line(const char* name, Place ends) {
    return placed(name, Kind::Line, ends);
}

inline Row pictureBox(const char* name, Place place, const char* picture) {
    Row row = placed(name, Kind::PictureBox, place);
    row.picture = picture;
    return row;
}

inline Row image(const char* name, Place place, const char* picture) {
    Row row = placed(name, Kind::Image, place);
    row.picture = picture;
    return row;
}

// A timer that starts stopped; its interval in milliseconds.
inline Row timer(const char* name, int interval) {
    Row row;
    row.name = name;
    row.kind = Kind::Timer;
    row.enabled = false;
    row.interval = interval;
    return row;
}

// The rows put inside a frame, in their order.
inline std::vector<ControlRow> inFrame(const char* frame, std::vector<Row> rows) {
    std::vector<ControlRow> inside;
    inside.reserve(rows.size());
    for (Row& row : rows) {
        row.container = frame;
        inside.push_back(std::move(row));
    }
    return inside;
}

} // namespace shell::rows
