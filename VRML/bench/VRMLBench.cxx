// VRML reading and writing against the kernel's VrmlData_Scene (read, then
// GetShape) and VrmlAPI_Writer::WriteDoc, side by side: Wuson.wrl and a
// generated VRML 2.0 file of 2 million triangles in 200 face sets; ours
// alone on the files the kernel does not read (Infineon_EasyPIM-2B.wrl,
// MotionCaptureROM.WRL, face.vrml) and on two hostile shapes of text (a
// concave face of 10,001 corners, 40,000 PROTO fields set by one instance);
// writing the 2 million triangles.
// Usage: bench_VRMLBench [runs]

#include <STL/bench/MeshBenchHarness.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <VRML_Reader.hxx>
#include <VRML_Writer.hxx>

#include <TDocStd_Document.hxx>
#include <VrmlAPI_Writer.hxx>
#include <VrmlData_Scene.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <tbb/global_control.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace VRMLBench {

//! theShapes face sets, each a grid of theTriangles triangles.
void MakeWrl (const std::string& thePath, int theShapes, int theTriangles)
{
    std::ofstream aFile (thePath);
    aFile << "#VRML V2.0 utf8\n";
    // Rounding down and adding one leaves room for at least theTriangles triangles: 10,000 gives
    // 70 + 1 = 71 cells a side, so 5,041 cells or 10,082 possible triangles.
    const int aSide = static_cast<int> (std::sqrt (theTriangles / 2.)) + 1;
    char      aLine[128];
    for (int s = 0; s < theShapes; ++s) {
        // A grid is aSide wide and the step is aSide + 2, so neighbouring sets stay two units
        // apart and never overlap.
        aFile << "Transform { translation " << s * (aSide + 2) << " 0 0 children Shape {\n"
              << " appearance Appearance { material Material { diffuseColor 0.8 0.5 0.2 } }\n"
              << " geometry IndexedFaceSet { coord Coordinate { point [\n";
        // Both loops include aSide, because n cells need n + 1 points: 72 x 72 points for 71 cells
        // a side.
        for (int y = 0; y <= aSide; ++y) {
            for (int x = 0; x <= aSide; ++x) {
                std::snprintf (aLine, sizeof (aLine), "%d %d %.4f,\n", x, y, std::sin (x * 0.1) * std::cos (y * 0.1));
                aFile << aLine;
            }
        }
        aFile << "] }\n coordIndex [\n";
        int aCount = 0;
        // Both conditions test aCount, so the last rows are cut short once the asked number is
        // reached. Cells add two triangles at a time, so an odd theTriangles yields one more.
        for (int y = 0; y < aSide && aCount < theTriangles; ++y) {
            for (int x = 0; x < aSide && aCount < theTriangles; ++x, aCount += 2) {
                // A row holds aSide + 1 points, which makes c the point one row above a. With
                // aSide 71, the cell x = 0, y = 1 has a = 72, b = 73, c = 144, d = 145. Both
                // triangles share the diagonal a-d and run the same way round.
                const int a = y * (aSide + 1) + x, b = a + 1, c = a + aSide + 1, d = c + 1;
                aFile << a << ' ' << b << ' ' << d << " -1 " << a << ' ' << d << ' ' << c << " -1\n";
            }
        }
        aFile << "] } } }\n";
    }
}

bool OursModel (const std::string& thePath, velto::ModelData_Model& theModel)
{
    velto::VRML_Reader aReader;
    // Transfer runs only after a successful ReadFile; false covers a failure of either step.
    return aReader.ReadFile (velto::Base_UTF16String (thePath)) && aReader.Transfer (theModel);
}

double OursRead (const std::string& thePath, int theThreads)
{
    // The limit holds while aLimit lives, so it must be a named local that spans the whole read.
    tbb::global_control        aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const MeshBench::Stopwatch aWatch;
    velto::ModelData_Model     aModel;
    // The time is taken before aModel is destroyed, so freeing the model is not counted. A failed
    // read gives -1 instead of a time.
    return OursModel (thePath, aModel) ? aWatch.Seconds() : -1.;
}

TopoDS_Shape KernelShape (const std::string& thePath)
{
    VrmlData_Scene aScene;
    std::ifstream  aStream (thePath);
    aScene << aStream;
    // A scene the kernel could not parse comes back as a null shape, which both callers turn into
    // -1.
    if (aScene.Status() != VrmlData_StatusOK) {
        return TopoDS_Shape();
    }
    VrmlData_DataMapOfShapeAppearance aMap;
    return aScene.GetShape (aMap);
}

double KernelRead (const std::string& thePath)
{
    // The watch covers parsing, GetShape and the release of the scene, which is local to
    // KernelShape.
    const MeshBench::Stopwatch aWatch;
    return KernelShape (thePath).IsNull() ? -1. : aWatch.Seconds();
}

double OursWrite (const std::string& thePath, const std::string& theOut, int theThreads)
{
    tbb::global_control    aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::ModelData_Model aModel;
    // The model is read anew for every run, but before the watch starts, so only Transfer and
    // WriteFile are measured.
    if (!OursModel (thePath, aModel)) {
        return -1.;
    }
    const MeshBench::Stopwatch aWatch;
    velto::VRML_Writer         aWriter;
    if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (velto::Base_UTF16String (theOut))) {
        return -1.;
    }
    return aWatch.Seconds();
}

double KernelWrite (const std::string& thePath, const std::string& theOut)
{
    const TopoDS_Shape aShape = KernelShape (thePath);
    if (aShape.IsNull()) {
        return -1.;
    }
    // Building the document and adding the shape stay outside the measured time; only WriteDoc is
    // counted.
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("BinXCAF", aDoc);
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->AddShape (aShape);
    const MeshBench::Stopwatch aWatch;
    return VrmlAPI_Writer().WriteDoc (aDoc, theOut.c_str(), 1.) ? aWatch.Seconds() : -1.;
}

//! One concave face of theCorners corners: the centre and two opposite
//! quarter arcs, one traversed each way.
void MakeConcaveFace (const std::string& thePath, int theCorners)
{
    std::ofstream aFile (thePath);
    aFile << "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0,\n";
    // The centre takes one corner and each arc k: 10,001 corners give k = 5,000. An even
    // theCorners loses one corner, and at least 5 are needed, or k - 1 below would be zero.
    const int    k       = (theCorners - 1) / 2;
    const double aHalfPi = std::acos (0.);
    char         aLine[96];
    for (int i = 0; i < k; ++i) {
        std::snprintf (aLine, sizeof (aLine), "%.6f %.6f 0,\n", 10. * std::cos (aHalfPi * i / (k - 1)),
                       10. * std::sin (aHalfPi * i / (k - 1)));
        aFile << aLine;
    }
    // The first arc ran from 0 to 90 degrees, (10, 0) to (0, 10). This one counts down, from 270
    // to 180 degrees, (0, -10) to (-10, 0), so its turning direction is reversed.
    for (int i = k - 1; i >= 0; --i) {
        const double anAngle = 2. * aHalfPi + aHalfPi * i / (k - 1);
        std::snprintf (aLine, sizeof (aLine), "%.6f %.6f 0,\n", 10. * std::cos (anAngle), 10. * std::sin (anAngle));
        aFile << aLine;
    }
    aFile << "] } coordIndex [";
    // All 2k + 1 points form a single face in the order written; the -1 after the loop ends it.
    for (int i = 0; i < 2 * k + 1; ++i) {
        aFile << ' ' << i;
    }
    aFile << " -1 ] } }\n";
}

//! A PROTO declaring theFields fields, each set by one instance on a line.
void MakeManyFields (const std::string& thePath, int theFields)
{
    std::ofstream aFile (thePath);
    aFile << "#VRML V2.0 utf8\nPROTO Q [\n";
    // The names are distinct, so each assignment in the instance has to find its own declaration.
    // A search from the first field on would need about 800 million name comparisons for 40,000
    // fields.
    for (int i = 0; i < theFields; ++i) {
        aFile << "field SFFloat fld" << i << " 0\n";
    }
    // The body refers to none of the fields and holds one triangle, so the cost lies in the fields
    // and not in the geometry.
    aFile << "] { Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] } } }\nQ {\n";
    for (int i = 0; i < theFields; ++i) {
        aFile << "fld" << i << " 1\n";
    }
    aFile << "}\n";
}

} // namespace VRMLBench

int main (int argc, char** argv)
{
    // Without an argument there are 3 runs; zero, negative or non-numeric text becomes 1, so a
    // median always has a sample.
    const int         aRuns = argc > 1 ? std::max (1, std::atoi (argv[1])) : 3;
    // The process id keeps the files of benches running at the same time apart.
    const std::string aDir  = "/tmp/velto-vrml-bench-" + std::to_string (::getpid());
    std::system (("mkdir -p " + aDir).c_str());
    const std::string aBig = aDir + "/big.wrl";
    // 200 sets of 10,000 triangles make the 2 million; the write test at the end reads this file
    // again.
    VRMLBench::MakeWrl (aBig, 200, 10000);
    const std::string anOut = aDir + "/out.wrl";
    std::printf ("load: %s\n", VeltoBench::LoadAverage().c_str());
    for (const std::string& aFile : { VeltoTest::DataPath ("vrml/Wuson.wrl"), aBig }) {
        const std::string aName = aFile.substr (aFile.rfind ('/') + 1);
        // The columns are ours on 1 thread, ours on 8 threads, then the kernel; the reports below
        // keep this order.
        MeshBench::Report ("read " + aName, MeshBench::Median ([&] { return VRMLBench::OursRead (aFile, 1); }, aRuns),
                           MeshBench::Median ([&] { return VRMLBench::OursRead (aFile, 8); }, aRuns),
                           MeshBench::Median ([&] { return VRMLBench::KernelRead (aFile); }, aRuns));
    }
    for (const char* aName : { "Infineon_EasyPIM-2B.wrl", "MotionCaptureROM.WRL", "face.vrml" }) {
        const std::string aFile = VeltoTest::DataPath (std::string ("vrml/") + aName);
        // A default-made Sample fills the kernel's column, as only our reader runs on these files.
        MeshBench::Report (std::string ("read ") + aName, MeshBench::Median ([&] { return VRMLBench::OursRead (aFile, 1); }, aRuns),
                           MeshBench::Median ([&] { return VRMLBench::OursRead (aFile, 8); }, aRuns), MeshBench::Sample());
    }
    // Hostile shapes of text: a concave face of 10,001 corners (ear clipping)
    // and 40,000 PROTO fields set by one instance (field name look-up).
    const std::string aConcave = aDir + "/concave.wrl";
    // The count is odd on purpose: 10,000 would produce a face of 9,999 corners.
    VRMLBench::MakeConcaveFace (aConcave, 10001);
    const std::string aFields = aDir + "/fields.wrl";
    VRMLBench::MakeManyFields (aFields, 40000);
    for (const std::string& aFile : { aConcave, aFields }) {
        const std::string aName = aFile.substr (aFile.rfind ('/') + 1);
        MeshBench::Report ("read " + aName, MeshBench::Median ([&] { return VRMLBench::OursRead (aFile, 1); }, aRuns),
                           MeshBench::Median ([&] { return VRMLBench::OursRead (aFile, 8); }, aRuns), MeshBench::Sample());
    }
    MeshBench::Report ("write big.wrl", MeshBench::Median ([&] { return VRMLBench::OursWrite (aBig, anOut, 1); }, aRuns),
                       MeshBench::Median ([&] { return VRMLBench::OursWrite (aBig, anOut, 8); }, aRuns),
                       MeshBench::Median ([&] { return VRMLBench::KernelWrite (aBig, anOut); }, aRuns));
    // The folder holds the inputs as well as the output, so it can go only after the last report.
    std::system (("rm -rf " + aDir).c_str());
    return 0;
}
