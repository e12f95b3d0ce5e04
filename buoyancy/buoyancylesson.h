// Velmora's graph and table of values: the body's weight, the displaced water and the buoyant
// force against the depth of the body's lower edge, and the five materials in the window's
// water. Every figure comes from the lowering's own laws.
#pragma once

#include "form1.h"

#include "shell/model/lesson.h"

namespace buoyancy {

class BuoyancyLesson : public shell::Lesson {
public:
    explicit BuoyancyLesson(const Form1& form);

    shell::Graph graph() const override;
    shell::ValueTable table() const override;
    QByteArray graphKey() const override;
    void setLive(shell::Graph& graph) const override;
    QByteArray tableKey() const override;
    int currentRow() const override;

private:
    double depthOfBottom(float top) const; // cm below the surface
    void addLivePoint(shell::Graph& graph) const;
    shell::GraphCurve displacedCurve(double density, const QString& name, int style) const;
    void addKeptRun(shell::Graph& graph) const;
    QString densityText() const;
    QString materialName() const;
    // The name of the material list's `entry`, in the language of now.
    static QString materialNameAt(int entry);

    const Form1& form_;
    const shell::Shape& body_;
    const shell::ComboBox& material_;
    const shell::TextBox& displaced_; // the boxes of the displaced water and of the force
    const shell::TextBox& force_;
};

} // namespace buoyancy
