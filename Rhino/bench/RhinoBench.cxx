// 3dm reading: ReadFile and Transfer (no delayed conversion) of
// v5_teacup.3dm at 1 and 8 threads; time, throughput and peak memory.
// Usage: bench_RhinoBench [runs]

#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <Rhino_Reader.hxx>

#include <tbb/global_control.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <sys/resource.h>

namespace RhinoBench {

struct Times
{
    double Read = 0., Transfer = 0.;
};

Times Run (const std::string& thePath, int theThreads)
{
    tbb::global_control aThreads (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    Times               aTimes;
    velto::Rhino_Reader aReader;
    aReader.Parameters().DelayedConversion()   = false;
    aReader.Parameters().Impl()->myConcurrency = theThreads > 1;
    const auto t0                              = std::chrono::steady_clock::now();
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        std::fprintf (stderr, "cannot read %s\n", thePath.c_str());
        std::exit (1);
    }
    const auto             t1 = std::chrono::steady_clock::now();
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    aReader.Transfer (aModel);
    const auto t2  = std::chrono::steady_clock::now();
    aTimes.Read     = std::chrono::duration<double> (t1 - t0).count();
    aTimes.Transfer = std::chrono::duration<double> (t2 - t1).count();
    return aTimes;
}

} // namespace RhinoBench

int main (int argc, char** argv)
{
    const int         aRuns = argc > 1 ? std::max (1, std::atoi (argv[1])) : 3;
    const std::string aPath = VeltoTest::DataPath ("3dm/v5_teacup.3dm");
    const double      aMB   = std::filesystem::file_size (aPath) / 1e6;
    for (int aThreads : {1, 8}) {
        RhinoBench::Times aBest {1e9, 1e9};
        for (int i = 0; i < aRuns; ++i) {
            const RhinoBench::Times t = RhinoBench::Run (aPath, aThreads);
            aBest.Read                = std::min (aBest.Read, t.Read);
            aBest.Transfer            = std::min (aBest.Transfer, t.Transfer);
        }
        std::printf ("v5_teacup.3dm, %d thread(s): ReadFile %.1f ms (%.1f MB/s), Transfer %.1f ms\n", aThreads, aBest.Read * 1e3,
                     aMB / aBest.Read, aBest.Transfer * 1e3);
    }
    rusage aUsage;
    getrusage (RUSAGE_SELF, &aUsage);
    std::printf ("peak RSS %.1f MB\n", aUsage.ru_maxrss / 1024.);
    return 0;
}
