// 3dm reading and writing, timed; each run belongs in a process of its own
// when its peak memory is wanted (/usr/bin/time -v, or the peak RSS line).
//
//   bench_RhinoBench [runs]                  ReadFile and Transfer of
//                                            v5_teacup.3dm at 1 and 8 threads
//   bench_RhinoBench read FILE THREADS       ReadFile and Transfer (no delayed
//                                            conversion) of FILE
//   bench_RhinoBench write FILE OUT THREADS  reads FILE (not timed), then
//                                            Transfer and WriteFile of the
//                                            model as version 7 to OUT: B-reps
//                                            as read, meshes as meshes
//
// The large file of the benchmarks is made by rhino3dm_bench.js (generate),
// which also times the peer's side.

#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <Rhino_Reader.hxx>
#include <Rhino_Writer.hxx>

#include <tbb/global_control.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <sys/resource.h>

namespace RhinoBench {

struct Times
{
    double Read = 0., Transfer = 0.;
};

// The steady clock never steps back, so a later second argument gives no negative time; a gap of
// 1500 ms returns 1.5.
double Seconds (std::chrono::steady_clock::time_point theStart, std::chrono::steady_clock::time_point theEnd)
{
    return std::chrono::duration<double> (theEnd - theStart).count();
}

// Ends the process with status 1 on failure, so callers use the model and times without a check.
// theThreads only chooses between serial and concurrent reading here; the actual number of threads
// is capped by the tbb::global_control that the caller must keep alive during the call.
Times Read (const std::string& thePath, int theThreads, velto::ModelData_Model& theModel)
{
    Times               aTimes;
    velto::Rhino_Reader aReader;
    // With delayed conversion on, B-rep geometry would be converted at first use, after t2, and
    // Transfer would look cheaper than it is.
    aReader.Parameters().DelayedConversion()   = false;
    aReader.Parameters().Impl()->myConcurrency = theThreads > 1;
    const auto t0                              = std::chrono::steady_clock::now();
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        std::fprintf (stderr, "cannot read %s\n", thePath.c_str());
        std::exit (1);
    }
    const auto t1 = std::chrono::steady_clock::now();
    if (!aReader.Transfer (theModel)) {
        std::fprintf (stderr, "cannot transfer %s\n", thePath.c_str());
        std::exit (1);
    }
    const auto t2   = std::chrono::steady_clock::now();
    aTimes.Read     = Seconds (t0, t1);
    aTimes.Transfer = Seconds (t1, t2);
    return aTimes;
}

// Linux reports ru_maxrss in kilobytes, so 204800 gives 200.0. It is a high-water mark for the
// whole process and never falls when memory is freed.
double PeakMB()
{
    rusage aUsage;
    getrusage (RUSAGE_SELF, &aUsage);
    return aUsage.ru_maxrss / 1024.;
}

// Keeps the minimum of each phase separately, so the two printed times may come from different
// runs: (10, 30) and (12, 25) ms print 10 and 25. theRuns must be at least 1, or the 1e9 starting
// values would be printed; main sees to that.
int Teacup (int theRuns)
{
    const std::string aPath = VeltoTest::DataPath ("3dm/v5_teacup.3dm");
    const double      aMB   = std::filesystem::file_size (aPath) / 1e6;
    for (int aThreads : {1, 8}) {
        // Scoped to one pass of the loop: TBB applies the smallest of the limits alive at once, so
        // a limit of 1 that outlived its pass would hold the 8-thread pass to one thread.
        tbb::global_control aControl (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aThreads));
        Times               aBest {1e9, 1e9};
        for (int i = 0; i < theRuns; ++i) {
            // A new model for each run keeps Transfer from adding to an earlier result. The extra
            // parentheses matter: without them the line would declare a function.
            velto::ModelData_Model aModel ((velto::Base_UTF16String()));
            const Times            t = Read (aPath, aThreads, aModel);
            aBest.Read               = std::min (aBest.Read, t.Read);
            aBest.Transfer           = std::min (aBest.Transfer, t.Transfer);
        }
        std::printf ("v5_teacup.3dm, %d thread(s): ReadFile %.1f ms (%.1f MB/s), Transfer %.1f ms\n", aThreads, aBest.Read * 1e3,
                     aMB / aBest.Read, aBest.Transfer * 1e3);
    }
    // One figure for all runs at both thread counts.
    std::printf ("peak RSS %.1f MB\n", PeakMB());
    return 0;
}

} // namespace RhinoBench

int main (int argc, char** argv)
{
    if (argc >= 4 && std::strcmp (argv[1], "read") == 0) {
        // atoi gives 0 for text that is no number; the lower bound of 1 also keeps a negative
        // count from becoming a huge size_t.
        const int           aThreads = std::max (1, std::atoi (argv[3]));
        tbb::global_control aControl (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aThreads));
        const double        aMB = std::filesystem::file_size (argv[2]) / 1e6;
        velto::ModelData_Model  aModel ((velto::Base_UTF16String()));
        const RhinoBench::Times t = RhinoBench::Read (argv[2], aThreads, aModel);
        std::printf ("read %d thread(s): ReadFile %.3f s (%.1f MB/s), Transfer %.3f s, total %.3f s, peak RSS %.1f MB\n", aThreads,
                     t.Read, aMB / t.Read, t.Transfer, t.Read + t.Transfer, RhinoBench::PeakMB());
        return 0;
    }
    if (argc >= 5 && std::strcmp (argv[1], "write") == 0) {
        const int           aThreads = std::max (1, std::atoi (argv[4]));
        tbb::global_control aControl (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aThreads));
        velto::ModelData_Model aModel ((velto::Base_UTF16String()));
        RhinoBench::Read (argv[2], aThreads, aModel);
        // Taken before the writer exists, to set apart what reading needed: 800 here and 950 at
        // the end means writing raised the peak by 150, while equal figures mean it stayed within
        // the reading peak.
        const double aReadMB = RhinoBench::PeakMB();
        velto::Rhino_Writer aWriter;
        aWriter.Parameters().Version()                 = 7;
        aWriter.Parameters().WriteBRepRepresentation() = true;
        aWriter.Parameters().WritePolyRepresentation() = false;
        aWriter.Parameters().Impl()->myConcurrency     = aThreads > 1;
        const auto t0                                  = std::chrono::steady_clock::now();
        if (!aWriter.Transfer (aModel)) {
            std::fprintf (stderr, "cannot convert the model\n");
            return 1;
        }
        const auto t1 = std::chrono::steady_clock::now();
        if (!aWriter.WriteFile (velto::Base_UTF16String (argv[3]))) {
            std::fprintf (stderr, "cannot write %s\n", argv[3]);
            return 1;
        }
        const auto t2 = std::chrono::steady_clock::now();
        std::printf ("write %d thread(s): Transfer %.3f s, WriteFile %.3f s, total %.3f s, %.1f MB, peak RSS %.1f MB (%.1f MB after "
                     "reading)\n",
                     aThreads, RhinoBench::Seconds (t0, t1), RhinoBench::Seconds (t1, t2), RhinoBench::Seconds (t0, t2),
                     std::filesystem::file_size (argv[3]) / 1e6, RhinoBench::PeakMB(), aReadMB);
        return 0;
    }
    // Reached by any arguments not matched above, including read or write with too few of them. No
    // argument means 3 runs; 0 or a word means 1.
    return RhinoBench::Teacup (argc > 1 ? std::max (1, std::atoi (argv[1])) : 3);
}
