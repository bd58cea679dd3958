#pragma once

#include <QString>

// Path helpers shared by every window.
//
// Every path of the program is AppFolder() followed by a relative name as the program writes
// it: pages by bare name ("startup.html"), data files with a forward slash
// ("files/limata.txt"), pictures named in data files with a backslash ("files\\a.jpg").
// nativePath() makes any such path open on this system.
namespace modules {

// The path unchanged if its last character is a backslash, otherwise the path followed by one.
// Only the backslash counts: "C:/Kit/" becomes "C:/Kit/\\", "" becomes "\\".
QString WithTrailingSlash(QString path);

} // namespace modules

// The running executable's folder through WithTrailingSlash; recomputed at each call.
QString AppFolder();

// AppFolder() + relative, ready to open on this system (see nativePath).
QString appPath(const QString &relative);

// Maps both "\\" and "/" to the system's separator, so that a path built from AppFolder and a
// name written with either separator opens here. On Linux a backslash is never kept as part
// of a file name, and a run of separators counts as one (a kit in the root folder gives
// "/\\startup.html", which is "/startup.html").
QString nativePath(const QString &path);

// Points AppFolder at another kit than the executable's folder (the kit checker, screenshots
// and tests); an empty folder restores the executable's folder.
void setKitFolder(const QString &folder);
