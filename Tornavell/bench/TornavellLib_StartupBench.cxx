// Start-up of the application object with 20 plug-ins: a first start (no
// settings: every plug-in library is loaded and asked for its objects)
// against a warm start (the registry of the private settings lists every
// object: no library is loaded). Each start is a process of its own, run by
// the probe of the application tests; medians of wall time.
//   bench_TornavellLib_StartupBench [runs]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct TornavellLib_StartupBench_Run
{
    double  myMilliseconds;
    QString myOut;
};

TornavellLib_StartupBench_Run TornavellLib_StartupBench_Start (const QString& theProbe, const QString& theHome, const QStringList& theArgs)
{
    QProcess aProcess;
    QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
    anEnv.insert (QStringLiteral ("HOME"), theHome);
    anEnv.insert (QStringLiteral ("XDG_CONFIG_HOME"), theHome + QStringLiteral ("/.config"));
    aProcess.setProcessEnvironment (anEnv);
    QElapsedTimer aTimer;
    aTimer.start();
    aProcess.start (theProbe, theArgs);
    aProcess.waitForFinished (120000);
    const double aTime = aTimer.nsecsElapsed() / 1e6;
    return { aTime, QString::fromUtf8 (aProcess.readAllStandardOutput()).trimmed() };
}

double TornavellLib_StartupBench_Median (std::vector<double> theValues)
{
    std::sort (theValues.begin(), theValues.end());
    return theValues.empty() ? 0. : theValues[theValues.size() / 2];
}

} // namespace

int main (int argc, char** argv)
{
    QCoreApplication anApp (argc, argv);
    const int aRuns = argc > 1 ? std::max (1, atoi (argv[1])) : 15;
    const QString aProbe = QCoreApplication::applicationDirPath() + QStringLiteral ("/../bench-app/bin/TornavellLib_Probe");
    const int aPlugins = QDir (QCoreApplication::applicationDirPath() + QStringLiteral ("/../bench-app/plugins"))
                             .entryList (QStringList (QStringLiteral ("lib*Bridge.so")), QDir::Files).size();
    QTemporaryDir aHome;
    const QString aSettings = aHome.path() + QStringLiteral ("/.config/CAD Tornavell");

    std::vector<double> aCold, aWarm;
    QString aColdLoaded, aWarmLoaded;
    for (int i = 0; i < aRuns; ++i) {
        QDir (aSettings).removeRecursively();
        const auto aFirst = TornavellLib_StartupBench_Start (aProbe, aHome.path(), { QStringLiteral ("loaded"), QStringLiteral ("write") });
        aCold.push_back (aFirst.myMilliseconds);
        aColdLoaded = aFirst.myOut.section (QLatin1Char ('\n'), 0, 0);
        const auto aSecond = TornavellLib_StartupBench_Start (aProbe, aHome.path(), { QStringLiteral ("loaded") });
        aWarm.push_back (aSecond.myMilliseconds);
        aWarmLoaded = aSecond.myOut;
    }
    const int aColdCount = aColdLoaded.count (QStringLiteral ("Bridge.so"));
    const int aWarmCount = aWarmLoaded.count (QStringLiteral ("Bridge.so"));
    std::printf ("plug-ins in the folder: %d, runs: %d\n", aPlugins, aRuns);
    std::printf ("first start (scan, load all): median %.1f ms, libraries loaded %d\n", TornavellLib_StartupBench_Median (aCold), aColdCount);
    std::printf ("warm start (registry):        median %.1f ms, libraries loaded %d\n", TornavellLib_StartupBench_Median (aWarm), aWarmCount);
    return aWarmCount == 0 ? 0 : 1;
}
