// The about dialog's control table and its two handlers.
#include "aboutform.h"

#include "shell/model/application.h"
#include "shell/model/numbertext.h"

#include <QCoreApplication>

namespace shell {

// Lays out the about dialog as a table of controls and fills in its texts. The constructor hands
// the table to Form, looks up by name the controls it needs, and ties loading and the OK button to
// their handlers. Loading sets the program's title and then goes through languageChanged, so the
// translated caption, version and description are written by the same code at opening and after a
// change of language.
FormTable aboutTable(const AboutContent& content) {
    using fonts::arial;
    FormTable t;
    t.context = "shell::About";
    t.caption = "frmAbout";
    t.clientWidth = 6540;
    t.clientHeight = 3105;
    t.desktopPlaced = false;
    t.left = 2340;
    t.top = 1935;
    t.border = FormBorder::FixedDialog;
    t.showInTaskbar = false;
    // The constructor finds List1, lblTitle, lblVersion and cmdOK by these names, so a name
    // changed here must change there too. The two Line1 rows differ by their index.
    t.rows = {
        {.name = "List1",
         .kind = Kind::ListBox,
         .left = 2370,
         .top = 1110,
         .width = 4035,
         .height = 1140,
         .font = arial(11.25f, true),
         .back = colour::InactiveBorder},
        {.name = "Picture1",
         .kind = Kind::PictureBox,
         .left = content.pictureLeft,
         .top = content.pictureTop,
         .width = content.pictureWidth,
         .height = content.pictureHeight,
         .picture = content.picture},
        {.name = "cmdOK",
         .kind = Kind::CommandButton,
         .left = 4290,
         .top = 2610,
         .width = 1260,
         .height = 345,
         .caption = "OK",
         .isDefault = true,
         .isCancel = true},
        {.name = "Line1",
         .kind = Kind::Line,
         .index = 1,
         .left = 360,
         .top = 2400,
         .width = 5924,
         .height = 2400,
         .border = 0x00808080},
        {.name = "lblTitle",
         .kind = Kind::Label,
         .left = 2400,
         .top = 240,
         .width = 4005,
         .height = 480,
         .caption = "lblTitle",
         .font = arial(14.25f),
         .fore = 0x00000000},
        {.name = "Line1",
         .kind = Kind::Line,
         .index = 0,
         .left = 360,
         .top = 2430,
         .width = 5880,
         .height = 2430,
         .border = 0x00FFFFFF,
         .borderWidth = 2},
        {.name = "lblVersion",
         .kind = Kind::Label,
         .left = 2400,
         .top = 780,
         .width = 4005,
         .height = 285,
         .caption = "lblVersion",
         .font = arial(11.25f, true)},
    };
    t.focusOrder = {"cmdOK", "List1"};
    // Only marked for the translators here; the string stored is still the source text.
    t.spokenNames = {{"Picture1", QT_TRANSLATE_NOOP("shell::About", "Emblema")}};
    return t;
}

// The description is kept as a pointer, not copied, so its text must outlive the form.
AboutForm::AboutForm(const AboutContent& content)
    : Form(aboutTable(content)), description_(content.description), List1(get<ListBox>("List1")),
      lblTitle(get<Label>("lblTitle")), lblVersion(get<Label>("lblVersion")),
      cmdOK(get<CommandButton>("cmdOK")) {
    showDescription();
    // Title and version wait for loading, because they are read from app() at that moment; the
    // description needs nothing from it and is filled in above.
    onLoad = [this] { formLoad(); };
    cmdOK.onClick = [this] { unload(); };
}

// The title is not translated, so it is set here alone and languageChanged leaves it as it is.
void AboutForm::formLoad() {
    const Application& a = app();
    lblTitle.setCaption(a.title);
    languageChanged();
}

// The caption and the version name the program and its version in a sentence of the language.
void AboutForm::languageChanged() {
    const Application& a = app();
    setCaption(QCoreApplication::translate("shell::About", "About %1").arg(a.title));
    lblVersion.setCaption(QCoreApplication::translate("shell::About", "Version %1")
                              .arg(integerText(a.major) + u'.' + integerText(a.minor) + u'.' +
                                   integerText(a.revision)));
    showDescription();
}

// A null description leaves the list untouched. The split comes after the translation and keeps
// blanks and empty lines, so three line breaks give four entries, however the translator placed
// them.
void AboutForm::showDescription() {
    if (description_)
        List1.entries = QCoreApplication::translate("shell::About", description_).split(u'\n');
}

} // namespace shell
