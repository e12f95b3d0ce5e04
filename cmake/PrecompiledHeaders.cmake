# Qt's headers that most sources include, read once for all the sources of a level instead of
# once a source (half of a typical source's compile time is reading them): GUI for what is built
# over Qt's Gui, WIDGETS over its Widgets. One library of a level, its host, makes them; the other
# libraries, the tests and the programs of that level reuse them, as they are compiled with the
# same flags and the same Qt definitions. A test's own definitions (its folder, its assets, the
# sanitizers' options) are only added to them: none of these headers reads one, and Qt Test's
# headers, which do, are not among them. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns it all off, and
# so shows a source that compiles only because these headers include what it forgot (the web
# build does).
set(DEMO_PRECOMPILED_GUI <QByteArray> <QChar> <QHash> <QImage> <QList> <QObject> <QString>
    <QStringList> <algorithm> <cmath> <vector>)
set(DEMO_PRECOMPILED_WIDGETS ${DEMO_PRECOMPILED_GUI} <QAccessibleWidget> <QApplication>
    <QComboBox> <QFont> <QFontMetricsF> <QKeySequence> <QLineEdit> <QMenu> <QPainter>
    <QPushButton> <QScreen> <QTextLayout> <QTimer> <QWidget>)
# The host of each level: the lowest layer of the shell at that level.
set(DEMO_PRECOMPILED_GUI_HOST shell_model)
set(DEMO_PRECOMPILED_WIDGETS_HOST shell_widgets)

# demo_qt_level(VARIABLE LINKS...): WIDGETS when LINKS bring Qt's Widgets, GUI when they bring
# only its Gui (through the project's libraries or Qt's own targets), else empty.
function(demo_qt_level variable)
    set(level "")
    foreach(link IN LISTS ARGN)
        set(below "")
        if(link STREQUAL "Qt6::Widgets")
            set(below WIDGETS)
        elseif(link STREQUAL "Qt6::Gui")
            set(below GUI)
        elseif(TARGET ${link} AND NOT link MATCHES "^Qt6::")
            get_target_property(below ${link} DEMO_PRECOMPILED_LEVEL)
        endif()
        if(below STREQUAL "WIDGETS" OR (below STREQUAL "GUI" AND NOT level))
            set(level ${below})
        endif()
    endforeach()
    set(${variable} ${level} PARENT_SCOPE)
endfunction()

# demo_precompiled_qt(TARGET LINKS...): TARGET uses the precompiled headers of its level; the
# level's host makes them.
function(demo_precompiled_qt target)
    demo_qt_level(level ${ARGN})
    if(NOT level)
        return()
    endif()
    set_target_properties(${target} PROPERTIES DEMO_PRECOMPILED_LEVEL ${level})
    set(host ${DEMO_PRECOMPILED_${level}_HOST})
    if(target STREQUAL host)
        target_precompile_headers(${target} PRIVATE ${DEMO_PRECOMPILED_${level}})
    else()
        # The host may be added after it: the reuse is set once the whole tree is read (a
        # deferred call reads its variables when it runs, so they are written out here).
        cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL
            target_precompile_headers [[${target}]] REUSE_FROM [[${host}]])")
    endif()
endfunction()
