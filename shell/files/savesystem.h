// What saving a file needs from the operating system beyond Qt: the system's own error code of a
// step that failed, told in Italian words, and the written bytes pushed through to the device.
#pragma once

#include "filekind.h"

#include <QString>

class QFileDevice;

namespace shell {

// The system's code of the last call that failed on this thread (errno, or Windows's last
// error); cleared before a step so that a step which fails without one is told apart (0).
int lastSystemError();
void clearSystemError();

// Asks the system to put what `file` holds on its device, and waits for it: a device that could
// not take it says so here, if not before. False when it could not.
bool syncToDevice(QFileDevice& file);

// Puts the file at `from` in the place of the one at `to` in one step, so that whoever opens `to`
// finds the old file or the new one, whole. False when it could not.
bool replaceFile(const QString& from, const QString& to);

// Why a file could not be saved, from the code of the step that failed, in Italian: "Spazio
// esaurito sul dispositivo". A code of 0 (the bytes were taken only in part, and no call failed)
// is told as such; a code not named here by its number.
QString saveFailureReason(int systemError);
// "La cartella non esiste", for a folder found gone before any call fails.
QString missingFolderReason();
// For an old file that is found read-only before any call of the system's fails.
QString readOnlyFileReason();
// For a name already taken by what is no file: "Con questo nome c'è già una pipe (FIFO), non un
// file".
QString notAFileReason(FileKind kind);
// "Il nome del file è troppo lungo", also for the save dialog's name found too long.
QString nameTooLongReason();

} // namespace shell
