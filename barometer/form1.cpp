// The Load handler, the Click handlers of the weather list and of "?", and applying a weather.
#include "form1.h"

#include "form1table.h"
#include "picturefolder.h"

#include "shell/about/aboutform.h"
#include "shell/model/application.h"
#include "shell/model/picture.h"
#include "shell/model/translated.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace barometer {

namespace {

// The weather that the window opens with; its levels and arrows are already those of the table.
constexpr const Weather& StartWeather = weathers[0];

// The six strokes of the two pressure arrows, Line10 to Line15.
std::array<shell::Line*, 6> arrowLinesOf(const shell::Form& form) {
    std::array<shell::Line*, 6> lines{};
    const char* names[] = {"Line10", "Line11", "Line12", "Line13", "Line14", "Line15"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = &form.get<shell::Line>(names[i]);
    return lines;
}

// The largest picture the box takes: four times its size on either side, which leaves room for
// the sharpest copy for zoomed windows.
constexpr int LargestPerBox = 4;
constexpr int TwipsPerPixel = 15;

// "NAME.gif" becomes "NAME@2x.gif" beside it.
QString variantPath(const QString& path, int scale) {
    const QFileInfo file(path);
    return file.path() + QLatin1Char('/') + file.completeBaseName() +
           QStringLiteral("@%1x.").arg(scale) + file.suffix();
}

void reportUnreadablePicture(const QString& path, shell::PictureFailure failure) {
    qWarning().noquote() << QStringLiteral("Picture %1 not shown: %2")
                                .arg(QDir::toNativeSeparators(path), shell::describe(failure));
}

} // namespace

Form1::Form1()
    : Form(form1Table()), Picture1(get<shell::PictureBox>("Picture1")),
      ComboMeteo(get<shell::ComboBox>("ComboMeteo")), About(get<shell::CommandButton>("About")),
      LivelloTubo(get<shell::Shape>("LivelloTubo")),
      LivelloIngrand(get<shell::Shape>("LivelloIngrand")),
      LivelloVasca(get<shell::Shape>("LivelloVasca")), arrowLines_(arrowLinesOf(*this)),
      mmHgText(get<shell::TextBox>("mmHgText")), atmText(get<shell::TextBox>("atmText")),
      PaText(get<shell::TextBox>("PaText")), mbarText(get<shell::TextBox>("mbarText")),
      torrText(get<shell::TextBox>("torrText")), about_(shell::aboutSlot(aboutContent())),
      shown_(&StartWeather) {
    onLoad = [this] { form1Load(); };
    ComboMeteo.onClick = [this] { comboMeteoClick(); };
    About.onClick = [this] { aboutClick(); };
}

// The combo box names the start weather and the boxes show its pressure, so that they agree with
// the mercury on show; the start picture stays until the first pick.
void Form1::form1Load() {
    ComboMeteo.setText(shell::translated("Quimbrel", StartWeather.name));
    describeSky(); // the start picture's sun
    showTexts(StartWeather.texts);
}

// Raised by a pick from the list, never by typing; a text that is no weather name changes nothing.
void Form1::comboMeteoClick() {
    if (const Weather* weather = findWeather(ComboMeteo.text()))
        applyWeather(*weather);
}

QString Form1::textInPictures(const shell::Control& control) const {
    if (&control == &ComboMeteo)
        return shell::translated("Quimbrel", shown_->name);
    return {};
}

bool Form1::offers(shell::TeacherCommand command) const {
    return command == shell::TeacherCommand::ClearKeptRun;
}

bool Form1::canRun(shell::TeacherCommand command) const {
    return offers(command) && kept_;
}

void Form1::run(shell::TeacherCommand command) {
    if (canRun(command))
        kept_ = nullptr;
}

// What a screen reader says of the sky on show: the weather it pictures, in the language of now;
// nothing for a picture that could not be read.
void Form1::describeSky() {
    Picture1.setDescription(
        Picture1.picture().isNull() ? QString() : shell::translated("Quimbrel", shown_->name));
}

void Form1::languageChanged() {
    describeSky();
}

void Form1::aboutClick() {
    about_.show(true);
}

void Form1::applyWeather(const Weather& weather) {
    if (&weather != shown_)
        kept_ = shown_;
    shown_ = &weather;
    showPicture(weather.pictureFile);
    describeSky();
    showLevels(weather);
    showArrowWidth(weather.arrowWidth);
    showTexts(weather.texts);
    announceValues();
}

// Read from its file at every pick, with its sharper copies beside it when they exist. A file
// that cannot be read empties the box, so that no other weather's sky stays on show, and leaves
// one line on the error output.
void Form1::showPicture(const char* fileName) {
    const QString path = picturePath(shell::app().path, fileName);
    const shell::PictureRead read = shell::readPicture(path, largestPicture());
    if (!read.image) {
        Picture1.setPicture(QImage());
        reportUnreadablePicture(path, read.failure);
        return;
    }
    Picture1.setPicture(*read.image, sharperVariants(path));
}

QSize Form1::largestPicture() const {
    return QSize(int(Picture1.width()) / TwipsPerPixel, int(Picture1.height()) / TwipsPerPixel) *
           LargestPerBox;
}

// The copies at 2x and 3x that lie beside the picture, each with its device pixel ratio. A
// missing copy is no fault: the picture is scaled instead.
QList<QImage> Form1::sharperVariants(const QString& path) const {
    QList<QImage> sharper;
    for (const int scale : {2, 3}) {
        const QString variant = variantPath(path, scale);
        shell::PictureRead read = shell::readPicture(variant, largestPicture());
        if (read.image) {
            read.image->setDevicePixelRatio(scale);
            sharper.append(*read.image);
        } else if (read.failure != shell::PictureFailure::Missing) {
            reportUnreadablePicture(variant, read.failure);
        }
    }
    return sharper;
}

void Form1::showLevels(const Weather& weather) {
    LivelloTubo.setHeight(weather.tube.height);
    LivelloTubo.setTop(weather.tube.top);
    LivelloIngrand.setHeight(weather.magnified.height);
    LivelloIngrand.setTop(weather.magnified.top);
    LivelloVasca.setHeight(weather.basin.height);
    LivelloVasca.setTop(weather.basin.top);
}

void Form1::showArrowWidth(int pixels) {
    for (shell::Line* line : arrowLines_)
        line->setBorderWidth(pixels);
}

void Form1::showTexts(const PressureTexts& texts) {
    mmHgText.setText(QString::fromUtf8(texts.mmHg));
    atmText.setText(QString::fromUtf8(texts.atm));
    PaText.setText(QString::fromUtf8(texts.pa));
    mbarText.setText(QString::fromUtf8(texts.mbar));
    torrText.setText(QString::fromUtf8(texts.torr));
}

} // namespace barometer
