// OBJ reading and writing against the kernel's RWObj_CafReader and
// RWObj_CafWriter, side by side: WusonOBJ.obj and a generated file of
// 2 million faces in 200 named groups with an MTL library.
// Usage: bench_OBJBench [runs]

#include <STL/bench/MeshBenchHarness.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <OBJ_Reader.hxx>
#include <OBJ_Writer.hxx>

#include <Message_ProgressRange.hxx>
#include <RWObj_CafReader.hxx>
#include <RWObj_CafWriter.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>

#include <tbb/global_control.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace OBJBench {

//! theGroups named groups, each a grid of faces, materials from one library.
void MakeObj (const std::string& theDir, int theGroups, int theFacesPerGroup)
{
    std::ofstream aMtl (theDir + "/big.mtl");
    // Ten materials, m0 to m9, whose red part runs from 0 to 0.9. Groups take them in turn by g %
    // 10.
    for (int m = 0; m < 10; ++m) {
        aMtl << "newmtl m" << m << "\nKd " << m / 10. << " 0.5 0.5\nNs 10\n";
    }
    std::ofstream anObj (theDir + "/big.obj");
    anObj << "mtllib big.mtl\n";
    // Cells along one side of a square grid, two triangles to a cell. For 10000 faces the root of
    // 5000 is 70.7, cut to 70 and raised to 71, and 71 * 71 = 5041 cells are enough.
    const int aSide = static_cast<int> (std::sqrt (theFacesPerGroup / 2.)) + 1;
    // Vertices written by earlier groups. OBJ numbers vertices through the whole file, so each
    // group's faces must add this.
    long long aBase = 0;
    char      aLine[128];
    for (int g = 0; g < theGroups; ++g) {
        anObj << "g group" << g << "\nusemtl m" << g % 10 << "\n";
        for (int y = 0; y <= aSide; ++y) {
            for (int x = 0; x <= aSide; ++x) {
                // Each group is shifted by aSide + 2 along x, so neighbouring grids do not touch:
                // with 71 cells the first ends at x = 71 and the second starts at 73.
                std::snprintf (aLine, sizeof (aLine), "v %d %d %.4f\n", x + g * (aSide + 2), y, std::sin (x * 0.1) * std::cos (y * 0.1));
                anObj << aLine;
            }
        }
        int aFaces = 0;
        // Both loops also stop at the face count, so the last row may be partly filled: 5000 cells
        // are 70 full rows of 71 and 30 more.
        for (int y = 0; y < aSide && aFaces < theFacesPerGroup; ++y) {
            for (int x = 0; x < aSide && aFaces < theFacesPerGroup; ++x, aFaces += 2) {
                // The corners of one cell, numbered from 1. With 72 vertices in a row the first
                // cell has a = 1, b = 2, c = 73 and d = 74, and its triangles are 1 2 74 and 1 74
                // 73.
                const long long a = aBase + y * (aSide + 1) + x + 1, b = a + 1, c = a + aSide + 1, d = c + 1;
                anObj << "f " << a << ' ' << b << ' ' << d << "\nf " << a << ' ' << d << ' ' << c << '\n';
            }
        }
        aBase += static_cast<long long> (aSide + 1) * (aSide + 1);
    }
}

double OursRead (const std::string& thePath, int theThreads)
{
    // The limit holds until the function returns, so it covers the whole measured part.
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const MeshBench::Stopwatch aWatch;
    velto::OBJ_Reader          aReader;
    velto::ModelData_Model     aModel;
    // Reading the file and building the model are timed together. A failure returns -1, which no
    // real time can be.
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath)) || !aReader.Transfer (aModel)) {
        return -1.;
    }
    return aWatch.Seconds();
}

// The document is returned even when reading fails, so callers must look at theIsRead first.
Handle (TDocStd_Document) KernelDocument (const std::string& thePath, bool& theIsRead)
{
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("BinXCAF", aDoc);
    RWObj_CafReader aReader;
    aReader.SetDocument (aDoc);
    theIsRead = aReader.Perform (thePath.c_str(), Message_ProgressRange());
    return aDoc;
}

double KernelRead (const std::string& thePath)
{
    // Creating the document is part of the measured time, as creating the model is in OursRead.
    const MeshBench::Stopwatch aWatch;
    bool                       isRead = false;
    KernelDocument (thePath, isRead);
    return isRead ? aWatch.Seconds() : -1.;
}

double OursWrite (const std::string& thePath, const std::string& theOut, int theThreads)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::OBJ_Reader      aReader;
    velto::ModelData_Model aModel;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath)) || !aReader.Transfer (aModel)) {
        return -1.;
    }
    // The clock starts only now, so reading the input is left out and just the transfer and the
    // writing are measured.
    const MeshBench::Stopwatch aWatch;
    velto::OBJ_Writer          aWriter;
    if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (velto::Base_UTF16String (theOut))) {
        return -1.;
    }
    return aWatch.Seconds();
}

double KernelWrite (const std::string& thePath, const std::string& theOut)
{
    bool                            isRead = false;
    const Handle (TDocStd_Document) aDoc   = KernelDocument (thePath, isRead);
    if (!isRead) {
        return -1.;
    }
    const MeshBench::Stopwatch aWatch;
    RWObj_CafWriter            aWriter (theOut.c_str());
    // The condition is evaluated first, so the time is taken after Perform has finished.
    return aWriter.Perform (aDoc, TColStd_IndexedDataMapOfStringString(), Message_ProgressRange()) ? aWatch.Seconds() : -1.;
}

} // namespace OBJBench

int main (int argc, char** argv)
{
    // Three runs by default. atoi gives 0 for text that is not a number, which max raises to one
    // run.
    const int         aRuns = argc > 1 ? std::max (1, std::atoi (argv[1])) : 3;
    // The process number keeps benchmarks running at the same time out of each other's folder.
    const std::string aDir  = "/tmp/velto-obj-bench-" + std::to_string (::getpid());
    std::system (("mkdir -p " + aDir).c_str());
    // 200 groups of 10000 faces make the 2 million.
    OBJBench::MakeObj (aDir, 200, 10000);
    const std::string anOut = aDir + "/out.obj";
    for (const std::string& aFile : { VeltoTest::DataPath ("obj/WusonOBJ.obj"), aDir + "/big.obj" }) {
        const std::string aName = aFile.substr (aFile.rfind ('/') + 1);
        // Our reader on one thread, then on eight, then the kernel's, each as the median of aRuns
        // runs.
        MeshBench::Report ("read " + aName, MeshBench::Median ([&] { return OBJBench::OursRead (aFile, 1); }, aRuns),
                           MeshBench::Median ([&] { return OBJBench::OursRead (aFile, 8); }, aRuns),
                           MeshBench::Median ([&] { return OBJBench::KernelRead (aFile); }, aRuns));
        // All three write to the same out.obj, so each run replaces the previous result.
        MeshBench::Report ("write " + aName, MeshBench::Median ([&] { return OBJBench::OursWrite (aFile, anOut, 1); }, aRuns),
                           MeshBench::Median ([&] { return OBJBench::OursWrite (aFile, anOut, 8); }, aRuns),
                           MeshBench::Median ([&] { return OBJBench::KernelWrite (aFile, anOut); }, aRuns));
    }
    // Only after the loop, since big.obj is an input to its second pass.
    std::system (("rm -rf " + aDir).c_str());
    return 0;
}
