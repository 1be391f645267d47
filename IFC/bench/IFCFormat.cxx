// Formatting an IFC4 model through the IFC formatter, side by side in one run
// with the STEP formatter on a STEP model of the same records: points, poly
// loops, face bounds, faces, properties with typed values, B-spline surfaces
// and property sets (IfcPropertySet against a STEP representation of value
// items). Names are padded so that both files have about the same size.
// Every measurement runs in a process of its own, which builds its model
// (not timed) and formats it to a file (timed); the peak is the process's.
// Then the same formatter formats the records into their lines once more,
// without the file: that time shows how the formatting itself scales, apart
// from writing and releasing the lines, which run on one thread.
//
//   build/bench/bench/bench_IFCFormat [--runs N] [--threads 1,8] [--records N]
//
// Default: about one million records, 3 runs, 1 and 8 threads.

#include <Velto/bench/VeltoBench.hxx>

#include <Base_ProgressScope.hxx>
#include <IFC4Schema_IfcBSplineSurfaceWithKnots.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcFace.hxx>
#include <IFC4Schema_IfcFaceOuterBound.hxx>
#include <IFC4Schema_IfcPolyLoop.hxx>
#include <IFC4Schema_IfcPropertySet.hxx>
#include <IFC4Schema_IfcPropertySingleValue.hxx>
#include <IFC4Schema_IfcRealEntity.hxx>
#include <IFCWM_Formatter.hxx>
#include <STEPSchema_BSplineSurfaceWithKnots.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_Face.hxx>
#include <STEPSchema_FaceOuterBound.hxx>
#include <STEPSchema_LengthMeasureEntity.hxx>
#include <STEPSchema_PolyLoop.hxx>
#include <STEPSchema_Representation.hxx>
#include <STEPSchema_ValueRepresentationItem.hxx>
#include <STEPWM_Formatter.hxx>

#include <tbb/global_control.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace IFCFormatBench {

namespace vi = velto::internal;

//! Faces per surface and per property set.
const int THE_GROUP = 10;

//! Records per group of faces: 7 per face, a surface and a set.
const int THE_RECORDS_PER_GROUP = 7 * THE_GROUP + 2;

struct Figures
{
    double Seconds = -1.;
    double LinesSeconds = -1.; //!< the records formatted into lines, no file
    double Bytes = 0.;
    long   PeakKB = 0;       //!< of the whole process, its model included
    long   FormatPeakKB = 0; //!< what formatting added to the peak
    long   Records = 0;
};

std::string Name (const char* thePrefix, int theIndex, size_t thePad)
{
    std::string aName (thePrefix);
    aName += std::to_string (theIndex);
    aName.resize (std::max (aName.size(), thePad), '_');
    return aName;
}

//! The IFC4 model: per face three points, a poly loop, its bound, the face
//! and a property with a real; per group a B-spline surface over points of
//! the group and the property set of its properties.
void BuildIfc (vi::P21Base_Model& theModel, int theGroups, size_t thePad)
{
    theModel.Reserve (static_cast<size_t> (theGroups) * THE_RECORDS_PER_GROUP);
    uint64_t aNumber = 0;
    auto anAdd = [&] (const vi::P21Schema_EntityPtr& theEntity) { theModel.Insert (++aNumber, theEntity); };
    for (int g = 0; g < theGroups; ++g) {
        auto aSet = vi::make_intrusive<vi::IFC4Schema_IfcPropertySet>();
        aSet->GlobalId = Name ("3Vq", g, 22).c_str();
        auto aSurface = vi::make_intrusive<vi::IFC4Schema_IfcBSplineSurfaceWithKnots>();
        aSurface->UDegree = 1;
        aSurface->VDegree = 2;
        for (int f = 0; f < THE_GROUP; ++f) {
            const int anIndex = g * THE_GROUP + f;
            auto aLoop = vi::make_intrusive<vi::IFC4Schema_IfcPolyLoop>();
            for (int k = 0; k < 3; ++k) {
                auto aPoint = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
                aPoint->Coordinates = { anIndex * 0.125 + k, k * 2.5 - anIndex * 1e-3, 1000.0 / (anIndex + k + 1) };
                anAdd (aPoint);
                aLoop->Polygon.push_back (aPoint);
            }
            if (f < 2) {
                aSurface->ControlPointsList.push_back (aLoop->Polygon);
            }
            anAdd (aLoop);
            auto aBound = vi::make_intrusive<vi::IFC4Schema_IfcFaceOuterBound>();
            aBound->Bound = aLoop;
            aBound->Orientation = true;
            anAdd (aBound);
            auto aFace = vi::make_intrusive<vi::IFC4Schema_IfcFace>();
            aFace->Bounds = { aBound };
            anAdd (aFace);
            auto aProperty = vi::make_intrusive<vi::IFC4Schema_IfcPropertySingleValue>();
            aProperty->Name = Name ("Area", anIndex, thePad).c_str();
            auto aValue = vi::make_intrusive<vi::IFC4Schema_IfcRealEntity>();
            aValue->myValue = anIndex / 7.0;
            aProperty->NominalValue.emplace();
            aProperty->NominalValue->myEntity = aValue;
            anAdd (aProperty);
            aSet->HasProperties.push_back (aProperty);
        }
        aSurface->UMultiplicities = { 2, 2 };
        aSurface->VMultiplicities = { 3, 3 };
        aSurface->UKnots = { 0., 1. };
        aSurface->VKnots = { 0., 1. };
        aSurface->KnotSpec = vi::IFC4Schema_IfcKnotType_UNSPECIFIED;
        anAdd (aSurface);
        anAdd (aSet);
    }
}

//! The STEP model of the same records.
void BuildStep (vi::P21Base_Model& theModel, int theGroups, size_t thePad)
{
    theModel.Reserve (static_cast<size_t> (theGroups) * THE_RECORDS_PER_GROUP);
    uint64_t aNumber = 0;
    auto anAdd = [&] (const vi::P21Schema_EntityPtr& theEntity) { theModel.Insert (++aNumber, theEntity); };
    for (int g = 0; g < theGroups; ++g) {
        auto aSet = vi::make_intrusive<vi::STEPSchema_Representation>();
        aSet->name = Name ("3Vq", g, 22).c_str();
        auto aSurface = vi::make_intrusive<vi::STEPSchema_BSplineSurfaceWithKnots>();
        aSurface->u_degree = 1;
        aSurface->v_degree = 2;
        for (int f = 0; f < THE_GROUP; ++f) {
            const int anIndex = g * THE_GROUP + f;
            auto aLoop = vi::make_intrusive<vi::STEPSchema_PolyLoop>();
            for (int k = 0; k < 3; ++k) {
                auto aPoint = vi::make_intrusive<vi::STEPSchema_CartesianPoint>();
                aPoint->coordinates = { anIndex * 0.125 + k, k * 2.5 - anIndex * 1e-3, 1000.0 / (anIndex + k + 1) };
                anAdd (aPoint);
                aLoop->polygon.push_back (aPoint);
            }
            if (f < 2) {
                aSurface->control_points_list.push_back (aLoop->polygon);
            }
            anAdd (aLoop);
            auto aBound = vi::make_intrusive<vi::STEPSchema_FaceOuterBound>();
            aBound->bound = aLoop;
            aBound->orientation = true;
            anAdd (aBound);
            auto aFace = vi::make_intrusive<vi::STEPSchema_Face>();
            aFace->bounds = { aBound };
            anAdd (aFace);
            auto aProperty = vi::make_intrusive<vi::STEPSchema_ValueRepresentationItem>();
            aProperty->name = Name ("Area", anIndex, thePad).c_str();
            auto aValue = vi::make_intrusive<vi::STEPSchema_LengthMeasureEntity>();
            aValue->myValue = anIndex / 7.0;
            aProperty->value_component.myEntity = aValue;
            anAdd (aProperty);
            aSet->items.push_back (aProperty);
        }
        aSurface->u_multiplicities = { 2, 2 };
        aSurface->v_multiplicities = { 3, 3 };
        aSurface->u_knots = { 0., 1. };
        aSurface->v_knots = { 0., 1. };
        aSurface->knot_spec = vi::STEPSchema_KnotType_UNSPECIFIED;
        anAdd (aSurface);
        anAdd (aSet);
    }
}

long FileBytes (const std::string& thePath)
{
    struct stat aStat;
    return ::stat (thePath.c_str(), &aStat) == 0 ? static_cast<long> (aStat.st_size) : -1;
}

//! Seconds to format the model into its lines alone: the file write and
//! the release of the lines, both on one thread, are not in it.
double LinesSeconds (vi::P21WM_Formatter& theFormatter, const vi::P21Base_Model& theModel)
{
    velto::Base_ProgressScope aScope (theFormatter.ProgressStatus());
    const VeltoBench::Stopwatch aWatch;
    vi::P21WM_Formatter::LineList aLines = theFormatter.FormatAll (theModel, velto::Base_UTF16String(), aScope);
    const double aSeconds = aWatch.Seconds();
    return aLines.empty() ? -1. : aSeconds;
}

//! Builds the model of one side and formats it with theThreads threads.
Figures Format (bool theIsIfc, int theGroups, size_t thePad, int theThreads, const std::string& thePath)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    vi::P21Base_Model aModel;
    Figures aFigures;
    bool isOk = false;
    if (theIsIfc) {
        BuildIfc (aModel, theGroups, thePad);
        velto::IFC_WriterParameters aParameters;
        aParameters.Impl()->myConcurrency = theThreads > 1;
        aParameters.Impl()->myDeterministicWrite = true;
        vi::IFCWM_Formatter aFormatter (aParameters);
        VeltoBench::ResetPeak();
        const long aBase = VeltoBench::StatusKiB ("VmRSS");
        const VeltoBench::Stopwatch aWatch;
        isOk = aFormatter.Format (aModel, velto::Base_UTF16String (thePath.c_str()));
        aFigures.Seconds = aWatch.Seconds();
        aFigures.FormatPeakKB = VeltoBench::StatusKiB ("VmHWM") - aBase;
        aFigures.LinesSeconds = LinesSeconds (aFormatter, aModel);
    } else {
        BuildStep (aModel, theGroups, thePad);
        velto::STEP_WriterParameters aParameters;
        aParameters.Impl()->myConcurrency = theThreads > 1;
        aParameters.Impl()->myDeterministicWrite = true;
        vi::STEPWM_Formatter aFormatter (aParameters);
        VeltoBench::ResetPeak();
        const long aBase = VeltoBench::StatusKiB ("VmRSS");
        const VeltoBench::Stopwatch aWatch;
        isOk = aFormatter.Format (aModel, velto::Base_UTF16String (thePath.c_str()));
        aFigures.Seconds = aWatch.Seconds();
        aFigures.FormatPeakKB = VeltoBench::StatusKiB ("VmHWM") - aBase;
        aFigures.LinesSeconds = LinesSeconds (aFormatter, aModel);
    }
    aFigures.Bytes = static_cast<double> (FileBytes (thePath));
    aFigures.Records = static_cast<long> (aModel.Size());
    if (!isOk) {
        aFigures.Seconds = -1.;
    }
    ::unlink (thePath.c_str());
    return aFigures;
}

Figures Measure (bool theIsIfc, int theGroups, size_t thePad, int theThreads, int theRuns, const std::string& thePath)
{
    std::vector<double> aSeconds, aLinesSeconds;
    std::vector<long> aPeaks, aFormatPeaks;
    Figures aLast;
    for (int r = 0; r < theRuns; ++r) {
        const VeltoBench::ChildRun<Figures> aRun = VeltoBench::RunInChild<Figures> (
            [&] { return Format (theIsIfc, theGroups, thePad, theThreads, thePath); });
        if (!aRun.Ok || aRun.Value.Seconds < 0.) {
            return Figures();
        }
        aLast = aRun.Value;
        aSeconds.push_back (aRun.Value.Seconds);
        aLinesSeconds.push_back (aRun.Value.LinesSeconds);
        aPeaks.push_back (aRun.PeakKB);
        aFormatPeaks.push_back (aRun.Value.FormatPeakKB);
    }
    aLast.Seconds = VeltoBench::Median (aSeconds);
    aLast.LinesSeconds = VeltoBench::Median (aLinesSeconds);
    aLast.PeakKB = VeltoBench::Median (aPeaks);
    aLast.FormatPeakKB = VeltoBench::Median (aFormatPeaks);
    return aLast;
}

void Row (const char* theWhat, int theThreads, const Figures& theFigures, const Figures* theReference)
{
    if (theFigures.Seconds < 0.) {
        std::printf ("  %-5s %d thread(s)  failed\n", theWhat, theThreads);
        return;
    }
    const double aMBs = theFigures.Bytes / 1e6 / theFigures.Seconds;
    std::printf ("  %-5s %d thread(s) %8.3f s %8.1f MB/s (lines alone %6.3f s %7.1f MB/s)  peak %7.1f MB (format %6.1f MB)",
                 theWhat, theThreads, theFigures.Seconds, aMBs, theFigures.LinesSeconds,
                 theFigures.Bytes / 1e6 / theFigures.LinesSeconds, theFigures.PeakKB / 1024., theFigures.FormatPeakKB / 1024.);
    if (theReference && theReference->Seconds > 0.) {
        std::printf ("  x%.2f STEP's MB/s, peak %.2f of STEP's", aMBs / (theReference->Bytes / 1e6 / theReference->Seconds),
                     static_cast<double> (theFigures.PeakKB) / static_cast<double> (theReference->PeakKB));
    }
    std::printf ("\n");
}

} // namespace IFCFormatBench

int main (int argc, char** argv)
{
    using namespace IFCFormatBench;
    int aRuns = 3;
    long aRecords = 1000000;
    std::vector<int> aThreads = { 1, 8 };
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp (argv[i], "--runs") && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (!std::strcmp (argv[i], "--records") && i + 1 < argc) {
            aRecords = std::max (1L, std::atol (argv[++i]));
        } else if (!std::strcmp (argv[i], "--threads") && i + 1 < argc) {
            aThreads.clear();
            for (char* aToken = std::strtok (argv[++i], ","); aToken; aToken = std::strtok (nullptr, ",")) {
                aThreads.push_back (std::max (1, std::atoi (aToken)));
            }
        }
    }
    const int aGroups = static_cast<int> ((aRecords + THE_RECORDS_PER_GROUP - 1) / THE_RECORDS_PER_GROUP);
    const std::string aPath = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp")
                            + "/velto-bench-ifc4-" + std::to_string (::getpid());

    // The STEP records carry a name each: pad the IFC property names until
    // both files weigh the same, on a small model of the same make.
    const Figures aStepSmall = Measure (false, 100, 0, 1, 1, aPath + ".stp");
    size_t aPad = 0;
    for (size_t aStep = 64; aStep > 0; aStep /= 2) {
        if (Measure (true, 100, aPad + aStep, 1, 1, aPath + ".ifc").Bytes <= aStepSmall.Bytes) {
            aPad += aStep;
        }
    }

    std::printf ("medians of %d runs; %s; IFC property names padded to %d characters\n", aRuns,
                 VeltoBench::LoadAverage().c_str(), static_cast<int> (aPad));
    std::vector<Figures> aStep, anIfc;
    for (int aCount : aThreads) {
        aStep.push_back (Measure (false, aGroups, 0, aCount, aRuns, aPath + ".stp"));
        anIfc.push_back (Measure (true, aGroups, aPad, aCount, aRuns, aPath + ".ifc"));
    }
    std::printf ("STEP %ld records, %.1f MB; IFC4 %ld records, %.1f MB\n", aStep[0].Records, aStep[0].Bytes / 1e6,
                 anIfc[0].Records, anIfc[0].Bytes / 1e6);
    for (size_t i = 0; i < aThreads.size(); ++i) {
        Row ("STEP", aThreads[i], aStep[i], nullptr);
        Row ("IFC4", aThreads[i], anIfc[i], &aStep[i]);
    }
    if (aThreads.size() > 1 && anIfc.front().Seconds > 0. && anIfc.back().Seconds > 0.) {
        std::printf ("IFC4 %d threads against 1: x%.2f (lines alone x%.2f); STEP: x%.2f (lines alone x%.2f)\n",
                     aThreads.back(), anIfc.front().Seconds / anIfc.back().Seconds,
                     anIfc.front().LinesSeconds / anIfc.back().LinesSeconds, aStep.front().Seconds / aStep.back().Seconds,
                     aStep.front().LinesSeconds / aStep.back().LinesSeconds);
    }
    return 0;
}
