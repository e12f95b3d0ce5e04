// Quimbrel's main window: picking a weather shows its sky and sets the mercury levels, the width
// of the pressure arrows and the pressure in five units; "?" opens the about dialog.
#pragma once

#include "weathertable.h"

#include "shell/model/form.h"

#include <QImage>
#include <QList>
#include <QSize>

#include <array>

namespace barometer {

class Form1 : public shell::Form {
public:
    Form1();

    // The about dialog that "?" shows, so a test can see what it loaded.
    const shell::FormSlot& aboutDialog() const { return about_; }

    // The weather whose mercury levels and pressures the window shows: the start weather until
    // the first pick, then the last one picked.
    const Weather& shownWeather() const { return *shown_; }
    // The weather shown before the last pick of another one, which the graph keeps to compare
    // until the teacher clears it; none at start.
    const Weather* keptWeather() const { return kept_; }
    // The teacher's command that forgets it.
    bool offers(shell::TeacherCommand command) const override;
    bool canRun(shell::TeacherCommand command) const override;
    void run(shell::TeacherCommand command) override;
    // The graph and the table of values of the seven weathers.
    std::unique_ptr<shell::Lesson> makeLesson() override;
    // A picture of the window names the weather on show, not a name typed into the list.
    QString textInPictures(const shell::Control& control) const override;

protected:
    void languageChanged() override;

private:
    void form1Load();
    void comboMeteoClick();
    void aboutClick();

    void applyWeather(const Weather& weather);
    void describeSky();
    void showPicture(const char* fileName);
    QSize largestPicture() const;
    QList<QImage> sharperVariants(const QString& path) const;
    void showLevels(const Weather& weather);
    void showArrowWidth(int pixels);
    void showTexts(const PressureTexts& texts);

    shell::PictureBox& Picture1;
    shell::ComboBox& ComboMeteo;
    shell::CommandButton& About;
    shell::Shape& LivelloTubo;
    shell::Shape& LivelloIngrand;
    shell::Shape& LivelloVasca;
    std::array<shell::Line*, 6> arrowLines_; // Line10 to Line15, in that order
    shell::TextBox& mmHgText;
    shell::TextBox& atmText;
    shell::TextBox& PaText;
    shell::TextBox& mbarText;
    shell::TextBox& torrText;
    shell::FormSlot about_;
    const Weather* shown_;
    const Weather* kept_ = nullptr;
};

} // namespace barometer
