#pragma once
// The program's two pictures, loaded by file name from the resource folder.
// A picture that has loaded is kept for the run; a missing one is looked for
// again at every use, and gives a null picture (no backdrop, no message).
#include <QPixmap>
#include <QString>

// "professor.png": the picture beside the large message window's text.
QPixmap professor();
// "Lexorunda.png": the backdrop of the splash and About windows.
QPixmap Lexorunda();

namespace pictures {

// The folder the pictures are read from: "resources" beside the program,
// or the source tree's resources folder when the program runs from a build.
QString folder();
// Reads the pictures from another folder from now on, and forgets those
// already loaded (for tests).
void setFolder(const QString &path);

} // namespace pictures
