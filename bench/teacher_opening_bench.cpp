// Opening the teacher's workshop: from starting diatrofi-teacher on a kit to its window painted
// with every tab's table filled, the process started anew each run.
//   diatrofi_bench_teacher_opening KIT_DIR [RUNS]
// Run it under an X server (bench/run starts one); the kit must be one the workshop can write.

#include "median.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: diatrofi_bench_teacher_opening KIT_DIR [RUNS]\n");
        return 2;
    }
    const QString kit = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    bool failed = false;
    Measure("teacher workshop: start to window painted", runs, [&] {
        QProcess workshop;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DIATROFI_TRACE_STARTUP"), QStringLiteral("1"));
        workshop.setProcessEnvironment(environment);
        workshop.start(kit + QStringLiteral("/diatrofi-teacher"), {kit});
        QByteArray trace;
        const QDeadlineTimer deadline(20000);
        while (!trace.contains("window-painted") && !deadline.hasExpired() &&
               workshop.state() != QProcess::NotRunning) {
            workshop.waitForReadyRead(50);
            trace += workshop.readAllStandardError();
        }
        if (!trace.contains("window-painted"))
            failed = true;
        workshop.kill();
        workshop.waitForFinished();
    });
    if (failed)
        std::fprintf(stderr, "the workshop's window was not painted in a run\n");
    return failed ? 1 : 0;
}
