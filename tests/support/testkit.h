#pragma once

// A kit of a test's own: a temporary folder with files/, made AppFolder while it lives, so a
// game window reads data files that the test writes; kit() gives it to a reader directly.

#include "core/modules.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <sys/stat.h>

class TestKit
{
public:
    TestKit()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("files"));
        setAppFolder(m_dir.path());
    }
    ~TestKit() { setAppFolder(QString()); }

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    Kit kit() const { return Kit(path()); }
    // relative as the program writes it: "files/limata.txt".
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

    bool writeBytes(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(filePath(relative));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }
    // Text in the Greek code page teachers' files are written in.
    bool writeGreek(const QString &relative, const QString &text) const
    {
        return writeBytes(relative, QStringEncoder("windows-1253").encode(text));
    }
    bool remove(const QString &relative) const { return QFile::remove(filePath(relative)); }
    // A named pipe in place of a file: opening it would wait for a writer for ever.
    bool makePipe(const QString &relative) const
    {
        return mkfifo(QFile::encodeName(filePath(relative)).constData(), 0600) == 0;
    }

private:
    QTemporaryDir m_dir;
};
