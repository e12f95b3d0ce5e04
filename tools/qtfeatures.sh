# shellcheck shell=bash
# Sourced by tools/windows/build-qt.sh and tools/wasm/build-qt.sh: the parts of Qt's widgets and
# text that none of the three programs, their dialogs or their tests use, left out of both builds
# of Qt (53 of the thousand steps of each build). Qt's file and message dialogs, the item views and
# the text edit stay: the save dialog and the message boxes are made of them, and the Windows
# style draws the input dialog and the command link button.
# shellcheck disable=SC2034 # read by the scripts that source this file
demo_unused_qt_features=(
    -no-feature-graphicsview -no-feature-mdiarea -no-feature-calendarwidget
    -no-feature-datetimeedit -no-feature-wizard -no-feature-colordialog -no-feature-fontdialog
    -no-feature-fontcombobox -no-feature-errormessage -no-feature-progressdialog
    -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit -no-feature-undoview
    -no-feature-undocommand -no-feature-splashscreen -no-feature-syntaxhighlighter
    -no-feature-toolbox -no-feature-columnview -no-feature-datawidgetmapper
    -no-feature-systemtrayicon
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
)
