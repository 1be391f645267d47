// XT import by the kit (Para_Reader ReadFile + Transfer with every body
// converted and healed, text and neutral binary, at 1 and 8 threads) beside
// the geometry kernel's STEP reader on an XDE document (STEPCAFControl_Reader
// ReadFile + Transfer of the same shapes' STEP file) and, with healing off,
// beside the kernel's BRepTools::Read of the same shapes as a .brep file.
// Each run is a child process of its own for its peak memory. Never run by
// CI.
//
// The XT files are written by the kit's XT writer from the shapes the kernel
// reads out of each STEP file (the PQFP-240 also repeated 4 and 16 times);
// the STEP and .brep files of those shapes by the kernel. Each row gives the
// wall-clock seconds of the parse and of the transfer (bodies converted, and
// healed unless said), in brackets the processor seconds of all threads, the
// parse speed, the peak resident set, and for the kit's rows the kernel
// reader's total time divided by theirs and the ratio of the peaks.
//
//   bench_ParaRead [--runs N] [file.step]...

#include <Velto/bench/VeltoBench.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <Para_Reader.hxx>
#include <Para_Writer.hxx>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>

#include <tbb/global_control.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ParaReadBench {

struct Figures
{
    double Parse       = -1.;
    double Transfer    = -1.;
    double ParseCpu    = 0.;
    double TransferCpu = 0.;
    double Bytes       = 0.;
    int    Faces       = 0;
};

enum Side
{
    KernelStep,
    KernelBRep,
    Kit
};

double FileBytes (const std::string& thePath)
{
    struct stat aStat;
    return ::stat (thePath.c_str(), &aStat) == 0 ? static_cast<double> (aStat.st_size) : 0.;
}

int FaceCount (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        ++aCount;
    }
    return aCount;
}

//! The kit's read of an XT file: every body converted before Transfer ends.
Figures KitRun (const std::string& thePath, int theThreads, bool theIsHealed)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::Para_Reader  aReader;
    aReader.Parameters().DelayedConversion()         = false;
    aReader.Parameters().Impl()->myConcurrency       = theThreads > 1;
    aReader.Parameters().Impl()->myApplyShapeHealing = theIsHealed;
    Figures                     aFigures;
    const VeltoBench::Stopwatch aParse;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        return aFigures;
    }
    aFigures.Parse    = aParse.Seconds();
    aFigures.ParseCpu = aParse.CpuSeconds();
    velto::ModelData_Model      aModel;
    const VeltoBench::Stopwatch aTransfer;
    if (!aReader.Transfer (aModel)) {
        return Figures();
    }
    aFigures.Transfer    = aTransfer.Seconds();
    aFigures.TransferCpu = aTransfer.CpuSeconds();
    aFigures.Bytes       = FileBytes (thePath);
    struct Counter : public velto::ModelData_Model::VoidElementVisitor
    {
        void operator() (const velto::ModelData_Part& thePart) override
        {
            const velto::ModelData_BodyList& aBodies = thePart.BRepRepresentation().Get();
            for (size_t i = 0; i < aBodies.Size(); ++i) {
                myFaces += FaceCount (aBodies.Element (i));
            }
        }
        int myFaces = 0;
    } aCounter;
    aModel.Accept (aCounter);
    aFigures.Faces = aCounter.myFaces;
    return aFigures;
}

Figures KernelRun (Side theSide, const std::string& thePath)
{
    Figures aFigures;
    aFigures.Bytes = FileBytes (thePath);
    if (theSide == KernelBRep) {
        TopoDS_Shape                aShape;
        BRep_Builder                aBuilder;
        const VeltoBench::Stopwatch aRead;
        if (!BRepTools::Read (aShape, thePath.c_str(), aBuilder)) {
            return aFigures;
        }
        aFigures.Parse    = aRead.Seconds();
        aFigures.ParseCpu = aRead.CpuSeconds();
        aFigures.Transfer = 0.;
        aFigures.Faces    = FaceCount (aShape);
        return aFigures;
    }
    opencascade::handle<TDocStd_Document> aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader       aReader;
    const VeltoBench::Stopwatch aParse;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        return aFigures;
    }
    aFigures.Parse    = aParse.Seconds();
    aFigures.ParseCpu = aParse.CpuSeconds();
    const VeltoBench::Stopwatch aTransfer;
    if (!aReader.Transfer (aDoc)) {
        return Figures();
    }
    aFigures.Transfer    = aTransfer.Seconds();
    aFigures.TransferCpu = aTransfer.CpuSeconds();
    return aFigures;
}

//! The median run (by total time) of theRuns child runs, and the median peak.
template <typename Task>
Figures Median (int theRuns, Task theTask, long& thePeakKB)
{
    std::vector<std::pair<double, Figures>> aRuns;
    std::vector<long>                       aPeaks;
    for (int r = 0; r < theRuns; ++r) {
        const VeltoBench::ChildRun<Figures> aRun = VeltoBench::RunInChild<Figures> (theTask);
        if (!aRun.Ok || aRun.Value.Parse < 0.) {
            thePeakKB = 0;
            return Figures();
        }
        aRuns.emplace_back (aRun.Value.Parse + aRun.Value.Transfer, aRun.Value);
        aPeaks.push_back (aRun.PeakKB);
    }
    std::sort (aRuns.begin(), aRuns.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
    thePeakKB = VeltoBench::Median (aPeaks);
    return aRuns[aRuns.size() / 2].second;
}

void Row (const char* theWhat, const Figures& theFigures, long thePeakKB, const Figures* theReference, long theReferencePeakKB)
{
    if (theFigures.Parse < 0.) {
        std::printf ("  %-26s failed\n", theWhat);
        return;
    }
    const double aTotal = theFigures.Parse + theFigures.Transfer;
    std::printf ("  %-26s parse %7.3f (%7.3f) s %7.1f MB/s  transfer %7.3f (%7.3f) s  total %7.3f s  faces %6d  peak %7.1f MB", theWhat,
                 theFigures.Parse, theFigures.ParseCpu, theFigures.Parse > 0. ? theFigures.Bytes / 1e6 / theFigures.Parse : 0.,
                 theFigures.Transfer, theFigures.TransferCpu, aTotal, theFigures.Faces, thePeakKB / 1024.);
    if (theReference && theReference->Parse >= 0. && aTotal > 0.) {
        std::printf ("  x%.2f, memory %.2f", (theReference->Parse + theReference->Transfer) / aTotal,
                     static_cast<double> (thePeakKB) / static_cast<double> (std::max (theReferencePeakKB, 1l)));
    }
    std::printf ("\n");
}

//! theCount copies of the shape side by side.
TopoDS_Shape Repeated (const TopoDS_Shape& theShape, int theCount)
{
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < theCount; ++i) {
        gp_Trsf aTrsf;
        aTrsf.SetTranslation (gp_Vec (40.0 * (i % 4), 40.0 * (i / 4), 0.));
        aBuilder.Add (aCompound, BRepBuilderAPI_Transform (theShape, aTrsf, true).Shape());
    }
    return aCompound;
}

bool WriteXT (const TopoDS_Shape& theShape, const std::string& thePath)
{
    velto::Para_Writer     aWriter;
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (theShape), velto::Base_UTF16String ("part")));
    return aWriter.Transfer (aModel) && aWriter.WriteFile (velto::Base_UTF16String (thePath.c_str()));
}

} // namespace ParaReadBench

int main (int argc, char** argv)
{
    namespace B = ParaReadBench;
    VeltoBench::SilenceKernel();
    int                      aRuns = 3;
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else {
            aFiles.push_back (anArg);
        }
    }
    if (aFiles.empty()) {
        for (const char* aName : {"step/PQFP-240_32.1x32.1mm_P0.5mm.step",
                                  "step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step",
                                  "step/as1_motor.step", "step/linkrods.step"}) {
            aFiles.push_back (VeltoBench::DataPath (aName));
        }
    }
    const std::string aBase =
        std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp") + "/velto-bench-xtread-" + std::to_string (::getpid());
    std::printf ("medians of %d runs; load %s\n", aRuns, VeltoBench::LoadAverage().c_str());
    // The inputs are made in a child of their own: a parent that ran the
    // kernel or the kit's threads would hand its children a thread pool whose
    // threads did not survive the fork.
    struct Input
    {
        std::string Name;
        std::string File;
        int         Copies;
    };
    std::vector<Input> anInputs;
    for (const std::string& aFile : aFiles) {
        anInputs.push_back ({aFile, aFile, 1});
        if (aFile.find ("PQFP-240") != std::string::npos) {
            anInputs.push_back ({aFile + " x4", aFile, 4});
            anInputs.push_back ({aFile + " x16", aFile, 16});
        }
    }
    struct Prepared
    {
        int  Faces   = 0;
        bool Written = false;
    };
    for (const Input& anInput : anInputs) {
        const std::string aStep = aBase + ".step", aText = aBase + ".x_t", aBinary = aBase + ".x_b", aBRep = aBase + ".brep";
        const VeltoBench::ChildRun<Prepared> aPrepared = VeltoBench::RunInChild<Prepared> ([&] {
            Prepared           aResult;
            const TopoDS_Shape aRead = VeltoBench::ReadShape (anInput.File);
            if (aRead.IsNull()) {
                return aResult;
            }
            const TopoDS_Shape aShape = anInput.Copies > 1 ? B::Repeated (aRead, anInput.Copies) : aRead;
            STEPControl_Writer aStepWriter;
            aStepWriter.Transfer (aShape, STEPControl_AsIs);
            aResult.Written = aStepWriter.Write (aStep.c_str()) == IFSelect_RetDone && B::WriteXT (aShape, aText)
                           && B::WriteXT (aShape, aBinary) && BRepTools::Write (aShape, aBRep.c_str());
            aResult.Faces = B::FaceCount (aShape);
            return aResult;
        });
        std::printf ("\n%s: %d faces; STEP %.2f MB, XT text %.2f MB, XT binary %.2f MB, brep %.2f MB\n", anInput.Name.c_str(),
                     aPrepared.Value.Faces, B::FileBytes (aStep) / 1e6, B::FileBytes (aText) / 1e6, B::FileBytes (aBinary) / 1e6,
                     B::FileBytes (aBRep) / 1e6);
        if (!aPrepared.Ok || !aPrepared.Value.Written) {
            std::printf ("  not written\n");
            continue;
        }
        long             aStepPeak = 0, aBRepPeak = 0;
        const B::Figures aKernel   = B::Median (aRuns, [&] { return B::KernelRun (B::KernelStep, aStep); }, aStepPeak);
        B::Row ("kernel STEPCAF", aKernel, aStepPeak, nullptr, 0);
        const B::Figures aBRepRead = B::Median (aRuns, [&] { return B::KernelRun (B::KernelBRep, aBRep); }, aBRepPeak);
        B::Row ("kernel BRepTools::Read", aBRepRead, aBRepPeak, nullptr, 0);
        for (const bool isBinary : {false, true}) {
            for (const int aThreads : {1, 8}) {
                for (const bool isHealed : {true, false}) {
                    long              aPeak = 0;
                    const std::string aPath = isBinary ? aBinary : aText;
                    const B::Figures  aKit  = B::Median (aRuns, [&] { return B::KitRun (aPath, aThreads, isHealed); }, aPeak);
                    const std::string aName = std::string ("kit XT ") + (isBinary ? "binary" : "text") + ", " + std::to_string (aThreads) + "T"
                                            + (isHealed ? "" : ", no healing");
                    B::Row (aName.c_str(), aKit, aPeak, isHealed ? &aKernel : &aBRepRead, isHealed ? aStepPeak : aBRepPeak);
                }
            }
        }
        for (const std::string& aPath : {aStep, aText, aBinary, aBRep}) {
            ::unlink (aPath.c_str());
        }
    }
    return 0;
}
