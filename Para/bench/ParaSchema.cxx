// What the node-type drivers cost at run time: the time and memory to build
// the reader-driver set of one schema version (each version the writer
// targets, and the two built with field descriptions), of every version from
// 150 to 31100, and the writer-driver table, each measured in a fresh child
// process.
//
//   bench_ParaSchema [--runs N]
//
// The build-time figures of the generated schema (cold build, rebuild after
// one row, units, library size) come from xt_schema_build.sh next to this
// source.

#include <Velto/bench/VeltoBench.hxx>

#include <Base_DriverTable.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaBase_SchemaDriverTable.hxx>
#include <ParaBase_WMDriver.hxx>
#include <ParaMSchema.hxx>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace velto::internal;

//! Builds the sets of the versions from theFirst to theLast; the number of
//! drivers they hold.
long ParaSchemaBench_Build (int theFirst, int theLast)
{
    long aDrivers = 0;
    for (int aVersion = theFirst; aVersion <= theLast; ++aVersion) {
        ParaBase_SchemaDriverTable::SetPtr aSet;
        if (ParaBase_SchemaDriverTable::GlobalInstance().FindOrCreateDriver (aVersion, aSet)) {
            aDrivers += static_cast<long> (aSet->Size());
        }
    }
    return aDrivers;
}

void ParaSchemaBench_Row (const char* theWhat, int theFirst, int theLast, int theRuns)
{
    std::vector<double> aTimes;
    std::vector<long>   aPeaks;
    long                aDrivers = 0;
    for (int r = 0; r < theRuns; ++r) {
        const VeltoBench::StepFigures aFigures = VeltoBench::RunStepInChild ([&] {
            return ParaSchemaBench_Build (theFirst, theLast);
        });
        if (aFigures.Seconds < 0.0) {
            std::printf ("  %-34s failed\n", theWhat);
            return;
        }
        aTimes.push_back (aFigures.Seconds);
        aPeaks.push_back (aFigures.ExtraPeakKiB);
        aDrivers = aFigures.Count;
    }
    const int    aSets = theLast - theFirst + 1;
    const double aTime = VeltoBench::Median (aTimes);
    const long   aPeak = VeltoBench::Median (aPeaks);
    std::printf ("  %-34s %6d sets %9ld drivers %10.3f ms %10.1f us/set %10.1f MB %8.2f KB/set\n", theWhat, aSets, aDrivers,
                 1000.0 * aTime, 1e6 * aTime / aSets, aPeak / 1024.0, static_cast<double> (aPeak) / aSets);
    std::fflush (stdout);
}

} // namespace

int main (int argc, char** argv)
{
    int aRuns = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string (argv[i]) == "--runs") {
            aRuns = std::max (1, std::atoi (argv[++i]));
        }
    }
    ParaBase_Helper::InitStatic();
    std::printf ("medians of %d runs; load %s\nreader-driver sets\n", aRuns, VeltoBench::LoadAverage().c_str());
    for (const int aVersion : {12006, 14000, 15102, 16100, 17106, 18106, 19008, 20000, 25001, 26104, 26105, 28101, 30100, 31001}) {
        const std::string aWhat = "writer version " + std::to_string (aVersion);
        ParaSchemaBench_Row (aWhat.c_str(), aVersion, aVersion, aRuns);
    }
    ParaSchemaBench_Row ("one version (30000)", 30000, 30000, aRuns);
    ParaSchemaBench_Row ("one version with fields (13006)", 13006, 13006, aRuns);
    ParaSchemaBench_Row ("newest version (31100)", 31100, 31100, aRuns);
    ParaSchemaBench_Row ("every version 150..31100", 150, ParaMSchema::MaxSchemaFromFile(), std::min (aRuns, 3));
    std::vector<double> aTimes;
    std::vector<long>   aPeaks;
    long                aDrivers = 0;
    for (int r = 0; r < aRuns; ++r) {
        const VeltoBench::StepFigures aFigures = VeltoBench::RunStepInChild ([] {
            Base_DriverTable<opencascade::handle<ParaBase_WMDriver> > aTable;
            ParaMSchema::AddDrivers (aTable);
            return static_cast<long> (aTable.Size());
        });
        aTimes.push_back (aFigures.Seconds);
        aPeaks.push_back (aFigures.ExtraPeakKiB);
        aDrivers = aFigures.Count;
    }
    std::printf ("writer-driver table\n  %-34s %9ld drivers %10.3f ms %10.1f MB\n", "all node types", aDrivers,
                 1000.0 * VeltoBench::Median (aTimes), VeltoBench::Median (aPeaks) / 1024.0);
    return 0;
}
