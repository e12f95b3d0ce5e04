// What saving a file needs from the operating system beyond Qt: the system's own error code of a
// step that failed, told in Italian words, and the written bytes pushed through to the device.
#pragma once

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

// Why a file could not be saved, from the code of the step that failed, in Italian: "Spazio
// esaurito sul dispositivo". A code of 0 (the bytes were taken only in part, and no call failed)
// is told as such; a code not named here by its number.
QString saveFailureReason(int systemError);
// "La cartella non esiste", for a folder found gone before any call fails.
QString missingFolderReason();
// For an old file that the toolkit finds read-only before any call of the system's fails.
QString readOnlyFileReason();

} // namespace shell
