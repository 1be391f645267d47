// Writing models as SAT against writing them as STEP: ACIS_Writer (Transfer
// and WriteFile) against the kernel's STEPCAFControl_Writer (Transfer and
// Write of an XCAF document of the same file) and against our STEP_Writer,
// at 1 and at 8 threads, each measurement in a child process of its own for
// the memory it adds. Then the SAT text read back by our reader against the
// kernel's reading of the source.
//
//   bench_ACISWrite [--runs N] [--threads 1,8] [file | screws:N]...
//
// Without arguments: as1_motor.step, PQFP-240, the toroid file, Bottom.brep
// and a grid of 1,000 occurrences of screw.step ("screws:1000").

#include <Velto/bench/VeltoBench.hxx>

#include <ACIS_Reader.hxx>
#include <ACIS_Writer.hxx>
#include <ACIS_WriterParameters.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <ModelData_Transformation.hxx>
#include <STEP_Reader.hxx>
#include <STEP_Writer.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <tbb/global_control.h>

#include <sys/stat.h>

namespace ACISWriteBench {

//! "screws:N": N placements of screw.step's shape in one assembly.
static int ScrewCount (const std::string& theInput)
{
    // The text after the colon as a number: "screws:1000" gives 1000. Zero stands for any other
    // input, and "screws:" without a number falls under it too, so the callers go on to treat it
    // as a file path.
    return theInput.compare (0, 7, "screws:") == 0 ? std::atoi (theInput.c_str() + 7) : 0;
}

// Rows of 40 places, 40 units apart, filled along X first: index 85 goes to column 5 of row 2, at
// (200, 80, 0).
static gp_Trsf GridPlace (int theIndex)
{
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (40.0 * (theIndex % 40), 40.0 * (theIndex / 40), 0.0));
    return aMove;
}

// The length test comes first because the subtraction after it would wrap around for a name
// shorter than five characters. The match is case-sensitive; a name ending in ".BREP" goes to the
// STEP readers.
static bool IsBRep (const std::string& thePath)
{
    return thePath.size() > 5 && thePath.compare (thePath.size() - 5, 5, ".brep") == 0;
}

static std::string ScrewPath()
{
    return VeltoBench::DataPath ("step/screw.step");
}

//! The input as an XCAF document for the kernel's writer.
static Handle (TDocStd_Document) DocumentOf (const std::string& theInput)
{
    // ModelOf sorts the input by the same tests in the same order, so the kernel's writer and ours
    // get the same content; a new kind of input has to be added to both. The result is a null
    // handle when the STEP file fails to read or transfer.
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    if (const int aCount = ScrewCount (theInput)) {
        // The false keeps the shape as one part even if it is a compound, instead of splitting it
        // into an assembly.
        const TDF_Label aScrew = aShapes->AddShape (VeltoBench::ReadShape (ScrewPath()), false);
        TDataStd_Name::Set (aScrew, "screw");
        const TDF_Label aGrid = aShapes->NewShape();
        TDataStd_Name::Set (aGrid, "grid");
        for (int i = 0; i < aCount; ++i) {
            // Each component refers to the one screw label with a location of its own, so the
            // geometry is held once however large the grid.
            aShapes->AddComponent (aGrid, aScrew, TopLoc_Location (GridPlace (i)));
        }
        aShapes->UpdateAssemblies();
    } else if (IsBRep (theInput)) {
        aShapes->AddShape (VeltoBench::ReadShape (theInput), false);
    } else {
        STEPCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        aReader.SetColorMode (true);
        if (aReader.ReadFile (theInput.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
            return Handle (TDocStd_Document)();
        }
    }
    return aDoc;
}

//! The input as our model: STEP files through our reader, the rest built
//! over the kernel's shapes.
static velto::ModelData_Model ModelOf (const std::string& theInput)
{
    velto::ModelData_Model aModel;
    if (const int aCount = ScrewCount (theInput)) {
        const velto::ModelData_Part aScrew (velto::ModelData_BRepRepresentation (VeltoBench::ReadShape (ScrewPath())),
                                            velto::Base_UTF16String ("screw"));
        velto::ModelData_Assembly   aGrid (velto::Base_UTF16String ("grid"));
        for (int i = 0; i < aCount; ++i) {
            aGrid.AddInstance (aScrew, velto::ModelData_Transformation (GridPlace (i)));
        }
        aModel.AddRoot (aGrid);
    } else if (IsBRep (theInput)) {
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (VeltoBench::ReadShape (theInput)),
                                               velto::Base_UTF16String ("part")));
    } else {
        velto::STEP_Reader aReader;
        if (!aReader.ReadFile (velto::Base_UTF16String (theInput.c_str())) || !aReader.Transfer (aModel)) {
            return velto::ModelData_Model();
        }
    }
    // The lazy B-reps are made here, outside the measured writes.
    velto::ModelData_ShapeConverter::Convert (aModel);
    return aModel;
}

static long FileSize (const std::string& thePath)
{
    struct stat aStat {};
    return ::stat (thePath.c_str(), &aStat) == 0 ? static_cast<long> (aStat.st_size) : -1;
}

// Figures by which two readings of a model are compared. They start at zero, so a reading that
// failed shows as zeros. They are plain numbers, so that a child process can hand them back by
// value.
struct Measures
{
    int    Solids = 0, Faces = 0;
    double Volume = 0.0, Area = 0.0;
};

static Measures Measure (const TopoDS_Shape& theShape)
{
    Measures aResult;
    if (theShape.IsNull()) {
        return aResult;
    }
    // The maps hold a shape once for each placement, whatever its orientation: a face shared by
    // two solids counts once, while a one-solid screw in 1,000 places counts as 1,000 solids.
    TopTools_IndexedMapOfShape aSolids, aFaces;
    TopExp::MapShapes (theShape, TopAbs_SOLID, aSolids);
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    // The integrals go over each occurrence, so a face shared by two solids adds to the area twice
    // though the map counted it once. Mass is the plain volume or area here, as no density is
    // applied.
    GProp_GProps aVolume, anArea;
    BRepGProp::VolumeProperties (theShape, aVolume);
    BRepGProp::SurfaceProperties (theShape, anArea);
    aResult.Solids = aSolids.Extent();
    aResult.Faces  = aFaces.Extent();
    aResult.Volume = aVolume.Mass();
    aResult.Area   = anArea.Mass();
    return aResult;
}

//! Every placed body of a kernel shape: a compound of the located solids.
static TopoDS_Shape ReadKernelPlaced (const std::string& theInput)
{
    const Handle (TDocStd_Document) aDoc = DocumentOf (theInput);
    if (aDoc.IsNull()) {
        return TopoDS_Shape();
    }
    Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    TDF_LabelSequence aFree;
    // Free shapes are those no assembly refers to. In the grid document that is the assembly
    // alone, so the screw it places is not added once more without a placement: 1,000 screws, not
    // 1,001.
    aShapes->GetFreeShapes (aFree);
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 1; i <= aFree.Length(); ++i) {
        aBuilder.Add (aCompound, XCAFDoc_ShapeTool::GetShape (aFree.Value (i)));
    }
    return aCompound;
}

// theKernelSeconds is divided by this row's time, so 6.0 s against 1.5 s prints x4.00 and a larger
// factor means a faster writer. A time of zero prints 0 instead of dividing by it.
static void PrintRow (const char* theName, const VeltoBench::StepFigures& theFigures, double theKernelSeconds, long theSize)
{
    if (theFigures.Seconds < 0.0) {
        std::printf ("  %-26s failed\n", theName);
        return;
    }
    std::printf ("  %-26s %9.3f s  x%6.2f  %9ld KiB  %11ld bytes\n", theName, theFigures.Seconds,
                 theFigures.Seconds > 0.0 ? theKernelSeconds / theFigures.Seconds : 0.0, theFigures.ExtraPeakKiB, theSize);
}

// Returns the whole run whose time is the median, so its added memory belongs to that same run:
// times 3, 1 and 2 sort to 1, 2, 3 and index 1 is taken. An even count takes the upper of the
// middle two. theRuns must be at least 1, which main ensures; the first failed run is returned at
// once.
template <typename Step>
static VeltoBench::StepFigures MedianOf (int theRuns, Step&& theStep)
{
    std::vector<VeltoBench::StepFigures> aRuns;
    for (int r = 0; r < theRuns; ++r) {
        aRuns.push_back (VeltoBench::RunStepInChild (theStep));
        if (aRuns.back().Seconds < 0.0) {
            return aRuns.back();
        }
    }
    std::sort (aRuns.begin(), aRuns.end(), [] (const VeltoBench::StepFigures& a, const VeltoBench::StepFigures& b) {
        return a.Seconds < b.Seconds;
    });
    return aRuns[aRuns.size() / 2];
}

} // namespace ACISWriteBench

int main (int argc, char** argv)
{
    namespace B = ACISWriteBench;
    int                      aRuns    = 3;
    std::vector<int>         aThreads = { 1, 8 };
    std::vector<std::string> anInputs;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--threads" && i + 1 < argc) {
            aThreads.clear();
            for (char* aToken = std::strtok (argv[++i], ","); aToken; aToken = std::strtok (nullptr, ",")) {
                aThreads.push_back (std::max (1, std::atoi (aToken)));
            }
        } else {
            anInputs.push_back (anArg);
        }
    }
    if (anInputs.empty()) {
        anInputs = { VeltoBench::DataPath ("step/as1_motor.step"), VeltoBench::DataPath ("step/PQFP-240_32.1x32.1mm_P0.5mm.step"),
                     VeltoBench::DataPath ("step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step"),
                     VeltoBench::DataPath ("brep/Bottom.brep"), "screws:1000" };
    }
    VeltoBench::SilenceKernel();
    // The process number keeps two benches running at once from overwriting each other's files.
    // The names are fixed here in the parent, so the children write where FileSize and the
    // read-back look.
    const std::string aBase = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp") + "/velto-bench-acis-"
                            + std::to_string (::getpid());
    const std::string aSat = aBase + ".sat", aStep = aBase + ".stp";
    std::printf ("medians of %d runs; load %s\n", aRuns, VeltoBench::LoadAverage().c_str());
    std::printf ("  %-26s %11s  %7s  %13s  %17s\n", "", "time", "vs OCCT", "added peak", "file");
    for (const std::string& anInput : anInputs) {
        std::printf ("\n%s\n", anInput.c_str());
        // Both forms of the input are loaded once in the parent, so that each measured child
        // starts with them ready and times the writing alone.
        const Handle (TDocStd_Document) aDoc = B::DocumentOf (anInput);
        const velto::ModelData_Model aModel  = B::ModelOf (anInput);
        if (aDoc.IsNull()) {
            std::printf ("  does not read\n");
            continue;
        }
        const VeltoBench::StepFigures aKernel = B::MedianOf (aRuns, [&] () -> long {
            STEPCAFControl_Writer aWriter;
            // The condition takes in both calls, so 1 means that the transfer and the write
            // succeeded; a failed transfer skips the write.
            return aWriter.Transfer (aDoc, STEPControl_AsIs) && aWriter.Write (aStep.c_str()) == IFSelect_RetDone ? 1 : 0;
        });
        // The size is taken before the loop below, in which STEP_Writer overwrites the same file.
        B::PrintRow ("OCCT STEPCAFControl_Writer", aKernel, aKernel.Seconds, B::FileSize (aStep));
        for (int aCount : aThreads) {
            const VeltoBench::StepFigures aStepFigures = B::MedianOf (aRuns, [&] () -> long {
                const tbb::global_control aControl (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aCount));
                velto::STEP_Writer        aWriter;
                aWriter.Parameters().Impl()->myConcurrency = aCount > 1;
                return aWriter.Transfer (aModel) && aWriter.WriteFile (velto::Base_UTF16String (aStep.c_str())) ? 1 : 0;
            });
            const std::string aStepName = "STEP_Writer, " + std::to_string (aCount) + " thr.";
            B::PrintRow (aStepName.c_str(), aStepFigures, aKernel.Seconds, B::FileSize (aStep));
            // Each run overwrites the SAT file, so the one read back further down comes from the
            // last thread count in the list.
            const VeltoBench::StepFigures aSatFigures = B::MedianOf (aRuns, [&] () -> long {
                const tbb::global_control aControl (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aCount));
                velto::ACIS_Writer        aWriter;
                aWriter.Parameters().Impl()->myConcurrency = aCount > 1;
                return aWriter.Transfer (aModel) && aWriter.WriteFile (velto::Base_UTF16String (aSat.c_str())) ? 1 : 0;
            });
            const std::string aSatName = "ACIS_Writer, " + std::to_string (aCount) + " thr.";
            B::PrintRow (aSatName.c_str(), aSatFigures, aKernel.Seconds, B::FileSize (aSat));
        }
        // The last SAT text read back by our reader, against the kernel's
        // reading of the source.
        struct Back
        {
            B::Measures Ours, Kernel;
        };
        const VeltoBench::ChildRun<Back> aBack = VeltoBench::RunInChild<Back> ([&] {
            Back                   aResult;
            velto::ACIS_Reader     aReader;
            velto::ModelData_Model aRead;
            // If our reader fails here, Ours keeps its zeros and the line is still printed beside
            // the kernel's figures.
            if (aReader.ReadFile (velto::Base_UTF16String (aSat.c_str())) && aReader.Transfer (aRead)) {
                aResult.Ours = B::Measure (velto::ModelData_ShapeConverter::Convert (aRead));
            }
            aResult.Kernel = B::Measure (B::ReadKernelPlaced (anInput));
            return aResult;
        });
        if (aBack.Ok) {
            // Nothing is compared by the program; nine digits let whoever reads the output see
            // small differences in volume and area.
            std::printf ("  read back: %d solids, %d faces, volume %.9g, area %.9g; OCCT: %d solids, %d faces, volume %.9g, area %.9g\n",
                         aBack.Value.Ours.Solids, aBack.Value.Ours.Faces, aBack.Value.Ours.Volume, aBack.Value.Ours.Area,
                         aBack.Value.Kernel.Solids, aBack.Value.Kernel.Faces, aBack.Value.Kernel.Volume, aBack.Value.Kernel.Area);
        }
    }
    ::unlink (aSat.c_str());
    ::unlink (aStep.c_str());
    return 0;
}
