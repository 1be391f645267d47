// STL reading and writing against the kernel's RWStl, side by side:
// motor.stl (ASCII) and a generated binary file of 2 million facets.
// Usage: bench_STLBench [runs]

#include <STL/bench/MeshBenchHarness.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <STL_Reader.hxx>
#include <STL_Writer.hxx>

#include <Message_ProgressRange.hxx>
#include <OSD_Path.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>

#include <tbb/global_control.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace STLBench {

//! A binary STL of theFacets facets on a wavy grid.
void MakeBinary (const std::string& thePath, unsigned int theFacets)
{
    std::ofstream aFile (thePath, std::ios::binary);
    // The initializer zero-fills the rest of the 80-byte header, so no stray stack bytes reach the
    // file.
    char          aHeader[80] = "generated";
    aFile.write (aHeader, 80);
    aFile.write (reinterpret_cast<const char*> (&theFacets), 4);
    // Two facets share a grid cell, so the side is the root of half the count, plus one to cover
    // rounding down: 2000000 facets give 1001, and the last facet (i / 2 = 999999) lands at x = 0,
    // y = 999.
    const unsigned int aSide = static_cast<unsigned int> (std::sqrt (theFacets / 2.)) + 1;
    for (unsigned int i = 0; i < theFacets; ++i) {
        const float x = static_cast<float> ((i / 2) % aSide), y = static_cast<float> ((i / 2) / aSide);
        const float z = std::sin (x * 0.1f) * std::cos (y * 0.1f);
        // All three corners take the same z, so each facet is level and the constant normal (0, 0,
        // 1) fits its counterclockwise corners; the wave shows only from cell to cell.
        const float aRecord[12] = { 0, 0, 1, x, y, z, x + 1, y, z, i % 2 ? x + 1 : x, y + 1, z };
        aFile.write (reinterpret_cast<const char*> (aRecord), 48);
        // The two-byte attribute field completes the 50-byte facet record; 2000000 facets make a
        // file of 84 + 50 * 2000000 = 100000084 bytes.
        aFile.write ("\0\0", 2);
    }
}

double OursRead (const std::string& thePath, int theThreads)
{
    // The cap holds only while this object lives, so it is a named local declared ahead of the
    // reader.
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const MeshBench::Stopwatch aWatch;
    velto::STL_Reader          aReader;
    velto::ModelData_Model     aModel;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath)) || !aReader.Transfer (aModel)) {
        return -1.;
    }
    // The time is taken before the locals are destroyed, so freeing the model is not counted.
    return aWatch.Seconds();
}

double KernelRead (const std::string& thePath)
{
    const MeshBench::Stopwatch aWatch;
    // The temporary handle keeps the mesh alive until the whole expression is evaluated, so here
    // too freeing it stays out of the time.
    return RWStl::ReadFile (thePath.c_str()).IsNull() ? -1. : aWatch.Seconds();
}

double OursWrite (const std::string& thePath, const std::string& theOut, bool theText, int theThreads)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::STL_Reader      aReader;
    velto::ModelData_Model aModel;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath)) || !aReader.Transfer (aModel)) {
        return -1.;
    }
    // The watch starts after the model is loaded, so only transfer and writing are timed; the
    // child's peak memory still includes the load.
    const MeshBench::Stopwatch aWatch;
    velto::STL_Writer          aWriter;
    aWriter.Parameters().IsText() = theText;
    if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (velto::Base_UTF16String (theOut))) {
        return -1.;
    }
    return aWatch.Seconds();
}

double KernelWrite (const std::string& thePath, const std::string& theOut, bool theText)
{
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (thePath.c_str());
    const MeshBench::Stopwatch aWatch;
    const OSD_Path             anOut (theOut.c_str());
    const bool isWritten = theText ? RWStl::WriteAscii (aMesh, anOut) : RWStl::WriteBinary (aMesh, anOut);
    return isWritten ? aWatch.Seconds() : -1.;
}

} // namespace STLBench

int main (int argc, char** argv)
{
    // An argument that is not a number gives 0 from atoi and is raised to 1, as Median needs at
    // least one sample to index.
    const int         aRuns = argc > 1 ? std::max (1, std::atoi (argv[1])) : 3;
    const std::string aDir  = "/tmp/velto-stl-bench-" + std::to_string (::getpid());
    // The directory has to exist before MakeBinary runs, since an output stream does not create
    // it.
    std::system (("mkdir -p " + aDir).c_str());
    const std::string aBig = aDir + "/big.stl";
    STLBench::MakeBinary (aBig, 2000000u);
    const std::string anOut = aDir + "/out.stl";
    for (const std::string& aFile : { VeltoTest::DataPath ("stl/motor.stl"), aBig }) {
        const std::string aName = aFile.substr (aFile.rfind ('/') + 1);
        // Capturing by reference works because Median finishes all its child runs before it
        // returns.
        MeshBench::Report ("read " + aName, MeshBench::Median ([&] { return STLBench::OursRead (aFile, 1); }, aRuns),
                           MeshBench::Median ([&] { return STLBench::OursRead (aFile, 8); }, aRuns),
                           MeshBench::Median ([&] { return STLBench::KernelRead (aFile); }, aRuns));
        for (const bool isText : { false, true }) {
            // Every run overwrites the same output file, so one run's result is gone once the next
            // has written.
            MeshBench::Report (std::string ("write ") + (isText ? "ASCII " : "binary ") + aName,
                               MeshBench::Median ([&] { return STLBench::OursWrite (aFile, anOut, isText, 1); }, aRuns),
                               MeshBench::Median ([&] { return STLBench::OursWrite (aFile, anOut, isText, 8); }, aRuns),
                               MeshBench::Median ([&] { return STLBench::KernelWrite (aFile, anOut, isText); }, aRuns));
        }
    }
    std::system (("rm -rf " + aDir).c_str());
    return 0;
}
