// The kit's curve splitting, surface normals and adaptors against the
// kernel's peers, side by side in one run, on the curves and surfaces of
// real models:
//   - AlgoGeom_CurveSplitHelper::Discretize against GCPnts_TangentialDeflection
//     on every edge curve, angular deflection pi/20, chordal deflection 1 % of
//     the model's size (its bounding box diagonal); times and point counts;
//   - AlgoGeom_SurfaceNormalEvaluator::Normal against GeomLProp_SLProps at
//     about a million parameter points spread over every face;
//   - D0 and D1 through AlgoGeom_CurveAdaptor / AlgoGeom_SurfaceAdaptor over
//     kernel geometry against GeomAdaptor_Curve / GeomAdaptor_Surface, both
//     called through the kernel's adaptor interface;
//   - the normals again where the caller holds an adaptor per face, against
//     LProp3d_SLProps over the same adaptors.
//
//   bench_AlgoGeomBench [--runs N] [file.brep|file.step ...]
//
// Without files it takes the shared test data's BRep files, linkrods.step
// and screw.step. Each measurement is repeated (5 runs by default), the two
// sides alternating; medians are reported with their ratio (kit / kernel)
// and the machine's load average at the start and the end.

#include <AlgoGeom_CurveAdaptor.hxx>
#include <AlgoGeom_CurveSplitHelper.hxx>
#include <AlgoGeom_SurfaceAdaptor.hxx>
#include <AlgoGeom_SurfaceNormalEvaluator.hxx>

#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <LProp3d_SLProps.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <Velto/bench/VeltoBench.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace AlgoGeomBench {

// One measured curve: the edge's 3D curve together with the parameter range the edge uses on it.
// Collect stores a record only when the curve is not null and myLast is greater than myFirst, so
// the measurements can step through the range without checking it again.
struct EdgeCurve
{
    // The handle keeps the curve alive after the shape it was read from is gone, since Collect
    // lets its shape go out of scope.
    opencascade::handle<Geom_Curve> myCurve;
    double myFirst, myLast;
    double mySize;   //!< of the model the edge belongs to
};

// One measured surface with the parameter rectangle around its face. The rectangle encloses the
// face's boundary, so a grid laid over it may also hit points of the surface that the trimmed face
// does not cover.
struct FaceSurface
{
    opencascade::handle<Geom_Surface> mySurface;
    double myU1, myU2, myV1, myV2;
};

// The geometry of one file, or of all files merged. Both lists stay empty when the file gives no
// shape; the measurements then loop over nothing.
struct Model
{
    std::string myName;
    std::vector<EdgeCurve> myEdges;
    std::vector<FaceSurface> myFaces;
};

using VeltoBench::LoadAverage;
using VeltoBench::Now;
using VeltoBench::ReadShape;

// Reads one file and flattens its shape into curves and surfaces, so that topology and reading
// take no part in the timings.
static Model Collect (const std::string& thePath)
{
    Model aModel;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes
    // the name; "brep/Ball.brep" gives "Ball.brep".
    aModel.myName = thePath.substr (thePath.find_last_of ('/') + 1);
    const TopoDS_Shape aShape = ReadShape (thePath);
    if (aShape.IsNull()) {
        return aModel;
    }
    Bnd_Box aBox;
    BRepBndLib::Add (aShape, aBox);
    // The box diagonal is stored with every edge, so the chordal deflection stays relative to the
    // edge's own model even after the lists of several models are merged.
    const double aSize = std::sqrt (aBox.SquareExtent());
    // The maps compare shapes without their orientation, so an edge shared by two faces is
    // measured once, not twice.
    TopTools_IndexedMapOfShape anEdges, aFaces;
    TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
    // Indexed maps count from 1 up to and including Extent().
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        double aFirst, aLast;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anEdges (i)), aFirst, aLast);
        // Edges with no 3D curve, such as the degenerated edge at a sphere's pole, give a null
        // handle and are left out.
        if (!aCurve.IsNull() && aLast > aFirst) {
            aModel.myEdges.push_back ({ aCurve, aFirst, aLast, aSize });
        }
    }
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces (i));
        FaceSurface aRecord;
        aRecord.mySurface = BRep_Tool::Surface (aFace);
        if (aRecord.mySurface.IsNull()) {
            continue;
        }
        BRepTools::UVBounds (aFace, aRecord.myU1, aRecord.myU2, aRecord.myV1, aRecord.myV2);
        aModel.myFaces.push_back (aRecord);
    }
    return aModel;
}

using VeltoBench::CompareMedians;
using VeltoBench::DataPath;

// Prints one row of the table. Times come in as seconds and are scaled by 1e3 to milliseconds; the
// ratio is taken from the raw values. A ratio below 1 means the kit took less time: 0.002 against
// 0.004 prints 2.000 ms, 4.000 ms and 0.500.
static void Report (const char* theWhat, const std::string& theModel, double theKit, double theKernel, const std::string& theExtra = "")
{
    std::printf ("%-18s %-28s kit %9.3f ms  kernel %9.3f ms  kit/kernel %.3f%s\n", theWhat, theModel.c_str(), 1e3 * theKit,
                 1e3 * theKernel, theKit / theKernel, theExtra.c_str());
}

// Results are added here so that the compiler cannot drop the evaluations as unused: every access
// to a volatile has to be carried out. The sum itself is never reported.
static volatile double THE_SINK = 0.;

// Times the splitting of each edge curve by both sides under the same two tolerances. The point
// counts are reported too, because a faster run that yields fewer points is not the same work.
static void CurveSplitting (const Model& theModel, int theRuns)
{
    // pi/20 is 9 degrees, so a full circle needs about 40 segments by the angular limit alone,
    // whatever its radius.
    const double anAngle = M_PI / 20.;
    size_t aKitPoints = 0, aKernelPoints = 0;
    auto aKit = [&]() {
        // The lambda runs once per repetition, so the count restarts each time; otherwise five
        // runs would report five times the points.
        aKitPoints = 0;
        for (const EdgeCurve& anEdge : theModel.myEdges) {
            // The kit takes the chordal deflection before the angular one, the reverse of the
            // GCPnts constructor below. Both are plain doubles, so swapping them would compile.
            // The intrusive_ptr adds its own reference, leaving the one held by the handle in
            // place.
            aKitPoints += velto::internal::AlgoGeom_CurveSplitHelper::Discretize (boost::intrusive_ptr<Geom_Curve> (anEdge.myCurve.get()),
                                                                                  anEdge.myFirst, anEdge.myLast, 0.01 * anEdge.mySize, anAngle)
                              .size();
        }
    };
    auto aKernel = [&]() {
        aKernelPoints = 0;
        for (const EdgeCurve& anEdge : theModel.myEdges) {
            // The adaptor is built inside the timed code because GCPnts needs one to reach the
            // curve, so its cost belongs to the kernel's side.
            const GeomAdaptor_Curve anAdaptor (anEdge.myCurve, anEdge.myFirst, anEdge.myLast);
            const GCPnts_TangentialDeflection aPoints (anAdaptor, anAngle, 0.01 * anEdge.mySize);
            aKernelPoints += size_t (aPoints.NbPoints());
        }
    };
    double aKitTime, aKernelTime;
    CompareMedians (theRuns, aKit, aKernel, aKitTime, aKernelTime);
    char anExtra[128];
    std::snprintf (anExtra, sizeof (anExtra), "  points %zu / %zu = %.3f  (%zu curves)", aKitPoints, aKernelPoints,
                   double (aKitPoints) / double (aKernelPoints), theModel.myEdges.size());
    Report ("curve splitting", theModel.myName, aKitTime, aKernelTime, anExtra);
}

// Times normals on a square grid over each face's parameter rectangle. Both sides visit the same
// points in the same order, and the number of normals each one found is printed so that a
// difference in coverage shows.
static void SurfaceNormals (const Model& theModel, int theRuns, size_t theNbPoints)
{
    // The inner max avoids a division by zero for a model without faces; the outer one keeps at
    // least one point per face when faces outnumber the points asked for.
    const size_t aPerFace = std::max<size_t> (1, theNbPoints / std::max<size_t> (1, theModel.myFaces.size()));
    // Rounding down makes the total approximate: 1000000 points over 300 faces give 3333 per face,
    // a side of 57 and 3249 points per face, 974700 in all.
    const int aSide = std::max (1, int (std::sqrt (double (aPerFace))));
    size_t aKitFound = 0, aKernelFound = 0;
    auto aKit = [&]() {
        aKitFound = 0;
        gp_Dir aN;
        for (const FaceSurface& aFace : theModel.myFaces) {
            for (int i = 0; i < aSide; ++i) {
                // The half step samples cell centres, so a side of 4 uses the fractions 0.125,
                // 0.375, 0.625 and 0.875. The ends of the range, where poles and seams often lie,
                // are not sampled.
                const double u = aFace.myU1 + (aFace.myU2 - aFace.myU1) * (i + 0.5) / aSide;
                for (int j = 0; j < aSide; ++j) {
                    const double v = aFace.myV1 + (aFace.myV2 - aFace.myV1) * (j + 0.5) / aSide;
                    aKitFound += velto::internal::AlgoGeom_SurfaceNormalEvaluator::Normal (*aFace.mySurface, u, v, aN) ? 1 : 0;
                    THE_SINK = THE_SINK + aN.X();
                }
            }
        }
    };
    auto aKernel = [&]() {
        aKernelFound = 0;
        for (const FaceSurface& aFace : theModel.myFaces) {
            // One property object serves the whole face and is only moved from point to point.
            // Order 1 is enough, as a normal needs just the first derivatives.
            GeomLProp_SLProps aProps (aFace.mySurface, 1, 1e-9);
            for (int i = 0; i < aSide; ++i) {
                const double u = aFace.myU1 + (aFace.myU2 - aFace.myU1) * (i + 0.5) / aSide;
                for (int j = 0; j < aSide; ++j) {
                    const double v = aFace.myV1 + (aFace.myV2 - aFace.myV1) * (j + 0.5) / aSide;
                    aProps.SetParameters (u, v);
                    // Normal() raises an exception where the normal is undefined, so this test has
                    // to come first.
                    if (aProps.IsNormalDefined()) {
                        ++aKernelFound;
                        THE_SINK = THE_SINK + aProps.Normal().X();
                    }
                }
            }
        }
    };
    double aKitTime, aKernelTime;
    CompareMedians (theRuns, aKit, aKernel, aKitTime, aKernelTime);
    char anExtra[128];
    // The point total is recomputed from the grid really used, not from theNbPoints, which
    // rounding makes differ.
    std::snprintf (anExtra, sizeof (anExtra), "  normals %zu / %zu  (%zu faces, %zu points)", aKitFound, aKernelFound,
                   theModel.myFaces.size(), theModel.myFaces.size() * aSide * aSide);
    Report ("surface normals", theModel.myName, aKitTime, aKernelTime, anExtra);
}

//! The same where the caller holds a kernel adaptor per face (as the face
//! mesher does): the kit's generic rule takes its derivatives from it, the
//! kernel's peer is LProp3d_SLProps over the same adaptor.
static void SurfaceNormalsWithAdaptor (const Model& theModel, int theRuns, size_t theNbPoints)
{
    const size_t aPerFace = std::max<size_t> (1, theNbPoints / std::max<size_t> (1, theModel.myFaces.size()));
    const int aSide = std::max (1, int (std::sqrt (double (aPerFace))));
    // Built before the timed lambdas, so construction is not measured. Entry f belongs to face f,
    // and both lambdas rely on that order.
    std::vector<opencascade::handle<GeomAdaptor_Surface>> anAdaptors;
    for (const FaceSurface& aFace : theModel.myFaces) {
        anAdaptors.push_back (new GeomAdaptor_Surface (aFace.mySurface));
    }
    auto aKit = [&]() {
        gp_Dir aN;
        for (size_t f = 0; f < theModel.myFaces.size(); ++f) {
            const FaceSurface& aFace = theModel.myFaces[f];
            for (int i = 0; i < aSide; ++i) {
                const double u = aFace.myU1 + (aFace.myU2 - aFace.myU1) * (i + 0.5) / aSide;
                for (int j = 0; j < aSide; ++j) {
                    const double v = aFace.myV1 + (aFace.myV2 - aFace.myV1) * (j + 0.5) / aSide;
                    velto::internal::AlgoGeom_SurfaceNormalEvaluator::Normal (*aFace.mySurface, *anAdaptors[f], u, v, aN);
                    THE_SINK = THE_SINK + aN.X();
                }
            }
        }
    };
    auto aKernel = [&]() {
        for (size_t f = 0; f < theModel.myFaces.size(); ++f) {
            const FaceSurface& aFace = theModel.myFaces[f];
            // Shares the very adaptor the kit's side uses, so neither side gains from a different
            // state of the underlying geometry access.
            LProp3d_SLProps aProps (anAdaptors[f], 1, 1e-9);
            for (int i = 0; i < aSide; ++i) {
                const double u = aFace.myU1 + (aFace.myU2 - aFace.myU1) * (i + 0.5) / aSide;
                for (int j = 0; j < aSide; ++j) {
                    const double v = aFace.myV1 + (aFace.myV2 - aFace.myV1) * (j + 0.5) / aSide;
                    aProps.SetParameters (u, v);
                    if (aProps.IsNormalDefined()) {
                        THE_SINK = THE_SINK + aProps.Normal().X();
                    }
                }
            }
        }
    };
    double aKitTime, aKernelTime;
    CompareMedians (theRuns, aKit, aKernel, aKitTime, aKernelTime);
    Report ("normals, adaptor", theModel.myName, aKitTime, aKernelTime);
}

// Times point evaluation (theD 0) or point and first derivative (any other value) along each
// curve.
static void CurveAdaptors (const Model& theModel, int theRuns, int theD)
{
    // Both lists hold the kernel's base type, so a single loop serves both sides and the calls are
    // dispatched in the same way.
    std::vector<opencascade::handle<Adaptor3d_Curve>> aKits, aKernels;
    for (const EdgeCurve& anEdge : theModel.myEdges) {
        aKits.push_back (new velto::internal::AlgoGeom_CurveAdaptor (boost::intrusive_ptr<Geom_Curve> (anEdge.myCurve.get()),
                                                                     anEdge.myFirst, anEdge.myLast));
        aKernels.push_back (new GeomAdaptor_Curve (anEdge.myCurve, anEdge.myFirst, anEdge.myLast));
    }
    const int aNb = 2000;
    auto aRun = [&] (const std::vector<opencascade::handle<Adaptor3d_Curve>>& theAdaptors) {
        gp_Pnt aP;
        gp_Vec aV;
        for (const opencascade::handle<Adaptor3d_Curve>& anAdaptor : theAdaptors) {
            const Adaptor3d_Curve& aCurve = *anAdaptor;
            const double aFirst = aCurve.FirstParameter(), aStep = (aCurve.LastParameter() - aFirst) / aNb;
            // The end is included, so 2000 steps make 2001 evaluations per curve; a range from 0
            // to 10 is walked in steps of 0.005.
            for (int k = 0; k <= aNb; ++k) {
                if (theD == 0) {
                    aCurve.D0 (aFirst + k * aStep, aP);
                } else {
                    aCurve.D1 (aFirst + k * aStep, aP, aV);
                }
                THE_SINK = THE_SINK + aP.X();
            }
        }
    };
    double aKitTime, aKernelTime;
    CompareMedians (theRuns, [&]() { aRun (aKits); }, [&]() { aRun (aKernels); }, aKitTime, aKernelTime);
    Report (theD == 0 ? "curve adaptor D0" : "curve adaptor D1", theModel.myName, aKitTime, aKernelTime);
}

// The surface counterpart of CurveAdaptors, with the same meaning of theD. The adaptors cover the
// whole surface, so the parameter range has to come from the face record instead.
static void SurfaceAdaptors (const Model& theModel, int theRuns, int theD)
{
    std::vector<opencascade::handle<Adaptor3d_Surface>> aKits, aKernels;
    for (const FaceSurface& aFace : theModel.myFaces) {
        aKits.push_back (new velto::internal::AlgoGeom_SurfaceAdaptor (boost::intrusive_ptr<Geom_Surface> (aFace.mySurface.get())));
        aKernels.push_back (new GeomAdaptor_Surface (aFace.mySurface));
    }
    const int aSide = 40;
    auto aRun = [&] (const std::vector<opencascade::handle<Adaptor3d_Surface>>& theAdaptors) {
        gp_Pnt aP;
        gp_Vec aU, aV;
        for (size_t f = 0; f < theAdaptors.size(); ++f) {
            const Adaptor3d_Surface& aSurface = *theAdaptors[f];
            // Adaptors and faces are paired by index; skipping a face while filling the lists
            // would shift every later pair.
            const FaceSurface& aFace = theModel.myFaces[f];
            // Both borders are included here, unlike in the normals' grid: 41 by 41 gives 1681
            // points per face.
            for (int i = 0; i <= aSide; ++i) {
                const double u = aFace.myU1 + (aFace.myU2 - aFace.myU1) * i / aSide;
                for (int j = 0; j <= aSide; ++j) {
                    const double v = aFace.myV1 + (aFace.myV2 - aFace.myV1) * j / aSide;
                    if (theD == 0) {
                        aSurface.D0 (u, v, aP);
                    } else {
                        aSurface.D1 (u, v, aP, aU, aV);
                    }
                    THE_SINK = THE_SINK + aP.X();
                }
            }
        }
    };
    double aKitTime, aKernelTime;
    CompareMedians (theRuns, [&]() { aRun (aKits); }, [&]() { aRun (aKernels); }, aKitTime, aKernelTime);
    Report (theD == 0 ? "surface adaptor D0" : "surface adaptor D1", theModel.myName, aKitTime, aKernelTime);
}

} // namespace AlgoGeomBench

int main (int argc, char** argv)
{
    using namespace AlgoGeomBench;
    // Takes the stream printers off the kernel's messenger, so that messages from reading files do
    // not mix with the table.
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    int aRuns = 5;
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        // A last argument "--runs" with no value after it fails this test and is taken as a file
        // name. A value that is not a number becomes 0 in atoi and is raised to 1 run.
        if (std::strcmp (argv[i], "--runs") == 0 && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else {
            aFiles.push_back (argv[i]);
        }
    }
    if (aFiles.empty()) {
        const std::string aDir = DataPath ("");
        for (const char* aName : { "brep/Ball.brep", "brep/Bottom.brep", "brep/bottle.brep", "brep/face1.brep", "brep/wedge_ok.brep",
                                   "step/linkrods.step", "step/screw.step" }) {
            aFiles.push_back (aDir + "/" + aName);
        }
    }
    std::printf ("load average at start: %s\n", LoadAverage().c_str());
    std::vector<Model> aModels;
    Model anAll;
    anAll.myName = "(all)";
    for (const std::string& aFile : aFiles) {
        aModels.push_back (Collect (aFile));
        // Copies the records, not the geometry: the handles in the merged model point to the same
        // curves and surfaces.
        anAll.myEdges.insert (anAll.myEdges.end(), aModels.back().myEdges.begin(), aModels.back().myEdges.end());
        anAll.myFaces.insert (anAll.myFaces.end(), aModels.back().myFaces.begin(), aModels.back().myFaces.end());
    }
    // Appended after the loop, so the merged model is reported last and aModels.size() - 1 is the
    // number of files.
    aModels.push_back (anAll);
    for (const Model& aModel : aModels) {
        CurveSplitting (aModel, aRuns);
    }
    for (const Model& aModel : aModels) {
        // The files share the million points between them, while the merged model gets them all.
        // The seven default files give 142857 each. The divisor is at least 1, because the file
        // list is not empty by now.
        SurfaceNormals (aModel, aRuns, 1000000 / (aModel.myName == "(all)" ? 1 : aModels.size() - 1));
    }
    SurfaceNormalsWithAdaptor (anAll, aRuns, 1000000);
    CurveAdaptors (anAll, aRuns, 0);
    CurveAdaptors (anAll, aRuns, 1);
    SurfaceAdaptors (anAll, aRuns, 0);
    SurfaceAdaptors (anAll, aRuns, 1);
    std::printf ("load average at end: %s\n", LoadAverage().c_str());
    return 0;
}
