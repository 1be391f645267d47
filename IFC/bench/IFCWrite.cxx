// Writing models as IFC4 against writing them as STEP: IFC_Writer (Transfer
// and WriteFile) against our STEP_Writer on the same model, side by side in
// one run, at 1 and 8 threads, each measurement in a child process of its
// own for the memory it adds to the model already read; then web-ifc's load
// of the IFC file (OpenModel and every mesh, node, single-threaded).
//
//   bench_IFCWrite [--runs N] [--threads 1,8] [file | field:N | mesh:N]...
//
// "field:N" is an assembly of N occurrences of 10 solid parts, "mesh:N" one
// part of a closed mesh of N triangles written as a polygonal representation.
// Without arguments: as1-oc-214-mat.stp, PQFP-240, field:1000, field:10000
// and mesh:2000000.

#include <Velto/bench/VeltoBench.hxx>

#include <Base_UTF16String.hxx>
#include <IFC_Writer.hxx>
#include <IFC_WriterParameters.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Transformation.hxx>
#include <STEP_Reader.hxx>
#include <STEP_Writer.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>

#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <tbb/global_control.h>

#include <array>
#include <cmath>
#include <sys/stat.h>

namespace IFCWriteBench {

// Yields the number after the prefix, so "field:1000" with "field:" gives 1000. A text without the
// prefix and a prefix followed by no number both give 0, which callers take as "not this kind of
// input"; "field:0" therefore goes on to be treated as a file path.
static int CountOf (const std::string& theInput, const char* thePrefix)
{
    const size_t aLength = std::strlen (thePrefix);
    return theInput.compare (0, aLength, thePrefix) == 0 ? std::atoi (theInput.c_str() + aLength) : 0;
}

//! N occurrences of 10 solid parts of five surface kinds, in a grid.
static velto::ModelData_Model Field (int theCount)
{
    std::vector<velto::ModelData_Part> aParts;
    for (int p = 0; p < 10; ++p) {
        // The size grows with p while the shape kind repeats every five, so each kind occurs twice
        // in different sizes: the box has width 5 for p = 0 and 10 for p = 5.
        const double aSize = 5. + p;
        TopoDS_Shape aShape;
        switch (p % 5) {
            case 0:  aShape = BRepPrimAPI_MakeBox (aSize, 2. * aSize, 3.).Shape(); break;
            case 1:  aShape = BRepPrimAPI_MakeCylinder (aSize / 2., aSize).Shape(); break;
            case 2:  aShape = BRepPrimAPI_MakeCone (aSize / 2., 1., aSize).Shape(); break;
            case 3:  aShape = BRepPrimAPI_MakeSphere (aSize / 2.).Shape(); break;
            default: aShape = BRepPrimAPI_MakeTorus (aSize, 2.).Shape(); break;
        }
        aParts.emplace_back (velto::ModelData_BRepRepresentation (aShape), velto::Base_UTF16String (("Part " + std::to_string (p)).c_str()));
        // Red rises from 0 to 0.9 and blue falls from 1 to 0.1 over the ten parts, so no two parts
        // share a color.
        aParts.back().SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (p / 10., 0.5, 1. - p / 10.)));
    }
    velto::ModelData_Assembly aRoot (velto::Base_UTF16String ("Field"));
    for (int i = 0; i < theCount; ++i) {
        gp_Trsf aMove;
        // Rows of 100 at a pitch of 40: occurrence 250 lands at x = 2000, y = 80. The widest part,
        // the torus of p = 9, spans 2 * (14 + 2) = 32, so neighbours don't touch. A larger part
        // size needs a larger pitch.
        aMove.SetTranslation (gp_Vec (40. * (i % 100), 40. * (i / 100), 0.));
        // Occurrences refer to the ten parts in turn, so the number of distinct shapes stays at
        // ten however large theCount is; only the instances and their placements grow.
        aRoot.AddInstance (aParts[i % 10], velto::ModelData_Transformation (aMove),
                           velto::Base_UTF16String (("Occurrence " + std::to_string (i)).c_str()));
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (aRoot);
    return aModel;
}

//! A closed mesh of about theTriangles triangles: a sphere of radius 100 as
//! a latitude-longitude grid with a pole vertex at each end.
static velto::ModelData_Model Mesh (int theTriangles)
{
    // A grid of C columns and R rows has 2 * C * (R - 1) triangles, as the two pole rows hold one
    // triangle per column instead of two. For 2000000 this gives C = R = 1000 and 1998000
    // triangles. The lower bounds of 3 and 2 keep the smallest mesh closed: one ring of three
    // points between the poles, 6 triangles.
    const int aColumns = std::max (3, static_cast<int> (std::sqrt (theTriangles / 2.)));
    const int aRows = std::max (2, theTriangles / (2 * aColumns));
    std::vector<velto::ModelData_Point> aPoints;
    aPoints.reserve (static_cast<size_t> (aColumns) * (aRows - 1) + 2);
    // The north pole has to be point 0 and the south pole the last one, with the rings between
    // them in row order; the index arithmetic below relies on this layout.
    aPoints.emplace_back (0., 0., 100.);
    for (int r = 1; r < aRows; ++r) {
        const double aTheta = M_PI * r / aRows;
        for (int c = 0; c < aColumns; ++c) {
            const double aPhi = 2. * M_PI * c / aColumns;
            aPoints.emplace_back (100. * std::sin (aTheta) * std::cos (aPhi), 100. * std::sin (aTheta) * std::sin (aPhi), 100. * std::cos (aTheta));
        }
    }
    aPoints.emplace_back (0., 0., -100.);
    const int aSouth = static_cast<int> (aPoints.size()) - 1;
    // Rings are numbered from 1, and the leading 1 skips the north pole. The modulo wraps the
    // column after the last one back to column 0, so the seam shares its vertices and the mesh
    // closes without duplicate points.
    const auto At = [aColumns] (int theRow, int theColumn) { return 1 + (theRow - 1) * aColumns + theColumn % aColumns; };
    std::vector<int> anIndices;
    // Widening the 6 first makes the whole product size_t, so it can't overflow int. The reserve
    // is slightly more than needed, 6000000 against 5994000 indices for the default mesh.
    anIndices.reserve (static_cast<size_t> (6) * aColumns * aRows);
    for (int c = 0; c < aColumns; ++c) {
        anIndices.insert (anIndices.end(), { 0, At (1, c), At (1, c + 1) });
        // The ring points come in the reverse order of the north cap, so that these triangles also
        // face outwards and run each shared edge opposite to their neighbours.
        anIndices.insert (anIndices.end(), { aSouth, At (aRows - 1, c + 1), At (aRows - 1, c) });
        // Splits each cell between rings r and r + 1 into two triangles along the same diagonal.
        // With only two rows there is a single ring and the loop does nothing, as the caps already
        // meet there.
        for (int r = 1; r + 1 < aRows; ++r) {
            anIndices.insert (anIndices.end(), { At (r, c), At (r + 1, c), At (r + 1, c + 1) });
            anIndices.insert (anIndices.end(), { At (r, c), At (r + 1, c + 1), At (r, c + 1) });
        }
    }
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), static_cast<int> (aPoints.size()), anIndices.data(), static_cast<int> (anIndices.size()));
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_PolyRepresentation (aSet), velto::Base_UTF16String ("Mesh")));
    return aModel;
}

// Whatever is not a generated input with a nonzero count is read as a STEP file. A failed read or
// transfer returns a fresh empty model, not the partly filled one, since main recognizes failure
// by IsEmpty.
static velto::ModelData_Model ModelOf (const std::string& theInput)
{
    if (const int aCount = CountOf (theInput, "field:")) {
        return Field (aCount);
    }
    if (const int aCount = CountOf (theInput, "mesh:")) {
        return Mesh (aCount);
    }
    velto::ModelData_Model aModel;
    velto::STEP_Reader     aReader;
    if (!aReader.ReadFile (velto::Base_UTF16String (theInput.c_str())) || !aReader.Transfer (aModel)) {
        return velto::ModelData_Model();
    }
    return aModel;
}

static double FileSizeMB (const std::string& thePath)
{
    struct stat aStat;
    return ::stat (thePath.c_str(), &aStat) == 0 ? static_cast<double> (aStat.st_size) / 1e6 : 0.;
}

// Runs the step theRuns times and returns the figures of the run with the median time. The memory
// is that of the same run, not a median of its own. With an even count the upper middle is taken:
// the third fastest of four. theRuns must be at least 1, which main ensures. The first failed run,
// marked by negative seconds, ends the series and is returned as the result.
template <typename Step>
static VeltoBench::StepFigures MedianOf (int theRuns, Step&& theStep)
{
    std::vector<VeltoBench::StepFigures> aRuns;
    for (int r = 0; r < theRuns; ++r) {
        aRuns.push_back (VeltoBench::RunStepInChild (theStep));
        if (aRuns.back().Seconds < 0.) {
            return aRuns.back();
        }
    }
    std::sort (aRuns.begin(), aRuns.end(), [] (const VeltoBench::StepFigures& a, const VeltoBench::StepFigures& b) {
        return a.Seconds < b.Seconds;
    });
    return aRuns[aRuns.size() / 2];
}

// theStep is the baseline for the ratios, null for the STEP row itself. The ratios are also left
// out when the baseline failed or took no measurable time, and the divisor for memory is at least
// 1 KiB, so neither division meets a zero.
static void PrintRow (const char* theWhat, const VeltoBench::StepFigures& theFigures, const VeltoBench::StepFigures* theStep, double theMB)
{
    if (theFigures.Seconds < 0.) {
        std::printf ("  %-22s failed\n", theWhat);
        return;
    }
    std::printf ("  %-22s %9.3f s %9.1f MB added peak %9.2f MB file", theWhat, theFigures.Seconds, theFigures.ExtraPeakKiB / 1024., theMB);
    if (theStep && theStep->Seconds > 0.) {
        std::printf ("   time x%.2f of STEP's, memory x%.2f", theFigures.Seconds / theStep->Seconds,
                     static_cast<double> (theFigures.ExtraPeakKiB) / std::max (1L, theStep->ExtraPeakKiB));
    }
    std::printf ("\n");
}

//! The folder of the checkout: the benchmark lies in <root>/build/<preset>/bench.
static std::string Root()
{
    if (const char* aRoot = std::getenv ("VELTO_ROOT")) {
        return aRoot;
    }
    char          aPath[4096] = {};
    const ssize_t aLength = ::readlink ("/proc/self/exe", aPath, sizeof (aPath) - 1);
    std::string   aRoot (aPath, aLength > 0 ? static_cast<size_t> (aLength) : 0);
    // Four cuts remove the program name, bench, the preset and build: /r/build/x/bench/prog
    // becomes /r. If readlink failed, the path is empty and the loop is skipped.
    for (int i = 0; i < 4 && !aRoot.empty(); ++i) {
        aRoot.erase (aRoot.rfind ('/'));
    }
    return aRoot;
}

//! web-ifc's seconds to open the file and mesh it all; negative when it
//! fails or is missing.
static double WebIfcLoad (const std::string& thePath)
{
    const std::string aModules = VeltoNpmOracles::NodeModules ("IFC");
    const std::string aCommand = "NODE_PATH='" + aModules + "' node '" + Root() + "/IFC/bench/webifc_read.js' mesh '" + thePath
                               + "' 2>/dev/null";
    FILE* aPipe = ::popen (aCommand.c_str(), "r");
    if (!aPipe) {
        return -1.;
    }
    std::string            anOutput;
    std::array<char, 4096> aBuffer;
    // The output is drained to its end before pclose, so that node can't block on a full pipe
    // while this process waits for it.
    for (size_t aRead = 0; (aRead = std::fread (aBuffer.data(), 1, aBuffer.size(), aPipe)) > 0;) {
        anOutput.append (aBuffer.data(), aRead);
    }
    if (::pclose (aPipe) != 0) {
        return -1.;
    }
    // web-ifc prints its own messages on the same stream: the figures are
    // the last line.
    const size_t anEnd = anOutput.find_last_not_of ('\n');
    const size_t aLast = anEnd == std::string::npos ? std::string::npos : anOutput.find_last_of ('\n', anEnd);
    // The first number of the last line is the time: "message\n1.25 3.10\n" gives 1.25. Output of
    // a single line has no earlier line break and is parsed from its start.
    return std::atof (anOutput.c_str() + (aLast == std::string::npos ? 0 : aLast + 1));
}

} // namespace IFCWriteBench

int main (int argc, char** argv)
{
    namespace B = IFCWriteBench;
    int                      aRuns = 3;
    std::vector<int>         aThreads = { 1, 8 };
    std::vector<std::string> anInputs;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--threads" && i + 1 < argc) {
            // The given list replaces the default counts instead of adding to them; entries that
            // are not positive numbers become 1.
            aThreads.clear();
            for (char* aToken = std::strtok (argv[++i], ","); aToken; aToken = std::strtok (nullptr, ",")) {
                aThreads.push_back (std::max (1, std::atoi (aToken)));
            }
        } else {
            anInputs.push_back (anArg);
        }
    }
    if (anInputs.empty()) {
        anInputs = { VeltoBench::DataPath ("step/as1-oc-214-mat.stp"), VeltoBench::DataPath ("step/PQFP-240_32.1x32.1mm_P0.5mm.step"),
                     "field:1000", "field:10000", "mesh:2000000" };
    }
    VeltoBench::SilenceKernel();
    // The process id keeps the files of benchmarks running at the same time apart. Both paths are
    // reused for every input and removed once at the end.
    const std::string aBase = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp") + "/velto-bench-ifc-"
                            + std::to_string (::getpid());
    const std::string anIfc = aBase + ".ifc", aStep = aBase + ".stp";
    std::printf ("medians of %d runs; load %s; Transfer + WriteFile\n", aRuns, VeltoBench::LoadAverage().c_str());
    for (const std::string& anInput : anInputs) {
        std::printf ("\n%s\n", anInput.c_str());
        const velto::ModelData_Model aModel = B::ModelOf (anInput);
        if (aModel.IsEmpty()) {
            std::printf ("  does not read\n");
            continue;
        }
        const bool isMesh = B::CountOf (anInput, "mesh:") > 0;
        for (const int aCount : aThreads) {
            const VeltoBench::StepFigures aStepFigures = B::MedianOf (aRuns, [&] () -> long {
                // The limit holds only while this object lives, so it is created inside the step
                // and covers both Transfer and WriteFile.
                const tbb::global_control aControl (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aCount));
                velto::STEP_Writer        aWriter;
                aWriter.Parameters().Impl()->myConcurrency = aCount > 1;
                return aWriter.Transfer (aModel) && aWriter.WriteFile (velto::Base_UTF16String (aStep.c_str())) ? 1 : 0;
            });
            const std::string aStepName = "STEP_Writer, " + std::to_string (aCount) + " thr.";
            B::PrintRow (aStepName.c_str(), aStepFigures, nullptr, B::FileSizeMB (aStep));
            const VeltoBench::StepFigures anIfcFigures = B::MedianOf (aRuns, [&] () -> long {
                const tbb::global_control aControl (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aCount));
                velto::IFC_Writer         aWriter;
                aWriter.Parameters().Impl()->myConcurrency = aCount > 1;
                // Switched on just for "mesh:" inputs, whose part has a polygonal representation
                // and no B-rep.
                aWriter.Parameters().WritePolyRepresentation() = isMesh;
                return aWriter.Transfer (aModel) && aWriter.WriteFile (velto::Base_UTF16String (anIfc.c_str())) ? 1 : 0;
            });
            const std::string anIfcName = "IFC_Writer, " + std::to_string (aCount) + " thr.";
            B::PrintRow (anIfcName.c_str(), anIfcFigures, &aStepFigures, B::FileSizeMB (anIfc));
        }
        // Has to follow the thread loop, as it loads the IFC file that the writer runs leave
        // behind.
        const double aLoad = B::WebIfcLoad (anIfc);
        if (aLoad < 0.) {
            std::printf ("  web-ifc load of the IFC file failed\n");
        } else {
            std::printf ("  web-ifc OpenModel + meshes of the IFC file: %.3f s\n", aLoad);
        }
    }
    ::unlink (anIfc.c_str());
    ::unlink (aStep.c_str());
    return 0;
}
