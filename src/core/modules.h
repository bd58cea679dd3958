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

// Stands in for the executable's folder: AppFolder (and so Kit::program()) is folder from now on,
// for the harnesses that run the children's windows on a kit of their own (tests, screenshots,
// benchmarks); an empty folder restores the executable's folder. The checker and the workshop
// never call it: they pass their Kit to every reader.
void setAppFolder(const QString &folder);

// A kit: the folder that holds the pages and, under files/, the data files and pictures. The
// children's program reads its own, AppFolder; the checker and the workshop read the one they are
// given, and pass it to every reader.
class Kit
{
public:
    // The children's program's kit: AppFolder, read afresh at each use.
    static Kit program() { return Kit(); }
    // The kit at folder (made absolute: a page's address is made from it).
    explicit Kit(const QString &folder);

    // The folder with one trailing backslash, as AppFolder is written.
    QString folder() const;
    // folder() + relative, ready to open on this system (see nativePath).
    QString path(const QString &relative) const { return nativePath(folder() + relative); }
    bool isProgram() const { return m_folder.isEmpty(); }

private:
    Kit() = default;
    QString m_folder; // empty: AppFolder
};
