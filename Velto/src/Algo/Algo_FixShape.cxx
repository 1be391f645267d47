#include <Algo_FixShape.hxx>

#include <Algo_Edge.hxx>
#include <Algo_MeasuredEdges.hxx>
#include <Algo_PCurveRefiner.hxx>
#include <Algo_ThreadSafeReShape.hxx>
#include <Base_Allocator.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressStatusAdapter.hxx>
#include <Base_Settings.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <Bnd_Box.hxx>
#include <IntCurvesFace_Intersector.hxx>
#include <BRep_Builder.hxx>
#include <BRep_GCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Message_Msg.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <Precision.hxx>
#include <math.hxx>
#include <math_Vector.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <TColgp_SequenceOfPnt2d.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeExtend.hxx>
#include <ShapeExtend_MsgRegistrator.hxx>
#include <ShapeFix.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeFix_Shell.hxx>
#include <ShapeFix_Solid.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_ErrorHandler.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_DataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>

#include <tbb/blocked_range.h>
#include <tbb/spin_mutex.h>
#include <tbb/parallel_for_each.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! The kernel's surface analysis, optionally projecting with the tree
//! algorithm; each edge task owns one, so no analysis cache is shared.
class MyShapeAnalysis_Surface : public ShapeAnalysis_Surface
{
public:
    MyShapeAnalysis_Surface (const opencascade::handle<Geom_Surface>& theSurface, bool theTree)
        : ShapeAnalysis_Surface (theSurface)
    {
        if (theTree) {
            myExtPS.SetAlgo (Extrema_ExtAlgo_Tree);
        }
    }

    void* operator new (size_t theSize) { return velto_malloc (theSize); }
    void  operator delete (void* thePtr) { velto_free (thePtr); }

    DEFINE_STANDARD_RTTI_INLINE (MyShapeAnalysis_Surface, ShapeAnalysis_Surface)
};

namespace {

typedef NCollection_IndexedMap<TopoDS_Shape, TopTools_ShapeMapHasher>                          Algo_FixShapeShapeMap;

double Algo_FixShapeSeconds (std::chrono::steady_clock::time_point theFrom)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - theFrom).count();
}

bool Algo_FixShapeCanceled (const Base_ProgressScope& theScope)
{
    return theScope.Owner().WasCanceled();
}

//! The failure of a pass whose items run in parallel, told once every item
//! has run. An exception let out of an item would cancel the items not yet
//! started, a different set from run to run and thread count to thread
//! count; the edges the items did change in place (healing works on the
//! shape it is given) would then differ too, and with them the body the
//! caller keeps when healing fails. The items all run; the failure of the
//! first item, in the items' own order, is thrown afterwards.
class Algo_FixShapeFailure
{
public:
    //! Runs theWork, item theItem's: a failure is kept, not thrown.
    template <typename Work>
    void Run (int theItem, const Work& theWork)
    {
        try {
            theWork();
        } catch (...) {
            const std::lock_guard<std::mutex> aLock (myMutex);
            if (!myFailure || theItem < myItem) {
                myFailure = std::current_exception();
                myItem    = theItem;
            }
        }
    }

    //! Throws the kept failure, if any.
    void Rethrow() const
    {
        if (myFailure) {
            std::rethrow_exception (myFailure);
        }
    }

private:
    std::mutex         myMutex;
    std::exception_ptr myFailure;
    int                myItem = 0;
};

//! The time healing may spend on one body and on each of its faces. A face
//! whose geometry sends the kernel's projections or repairs astray would
//! otherwise hold the import for minutes or for ever; the body is better
//! kept with that face as read. The kernel cannot be stopped inside one
//! projection or one face repair, so the clocks are read between them: past
//! a face's budget its remaining edges and its repair are left out, past the
//! body's the remaining faces and the last passes (shells, solids, edge
//! tolerances). A face's time adds up over the passes that work on it. Faces
//! are numbered from 1 in the order of the shape, each once.
class Algo_FixShapeBudget
{
public:
    typedef std::chrono::steady_clock Clock;

    //! Seconds, from the settings "VELTO_SHAPEHEALING_FACEBUDGET" and
    //! "VELTO_SHAPEHEALING_BODYBUDGET"; a negative or no number gives these.
    static constexpr double THE_FACE_SECONDS = 10.;
    static constexpr double THE_BODY_SECONDS = 300.;

    explicit Algo_FixShapeBudget (const TopoDS_Shape& theShape)
        : myStart (Clock::now())
    {
        const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
        myFaceBudget = Read (aSettings->DoubleValue (Base_Settings::ShapeHealing_FaceBudget, THE_FACE_SECONDS), THE_FACE_SECONDS);
        myBodyBudget = Read (aSettings->DoubleValue (Base_Settings::ShapeHealing_BodyBudget, THE_BODY_SECONDS), THE_BODY_SECONDS);
        for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            myFaces.Add (anExp.Current());
        }
        mySpent.assign (static_cast<size_t> (myFaces.Extent()), 0.);
        myLeft.assign (static_cast<size_t> (myFaces.Extent()), Kept);
    }

    //! The face's number, 0 for a face not in the shape.
    int Index (const TopoDS_Shape& theFace) const { return myFaces.FindIndex (theFace); }

    bool IsBodySpent() const { return !(Seconds (myStart) < myBodyBudget); }

    //! Whether the work on the face may go on, theFrom being when its current
    //! pass on it began; if not, the face is left as it stands. Only the task
    //! of the face calls this for it.
    bool MayGoOn (int theFace, Clock::time_point theFrom)
    {
        if (theFace < 1) {
            return !IsBodySpent();
        }
        char& aLeft = myLeft[static_cast<size_t> (theFace - 1)];
        if (aLeft == Kept && !(mySpent[static_cast<size_t> (theFace - 1)] + Seconds (theFrom) < myFaceBudget)) {
            aLeft = ByFace;
        } else if (aLeft == Kept && IsBodySpent()) {
            aLeft = ByBody;
        }
        return aLeft == Kept;
    }

    void Spend (int theFace, Clock::time_point theFrom)
    {
        if (theFace > 0) {
            mySpent[static_cast<size_t> (theFace - 1)] += Seconds (theFrom);
        }
    }

    bool IsLeft (int theFace) const { return theFace > 0 && myLeft[static_cast<size_t> (theFace - 1)] != Kept; }

    //! Whether a face was left (read once the passes over the faces ended).
    bool HasLeft() const { return std::find_if (myLeft.begin(), myLeft.end(), [] (char c) { return c != Kept; }) != myLeft.end(); }

    //! Checked between the steps of the last passes: past the body's budget
    //! they stop.
    bool MayFinish()
    {
        if (IsBodySpent()) {
            myIsCut = true;
            return false;
        }
        return true;
    }

    bool IsCut() const { return myIsCut; }

    //! One WARNING for the body when anything was left out.
    void Report() const
    {
        const int aNbLeft = static_cast<int> (std::count_if (myLeft.begin(), myLeft.end(), [] (char c) { return c != Kept; }));
        if (aNbLeft == 0 && !myIsCut) {
            return;
        }
        const std::string aByFace = ListFaces (ByFace), aByBody = ListFaces (ByBody);
        std::ostringstream aText;
        if (aNbLeft > 0) {
            aText << "Shape healing gave up on " << aNbLeft << " of " << myFaces.Extent() << " faces, which are kept as read: ";
            if (!aByFace.empty()) {
                aText << aByFace << " past the budget of " << myFaceBudget << " s per face (VELTO_SHAPEHEALING_FACEBUDGET)";
            }
            if (!aByBody.empty()) {
                aText << (aByFace.empty() ? "" : "; ") << aByBody << " past the budget of " << myBodyBudget
                      << " s per body (VELTO_SHAPEHEALING_BODYBUDGET)";
            }
        }
        if (myIsCut) {
            if (aNbLeft > 0) {
                aText << "; ";
            } else {
                aText << "Shape healing stopped past the budget of " << myBodyBudget << " s per body (VELTO_SHAPEHEALING_BODYBUDGET): ";
            }
            aText << "the body's last repairs (shells, solids, edge tolerances) are left where they stood";
        }
        VELTO_LOG_WARNING (aText.str());
    }

private:
    enum : char { Kept = 0, ByFace = 1, ByBody = 2 };

    static double Read (double theValue, double theDefault) { return theValue >= 0. ? theValue : theDefault; }

    static double Seconds (Clock::time_point theFrom) { return std::chrono::duration<double> (Clock::now() - theFrom).count(); }

    //! "face 3" or "faces 1, 2, 5" (the first ten, then how many more).
    std::string ListFaces (char theWhy) const
    {
        const int THE_SHOWN = 10;
        std::ostringstream aText;
        int aCount = 0;
        for (size_t i = 0; i < myLeft.size(); ++i) {
            if (myLeft[i] == theWhy && aCount++ < THE_SHOWN) {
                aText << (aCount > 1 ? ", " : "") << i + 1;
            }
        }
        if (aCount > THE_SHOWN) {
            aText << " and " << aCount - THE_SHOWN << " more";
        }
        return aCount == 0 ? std::string() : (aCount == 1 ? "face " : "faces ") + aText.str();
    }

    Algo_FixShapeShapeMap myFaces;
    std::vector<double>   mySpent;
    std::vector<char>     myLeft;
    Clock::time_point     myStart;
    double                myFaceBudget = THE_FACE_SECONDS;
    double                myBodyBudget = THE_BODY_SECONDS;
    std::atomic<bool>     myIsCut { false };
};

//! The time of one pass on one face, added to the face's when it ends.
class Algo_FixShapeFaceClock
{
public:
    Algo_FixShapeFaceClock (Algo_FixShapeBudget& theBudget, int theFace)
        : myBudget (theBudget), myFace (theFace), myStart (Algo_FixShapeBudget::Clock::now())
    {}

    ~Algo_FixShapeFaceClock() { myBudget.Spend (myFace, myStart); }

    bool MayGoOn() { return myBudget.MayGoOn (myFace, myStart); }

private:
    Algo_FixShapeBudget&                  myBudget;
    int                                   myFace;
    Algo_FixShapeBudget::Clock::time_point myStart;
};

//! The kernel's progress for its last passes: its user break is the
//! caller's cancellation or the body's budget running out.
class Algo_FixShapeProgress : public Base_ProgressStatusAdapter
{
public:
    Algo_FixShapeProgress (Base_ProgressScope& theScope, Algo_FixShapeBudget& theBudget)
        : Base_ProgressStatusAdapter (theScope), myBudget (theBudget)
    {}

    Standard_Boolean UserBreak() override { return Base_ProgressStatusAdapter::UserBreak() || !myBudget.MayFinish(); }

private:
    Algo_FixShapeBudget& myBudget;
};

//! Reverses the stored pcurve of the edge on (S, L) when it runs against
//! the 3D curve. The reversed copy is stored on this edge and surface
//! only: the pcurve object itself may be shared with other edges.
void Algo_FixShapeOrientPCurve (const TopoDS_Edge&                       theEdge,
                                const opencascade::handle<Geom_Surface>& theSurface,
                                const TopLoc_Location&                   theLocation)
{
    ShapeAnalysis_Edge anAnalysis;
    opencascade::handle<Geom_Curve> aCurve;
    double aFirst = 0., aLast = 0.;
    if (!anAnalysis.Curve3d (theEdge, aCurve, aFirst, aLast, Standard_False)) {
        return;
    }
    opencascade::handle<Geom2d_Curve> aPCurve;
    double aFirst2 = 0., aLast2 = 0.;
    if (!HasPCurve (theEdge, theSurface, theLocation, aPCurve, aFirst2, aLast2) || aPCurve.IsNull()) {
        return;
    }
    const double d3 = 0.05 * (aLast - aFirst), d2 = 0.05 * (aLast2 - aFirst2);
    const gp_Pnt aP1 = aCurve->Value (aFirst + d3), aP2 = aCurve->Value (aLast - d3);
    const gp_Trsf& aTrsf = theLocation.Transformation();
    const gp_Pnt2d aUV1 = aPCurve->Value (aFirst2 + d2), aUV2 = aPCurve->Value (aLast2 - d2);
    const gp_Pnt aQ1 = theSurface->Value (aUV1.X(), aUV1.Y()).Transformed (aTrsf);
    const gp_Pnt aQ2 = theSurface->Value (aUV2.X(), aUV2.Y()).Transformed (aTrsf);
    const double aStraight = aP1.SquareDistance (aQ1) + aP2.SquareDistance (aQ2);
    const double aCrossed = aP1.SquareDistance (aQ2) + aP2.SquareDistance (aQ1);
    if (!(aStraight > aCrossed)) {
        return;
    }
    // The representation found by the lookup above: its range is shared by
    // both pcurves of a seam, which are therefore reversed together.
    const TopLoc_Location aLoc = theLocation.Predivided (theEdge.Location());
    BRep_TEdge* aTEdge = static_cast<BRep_TEdge*> (theEdge.TShape().get());
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->ChangeCurves()); anIt.More(); anIt.Next()) {
        const opencascade::handle<BRep_CurveRepresentation>& aRep = anIt.Value();
        if (!aRep->IsCurveOnSurface (theSurface, aLoc)) {
            continue;
        }
        const double a = aPCurve->ReversedParameter (aLast2), b = aPCurve->ReversedParameter (aFirst2);
        const opencascade::handle<Geom2d_Curve> aReversed = aPCurve->Reversed();
        if (aRep->IsCurveOnClosedSurface()) {
            const bool isSecond = aRep->PCurve2() == aPCurve && aRep->PCurve() != aPCurve;
            const opencascade::handle<Geom2d_Curve>& anOther = isSecond ? aRep->PCurve() : aRep->PCurve2();
            const double aTol = Precision::Confusion() / 100.;
            if (anOther.IsNull() || std::abs (anOther->ReversedParameter (aLast2) - a) > aTol
                || std::abs (anOther->ReversedParameter (aFirst2) - b) > aTol) {
                return; // the two pcurves would need different ranges
            }
            const opencascade::handle<Geom2d_Curve> anOtherReversed = anOther->Reversed();
            aRep->PCurve2 (isSecond ? aReversed : anOtherReversed);
            aRep->PCurve (isSecond ? anOtherReversed : aReversed);
        } else {
            aRep->PCurve (aReversed);
        }
        BRep_GCurve* aGCurve = static_cast<BRep_GCurve*> (aRep.get());
        aGCurve->SetRange (a, b);
        aGCurve->Update();
        aTEdge->Modified (Standard_True);
        if (a != aFirst || b != aLast) {
            aTEdge->SameRange (Standard_False);
            aTEdge->SameParameter (Standard_False);
        }
        return;
    }
}

//! Reverses the pcurves that run against their edge's 3D curve, so that the
//! kernel's wire fixing need not test every edge for it.
void Algo_FixShapeOrientPCurves (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer aFaceExp (theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        TopLoc_Location aLoc;
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace, aLoc);
        // A plane's pcurves are computed by projection when missing; a stored
        // one is left as it is.
        if (aSurface.IsNull() || aSurface->IsInstance (STANDARD_TYPE (Geom_Plane))) {
            continue;
        }
        for (TopExp_Explorer anEdgeExp (aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeExp.Current());
            if (!BRep_Tool::Degenerated (anEdge)) {
                Algo_FixShapeOrientPCurve (anEdge, aSurface, aLoc);
            }
        }
    }
}

//! Whether pcurves on the surface are computed on demand by the kernel and
//! never stored: a plane, also trimmed.
bool Algo_FixShapeIsPlanar (const opencascade::handle<Geom_Surface>& theSurface)
{
    opencascade::handle<Geom_Surface> aSurface = theSurface;
    if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (aSurface.get())) {
        aSurface = aTrimmed->BasisSurface();
    }
    return aSurface->IsKind (STANDARD_TYPE (Geom_Plane));
}

//! The precision the kernel's face repair works at: thePrecision, lowered to
//! half the face's least edge size when that lies above 1e-7.
double Algo_FixShapeFacePrecision (const TopoDS_Face& theFace, double thePrecision)
{
    TopoDS_Shape aFace = theFace;
    const double m = std::min (thePrecision, 0.5 * ShapeFix::LeastEdgeSize (aFace)) * 1.00001;
    return (thePrecision > m && m > Precision::Confusion()) ? m : thePrecision;
}

//! The pcurve representations one face added, each with its edge.
typedef std::vector<std::pair<TopoDS_Edge, opencascade::handle<BRep_CurveRepresentation>>> Algo_FixShapeAddedPCurves;

//! Records the representation of the edge on the surface at the location
//! (the last one: the kernel's builder appends), when theAdded is given.
void Algo_FixShapeRecordAdded (const TopoDS_Edge&                       theEdge,
                               const opencascade::handle<Geom_Surface>& theSurface,
                               const TopLoc_Location&                   theLocation,
                               Algo_FixShapeAddedPCurves*               theAdded)
{
    if (!theAdded) {
        return;
    }
    const TopLoc_Location aLocation = theLocation.Predivided (theEdge.Location());
    opencascade::handle<BRep_CurveRepresentation> aFound;
    const BRep_TEdge* aTEdge = static_cast<const BRep_TEdge*> (theEdge.TShape().get());
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        if (anIt.Value()->IsCurveOnSurface (theSurface, aLocation)) {
            aFound = anIt.Value();
        }
    }
    if (!aFound.IsNull()) {
        theAdded->emplace_back (theEdge, aFound);
    }
}

//! Puts the representations the faces added at the end of their edges'
//! lists, face after face in the faces' order, as one thread adding them
//! face after face would have left them: faces run side by side append to a
//! shared edge in whatever order their tasks reach it, and the order shows
//! in what is written out (and in which pcurve a lookup finds first).
void Algo_FixShapeOrderAdded (const std::vector<Algo_FixShapeAddedPCurves>& theAdded)
{
    for (const Algo_FixShapeAddedPCurves& aFace : theAdded) {
        for (const std::pair<TopoDS_Edge, opencascade::handle<BRep_CurveRepresentation>>& anAdded : aFace) {
            BRep_TEdge* aTEdge = static_cast<BRep_TEdge*> (anAdded.first.TShape().get());
            BRep_ListOfCurveRepresentation& aList = aTEdge->ChangeCurves();
            for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aList); anIt.More(); anIt.Next()) {
                if (anIt.Value() == anAdded.second) {
                    aList.Remove (anIt);
                    aList.Append (anAdded.second);
                    break;
                }
            }
        }
    }
}

//! How far the edge's pcurve on the surface, put on the surface, lies from
//! its 3D curve at the ends, the middle and the quarters of its range; -1
//! when either curve is missing or unbounded.
double Algo_FixShapeCurveGap (const TopoDS_Edge&                       theEdge,
                              const opencascade::handle<Geom_Surface>& theSurface,
                              const TopLoc_Location&                   theLocation)
{
    double aFirst = 0., aLast = 0., aPFirst = 0., aPLast = 0.;
    const opencascade::handle<Geom_Curve>   aCurve  = BRep_Tool::Curve (theEdge, aFirst, aLast);
    const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (theEdge, theSurface, theLocation, aPFirst, aPLast);
    if (aCurve.IsNull() || aPCurve.IsNull() || Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)
        || Precision::IsInfinite (aPFirst) || Precision::IsInfinite (aPLast)) {
        return -1.;
    }
    const gp_Trsf aPlacement = (theLocation.Predivided (theEdge.Location())).Transformation();
    double        aGap       = 0.;
    for (int k = 0; k <= 4; ++k) {
        const gp_Pnt2d aUV = aPCurve->Value (aPFirst + (aPLast - aPFirst) * k / 4.);
        const gp_Pnt   anOn = theSurface->Value (aUV.X(), aUV.Y()).Transformed (aPlacement);
        aGap = std::max (aGap, anOn.Distance (aCurve->Value (aFirst + (aLast - aFirst) * k / 4.)));
    }
    return aGap;
}

//! Whether the edge's projected pcurve lies off its 3D curve by more than a
//! ten-thousandth of the curve's extent (and more than 1e-6), where the
//! search's grid may have missed the nearest points.
bool Algo_FixShapeIsOffItsEdge (const TopoDS_Edge&                       theEdge,
                                const opencascade::handle<Geom_Surface>& theSurface,
                                const TopLoc_Location&                   theLocation)
{
    const double aGap = Algo_FixShapeCurveGap (theEdge, theSurface, theLocation);
    if (aGap < 0.) {
        return false;
    }
    Bnd_Box aBox;
    BRepBndLib::Add (theEdge, aBox, false);
    return !aBox.IsVoid() && aGap > std::max (1e-4 * std::sqrt (aBox.SquareExtent()), 1e-6);
}

//! Projects the edge onto the surface once more with theAnalysis, in place
//! of the pcurve(s) it has there, and keeps the new one where it lies
//! nearer its 3D curve by a tenth at least, else the one it had (the two
//! searches' answers differ in the last digits on most edges).
void Algo_FixShapeProjectAgain (const TopoDS_Edge&                                theEdge,
                                const opencascade::handle<Geom_Surface>&          theSurface,
                                const TopLoc_Location&                            theLocation,
                                bool                                              theIsSeam,
                                const opencascade::handle<ShapeAnalysis_Surface>& theAnalysis,
                                double                                            thePrecision)
{
    const TopoDS_Edge anEdge = TopoDS::Edge (theEdge.Oriented (TopAbs_FORWARD));
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_Curve> aKept = BRep_Tool::CurveOnSurface (anEdge, theSurface, theLocation, aFirst, aLast);
    const opencascade::handle<Geom2d_Curve> aKeptReversed =
      theIsSeam ? BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdge.Reversed()), theSurface, theLocation, aFirst, aLast)
                : opencascade::handle<Geom2d_Curve>();
    const double aKeptGap = Algo_FixShapeCurveGap (anEdge, theSurface, theLocation);
    const double aTolerance = BRep_Tool::Tolerance (anEdge);
    BRep_Builder aBuilder;
    const auto aPut = [&] (const opencascade::handle<Geom2d_Curve>& theCurve, const opencascade::handle<Geom2d_Curve>& theReversed) {
        if (theIsSeam) {
            aBuilder.UpdateEdge (anEdge, theCurve, theReversed, theSurface, theLocation, aTolerance);
        } else {
            aBuilder.UpdateEdge (anEdge, theCurve, theSurface, theLocation, aTolerance);
        }
    };
    aPut (opencascade::handle<Geom2d_Curve>(), opencascade::handle<Geom2d_Curve>());
    ShapeFix_Edge().FixAddPCurve (anEdge, theSurface, theLocation, theIsSeam, theAnalysis, thePrecision);
    const double aGap = Algo_FixShapeCurveGap (anEdge, theSurface, theLocation);
    if (aGap >= 0. && aGap < 0.9 * aKeptGap) {
        return;
    }
    aPut (aKept, aKeptReversed);
    aBuilder.Range (anEdge, theSurface, theLocation, aFirst, aLast);
}

//! Brings the projected pcurve of a closed edge that makes one whole turn
//! of a periodic surface onto the surface's own parameter range. The
//! projection starts such a turn where the edge's vertex lies, which on the
//! seam may be either end of the range: a turn from 2 pi to 4 pi, beside
//! the seam's curves at 0 and 2 pi, leaves a wire the kernel's shift repair
//! cannot close (it moves the seam onto the turn, not the turn onto the
//! seam), and the face covers the surface twice.
void Algo_FixShapeTurnIntoRange (const TopoDS_Edge&                       theEdge,
                                 const opencascade::handle<Geom_Surface>& theSurface,
                                 const TopLoc_Location&                   theLocation)
{
    TopoDS_Vertex aFirstVertex, aLastVertex;
    TopExp::Vertices (theEdge, aFirstVertex, aLastVertex);
    if (aFirstVertex.IsNull() || !aFirstVertex.IsSame (aLastVertex)) {
        return;
    }
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (theEdge, theSurface, theLocation, aFirst, aLast);
    if (aCurve.IsNull()) {
        return;
    }
    const gp_Pnt2d aStart = aCurve->Value (aFirst), anEnd = aCurve->Value (aLast);
    double aBounds[4] = { 0., 0., 0., 0. };
    theSurface->Bounds (aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
    for (int aDir = 0; aDir < 2; ++aDir) {
        if (!(aDir == 0 ? theSurface->IsUPeriodic() : theSurface->IsVPeriodic())) {
            continue;
        }
        const double aPeriod = aDir == 0 ? theSurface->UPeriod() : theSurface->VPeriod();
        const double aLow    = std::min (aStart.Coord (aDir + 1), anEnd.Coord (aDir + 1));
        const double aSpan   = std::abs (anEnd.Coord (aDir + 1) - aStart.Coord (aDir + 1));
        if (std::abs (aSpan - aPeriod) > Precision::PConfusion()) {
            continue;
        }
        const double aTurns = std::round ((aBounds[2 * aDir] - aLow) / aPeriod);
        if (aTurns != 0.) {
            aCurve->Translate (gp_Vec2d (aDir == 0 ? aTurns * aPeriod : 0., aDir == 0 ? 0. : aTurns * aPeriod));
        }
        return;
    }
}

//! Adds the pcurves the face's edges lack on its surface, as the kernel's
//! wire repair would add them first; on a surface with a singularity none.
//! On a plane the kernel needs none stored, but it then projects the edge
//! anew each time its pcurve there is asked for, tens of times per edge in
//! a repair: that same projection is stored once.
//! theLock (edge) gives what holds the edge while it lives: the faces of one
//! edge may run at once. A pcurve depends only on its face and on the edge's
//! 3D curve, range and vertex tolerances, which nothing changes here, so the
//! faces may come in any order: the pcurves are the same. Their order in the
//! edge's list is not: theAdded (when given) receives each representation
//! added, so that the caller can put them in the faces' order afterwards.
//! With theIsTree the projections use the kernel's tree algorithm at 1e-7.
//! Past the face's budget the remaining edges are left without theirs.
template <typename EdgeLock>
void Algo_FixShapeAddPCurves (const TopoDS_Face&         theFace,
                              double                     thePrecision,
                              bool                       theIsTree,
                              const EdgeLock&            theLock,
                              Algo_FixShapeBudget&       theBudget,
                              Algo_FixShapeAddedPCurves* theAdded = nullptr)
{
    Algo_FixShapeFaceClock aClock (theBudget, theBudget.Index (theFace));
    TopLoc_Location aLocation;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, aLocation);
    if (aSurface.IsNull()) {
        return;
    }
    const bool isPlanar = Algo_FixShapeIsPlanar (aSurface);
    TopTools_IndexedMapOfShape anEdges;
    std::vector<int> aUses;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const int anIndex = anEdges.Add (anExp.Current());
        aUses.resize (static_cast<size_t> (anEdges.Extent()), 0);
        ++aUses[static_cast<size_t> (anIndex - 1)];
    }
    // One analysis of the surface for all the edges, as the kernel's wire
    // repair shares it: its projection grid costs more than the projections.
    // It works on a copy: the kernel's evaluation of some surfaces (offsets,
    // sweeps) keeps caches, and another face may share the surface. The
    // repair tool is new for each edge: its projector keeps the points it
    // projected last while the analysis stays the same, which would let one
    // edge's projection start from another's.
    opencascade::handle<ShapeAnalysis_Surface> anAnalysis, aNearest;
    double aPrecision = thePrecision;
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        if (!aClock.MayGoOn()) {
            return;
        }
        [[maybe_unused]] const auto aLock = theLock (anEdge);
        double aFirst = 0., aLast = 0.;
        if (isPlanar) {
            Standard_Boolean isStored = Standard_True;
            if (BRep_Tool::IsClosed (anEdge, theFace)) {
                continue;
            }
            const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast, &isStored);
            if (!aCurve.IsNull() && !isStored) {
                BRep_Builder aBuilder;
                aBuilder.UpdateEdge (anEdge, aCurve, theFace, BRep_Tool::Tolerance (anEdge));
                aBuilder.Range (anEdge, theFace, aFirst, aLast);
                Algo_FixShapeRecordAdded (anEdge, aSurface, aLocation, theAdded);
            }
            continue;
        }
        if (!BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast).IsNull()) {
            continue;
        }
        if (anAnalysis.IsNull()) {
            anAnalysis = new MyShapeAnalysis_Surface (opencascade::handle<Geom_Surface>::DownCast (
              aLocation.IsIdentity() ? aSurface->Copy() : aSurface->Transformed (aLocation.Transformation())), theIsTree);
            // The kernel's wire repair cuts an edge at a singularity of the
            // surface (a pole), and closes the boundary there with a
            // degenerated edge, only when it adds the edge's pcurve itself:
            // a pcurve added here would run across the pole, and the seam
            // repair would cut the face into slivers.
            if (anAnalysis->HasSingularities (thePrecision)
                && anAnalysis->HasSingularities (Algo_FixShapeFacePrecision (theFace, thePrecision))) {
                return;
            }
            aPrecision = theIsTree ? Precision::Confusion() : Algo_FixShapeFacePrecision (theFace, thePrecision);
        }
        // An edge used twice by the face is its seam.
        const bool isSeam = aUses[static_cast<size_t> (i - 1)] > 1;
        ShapeFix_Edge().FixAddPCurve (anEdge, aSurface, aLocation, isSeam, anAnalysis, aPrecision);
        // The tree search of the nearest points samples the surface on a
        // grid: on a patch whose parameters crowd into a corner it can take
        // a far point for the nearest one, and the pcurve then runs off
        // its edge (a sliver of 0.05 mm2 read as 225 mm2). The kernel's own
        // search projects such an edge anew; the clearly better fit is kept.
        if (theIsTree && Algo_FixShapeIsOffItsEdge (anEdge, aSurface, aLocation)) {
            if (aNearest.IsNull()) {
                aNearest = new MyShapeAnalysis_Surface (opencascade::handle<Geom_Surface>::DownCast (
                  aLocation.IsIdentity() ? aSurface->Copy() : aSurface->Transformed (aLocation.Transformation())), false);
            }
            Algo_FixShapeProjectAgain (anEdge, aSurface, aLocation, isSeam, aNearest, Algo_FixShapeFacePrecision (theFace, thePrecision));
        }
        if (!isSeam) {
            Algo_FixShapeTurnIntoRange (anEdge, aSurface, aLocation);
        }
        Algo_FixShapeRecordAdded (anEdge, aSurface, aLocation, theAdded);
    }
}

//! The lock of Algo_FixShapeAddPCurves when one thread adds every pcurve.
struct Algo_FixShapeNoEdgeLock
{
    int operator() (const TopoDS_Edge&) const { return 0; }
};

//! Whether the pcurves are projected with the kernel's tree algorithm
//! ("VELTO_EXTALGO" above 1, as by default). Sequential healing adds them
//! the same way as the parallel pass, before the kernel's repair: left to
//! the kernel, they would be projected otherwise (its own algorithm and
//! precision), and the two would give other tolerances, even volumes.
bool Algo_FixShapeIsTree()
{
    return Base_Settings::Default()->IntValue (Base_Settings::ShapeHealing_ExtAlgo, 2) > 1;
}

//! The pcurves of every face, one face after the other.
void Algo_FixShapeAddAllPCurves (const TopoDS_Shape& theShape, double thePrecision, Algo_FixShapeBudget& theBudget)
{
    const bool isTree = Algo_FixShapeIsTree();
    // Failures told at the end, as by the parallel pass.
    Algo_FixShapeFailure aFailure;
    int                  aNumber = 0;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        aFailure.Run (++aNumber, [&] {
            Algo_FixShapeAddPCurves (TopoDS::Face (aFaces.Current()), thePrecision, isTree, Algo_FixShapeNoEdgeLock(), theBudget);
        });
    }
    aFailure.Rethrow();
}

//! The same pcurves, faces in parallel. The work is grouped by face, not by
//! edge, so that the analysis of each surface is built once, and only when
//! an edge of the face lacks its pcurve. Each edge is locked by its
//! underlying edge: the copies of a placed face share it.
void Algo_FixShapeEdges (const TopoDS_Shape&       theShape,
                         double                    thePrecision,
                         const Base_ProgressScope& theScope,
                         Algo_FixShapeBudget&      theBudget)
{
    const auto aStart = std::chrono::steady_clock::now();
    Algo_FixShapeShapeMap aFaces, anEdges;
    for (TopExp_Explorer aFaceExp (theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        aFaces.Add (aFaceExp.Current());
    }
    for (TopExp_Explorer anEdgeExp (theShape, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
        anEdges.Add (anEdgeExp.Current().Located (TopLoc_Location()));
    }
    const Base_ProgressStatus aStatus = theScope.Owner();
    const bool isTree = Algo_FixShapeIsTree();
    std::vector<tbb::spin_mutex> aLocks (static_cast<size_t> (anEdges.Extent()));
    const auto aLock = [&] (const TopoDS_Edge& theEdge) {
        return std::unique_lock<tbb::spin_mutex> (aLocks[static_cast<size_t> (anEdges.FindIndex (theEdge.Located (TopLoc_Location())) - 1)]);
    };
    if (aFaces.Extent() > 0) {
        std::vector<Algo_FixShapeAddedPCurves> anAdded (static_cast<size_t> (aFaces.Extent()));
        tbb::task_group_context aContext;
        Algo_FixShapeFailure    aFailure;
        tbb::parallel_for (tbb::blocked_range<int> (1, aFaces.Extent() + 1, 1), [&] (const tbb::blocked_range<int>& theRange) {
            for (int i = theRange.begin(); i != theRange.end(); ++i) {
                if (aStatus.WasCanceled()) {
                    tbb::task::current_context()->cancel_group_execution();
                    return;
                }
                aFailure.Run (i, [&] {
                    Algo_FixShapeAddPCurves (TopoDS::Face (aFaces (i)), thePrecision, isTree, aLock, theBudget,
                                             &anAdded[static_cast<size_t> (i - 1)]);
                });
            }
        }, tbb::simple_partitioner(), aContext);
        aFailure.Rethrow();
        Algo_FixShapeOrderAdded (anAdded);
    }
    VELTO_LOG_DEBUG ("FixShapeEdges time: " << Algo_FixShapeSeconds (aStart));
}

//! Turns, in full turns, of a p-curve beyond which a face's boundary counts
//! as tangled (see Algo_FixShapeIsTangled). Smooth boundaries turn a few
//! times at most (7 seen on a teapot's handle); a curve projected on a
//! garbled surface (a damaged file) turns tens of times.
const double THE_ALGO_FIXSHAPE_MAX_TURNS = 16.;

//! Halvings of a piece of a p-curve whose tangent turns more than
//! THE_ALGO_FIXSHAPE_TURN_STEP between its ends: past them the piece counts
//! with the angle between its ends.
const int    THE_ALGO_FIXSHAPE_TURN_DEPTH = 6;
const double THE_ALGO_FIXSHAPE_TURN_STEP  = M_PI / 8.;

//! The turning of a control polygon, in radians: the sum of the angles
//! between its successive sides, sides of no length left out.
double Algo_FixShapePolygonTurning (const Geom2d_BSplineCurve& theCurve)
{
    double   aTurning = 0.;
    gp_Vec2d aPrevious;
    bool     hasPrevious = false;
    for (int i = 1; i < theCurve.NbPoles(); ++i) {
        const gp_Vec2d aSide (theCurve.Pole (i), theCurve.Pole (i + 1));
        if (!(aSide.SquareMagnitude() > 1e-24)) {
            continue;
        }
        if (hasPrevious) {
            aTurning += std::fabs (aPrevious.Angle (aSide));
        }
        aPrevious   = aSide;
        hasPrevious = true;
    }
    return aTurning;
}

//! The tangent of theCurve at theU, evaluated on the span from knot
//! theSpan to the next (one-sided at the span's ends); false where the
//! curve stops there (no tangent).
bool Algo_FixShapeTangent (const Geom2d_BSplineCurve& theCurve, double theU, int theSpan, gp_Vec2d& theTangent)
{
    gp_Pnt2d aPoint;
    theCurve.LocalD1 (theU, theSpan, theSpan + 1, aPoint, theTangent);
    return theTangent.SquareMagnitude() > 1e-28;
}

//! The turning of theCurve's tangent from theFrom (tangent theA) to theTo
//! (tangent theB) within one span: the angle between the ends, the piece
//! halved where that angle is large, so that no turn of half a round or
//! more between two samples is taken for a small one the other way.
double Algo_FixShapePieceTurning (const Geom2d_BSplineCurve& theCurve,
                                  int                        theSpan,
                                  double                     theFrom,
                                  double                     theTo,
                                  const gp_Vec2d&            theA,
                                  const gp_Vec2d&            theB,
                                  int                        theDepth)
{
    const double anAngle = std::fabs (theA.Angle (theB));
    const double aMiddle = 0.5 * (theFrom + theTo);
    gp_Vec2d     aTangent;
    if (theDepth == 0 || anAngle < THE_ALGO_FIXSHAPE_TURN_STEP || !Algo_FixShapeTangent (theCurve, aMiddle, theSpan, aTangent)) {
        return anAngle;
    }
    return Algo_FixShapePieceTurning (theCurve, theSpan, theFrom, aMiddle, theA, aTangent, theDepth - 1)
         + Algo_FixShapePieceTurning (theCurve, theSpan, aMiddle, theTo, aTangent, theB, theDepth - 1);
}

//! Whether theCurve turns, over [theFirst, theLast], by more than theLimit
//! radians: its tangent sampled degree + 1 times per knot span, each piece
//! between samples halved while its tangent turns much, the kinks at knots
//! counted. Stops once past the limit.
bool Algo_FixShapeTurnsPast (const Geom2d_BSplineCurve& theCurve, double theFirst, double theLast, double theLimit)
{
    const int aNbSteps = theCurve.Degree() + 1;
    double    aTurning = 0.;
    gp_Vec2d  aPrevious;
    bool      hasPrevious = false;
    for (int k = theCurve.FirstUKnotIndex(); k < theCurve.LastUKnotIndex(); ++k) {
        const double a = std::max (theFirst, theCurve.Knot (k)), b = std::min (theLast, theCurve.Knot (k + 1));
        if (!(b > a)) {
            continue;
        }
        double aPreviousU = a;
        for (int i = 0; i <= aNbSteps; ++i) {
            const double u = i == aNbSteps ? b : a + (b - a) * i / aNbSteps;
            gp_Vec2d     aTangent;
            if (!Algo_FixShapeTangent (theCurve, u, k, aTangent)) {
                continue;
            }
            if (hasPrevious) {
                // The first sample of a span meets the last of the one before
                // at a knot: the angle between them is the kink there.
                aTurning += i == 0 ? std::fabs (aPrevious.Angle (aTangent))
                                   : Algo_FixShapePieceTurning (theCurve, k, aPreviousU, u, aPrevious, aTangent,
                                                                THE_ALGO_FIXSHAPE_TURN_DEPTH);
                if (aTurning > theLimit) {
                    return true;
                }
            }
            aPrevious   = aTangent;
            aPreviousU  = u;
            hasPrevious = true;
        }
    }
    return false;
}

//! Whether a boundary curve of the face winds so often in the parameter
//! plane that the kernel's repair of crossing boundaries would not end in
//! reasonable time: it cuts one loop per round and checks the whole curve
//! again each round, and a tangled curve crosses itself hundreds of times
//! (a minute and more for one face). The curve itself is judged, over its
//! edge's range: the turning of its control polygon only bounds the
//! curve's, and grows with the poles of a close fit (a smooth pcurve of
//! degree 11 and 1,211 poles whose polygon turns 47 times turns twice),
//! so only a polygon past the limit has its curve sampled.
bool Algo_FixShapeIsTangled (const TopoDS_Face& theFace)
{
    const double aLimit = 2. * M_PI * THE_ALGO_FIXSHAPE_MAX_TURNS;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        double aFirst = 0., aLast = 0.;
        opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), theFace, aFirst, aLast);
        if (const Geom2d_TrimmedCurve* aTrimmed = dynamic_cast<const Geom2d_TrimmedCurve*> (aCurve.get())) {
            aCurve = aTrimmed->BasisCurve();
        }
        const Geom2d_BSplineCurve* aSpline = dynamic_cast<const Geom2d_BSplineCurve*> (aCurve.get());
        if (!aSpline || !(Algo_FixShapePolygonTurning (*aSpline) > aLimit)) {
            continue;
        }
        if (Algo_FixShapeTurnsPast (*aSpline, std::max (aFirst, aSpline->FirstParameter()), std::min (aLast, aSpline->LastParameter()),
                                    aLimit)) {
            return true;
        }
    }
    return false;
}

//! Share of its wire's length beyond which a pcurve lying off its edge marks
//! the face's boundary as wrong in the parameter plane. Sound boundaries
//! stay below a thousandth; the damaged ones measured lie near a half and above.
const double THE_ALGO_FIXSHAPE_FAR_BOUNDARY = 0.1;

//! Whether a pcurve of the face lies far from its edge's curve: sampled at
//! both ends and the middle, beyond ten times the working precision and a
//! tenth of its wire's length. The middle is measured by projection, so
//! that an edge whose two curves run at different speeds is not counted.
//! Such a boundary crosses itself in the parameter plane where the edges
//! do not, and the kernel's search for those crossings (its 2D curve
//! intersection, which subdivides the curves recursively) can run for
//! minutes on one face.
//! How far, in diagonals of the box of a boundary's sample points, a
//! control point of its pcurves may lie outside that box. Control polygons
//! hug their curves; a pole millions of diagonals away is a damaged number,
//! and the kernel's classification of points against such a face runs for
//! minutes.
const double THE_ALGO_FIXSHAPE_FAR_POLES = 1.e3;

//! Adds the control points of a (trimmed) B-spline or Bezier pcurve.
void Algo_FixShapeAddPoles (const opencascade::handle<Geom2d_Curve>& theCurve, Bnd_Box2d& theBox)
{
    opencascade::handle<Geom2d_Curve> aCurve = theCurve;
    while (const auto aTrimmed = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (aCurve)) {
        aCurve = aTrimmed->BasisCurve();
    }
    if (const auto aBSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aCurve)) {
        for (int i = 1; i <= aBSpline->NbPoles(); ++i) {
            theBox.Add (aBSpline->Pole (i));
        }
    } else if (const auto aBezier = opencascade::handle<Geom2d_BezierCurve>::DownCast (aCurve)) {
        for (int i = 1; i <= aBezier->NbPoles(); ++i) {
            theBox.Add (aBezier->Pole (i));
        }
    }
}

//! Whether the poles reach farther outside the sampled box than
//! THE_ALGO_FIXSHAPE_FAR_POLES of its diagonals (or are no numbers).
bool Algo_FixShapeArePolesFar (const Bnd_Box2d& theSampled, const Bnd_Box2d& thePoles)
{
    if (theSampled.IsVoid() || thePoles.IsVoid()) {
        return false;
    }
    double aU0, aV0, aU1, aV1, aPU0, aPV0, aPU1, aPV1;
    theSampled.Get (aU0, aV0, aU1, aV1);
    thePoles.Get (aPU0, aPV0, aPU1, aPV1);
    const double aReach = THE_ALGO_FIXSHAPE_FAR_POLES * std::max (std::hypot (aU1 - aU0, aV1 - aV0), Precision::PConfusion());
    const double anOut  = std::max ({ aU0 - aPU0, aPU1 - aU1, aV0 - aPV0, aPV1 - aV1 });
    return !(anOut <= aReach);
}

bool Algo_FixShapeIsFarBoundary (const TopoDS_Face& theFace, double thePrecision)
{
    TopLoc_Location aFaceLoc;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, aFaceLoc);
    if (aSurface.IsNull()) {
        return false;
    }
    const gp_Trsf& aFaceTrsf = aFaceLoc.Transformation();
    // Not the edges' tolerances: the repair of a neighbouring face may have
    // raised them to cover these very pcurves.
    const double aNear = 10. * thePrecision;
    // The parameter-plane box of the boundary's sample points, and that of
    // the control points of its B-spline pcurves: a damaged pole (a number
    // changed to 1e10) sends the boundary far away between the samples.
    Bnd_Box2d aSampled, aPoles;
    for (TopoDS_Iterator aWires (theFace); aWires.More(); aWires.Next()) {
        if (aWires.Value().ShapeType() != TopAbs_WIRE) {
            continue;
        }
        double aLength = 0., aMiss = 0.;
        for (TopExp_Explorer anExp (aWires.Value(), TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            TopLoc_Location anEdgeLoc;
            double aFirst = 0., aLast = 0., aFirst2 = 0., aLast2 = 0.;
            const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (anEdge, anEdgeLoc, aFirst, aLast);
            if (aCurve.IsNull() || BRep_Tool::Degenerated (anEdge)) {
                continue;
            }
            const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst2, aLast2);
            if (aPCurve.IsNull()) {
                continue;
            }
            const gp_Trsf& anEdgeTrsf = anEdgeLoc.Transformation();
            const double aMid = 0.5 * (aFirst + aLast);
            const double aT2[3] = { aFirst2, 0.5 * (aFirst2 + aLast2), aLast2 };
            const gp_Pnt aP[3] = { aCurve->Value (aFirst).Transformed (anEdgeTrsf), aCurve->Value (aMid).Transformed (anEdgeTrsf),
                                   aCurve->Value (aLast).Transformed (anEdgeTrsf) };
            aLength += aP[0].Distance (aP[1]) + aP[1].Distance (aP[2]);
            gp_Pnt aQ[3];
            for (int i = 0; i < 3; ++i) {
                const gp_Pnt2d anUV = aPCurve->Value (aT2[i]);
                aSampled.Add (anUV);
                aQ[i] = aSurface->Value (anUV.X(), anUV.Y()).Transformed (aFaceTrsf);
            }
            Algo_FixShapeAddPoles (aPCurve, aPoles);
            // A pcurve running against its edge is turned round by the kernel's
            // wire repair: its ends count either way round.
            double aDistance = std::min (std::max (aP[0].Distance (aQ[0]), aP[2].Distance (aQ[2])),
                                         std::max (aP[0].Distance (aQ[2]), aP[2].Distance (aQ[0])));
            double aMidDistance = aP[1].Distance (aQ[1]);
            if (aMidDistance > aNear && aMidDistance > aMiss) {
                GeomAPI_ProjectPointOnCurve aProjector (aQ[1].Transformed (anEdgeTrsf.Inverted()), aCurve, aFirst, aLast);
                if (aProjector.NbPoints() > 0) {
                    aMidDistance = std::min (aMidDistance, aProjector.LowerDistance());
                }
            }
            aDistance = std::max (aDistance, aMidDistance);
            if (aDistance > aNear) {
                aMiss = std::max (aMiss, aDistance);
            }
        }
        if (aMiss > THE_ALGO_FIXSHAPE_FAR_BOUNDARY * aLength) {
            return true;
        }
    }
    return Algo_FixShapeArePolesFar (aSampled, aPoles);
}

void Algo_FixShapeReportFarBoundary (int theFace, const TopoDS_Face& theShape)
{
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theShape);
    VELTO_LOG_WARNING ("Face " << theFace << " (" << (aSurface.IsNull() ? "no surface" : aSurface->DynamicType()->Name())
                       << "): the parameter-space curves of its boundary lie far from its edges; crossings in its boundary "
                          "are kept as they are");
}

//! Leaves the orientation of the solids' shells as read. The kernel decides
//! it by classifying a point of each face against the solid, which, on a
//! face whose boundary in the parameter plane is wrong, searches for an
//! inside point for minutes (seen on tori whose parameter-space curves were
//! laid out the other way round) and could not be trusted anyway.
void Algo_FixShapeKeepSolidOrientation (const opencascade::handle<ShapeFix_Shape>& theTool)
{
    theTool->FixSolidTool()->FixShellOrientationMode() = 0;
    VELTO_LOG_WARNING ("The orientation of solids is kept as read: the boundaries of some faces lie far from their edges");
}

void Algo_FixShapeReportTangled()
{
    VELTO_LOG_WARNING ("A face boundary curve winds too often to repair where it crosses itself; it is kept as it is");
}

//! The wire repair's modes, for the kernel tool and for each face's own.
void Algo_FixShapeSetWireModes (const opencascade::handle<ShapeFix_Wire>& theFixer)
{
    theFixer->ModifyGeometryMode() = Standard_True;
    theFixer->ModifyTopologyMode() = Standard_False;
    theFixer->ClosedWireMode() = Standard_True;
    theFixer->PreferencePCurveMode() = Standard_True;
    theFixer->FixGaps2dMode() = 0;
    theFixer->SetMinTolerance (1e-6);
}

//! theWire of theFace cut into closed loops where it passes a vertex more
//! than once: walked in its own order, each time the walk comes back to a
//! vertex it passed since the last cut, the edges since then are one loop.
//! The kernel's own repair of such wires takes the ends of the pieces
//! between those vertices from a map in the order of their addresses where
//! a piece's edges run both ways, and so joined the pieces differently from
//! run to run. Empty where the wire is kept whole: it does not touch itself,
//! it holds a seam (whose two uses stay in one wire), its edges do not
//! follow one another end to start, or a loop would not close in the
//! parameter plane (checked, as the kernel checks it, off planes).
std::vector<TopoDS_Wire> Algo_FixShapeLoops (const TopoDS_Wire& theWire, const TopoDS_Face& theFace, double thePrecision)
{
    std::vector<TopoDS_Wire> aLoops;
    if (BRep_Tool::Surface (theFace).IsNull()) {
        return aLoops;
    }
    const opencascade::handle<ShapeAnalysis_Wire> anAnalysis = new ShapeAnalysis_Wire (theWire, theFace, thePrecision);
    TopTools_IndexedMapOfShape         aTouching;
    TopTools_DataMapOfShapeListOfShape aVertexEdges;
    TopTools_MapOfShape                aSmall, aSeams;
    if (!anAnalysis->CheckLoop (aTouching, aVertexEdges, aSmall, aSeams) || !aSeams.IsEmpty()) {
        return aLoops;
    }
    const opencascade::handle<ShapeExtend_WireData>& aData = anAnalysis->WireData();
    const int          aNbEdges = aData->NbEdges();
    ShapeAnalysis_Edge anEdgeAnalysis;
    for (int i = 1; i <= aNbEdges; ++i) {
        const TopoDS_Edge& aPrevious = aData->Edge (i == 1 ? aNbEdges : i - 1);
        if (!anEdgeAnalysis.FirstVertex (aData->Edge (i)).IsSame (anEdgeAnalysis.LastVertex (aPrevious))) {
            return aLoops;
        }
    }
    // The walk: per edge not yet cut off, the vertex it starts from.
    std::vector<TopoDS_Edge>              aPath;
    std::vector<TopoDS_Vertex>            aStarts;
    std::vector<std::vector<TopoDS_Edge>> aCut;
    for (int i = 1; i <= aNbEdges; ++i) {
        const TopoDS_Edge& anEdge = aData->Edge (i);
        aPath.push_back (anEdge);
        aStarts.push_back (anEdgeAnalysis.FirstVertex (anEdge));
        const TopoDS_Vertex anEnd = anEdgeAnalysis.LastVertex (anEdge);
        if (i == aNbEdges || !aTouching.Contains (anEnd)) {
            continue;
        }
        for (size_t k = aStarts.size(); k-- > 0;) {
            if (!aStarts[k].IsSame (anEnd)) {
                continue;
            }
            // Small edges alone (a degenerated edge at the vertex) are no loop.
            if (std::any_of (aPath.begin() + static_cast<std::ptrdiff_t> (k), aPath.end(),
                             [&] (const TopoDS_Edge& theEdge) { return !aSmall.Contains (theEdge); })) {
                aCut.emplace_back (aPath.begin() + static_cast<std::ptrdiff_t> (k), aPath.end());
                aPath.resize (k);
                aStarts.resize (k);
            }
            break;
        }
    }
    if (aCut.empty() || std::all_of (aPath.begin(), aPath.end(), [&] (const TopoDS_Edge& theEdge) { return aSmall.Contains (theEdge); })) {
        return aLoops;
    }
    aCut.insert (aCut.begin(), aPath); // the loop of the wire's first edge first
    const bool isPlane = Algo_FixShapeIsPlanar (BRep_Tool::Surface (theFace));
    for (const std::vector<TopoDS_Edge>& anEdges : aCut) {
        const opencascade::handle<ShapeExtend_WireData> aLoop = new ShapeExtend_WireData();
        for (const TopoDS_Edge& anEdge : anEdges) {
            aLoop->Add (anEdge);
        }
        if (!isPlane) {
            const opencascade::handle<ShapeAnalysis_Wire> aCheck = new ShapeAnalysis_Wire (aLoop, theFace, Precision::Confusion());
            for (int i = 1; i <= aLoop->NbEdges(); ++i) {
                aCheck->SetPrecision (BRep_Tool::Tolerance (anEdgeAnalysis.FirstVertex (aLoop->Edge (i))));
                aCheck->CheckGap2d (i);
                if (!aCheck->LastCheckStatus (ShapeExtend_OK)) {
                    return std::vector<TopoDS_Wire>();
                }
            }
        }
        aLoops.push_back (aLoop->Wire());
    }
    return aLoops;
}

//! theFace with each of its wires that touch themselves cut into loops by
//! Algo_FixShapeLoops; the null face where none is.
TopoDS_Face Algo_FixShapeSplitLoops (const TopoDS_Face& theFace, double thePrecision)
{
    const TopoDS_Face aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    TopoDS_Face       aResult = TopoDS::Face (aForward.EmptyCopied());
    BRep_Builder      aBuilder;
    bool              isSplit = false;
    for (TopoDS_Iterator anIt (aForward, Standard_False); anIt.More(); anIt.Next()) {
        const TopoDS_Shape& aChild = anIt.Value();
        std::vector<TopoDS_Wire> aLoops;
        if (aChild.ShapeType() == TopAbs_WIRE
            && (aChild.Orientation() == TopAbs_FORWARD || aChild.Orientation() == TopAbs_REVERSED)) {
            aLoops = Algo_FixShapeLoops (TopoDS::Wire (aChild), aForward, thePrecision);
        }
        if (aLoops.empty()) {
            aBuilder.Add (aResult, aChild);
            continue;
        }
        for (const TopoDS_Wire& aLoop : aLoops) {
            aBuilder.Add (aResult, aLoop);
        }
        isSplit = true;
    }
    if (!isSplit) {
        return TopoDS_Face();
    }
    aResult.Orientation (theFace.Orientation());
    return aResult;
}

//! Whether theFace is a plane bounded by one wire of three edges, as a
//! mesh's faceted face is. Such a triangle has no notch to repair: a corner
//! within the tolerance of the opposite side makes it a sliver, which the
//! kernel's repair of notched edges folds into a face of two edges over each
//! other, of no area, taking the side's edge from the face beyond it.
bool Algo_FixShapeIsFlatTriangle (const TopoDS_Face& theFace)
{
    TopLoc_Location                          aLocation;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, aLocation);
    if (aSurface.IsNull() || GeomAdaptor_Surface (aSurface).GetType() != GeomAbs_Plane) {
        return false;
    }
    TopoDS_Iterator aWires (theFace);
    if (!aWires.More() || aWires.Value().ShapeType() != TopAbs_WIRE) {
        return false;
    }
    int aNbEdges = 0;
    for (TopoDS_Iterator anEdges (aWires.Value()); anEdges.More(); anEdges.Next()) {
        ++aNbEdges;
    }
    aWires.Next();
    return !aWires.More() && aNbEdges == 3;
}

//! The area that the wire of theData encloses in the parameters of theFace,
//! about theCentre, summed edge by edge so that the order the edges are
//! stored in does not matter (healing chains them before it judges the
//! wire). With theIsExact, integrated along the pcurves (Gauss points on
//! pieces of each span), theGaps receiving the lengths added up of the gaps
//! between each edge's end and the nearest start of an edge, across which
//! the area is not closed; else over the points the kernel samples each
//! pcurve at: its judgement of the wire, once the edges are in order. False
//! where a pcurve is missing or the wire has too many edges to match their
//! ends.
bool Algo_FixShapeLoopArea (const TopoDS_Face&                               theFace,
                            const opencascade::handle<ShapeExtend_WireData>& theData,
                            const gp_XY&                                     theCentre,
                            bool                                             theIsExact,
                            double&                                          theArea,
                            double&                                          theGaps)
{
    constexpr int aMaxEdges = 1000;
    constexpr int aNbGauss  = 10;
    const int     aNbEdges  = theData->NbEdges();
    if (aNbEdges < 1 || aNbEdges > aMaxEdges) {
        return false;
    }
    math_Vector aPoints (1, aNbGauss), aWeights (1, aNbGauss);
    math::GaussPoints (aNbGauss, aPoints);
    math::GaussWeights (aNbGauss, aWeights);
    theArea = 0.;
    theGaps = 0.;
    std::vector<gp_XY> aStarts, anEnds;
    for (int i = 1; i <= aNbEdges; ++i) {
        const TopoDS_Edge anEdge = theData->Edge (i);
        double aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast);
        if (aPCurve.IsNull() || !(aLast > aFirst)) {
            return false;
        }
        const double aSense = anEdge.Orientation() == TopAbs_REVERSED ? -1. : 1.;
        if (!theIsExact) {
            TColgp_SequenceOfPnt2d aSamples;
            ShapeAnalysis_Curve::GetSamplePoints (aPCurve, aFirst, aLast, aSamples);
            for (int k = 1; k < aSamples.Length(); ++k) {
                theArea += aSense * 0.5 * ((aSamples (k).XY() - theCentre) ^ (aSamples (k + 1).XY() - theCentre));
            }
            continue;
        }
        Geom2dAdaptor_Curve  aCurve (aPCurve, aFirst, aLast);
        const int            aNbSpans = std::max (1, aCurve.NbIntervals (GeomAbs_C2));
        TColStd_Array1OfReal aBreaks (1, aNbSpans + 1);
        aCurve.Intervals (aBreaks, GeomAbs_C2);
        // Fewer pieces on curves of many spans: a span of a spline is a
        // polynomial that the Gauss points integrate all but exactly.
        const int aNbPieces = std::max (1, 8 / aNbSpans);
        for (int k = 1; k <= aNbSpans; ++k) {
            const double aStep = (aBreaks (k + 1) - aBreaks (k)) / aNbPieces;
            for (int m = 0; m < aNbPieces; ++m) {
                const double aMiddle = aBreaks (k) + (m + 0.5) * aStep;
                for (int g = 1; g <= aNbGauss; ++g) {
                    gp_Pnt2d aPoint;
                    gp_Vec2d aTangent;
                    aCurve.D1 (aMiddle + 0.5 * aStep * aPoints (g), aPoint, aTangent);
                    theArea += aSense * aWeights (g) * 0.25 * aStep * ((aPoint.XY() - theCentre) ^ aTangent.XY());
                }
            }
        }
        aStarts.push_back (aCurve.Value (aSense > 0. ? aFirst : aLast).XY());
        anEnds.push_back (aCurve.Value (aSense > 0. ? aLast : aFirst).XY());
    }
    for (const gp_XY& anEnd : anEnds) {
        double aGap = RealLast();
        for (const gp_XY& aStart : aStarts) {
            aGap = std::min (aGap, (aStart - anEnd).Modulus());
        }
        theGaps += aGap;
    }
    return true;
}

//! Whether theSurface is a plane whose parameters map onto it affinely: a
//! plane, or a spline patch of one span of degree 1 on four corners that
//! make a parallelogram (as a plane written as a spline comes back). Areas in
//! its parameters are those on the surface times one factor.
bool Algo_FixShapeIsAffinePlane (const opencascade::handle<Geom_Surface>& theSurface)
{
    if (theSurface.IsNull()) {
        return false;
    }
    const GeomAdaptor_Surface anAdaptor (theSurface);
    if (anAdaptor.GetType() == GeomAbs_Plane) {
        return true;
    }
    if (anAdaptor.GetType() != GeomAbs_BSplineSurface) {
        return false;
    }
    const opencascade::handle<Geom_BSplineSurface> aSpline = anAdaptor.BSpline();
    if (aSpline.IsNull() || aSpline->UDegree() != 1 || aSpline->VDegree() != 1 || aSpline->NbUPoles() != 2
        || aSpline->NbVPoles() != 2 || aSpline->IsURational() || aSpline->IsVRational()) {
        return false;
    }
    const gp_XYZ aCorner = aSpline->Pole (1, 1).XYZ();
    const gp_XYZ anU     = aSpline->Pole (2, 1).XYZ() - aCorner;
    const gp_XYZ aV      = aSpline->Pole (1, 2).XYZ() - aCorner;
    const gp_XYZ aSkew   = aSpline->Pole (2, 2).XYZ() - aCorner - anU - aV;
    return aSkew.Modulus() <= Precision::Confusion() && (anU ^ aV).Modulus() > Precision::Confusion() * (anU.Modulus() + aV.Modulus());
}

//! Whether the kernel's repair of the orientation of wires would turn the
//! one wire of theFace, a plane, the wrong way round. The kernel judges the
//! wire by the area of a polygon through about as many points of each edge
//! whatever the edge's length: on a sliver whose sides are long arcs close to
//! each other, the bits that the chords cut off its long sides outweigh its
//! area, and take the other sign (a half ring 5e-5 wide, of area +0.0022,
//! was judged -0.067 and turned). Where that polygon encloses next to nothing
//! against the wire's box (under a hundredth of it), the area of the wire
//! itself is integrated along its pcurves (the plane's parameters measure it
//! as it is), and the wire is kept where that area says it runs the right way
//! by more than the gaps between its edges leave uncertain.
bool Algo_FixShapeIsLoopMisjudged (const TopoDS_Face& theFace)
{
    TopLoc_Location                          aLocation;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, aLocation);
    if (!Algo_FixShapeIsAffinePlane (aSurface)) {
        return false;
    }
    TopoDS_Iterator aChildren (theFace, false);
    if (!aChildren.More() || aChildren.Value().ShapeType() != TopAbs_WIRE) {
        return false;
    }
    const TopoDS_Shape aWire = aChildren.Value();
    aChildren.Next();
    if (aChildren.More()) {
        return false;
    }
    try {
        OCC_CATCH_SIGNALS
        // The face the kernel judges the wire on.
        TopoDS_Face aFace = TopoDS::Face (theFace.EmptyCopied());
        aFace.Orientation (TopAbs_FORWARD);
        BRep_Builder().Add (aFace, aWire);
        double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
        BRepTools::UVBounds (aFace, TopoDS::Wire (aWire), aUMin, aUMax, aVMin, aVMax);
        const double aBoxArea = (aUMax - aUMin) * (aVMax - aVMin);
        if (!(aBoxArea > 0.)) {
            return false;
        }
        const opencascade::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData (TopoDS::Wire (aWire));
        const gp_XY  aCentre (0.5 * (aUMin + aUMax), 0.5 * (aVMin + aVMax));
        double       aSampled = 0., anExact = 0., aGaps = 0.;
        if (!Algo_FixShapeLoopArea (aFace, aData, aCentre, false, aSampled, aGaps) || !(aSampled < 0.)
            || !(-aSampled < 1e-2 * aBoxArea) || !Algo_FixShapeLoopArea (aFace, aData, aCentre, true, anExact, aGaps)) {
            return false;
        }
        return anExact > aGaps * std::hypot (aUMax - aUMin, aVMax - aVMin) + 1e-9 * aBoxArea;
    } catch (const Standard_Failure&) {
        return false;
    }
}

//! Whether a face of theShape is one that Algo_FixShapeIsLoopMisjudged
//! tells; theNbFaces receives the number of its distinct faces.
bool Algo_FixShapeHasMisjudgedLoop (const TopoDS_Shape& theShape, int& theNbFaces)
{
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    theNbFaces = aFaces.Extent();
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        if (Algo_FixShapeIsLoopMisjudged (TopoDS::Face (aFaces (i)))) {
            return true;
        }
    }
    return false;
}

//! The task of one face: fixes it, recording into the shared thread-safe
//! context.
struct NodeBody
{
    TopoDS_Face                                    myFace;
    const opencascade::handle<ShapeBuild_ReShape>& myReShape;
    double                                         myPrecision;
    const Base_ProgressScope&                      myScope;
    double                                         myMaxTolerance;
    int                                            myNumber; //!< from 1, in the order of the shape, for messages
    std::atomic<bool>&                             myHasFarBoundary;
    Algo_FixShapeBudget&                           myBudget;
    bool                                           myAreWiresOriented; //!< see FixShape

    void operator()() const
    {
        if (Algo_FixShapeCanceled (myScope)) {
            tbb::task::current_context()->cancel_group_execution();
            return;
        }
        // A face left by the pcurve pass, or past the budget, keeps its wires
        // as read: the kernel's wire repair would add the missing pcurves
        // itself, with the very projections that ran out of time.
        Algo_FixShapeFaceClock aClock (myBudget, myBudget.Index (myFace));
        if (!aClock.MayGoOn()) {
            return;
        }
        // The face works on a private context seeded with what earlier faces
        // recorded about its sub-shapes, and hands its records over at the end.
        Algo_ThreadSafeReShape* aShared = dynamic_cast<Algo_ThreadSafeReShape*> (myReShape.get());
        const opencascade::handle<ShapeBuild_ReShape> aContext = aShared ? aShared->NewTaskContext (myFace) : myReShape;
        bool isCrossingKept = false;
        if (Algo_FixShapeIsTangled (myFace)) {
            isCrossingKept = true;
            Algo_FixShapeReportTangled();
        } else if (Algo_FixShapeIsFarBoundary (myFace, myPrecision)) {
            isCrossingKept = true;
            Algo_FixShapeReportFarBoundary (myNumber, myFace);
            myHasFarBoundary = true;
        }
        // The kernel's repair of wires that touch themselves is left out
        // (see Algo_FixShapeLoops): the faces it would split are split
        // after the repair, which is then run once more on their loops.
        const auto aFix = [&] (const TopoDS_Face& theFace) {
            opencascade::handle<ShapeFix_Face> aFixer = new ShapeFix_Face (theFace);
            aFixer->SetContext (aContext);
            aFixer->SetPrecision (myPrecision);
            aFixer->SetMaxTolerance (myMaxTolerance);
            aFixer->FixLoopWiresMode() = 0;
            if (myAreWiresOriented || Algo_FixShapeIsLoopMisjudged (theFace)) {
                aFixer->FixOrientationMode() = 0;
            }
            Algo_FixShapeSetWireModes (aFixer->FixWireTool());
            if (isCrossingKept) {
                aFixer->FixWireTool()->FixSelfIntersectionMode() = 0;
            }
            if (Algo_FixShapeIsFlatTriangle (theFace)) {
                aFixer->FixWireTool()->FixNotchedEdgesMode() = 0;
            }
            aFixer->Perform();
        };
        aFix (myFace);
        for (TopExp_Explorer anExp (aContext->Apply (myFace), TopAbs_FACE); anExp.More(); anExp.Next()) {
            const TopoDS_Face aSplit = Algo_FixShapeSplitLoops (TopoDS::Face (anExp.Current()), myPrecision);
            if (!aSplit.IsNull()) {
                aContext->Replace (anExp.Current(), aSplit);
                aFix (aSplit);
            }
        }
        if (aShared) {
            aShared->Commit (aContext);
        }
    }
};

//! Whether the edges of theWire run end to end over vertices they share:
//! each edge has a vertex in common with the next (the last with the
//! first), and every vertex ends an even number of the edges' ends.
bool Algo_FixShapeIsChained (const TopoDS_Wire& theWire)
{
    std::unordered_map<const TopoDS_TShape*, int> anEnds;
    TopoDS_Vertex aFirst[2], aPrevious[2];
    bool isFirst = true;
    const auto isShared = [] (const TopoDS_Vertex (&theOne)[2], const TopoDS_Vertex (&theOther)[2]) {
        return theOne[0].IsSame (theOther[0]) || theOne[0].IsSame (theOther[1]) || theOne[1].IsSame (theOther[0])
            || theOne[1].IsSame (theOther[1]);
    };
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_EDGE) {
            continue;
        }
        TopoDS_Vertex anEdgeEnds[2];
        TopExp::Vertices (TopoDS::Edge (anIt.Value()), anEdgeEnds[0], anEdgeEnds[1]);
        if (anEdgeEnds[0].IsNull() || anEdgeEnds[1].IsNull() || (!isFirst && !isShared (aPrevious, anEdgeEnds))) {
            return false;
        }
        for (const TopoDS_Vertex& anEnd : anEdgeEnds) {
            ++anEnds[anEnd.TShape().get()];
        }
        if (isFirst) {
            aFirst[0] = anEdgeEnds[0];
            aFirst[1] = anEdgeEnds[1];
            isFirst = false;
        }
        aPrevious[0] = anEdgeEnds[0];
        aPrevious[1] = anEdgeEnds[1];
    }
    if (!isFirst && !isShared (aPrevious, aFirst)) {
        return false;
    }
    return std::all_of (anEnds.begin(), anEnds.end(), [] (const std::pair<const TopoDS_TShape* const, int>& theEnd) {
        return theEnd.second % 2 == 0;
    });
}

//! Whether theWire passes one of its vertices more than once: a vertex ends
//! more than two of its distinct edges (a closed edge and a seam, met twice
//! in a wire of a periodic face, count once each).
bool Algo_FixShapeIsSelfTouching (const TopoDS_Wire& theWire)
{
    std::unordered_map<const TopoDS_TShape*, std::vector<const TopoDS_TShape*>> anEdges;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_EDGE) {
            continue;
        }
        const TopoDS_TShape* anEdge = anIt.Value().TShape().get();
        for (TopoDS_Iterator aVertexIt (anIt.Value()); aVertexIt.More(); aVertexIt.Next()) {
            std::vector<const TopoDS_TShape*>& anEnded = anEdges[aVertexIt.Value().TShape().get()];
            if (std::find (anEnded.begin(), anEnded.end(), anEdge) == anEnded.end()) {
                anEnded.push_back (anEdge);
                if (anEnded.size() > 2) {
                    return true;
                }
            }
        }
    }
    return false;
}

//! Whether the repair of theFace may rebuild its wires: its boundary lies
//! far from its edges, or a wire of it passes a vertex more than once (the
//! repair parts such a wire at that vertex).
bool Algo_FixShapeMayRebuildWires (const TopoDS_Face& theFace, double thePrecision)
{
    for (TopoDS_Iterator aWireIt (theFace); aWireIt.More(); aWireIt.Next()) {
        if (aWireIt.Value().ShapeType() == TopAbs_WIRE && Algo_FixShapeIsSelfTouching (TopoDS::Wire (aWireIt.Value()))) {
            return true;
        }
    }
    return Algo_FixShapeIsFarBoundary (theFace, thePrecision);
}

//! Numbers the distinct faces and, per face, the faces numbered after it
//! that share a vertex with it, in descending order. The vertices of a wire
//! whose edges do not run end to end over shared vertices count as one: its
//! repair joins the ends that meet into one vertex, which the faces on
//! either side of them then share (an edge's vertex lost from the file and
//! made anew by each of its edges: fixed side by side, the faces beside two
//! such wires left one of the vertices behind on some runs). Around a face
//! whose boundary lies far from its edges, also the faces that share a
//! vertex with it are put one after the other in their order: the repair of
//! such a face rebuilds its wires, and two of its neighbours that shared
//! nothing before may then share what one of them changes (fixed side by
//! side, the two gave other results from run to run). So too around a face
//! with a wire that passes a vertex more than once (a faceted slab whose
//! loops come back to their corners: its faces fixed side by side kept one
//! corner as two vertices on some runs).
void Algo_FixShapeFaceGraph (const TopoDS_Shape&                theShape,
                             double                             thePrecision,
                             Algo_FixShapeShapeMap&             theFaces,
                             std::vector<std::vector<int>>&     theSuccessors)
{
    // A face placed twice (a mapped item's copies) is two faces over one
    // face and one set of edges, which fixing either one changes: vertices
    // are told apart without their placement, so the two copies are fixed
    // one after the other.
    Algo_FixShapeShapeMap aVertices;
    std::vector<int>      aJoined; // per vertex, a vertex it counts as, down to one that counts as itself
    const auto aNumber = [&aVertices, &aJoined] (const TopoDS_Shape& theVertex) {
        const int aVertex = aVertices.Add (theVertex.Located (TopLoc_Location())) - 1;
        if (aVertex == static_cast<int> (aJoined.size())) {
            aJoined.push_back (aVertex);
        }
        return aVertex;
    };
    const auto aRoot = [&aJoined] (int theVertex) {
        while (aJoined[static_cast<size_t> (theVertex)] != theVertex) {
            theVertex = aJoined[static_cast<size_t> (theVertex)] = aJoined[static_cast<size_t> (aJoined[static_cast<size_t> (theVertex)])];
        }
        return theVertex;
    };
    std::vector<std::vector<int>> aFaceVertices, aVertexFaces;
    for (TopExp_Explorer aFaceExp (theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const int aNbFaces = theFaces.Extent();
        if (theFaces.Add (aFaceExp.Current()) <= aNbFaces) {
            continue; // met again
        }
        aFaceVertices.emplace_back();
        for (TopExp_Explorer aVertexExp (aFaceExp.Current(), TopAbs_VERTEX); aVertexExp.More(); aVertexExp.Next()) {
            aFaceVertices.back().push_back (aNumber (aVertexExp.Current()));
        }
        for (TopoDS_Iterator aWireIt (aFaceExp.Current()); aWireIt.More(); aWireIt.Next()) {
            if (aWireIt.Value().ShapeType() != TopAbs_WIRE || Algo_FixShapeIsChained (TopoDS::Wire (aWireIt.Value()))) {
                continue;
            }
            TopExp_Explorer aVertexExp (aWireIt.Value(), TopAbs_VERTEX);
            const int       aFirst = aVertexExp.More() ? aNumber (aVertexExp.Current()) : -1;
            for (; aVertexExp.More(); aVertexExp.Next()) {
                const int aRoots[2] = { aRoot (aFirst), aRoot (aNumber (aVertexExp.Current())) };
                aJoined[static_cast<size_t> (std::max (aRoots[0], aRoots[1]))] = std::min (aRoots[0], aRoots[1]);
            }
        }
    }
    for (size_t aFace = 0; aFace < aFaceVertices.size(); ++aFace) {
        std::vector<int> aRoots;
        for (const int aVertex : aFaceVertices[aFace]) {
            const int aJoint = aRoot (aVertex);
            if (aJoint >= static_cast<int> (aVertexFaces.size())) {
                aVertexFaces.resize (static_cast<size_t> (aJoint) + 1);
            }
            std::vector<int>& aFaces = aVertexFaces[static_cast<size_t> (aJoint)];
            if (!aFaces.empty() && aFaces.back() == static_cast<int> (aFace)) {
                continue; // already listed for this face
            }
            aFaces.push_back (static_cast<int> (aFace));
            aRoots.push_back (aJoint);
        }
        aFaceVertices[aFace].swap (aRoots);
    }
    const size_t aNbFaces = aFaceVertices.size();
    theSuccessors.assign (aNbFaces, std::vector<int>());
    for (size_t i = 0; i < aNbFaces; ++i) {
        std::vector<int>& aNext = theSuccessors[i];
        for (const int aVertex : aFaceVertices[i]) {
            for (const int j : aVertexFaces[static_cast<size_t> (aVertex)]) {
                if (j > static_cast<int> (i)) {
                    aNext.push_back (j);
                }
            }
        }
    }
    std::vector<int> aNeighbours;
    for (size_t i = 0; i < aNbFaces; ++i) {
        if (!Algo_FixShapeMayRebuildWires (TopoDS::Face (theFaces.FindKey (static_cast<int> (i) + 1)), thePrecision)) {
            continue;
        }
        aNeighbours.assign (1, static_cast<int> (i));
        for (const int aVertex : aFaceVertices[i]) {
            const std::vector<int>& aFaces = aVertexFaces[static_cast<size_t> (aVertex)];
            aNeighbours.insert (aNeighbours.end(), aFaces.begin(), aFaces.end());
        }
        std::sort (aNeighbours.begin(), aNeighbours.end());
        aNeighbours.erase (std::unique (aNeighbours.begin(), aNeighbours.end()), aNeighbours.end());
        for (size_t k = 0; k + 1 < aNeighbours.size(); ++k) {
            theSuccessors[static_cast<size_t> (aNeighbours[k])].push_back (aNeighbours[k + 1]);
        }
    }
    for (std::vector<int>& aNext : theSuccessors) {
        std::sort (aNext.begin(), aNext.end(), std::greater<int>());
        aNext.erase (std::unique (aNext.begin(), aNext.end()), aNext.end());
    }
}

//! False when there was no second face to fix in parallel and no face
//! left by its budget (the kernel then fixes the faces itself). Without
//! theIsConcurrent the faces are fixed one after the other: that is done
//! only for a body with faces left, which the kernel's own face repair
//! cannot skip.
bool Algo_FixShapeFaces (const TopoDS_Shape&                            theShape,
                         const opencascade::handle<ShapeBuild_ReShape>& theReShape,
                         double                                         thePrecision,
                         const Base_ProgressScope&                      theScope,
                         double                                         theMaxTolerance,
                         Algo_FixShapeBudget&                           theBudget,
                         bool                                           theIsConcurrent,
                         bool                                           theAreWiresOriented,
                         bool&                                          theHasFarBoundary)
{
    const auto aStart = std::chrono::steady_clock::now();
    Algo_FixShapeShapeMap aFaces;
    std::vector<std::vector<int>> aSuccessors;
    Algo_FixShapeFaceGraph (theShape, thePrecision, aFaces, aSuccessors);
    const int aNbFaces = aFaces.Extent();
    if (aNbFaces < 1 || (aNbFaces < 2 && !theBudget.HasLeft())) {
        return false;
    }
    // Each face waits for all its predecessors: it is handed to the loop by
    // the last of them to finish. (A loop that grows as it runs rather than
    // the threading library's flow graph, whose tasks trip the sanitizer's
    // type checks; the order is the same.)
    std::vector<std::atomic<int>> aWaiting (static_cast<size_t> (aNbFaces));
    for (int j = 0; j < aNbFaces; ++j) {
        for (const int k : aSuccessors[static_cast<size_t> (j)]) {
            ++aWaiting[static_cast<size_t> (k)];
        }
    }
    std::vector<int> aRoots;
    for (int j = 0; j < aNbFaces; ++j) {
        if (aWaiting[static_cast<size_t> (j)] == 0) {
            aRoots.push_back (j);
        }
    }
    VELTO_LOG_DEBUG ("Building graph: " << Algo_FixShapeSeconds (aStart));
    const auto aRun = std::chrono::steady_clock::now();
    tbb::task_group_context aContext;
    std::atomic<bool>       aHasFarBoundary (false);
    // The faces report in their order, whichever the graph lets go first,
    // on one thread as on several.
    Base_LoggerOrder anOrder (static_cast<size_t> (aNbFaces));
    // A face whose repair fails lets its successors go on as one that ends.
    Algo_FixShapeFailure aFailure;
    const auto aLoop = [&] {
        tbb::parallel_for_each (aRoots.begin(), aRoots.end(), [&] (int theFace, tbb::feeder<int>& theFeeder) {
            {
                const Base_LoggerOrder::Slot aSlot (anOrder, static_cast<size_t> (theFace));
                aFailure.Run (theFace, NodeBody { TopoDS::Face (aFaces.FindKey (theFace + 1)), theReShape,  thePrecision,    theScope,
                                                  theMaxTolerance,                            theFace + 1, aHasFarBoundary, theBudget,
                                                  theAreWiresOriented });
            }
            for (const int k : aSuccessors[static_cast<size_t> (theFace)]) {
                if (aWaiting[static_cast<size_t> (k)].fetch_sub (1) == 1) {
                    theFeeder.add (k);
                }
            }
        }, aContext);
    };
    if (theIsConcurrent) {
        aLoop();
    } else {
        tbb::task_arena (1).execute (aLoop);
    }
    aFailure.Rethrow();
    VELTO_LOG_DEBUG ("FixShapeFaces time: " << Algo_FixShapeSeconds (aRun));
    theHasFarBoundary = aHasFarBoundary;
    return true;
}

//! Whether the kernel's repair of a shell's face orientations
//! (ShapeFix_Shell::FixFaceOrientation) leaves the shell as it is: the faces
//! are distinct, none is internal or external, they hang together through
//! their edges, no edge is used more than twice, and every edge used twice
//! is used once forward and once reversed. The kernel then gathers all the
//! faces into one shell, reverses none and records nothing. Its closed flag
//! stays too: the kernel sets it where the count of the edges' uses and the
//! free edges disagree, which they cannot here unless every edge is
//! degenerated (refused), and clears it on a shell with a free edge (a
//! non-degenerated edge used once), so such an open shell must have it
//! cleared already. The kernel finds that out by searching the remaining
//! faces anew after each face it adds, which takes minutes on a shell of
//! ten thousand faces; this takes one pass.
bool Algo_FixShapeIsOrientedShell (const TopoDS_Shape& theShell)
{
    struct Use
    {
        int myForward = 0, myReversed = 0;
        int myFaces[2] = { -1, -1 };
    };
    NCollection_IndexedDataMap<TopoDS_Shape, Use, TopTools_ShapeMapHasher> anEdges;
    Algo_FixShapeShapeMap aFaces;
    for (TopoDS_Iterator aFaceIt (theShell); aFaceIt.More(); aFaceIt.Next()) {
        const TopoDS_Shape& aFace = aFaceIt.Value();
        const int aNbFaces = aFaces.Extent();
        if (aFace.ShapeType() != TopAbs_FACE || aFace.Orientation() == TopAbs_INTERNAL
            || aFace.Orientation() == TopAbs_EXTERNAL || aFaces.Add (aFace) <= aNbFaces) {
            return false;
        }
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Shape& anEdge = anExp.Current();
            const TopAbs_Orientation anOrientation = anEdge.Orientation();
            if (anOrientation != TopAbs_FORWARD && anOrientation != TopAbs_REVERSED) {
                return false;
            }
            int anIndex = anEdges.FindIndex (anEdge);
            if (anIndex == 0) {
                anIndex = anEdges.Add (anEdge, Use());
            }
            Use& aUse = anEdges.ChangeFromIndex (anIndex);
            int& aCount = anOrientation == TopAbs_FORWARD ? aUse.myForward : aUse.myReversed;
            if (++aCount > 1) {
                return false;
            }
            aUse.myFaces[aUse.myFaces[0] < 0 ? 0 : 1] = aNbFaces;
        }
    }
    const int aNbFaces = aFaces.Extent();
    if (aNbFaces < 1) {
        return false;
    }
    // The faces' groups, joined along every edge.
    std::vector<int> aGroups (static_cast<size_t> (aNbFaces));
    for (int i = 0; i < aNbFaces; ++i) {
        aGroups[static_cast<size_t> (i)] = i;
    }
    const auto aRoot = [&aGroups] (int theFace) {
        while (aGroups[static_cast<size_t> (theFace)] != theFace) {
            int& aParent = aGroups[static_cast<size_t> (theFace)];
            aParent = aGroups[static_cast<size_t> (aParent)];
            theFace = aParent;
        }
        return theFace;
    };
    int aNbGroups = aNbFaces;
    bool hasBoundary = false; // a non-degenerated edge
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const Use& aUse = anEdges.FindFromIndex (i);
        const bool isDegenerated = BRep_Tool::Degenerated (TopoDS::Edge (anEdges.FindKey (i)));
        hasBoundary = hasBoundary || !isDegenerated;
        if (aUse.myForward + aUse.myReversed == 1) {
            if (!isDegenerated && theShell.Closed()) {
                return false; // a free edge of a shell flagged closed
            }
            continue;
        }
        const int a = aRoot (aUse.myFaces[0]), b = aRoot (aUse.myFaces[1]);
        if (a != b) {
            aGroups[static_cast<size_t> (std::max (a, b))] = std::min (a, b);
            --aNbGroups;
        }
    }
    return hasBoundary && aNbGroups == 1;
}

//! Whether the kernel's shell repair would change no shell of theShape once
//! the records of theReShape are applied, for the shells of its solids
//! (theInSolids) and for the others (theFree): where it would not, it need
//! not run. The records are applied in a private context, so that the shared
//! one stays exactly as the kernel will find it.
void Algo_FixShapeAreShellsOriented (const TopoDS_Shape&                            theShape,
                                     const opencascade::handle<ShapeBuild_ReShape>& theReShape,
                                     bool&                                          theInSolids,
                                     bool&                                          theFree)
{
    theInSolids = theFree = false;
    Algo_ThreadSafeReShape* aShared = dynamic_cast<Algo_ThreadSafeReShape*> (theReShape.get());
    if (!aShared) {
        return;
    }
    const TopoDS_Shape aShape = aShared->NewTaskContext (theShape)->Apply (theShape);
    const auto areOriented = [] (TopExp_Explorer& theShells) {
        for (; theShells.More(); theShells.Next()) {
            if (!Algo_FixShapeIsOrientedShell (theShells.Current())) {
                return false;
            }
        }
        return true;
    };
    TopExp_Explorer aFreeShells (aShape, TopAbs_SHELL, TopAbs_SOLID);
    theFree = areOriented (aFreeShells);
    theInSolids = true;
    for (TopExp_Explorer aSolids (aShape, TopAbs_SOLID); aSolids.More() && theInSolids; aSolids.Next()) {
        TopExp_Explorer aShells (aSolids.Current(), TopAbs_SHELL);
        theInSolids = areOriented (aShells);
    }
}

//! The grid of points sampled on each face in search of the shell's points
//! farthest along each axis, and the least slope of the face there against
//! the ray that leaves it along that axis.
const int    THE_OUTERMOST_GRID = 8;
const double THE_OUTERMOST_SLOPE = 0.1;

//! A sample point of a face of a solid, with the face's outward normal there
//! as the face's orientation gives it.
struct Algo_FixShapeOutermost
{
    int    myFace = -1; //!< in the solid's faces, from 0; -1: none found
    gp_Pnt myPoint;
    gp_Vec myNormal;
};

//! The intersectors of a solid's faces with its rays, each made when a ray
//! first meets its face's box and kept for the solid's other rays: making
//! one samples its surface and sorts the sample's boxes, which costs more
//! than a ray's intersection, and it answers each ray as a new one would
//! (it keeps the face's classifier, whose tolerance depends on the face
//! alone, and the sorted boxes).
typedef std::vector<std::unique_ptr<IntCurvesFace_Intersector>> Algo_FixShapeIntersectors;

//! The side the ray from theBest along theDirection leaves the faces on, as
//! the outward normal tells it: +1 along the normal, -1 against it, 0 when
//! the face is too steep there or the ray meets a face again (each face
//! whose bounding box the ray's reach enters is intersected with it).
int Algo_FixShapeRaySign (const Algo_FixShapeOutermost&   theBest,
                          const gp_Dir&                   theDirection,
                          const std::vector<TopoDS_Face>& theFaces,
                          const std::vector<Bnd_Box>&     theBoxes,
                          const Bnd_Box&                  theAll,
                          Algo_FixShapeIntersectors&      theIntersectors)
{
    const double aSlope = theBest.myNormal.Dot (gp_Vec (theDirection));
    if (theBest.myFace < 0 || !(std::abs (aSlope) >= THE_OUTERMOST_SLOPE)) {
        return 0;
    }
    // The ray's reach: from its start to past every face. On its own face
    // the start is left out by a step of the face's tolerance.
    const double aLength = std::sqrt (theAll.SquareExtent()) + 1.;
    const double aStart =
        std::max (BRep_Tool::Tolerance (theFaces[static_cast<size_t> (theBest.myFace)]), Precision::Confusion()) * 10.;
    const gp_Lin aRay (theBest.myPoint, theDirection);
    Bnd_Box      aReach;
    aReach.Add (theBest.myPoint);
    aReach.Add (theBest.myPoint.Translated (gp_Vec (theDirection) * aLength));
    for (size_t i = 0; i < theFaces.size(); ++i) {
        if (theBoxes[i].IsOut (aReach)) {
            continue;
        }
        // Another face through the start (a face lying on the first, as in a
        // shell that bounds nothing) must not be met either.
        std::unique_ptr<IntCurvesFace_Intersector>& anIntersector = theIntersectors[i];
        if (!anIntersector) {
            anIntersector = std::make_unique<IntCurvesFace_Intersector> (theFaces[i], Precision::Confusion());
        }
        anIntersector->Perform (aRay, static_cast<int> (i) == theBest.myFace ? aStart : -aStart, aLength);
        if (!anIntersector->IsDone() || anIntersector->NbPnt() > 0) {
            return 0;
        }
    }
    return aSlope > 0. ? 1 : -1;
}

//! +1 when the faces of theSolid (one closed shell) point outwards, -1 when
//! they point inwards, 0 when this cannot be told for sure. The point of the
//! faces' sample grids farthest along +X is taken where it lies inside its
//! face and the face is not degenerate there; the ray from it along +X must
//! meet no face again. The ray then leaves the solid at that point, so
//! the outward normal there points along the ray: the face's normal, with
//! the face's orientation, tells which way the faces point. This is the
//! kernel's own reasoning about the last face its ray from a face point
//! crosses, on a ray chosen so that it crosses none but its first face.
//! The same is asked at the farthest points along -X, +Y, -Y, +Z and -Z:
//! a shell that bounds a solid gives every one of them the same answer. One
//! that answers otherwise bounds none (faces lying over each other, a face
//! whose parameter-plane boundary covers the wrong side of its curves) and
//! any sign would be a guess: its signed volume and the kernel's
//! classification disagree, and turning it round on every reading turned a
//! solid inside out each time it was written and read again.
int Algo_FixShapeOutermostSign (const TopoDS_Shape& theSolid)
{
    const gp_Dir             aDirections[6] = { gp::DX(), -gp::DX(), gp::DY(), -gp::DY(), gp::DZ(), -gp::DZ() };
    Algo_FixShapeOutermost   aBest[6];
    Bnd_Box                  anAll;
    std::vector<TopoDS_Face> aFaces;
    std::vector<Bnd_Box>     aBoxes;
    for (TopExp_Explorer anExp (theSolid, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        if (BRep_Tool::Surface (aFace).IsNull()) {
            return 0;
        }
        Bnd_Box aBox;
        BRepBndLib::Add (aFace, aBox);
        if (aBox.IsVoid()) {
            return 0;
        }
        anAll.Add (aBox);
        aFaces.push_back (aFace);
        aBoxes.push_back (aBox);
        double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
        BRepTools::UVBounds (aFace, u1, u2, v1, v2);
        if (!(u2 > u1) || !(v2 > v1) || Precision::IsInfinite (u1) || Precision::IsInfinite (u2) || Precision::IsInfinite (v1)
            || Precision::IsInfinite (v2)) {
            return 0;
        }
        const BRepAdaptor_Surface aSurface (aFace);
        BRepTopAdaptor_FClass2d   aClass (aFace, Precision::PConfusion());
        for (int i = 0; i < THE_OUTERMOST_GRID; ++i) {
            for (int j = 0; j < THE_OUTERMOST_GRID; ++j) {
                const double u = u1 + (u2 - u1) * (i + 0.5) / THE_OUTERMOST_GRID;
                const double v = v1 + (v2 - v1) * (j + 0.5) / THE_OUTERMOST_GRID;
                gp_Pnt aPoint;
                gp_Vec aDU, aDV;
                aSurface.D1 (u, v, aPoint, aDU, aDV);
                // The directions this point lies farther along than the best
                // so far; the point is classified only for them.
                bool isFarther[6];
                bool isAny = false;
                for (int d = 0; d < 6; ++d) {
                    isFarther[d] = aBest[d].myFace < 0
                                || gp_Vec (aPoint.XYZ()).Dot (gp_Vec (aDirections[d])) > gp_Vec (aBest[d].myPoint.XYZ()).Dot (gp_Vec (aDirections[d]));
                    isAny = isAny || isFarther[d];
                }
                if (!isAny) {
                    continue;
                }
                gp_Vec aNormal = aDU.Crossed (aDV);
                if (!(aNormal.Magnitude() > gp::Resolution()) || aClass.Perform (gp_Pnt2d (u, v)) != TopAbs_IN) {
                    continue;
                }
                aNormal.Normalize();
                if (aFace.Orientation() == TopAbs_REVERSED) {
                    aNormal.Reverse();
                }
                for (int d = 0; d < 6; ++d) {
                    if (isFarther[d]) {
                        aBest[d].myFace   = static_cast<int> (aFaces.size()) - 1;
                        aBest[d].myPoint  = aPoint;
                        aBest[d].myNormal = aNormal;
                    }
                }
            }
        }
    }
    if (aBest[0].myFace < 0) {
        return 0;
    }
    Algo_FixShapeIntersectors anIntersectors (aFaces.size());
    const int aSign = Algo_FixShapeRaySign (aBest[0], aDirections[0], aFaces, aBoxes, anAll, anIntersectors);
    for (int d = 1; d < 6 && aSign != 0; ++d) {
        if (Algo_FixShapeRaySign (aBest[d], aDirections[d], aFaces, aBoxes, anAll, anIntersectors) == -aSign) {
            return 0;
        }
    }
    return aSign;
}

//! The kernel's solid repair, which orients a solid of one closed shell by
//! Algo_FixShapeOutermostSign where that is sure. The kernel classifies a
//! point at infinity with rays from points of the faces, which takes a fifth
//! of a second on a swept spring of six faces, whose coils its rays cross
//! again and again. Where the sign is unsure, where the shells are still to
//! be repaired, and for any other solid, the kernel's repair runs as it is.
//! What follows the classification is the kernel's: the shell flagged
//! closed, the solid made anew with the shell turned round, recorded and
//! reported where it was turned (or where the tool turned an earlier solid:
//! its status is kept from solid to solid, and so it is here). A solid whose
//! shells share faces never reaches the kernel's solid stage (PerformShared).
class Algo_FixShapeSolid : public ShapeFix_Solid
{
public:
    Standard_Boolean Perform (const Message_ProgressRange& theRange) override
    {
        if (NeedFix (myFixShellOrientationMode) && !Context().IsNull() && HasSharedFaces (Context()->Apply (myShape))) {
            return PerformShared (theRange);
        }
        if (!NeedFix (myFixShellOrientationMode) || NeedFix (myFixShellMode) || Context().IsNull()) {
            return ShapeFix_Solid::Perform (theRange);
        }
        TopoDS_Shape    aSolid = Context()->Apply (myShape);
        TopoDS_Iterator aChildren (aSolid);
        if (aSolid.ShapeType() != TopAbs_SOLID || !aChildren.More() || aChildren.Value().ShapeType() != TopAbs_SHELL) {
            return ShapeFix_Solid::Perform (theRange);
        }
        TopoDS_Shell aShell = TopoDS::Shell (aChildren.Value());
        aChildren.Next();
        if (aChildren.More() || !IsClosed (aShell) || !Algo_FixShapeIsOrientedShell (aShell)) {
            return ShapeFix_Solid::Perform (theRange);
        }
        TopoDS_Solid aResult = MakeSolid (aShell, false);
        int          aSign = 0;
        try {
            OCC_CATCH_SIGNALS
            aSign = Algo_FixShapeOutermostSign (aResult);
        } catch (const Standard_Failure&) {
            aSign = 0;
        }
        if (aSign == 0) {
            return ShapeFix_Solid::Perform (theRange);
        }
        aShell.Closed (Standard_True);
        if (aSign < 0) {
            aResult = MakeSolid (aShell, true);
            myStatus |= ShapeExtend::EncodeStatus (ShapeExtend_DONE2);
        }
        if (ShapeExtend::DecodeStatus (myStatus, ShapeExtend_DONE2)) {
            SendWarning (Message_Msg ("FixAdvSolid.FixOrientation.MSG20"));
            Context()->Replace (aSolid, aResult);
            aSolid = aResult;
        }
        mySolid = TopoDS::Solid (aSolid);
        myShape = Context()->Apply (myShape);
        return Standard_False;
    }

    DEFINE_STANDARD_RTTI_INLINE (Algo_FixShapeSolid, ShapeFix_Solid)

private:
    //! The shells of a solid, each as the sorted indices of its faces (told
    //! apart without orientation) in theFaces.
    static std::vector<std::vector<int>> ShellFaces (const TopoDS_Shape& theSolid, TopTools_IndexedMapOfShape& theFaces)
    {
        std::vector<std::vector<int>> aShells;
        for (TopoDS_Iterator aChildren (theSolid); aChildren.More(); aChildren.Next()) {
            if (aChildren.Value().ShapeType() != TopAbs_SHELL) {
                continue;
            }
            std::vector<int> aFaces;
            for (TopExp_Explorer aFace (aChildren.Value(), TopAbs_FACE); aFace.More(); aFace.Next()) {
                aFaces.push_back (theFaces.Add (aFace.Current()));
            }
            std::sort (aFaces.begin(), aFaces.end());
            aFaces.erase (std::unique (aFaces.begin(), aFaces.end()), aFaces.end());
            aShells.push_back (std::move (aFaces));
        }
        return aShells;
    }

    //! Whether two shells of the solid hold the same face. The kernel builds
    //! a solid of such shells that are not holes of each other as a compound
    //! of solids, and adds to it, for each shared face, the solids it has
    //! built for the shells of the face so far, which are those of the
    //! compound: their number doubles with each shared face (a million
    //! solids at twenty).
    static bool HasSharedFaces (const TopoDS_Shape& theSolid)
    {
        if (theSolid.ShapeType() != TopAbs_SOLID) {
            return false;
        }
        TopTools_IndexedMapOfShape    aFaces;
        std::vector<std::vector<int>> aShells = ShellFaces (theSolid, aFaces);
        if (aShells.size() < 2) {
            return false;
        }
        std::vector<int> aUses (static_cast<size_t> (aFaces.Extent()), 0);
        for (const std::vector<int>& aShell : aShells) {
            for (int aFace : aShell) {
                if (++aUses[static_cast<size_t> (aFace - 1)] > 1) {
                    return true;
                }
            }
        }
        return false;
    }

    //! The repair of a solid whose shells share faces, bounded: a shell of
    //! the same faces as one before it is a copy and is left out; the solid
    //! that remains goes the ordinary way where its shells no longer share
    //! a face, or else has its shells repaired and its solids made by
    //! MakeSharedSolids instead of the kernel's solid stage.
    Standard_Boolean PerformShared (const Message_ProgressRange& theRange)
    {
        const TopoDS_Shape            aSolid = Context()->Apply (myShape);
        TopTools_IndexedMapOfShape    aFaces;
        std::vector<std::vector<int>> aShells = ShellFaces (aSolid, aFaces);
        std::vector<std::vector<int>> aKept;
        TopoDS_Solid                  aResult;
        BRep_Builder                  aBuilder;
        aBuilder.MakeSolid (aResult);
        size_t aShell = 0;
        for (TopoDS_Iterator aChildren (aSolid, Standard_False); aChildren.More(); aChildren.Next()) {
            if (aChildren.Value().ShapeType() == TopAbs_SHELL) {
                const std::vector<int>& aShellFaces = aShells[aShell++];
                if (std::find (aKept.begin(), aKept.end(), aShellFaces) != aKept.end()) {
                    continue;
                }
                aKept.push_back (aShellFaces);
            }
            aBuilder.Add (aResult, aChildren.Value());
        }
        Standard_Boolean isDone = Standard_False;
        if (aKept.size() < aShells.size()) {
            aResult.Orientation (aSolid.Orientation());
            Context()->Replace (aSolid, aResult);
            myShape = Context()->Apply (myShape);
            myStatus |= ShapeExtend::EncodeStatus (ShapeExtend_DONE1);
            isDone = Standard_True;
        }
        if (!HasSharedFaces (Context()->Apply (myShape))) {
            return Perform (theRange) || isDone;
        }
        const Standard_Integer anOrientationMode = myFixShellOrientationMode;
        myFixShellOrientationMode = 0;
        const Standard_Boolean isFixed = ShapeFix_Solid::Perform (theRange);
        myFixShellOrientationMode = anOrientationMode;
        return MakeSharedSolids() || isFixed || isDone;
    }

    //! The solids the kernel's solid stage means to build of a solid whose
    //! shells share faces, each once: a closed shell is a solid of its own,
    //! oriented by the kernel; the solids of shells joined by shared faces
    //! (directly or through other shells) make one compound solid; an open
    //! shell stays a shell. A solid with anything but shells in it is kept.
    Standard_Boolean MakeSharedSolids()
    {
        const TopoDS_Shape aSolid = Context()->Apply (myShape);
        if (aSolid.ShapeType() != TopAbs_SOLID) {
            return Standard_False;
        }
        std::vector<TopoDS_Shell> aShells;
        for (TopoDS_Iterator aChildren (aSolid, Standard_False); aChildren.More(); aChildren.Next()) {
            if (aChildren.Value().ShapeType() != TopAbs_SHELL) {
                return Standard_False;
            }
            aShells.push_back (TopoDS::Shell (aChildren.Value()));
        }
        TopTools_IndexedMapOfShape          aFaces;
        const std::vector<std::vector<int>> aShellFaces = ShellFaces (aSolid, aFaces);
        // Shells joined through their faces: each shell points to the first
        // shell of its group.
        std::vector<size_t> aGroup (aShells.size());
        std::vector<size_t> aFaceShell (static_cast<size_t> (aFaces.Extent()), aShells.size());
        auto aRoot = [&] (size_t theShell) {
            while (aGroup[theShell] != theShell) {
                theShell = aGroup[theShell];
            }
            return theShell;
        };
        for (size_t i = 0; i < aShells.size(); ++i) {
            aGroup[i] = i;
            for (int aFace : aShellFaces[i]) {
                size_t& anOwner = aFaceShell[static_cast<size_t> (aFace - 1)];
                if (anOwner == aShells.size()) {
                    anOwner = i;
                } else {
                    const size_t anOwnerRoot = aRoot (anOwner), aShellRoot = aRoot (i);
                    aGroup[anOwnerRoot] = aGroup[aShellRoot] = std::min (anOwnerRoot, aShellRoot);
                }
            }
        }
        BRep_Builder              aBuilder;
        std::vector<TopoDS_Shape> aParts;
        for (size_t aFirst = 0; aFirst < aShells.size(); ++aFirst) {
            if (aRoot (aFirst) != aFirst) {
                continue;
            }
            std::vector<TopoDS_Shape> aSolids;
            for (size_t i = aFirst; i < aShells.size(); ++i) {
                if (aRoot (i) != aFirst) {
                    continue;
                }
                if (BRep_Tool::IsClosed (aShells[i]) && TopExp_Explorer (aShells[i], TopAbs_EDGE).More()) {
                    aSolids.push_back (SolidFromShell (aShells[i]));
                } else {
                    aParts.push_back (aShells[i]);
                }
            }
            if (aSolids.size() > 1) {
                TopoDS_CompSolid aCompSolid;
                aBuilder.MakeCompSolid (aCompSolid);
                for (const TopoDS_Shape& aPart : aSolids) {
                    aBuilder.Add (aCompSolid, aPart);
                }
                aParts.push_back (aCompSolid);
            } else {
                aParts.insert (aParts.end(), aSolids.begin(), aSolids.end());
            }
        }
        TopoDS_Shape aResult;
        if (aParts.size() == 1) {
            aResult = aParts.front();
        } else {
            TopoDS_Compound aCompound;
            aBuilder.MakeCompound (aCompound);
            for (const TopoDS_Shape& aPart : aParts) {
                aBuilder.Add (aCompound, aPart);
            }
            aResult = aCompound;
        }
        Context()->Replace (aSolid, aResult);
        myShape = Context()->Apply (myShape);
        return Standard_True;
    }

    //! Closed as the kernel's solid repair tells it: no free boundary.
    static bool IsClosed (const TopoDS_Shell& theShell)
    {
        ShapeAnalysis_FreeBounds aBounds (theShell);
        return !TopExp_Explorer (aBounds.GetClosedWires(), TopAbs_EDGE).More()
               && !TopExp_Explorer (aBounds.GetOpenWires(), TopAbs_EDGE).More();
    }

    static TopoDS_Solid MakeSolid (const TopoDS_Shell& theShell, bool theIsReversed)
    {
        TopoDS_Shell aShell = theShell;
        if (!aShell.Free()) {
            aShell.Free (Standard_True);
        }
        if (theIsReversed) {
            aShell.Reverse();
        }
        TopoDS_Solid aSolid;
        BRep_Builder aBuilder;
        aBuilder.MakeSolid (aSolid);
        aBuilder.Add (aSolid, aShell);
        return aSolid;
    }
};

//! The kernel's shape repair with Algo_FixShapeSolid as its solid tool.
class Algo_FixShapeTool : public ShapeFix_Shape
{
public:
    Algo_FixShapeTool() { myFixSolid = new Algo_FixShapeSolid(); }

    DEFINE_STANDARD_RTTI_INLINE (Algo_FixShapeTool, ShapeFix_Shape)
};

//! The edges of a shape with the locks of what a repair of one edge
//! changes: the edge and its vertices, told apart without their placement
//! (the copies of a placed face share them). The kernel's edge repairs also
//! raise the tolerances of the edge's vertices, which other edges share.
struct Algo_FixShapeEdgeLocks
{
    explicit Algo_FixShapeEdgeLocks (const TopoDS_Shape& theShape)
    {
        TopExp::MapShapes (theShape, TopAbs_EDGE, myEdges);
        Algo_FixShapeShapeMap aHeld;
        myHeld.resize (static_cast<size_t> (myEdges.Extent()));
        for (int i = 1; i <= myEdges.Extent(); ++i) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (myEdges (i));
            TopoDS_Vertex aV1, aV2;
            TopExp::Vertices (anEdge, aV1, aV2);
            std::array<int, 3>& anIndices = myHeld[static_cast<size_t> (i - 1)];
            anIndices = { aHeld.Add (anEdge.Located (TopLoc_Location())) - 1,
                          aV1.IsNull() ? -1 : aHeld.Add (aV1.Located (TopLoc_Location())) - 1,
                          aV2.IsNull() ? -1 : aHeld.Add (aV2.Located (TopLoc_Location())) - 1 };
            std::sort (anIndices.begin(), anIndices.end());
        }
        myLocks = std::vector<tbb::spin_mutex> (static_cast<size_t> (aHeld.Extent()));
    }

    //! Runs theWork for the edge (index from 1) with its locks held, taken in
    //! index order so that no two edges wait for each other in a circle.
    template <typename Work>
    void Locked (int theEdge, Work theWork)
    {
        const std::array<int, 3>& anIndices = myHeld[static_cast<size_t> (theEdge - 1)];
        std::unique_lock<tbb::spin_mutex> aLocks[3];
        for (size_t i = 0; i < 3; ++i) {
            if (anIndices[i] >= 0 && (i == 0 || anIndices[i] != anIndices[i - 1])) {
                aLocks[i] = std::unique_lock<tbb::spin_mutex> (myLocks[static_cast<size_t> (anIndices[i])]);
            }
        }
        theWork();
    }

    TopTools_IndexedMapOfShape       myEdges;
    std::vector<std::array<int, 3>>  myHeld;
    std::vector<tbb::spin_mutex>     myLocks;
};

//! One edge's raise of its tolerance to the deviation of its curve from its
//! pcurve on a plane (where pcurves are computed, never checked before),
//! exactly as the kernel's same-parameter pass does it: only a deviation
//! beyond the edge's tolerance raises it.
void Algo_FixShapePlanarTolerance (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
    opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (aSurface.get())) {
        aSurface = aTrimmed->BasisSurface();
    }
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    if (aCurve.IsNull()) {
        return;
    }
    const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast);
    if (aPCurve.IsNull()) {
        return;
    }
    const opencascade::handle<GeomAdaptor_Surface> aPlane = new GeomAdaptor_Surface (aSurface);
    const Adaptor3d_CurveOnSurface anOnPlane (new Geom2dAdaptor_Curve (aPCurve, aFirst, aLast), aPlane);
    const double aTolerance0 = BRep_Tool::Tolerance (theEdge);
    double aSquare = aTolerance0 * aTolerance0;
    bool   isChanged = false;
    const int aCount = 23;
    for (int i = 0; i < aCount; ++i) {
        const double t = (aFirst * (aCount - 1 - i) + aLast * i) / (aCount - 1);
        const double aDistance = aCurve->Value (t).SquareDistance (anOnPlane.Value (t));
        if (aSquare < aDistance) {
            aSquare   = aDistance;
            isChanged = true;
        }
    }
    const double aTolerance = 1.00005 * std::sqrt (aSquare);
    if (isChanged && aTolerance >= aTolerance0) {
        BRep_Builder aBuilder;
        aBuilder.UpdateEdge (theEdge, aTolerance);
        for (TopoDS_Iterator anIt (theEdge); anIt.More(); anIt.Next()) {
            aBuilder.UpdateVertex (TopoDS::Vertex (anIt.Value()), aTolerance);
        }
    }
}

//! True when every occurrence of the edge is placed as the one measured and
//! the edge is still as theMeasured recorded it, on each of its faces.
bool Algo_FixShapeIsMeasured (const Algo_MeasuredEdges&                               theMeasured,
                              const std::vector<TopoDS_Edge>&                         theOccurrences,
                              const std::vector<std::pair<TopoDS_Edge, TopoDS_Face>>& theUses)
{
    if (theOccurrences.empty()) {
        return false;
    }
    for (const TopoDS_Edge& anEdge : theOccurrences) {
        if (!anEdge.Location().IsIdentity()) {
            return false;
        }
    }
    std::vector<TopoDS_Face> aFaces;
    aFaces.reserve (theUses.size());
    for (const std::pair<TopoDS_Edge, TopoDS_Face>& aUse : theUses) {
        if (!aUse.first.Location().IsIdentity()) {
            return false;
        }
        aFaces.push_back (aUse.second);
    }
    return theMeasured.IsUnchanged (theOccurrences.front(), aFaces);
}

//! The kernel's same-parameter pass and vertex tolerance pass on the healed
//! shape, edge by edge in parallel (each edge locked with its vertices).
//! Each edge goes through the very calls the kernel makes for it, in its
//! order: the repair once per occurrence of the edge in the shape, on each
//! face of the edge in turn (a repair that failed is tried again at the next
//! occurrence, from the tolerance the failure left; after one that left the
//! edge same-parameter, the next would only measure again what the first
//! covered, so it is left out), then the raises on
//! planes in face order, then the vertex tolerances, which the kernel checks
//! only when the shape has more than one face. What one edge's calls do to
//! another edge's is a raise of a shared vertex's tolerance, so the order
//! of the edges does not matter. False when cancelled.
//! Past the body's budget the remaining edges are left as they stand.
//! The repair is left out for the edges theMeasured tells are still as the
//! reader measured them: on each of their faces it would find the pcurve
//! within the tolerances the reader raised, and set nothing.
bool Algo_FixShapeTolerances (const TopoDS_Shape&       theShape,
                              const Base_ProgressScope& theScope,
                              Algo_FixShapeBudget&      theBudget,
                              const Algo_MeasuredEdges* theMeasured)
{
    const auto aStart = std::chrono::steady_clock::now();
    Algo_FixShapeEdgeLocks anEdges (theShape);
    const int aNbEdges = anEdges.myEdges.Extent();
    // Per edge, the faces that use it (every occurrence, in explorer order,
    // as the kernel's map of ancestors lists them) and its occurrences.
    std::vector<std::vector<std::pair<TopoDS_Edge, TopoDS_Face>>> aUses (static_cast<size_t> (aNbEdges));
    std::vector<std::vector<TopoDS_Edge>> anOccurrences (static_cast<size_t> (aNbEdges));
    int aNbFaces = 0;
    for (TopExp_Explorer aFaceExp (theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next(), ++aNbFaces) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const int anIndex = anEdges.myEdges.FindIndex (anExp.Current());
            aUses[static_cast<size_t> (anIndex - 1)].emplace_back (TopoDS::Edge (anExp.Current()), aFace);
        }
    }
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        anOccurrences[static_cast<size_t> (anEdges.myEdges.FindIndex (anExp.Current()) - 1)].push_back (TopoDS::Edge (anExp.Current()));
    }
    const Base_ProgressStatus aStatus = theScope.Owner();
    auto aPass = [&] (auto theWork) {
        tbb::task_group_context aContext;
        Algo_FixShapeFailure    aFailure;
        tbb::parallel_for (tbb::blocked_range<int> (1, aNbEdges + 1), [&] (const tbb::blocked_range<int>& theRange) {
            opencascade::handle<ShapeFix_Edge> aFixer = new ShapeFix_Edge();
            for (int i = theRange.begin(); i != theRange.end(); ++i) {
                if (aStatus.WasCanceled()) {
                    tbb::task::current_context()->cancel_group_execution();
                    return;
                }
                if (!theBudget.MayFinish()) {
                    return;
                }
                aFailure.Run (i, [&] { anEdges.Locked (i, [&] { theWork (i, *aFixer); }); });
            }
        }, aContext);
        aFailure.Rethrow();
        return !aStatus.WasCanceled();
    };
    const bool isDone = aPass ([&] (int i, ShapeFix_Edge& theFixer) {
        const std::vector<std::pair<TopoDS_Edge, TopoDS_Face>>& aFaces = aUses[static_cast<size_t> (i - 1)];
        if (theMeasured && Algo_FixShapeIsMeasured (*theMeasured, anOccurrences[static_cast<size_t> (i - 1)], aFaces)) {
            return;
        }
        for (const TopoDS_Edge& anEdge : anOccurrences[static_cast<size_t> (i - 1)]) {
            for (const std::pair<TopoDS_Edge, TopoDS_Face>& aUse : aFaces) {
                theFixer.FixSameParameter (anEdge, aUse.second);
            }
            if (aFaces.empty()) {
                theFixer.FixSameParameter (anEdge);
            }
            if (BRep_Tool::SameParameter (anEdge)) {
                // Same range and same parameter now: the kernel's repair at a
                // further occurrence only measures the pcurves again, finds
                // them within the tolerances it raised, and sets nothing.
                break;
            }
            BRep_Builder aBuilder;
            aBuilder.SameRange (anEdge, Standard_False);
            aBuilder.SameParameter (anEdge, Standard_False);
        }
    }) && aPass ([&] (int i, ShapeFix_Edge&) {
        for (const std::pair<TopoDS_Edge, TopoDS_Face>& aUse : aUses[static_cast<size_t> (i - 1)]) {
            if (Algo_FixShapeIsPlanar (BRep_Tool::Surface (aUse.second))) {
                Algo_FixShapePlanarTolerance (aUse.first, aUse.second);
            }
        }
    }) && (aNbFaces < 2 || aPass ([&] (int i, ShapeFix_Edge& theFixer) {
        for (const std::pair<TopoDS_Edge, TopoDS_Face>& aUse : aUses[static_cast<size_t> (i - 1)]) {
            theFixer.FixVertexTolerance (aUse.first, aUse.second);
        }
    }));
    VELTO_LOG_DEBUG ("FixShapeTolerances time: " << Algo_FixShapeSeconds (aStart));
    return isDone;
}

//! Whether the same-parameter step of the kernel's wire repair would change
//! nothing on theFace: every edge is still as theMeasured recorded it, its
//! pcurve ranged as its 3D curve and inside the pcurve's own range (else
//! the step resets the range flag or projects the pcurve again). The step
//! then measures each edge once more and finds it within the tolerances
//! the reader raised. What the wire repair does before it keeps that so:
//! reordering, merging vertices (edges copied with their curves, vertex
//! tolerances only raised); it adds pcurves only where one is missing, and
//! moves pcurves by a period only on a closed surface, which is refused
//! here (tested at thePrecision, which the face repair only lowers).
bool Algo_FixShapeIsMeasuredFace (const TopoDS_Face& theFace, double thePrecision, const Algo_MeasuredEdges& theMeasured)
{
    TopLoc_Location                          aLocation;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, aLocation);
    if (aSurface.IsNull() || !aLocation.IsIdentity() || aSurface->IsKind (STANDARD_TYPE (Geom_SphericalSurface))
        || aSurface->IsKind (STANDARD_TYPE (Geom_SurfaceOfRevolution))) {
        return false;
    }
    const opencascade::handle<ShapeAnalysis_Surface> anAnalysis = new ShapeAnalysis_Surface (aSurface);
    if (anAnalysis->IsUClosed (thePrecision) || anAnalysis->IsVClosed (thePrecision)) {
        return false;
    }
    const std::vector<TopoDS_Face> aFaces { theFace };
    ShapeAnalysis_Edge             anEdgeAnalysis;
    bool                           hasEdges = false;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (!theMeasured.IsUnchanged (anEdge, aFaces)) {
            return false;
        }
        double                            aFirst = 0., aLast = 0., aPFirst = 0., aPLast = 0.;
        opencascade::handle<Geom2d_Curve> aPCurve;
        if (BRep_Tool::Curve (anEdge, aFirst, aLast).IsNull()
            || !anEdgeAnalysis.PCurve (anEdge, theFace, aPCurve, aPFirst, aPLast, Standard_False)
            || std::abs (aFirst - aPFirst) > Precision::PConfusion() || std::abs (aLast - aPLast) > Precision::PConfusion()
            || !anEdgeAnalysis.CheckPCurveRange (aFirst, aLast, aPCurve)) {
            return false;
        }
        hasEdges = true;
    }
    return hasEdges;
}

//! The working precision of theTolerance: raised to 1e-7, a NaN counted as
//! 1e-7 (it would stay NaN through every comparison of the kernel).
double Algo_FixShapePrecision (double theTolerance)
{
    return (std::isnan (theTolerance) || theTolerance < Precision::Confusion()) ? Precision::Confusion() : theTolerance;
}

//! The kernel tool, configured and prepared; theAreTolerancesLeft tells that
//! the tool leaves the same-parameter and vertex tolerance passes to
//! Algo_FixShapeTolerances.
opencascade::handle<ShapeFix_Shape> Algo_FixShapePrepare (const TopoDS_Shape& theShape,
                                                          const Base_ProgressScope& theScope,
                                                          double theTolerance,
                                                          double theMaxTolerance,
                                                          Algo_FixShapeBudget& theBudget,
                                                          bool& theAreTolerancesLeft,
                                                          const Algo_MeasuredEdges* theMeasured,
                                                          bool theAreWiresOriented)
{
    theAreTolerancesLeft = false;
    opencascade::handle<ShapeFix_Shape> aTool = new Algo_FixShapeTool();
    if (Algo_FixShapeCanceled (theScope)) {
        return aTool;
    }
    const double aPrecision = Algo_FixShapePrecision (theTolerance);
    aTool->Init (theShape);
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    if (aSettings->BoolValue (Base_Settings::ShapeHealing_Preprocess, true)) {
        Algo_FixShapeOrientPCurves (theShape);
        aTool->FixWireTool()->FixReversed2dMode() = 0;
    }
    aTool->SetMsgRegistrator (new ShapeExtend_MsgRegistrator());
    aTool->SetPrecision (aPrecision);
    aTool->SetMaxTolerance (theMaxTolerance);
    aTool->FixVertexPositionMode() = 0;
    aTool->FixSolidTool()->CreateOpenSolidMode() = Standard_False;
    if (theAreWiresOriented) {
        aTool->FixFaceTool()->FixOrientationMode() = 0;
    }
    const opencascade::handle<ShapeFix_Wire>& aWireFixer = aTool->FixWireTool();
    Algo_FixShapeSetWireModes (aWireFixer);

    const bool isConcurrent = aSettings->BoolValue (Base_Settings::Common_ConcurrentMode, true);
    if (isConcurrent && aSettings->BoolValue (Base_Settings::ShapeHealing_EdgeConcurrency, true)) {
        Algo_FixShapeEdges (theShape, aPrecision, theScope, theBudget);
        // The kernel's last passes work edge by edge: they run after it, in
        // parallel.
        aTool->FixSameParameterMode() = 0;
        aTool->FixVertexTolMode() = 0;
        theAreTolerancesLeft = true;
    } else {
        Algo_FixShapeAddAllPCurves (theShape, aPrecision, theBudget);
    }
    if (Algo_FixShapeCanceled (theScope)) {
        return aTool;
    }
    const bool isFaceConcurrent = isConcurrent && aSettings->BoolValue (Base_Settings::ShapeHealing_FaceConcurrency, true);
    // The kernel fixes all the faces with one face tool: its repair of the
    // orientation of wires can be left out only for all of them. A body with
    // a face whose wire it would turn wrongly has its faces fixed one by one
    // where it has several; on a body of one face, the tool is that face's.
    int  aNbFaces        = 0;
    bool hasMisjudgedLoop = false;
    if (!theAreWiresOriented && !isFaceConcurrent && !theBudget.HasLeft()) {
        hasMisjudgedLoop = Algo_FixShapeHasMisjudgedLoop (theShape, aNbFaces);
    }
    if (isFaceConcurrent || theBudget.HasLeft() || (hasMisjudgedLoop && aNbFaces > 1)) {
        opencascade::handle<ShapeBuild_ReShape> aReShape = new Algo_ThreadSafeReShape();
        // Recorded the way the kernel tool records into its own context.
        if (!aTool->Context().IsNull()) {
            aReShape->ModeConsiderLocation() = aTool->Context()->ModeConsiderLocation();
        }
        bool hasFarBoundary = false;
        if (Algo_FixShapeFaces (theShape, aReShape, aPrecision, theScope, theMaxTolerance, theBudget, isFaceConcurrent,
                                theAreWiresOriented, hasFarBoundary)) {
            if (hasFarBoundary) {
                Algo_FixShapeKeepSolidOrientation (aTool);
            }
            aTool->FixSolidTool()->FixShellTool()->FixFaceMode() = 0;
            // With the faces fixed, all that the shell repair would do is
            // orient the faces; where it would find them oriented already, it
            // is left out, in solids and in the shells outside them.
            bool areInSolidsOriented = false, areFreeOriented = false;
            Algo_FixShapeAreShellsOriented (theShape, aReShape, areInSolidsOriented, areFreeOriented);
            if (areInSolidsOriented) {
                aTool->FixSolidTool()->FixShellMode() = 0;
            }
            if (areFreeOriented) {
                aTool->FixFreeShellMode() = 0; // the shell mode of the shape tool itself
            }
            aTool->FixFreeFaceMode() = 0; // the face mode of the shape tool itself
            aTool->SetContext (aReShape);
            return aTool;
        }
    }
    // The kernel tool fixes the faces itself, all with one wire tool: one
    // face whose crossings must not be repaired turns the repair off for all.
    // Its wire and edge repairs apply the context to every edge at every
    // step; the kernel's own context copies each edge's curve list on each
    // application before it finds nothing recorded, ours copies only what
    // changed (the same shapes and records otherwise).
    const opencascade::handle<ShapeBuild_ReShape> aSerial = Algo_ThreadSafeReShape::NewSerialContext();
    if (!aTool->Context().IsNull()) {
        aSerial->ModeConsiderLocation() = aTool->Context()->ModeConsiderLocation();
    }
    aTool->SetContext (aSerial);
    if (!theAreWiresOriented && aNbFaces == 0) {
        hasMisjudgedLoop = Algo_FixShapeHasMisjudgedLoop (theShape, aNbFaces);
    }
    if (hasMisjudgedLoop && aNbFaces == 1) {
        aTool->FixFaceTool()->FixOrientationMode() = 0;
    }
    // The wire tool is the body's: its same-parameter step is left out on a
    // body of one face (the face of a trimmed surface), where no other face's
    // repair can change the edges before the step would measure them.
    if (theMeasured) {
        TopExp_Explorer aFaces (theShape, TopAbs_FACE);
        const TopoDS_Shape aFace = aFaces.More() ? aFaces.Current() : TopoDS_Shape();
        if (aFaces.More()) {
            aFaces.Next();
        }
        if (!aFace.IsNull() && !aFaces.More() && Algo_FixShapeIsMeasuredFace (TopoDS::Face (aFace), aPrecision, *theMeasured)) {
            aWireFixer->FixSameParameterMode() = 0;
        }
    }
    int aNumber = 0;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
        ++aNumber;
        if (Algo_FixShapeIsTangled (aFace)) {
            aWireFixer->FixSelfIntersectionMode() = 0;
            Algo_FixShapeReportTangled();
            break;
        }
        if (Algo_FixShapeIsFarBoundary (aFace, aPrecision)) {
            aWireFixer->FixSelfIntersectionMode() = 0;
            Algo_FixShapeReportFarBoundary (aNumber, aFace);
            Algo_FixShapeKeepSolidOrientation (aTool);
            break;
        }
    }
    return aTool;
}

//! The faces of a body: how many distinct ones, and how many uses of them
//! come on top of one each (a face that lies in two shells).
struct Algo_FixShapeFaceUses
{
    int myDistinct = 0;
    int myRepeated = 0;

    explicit Algo_FixShapeFaceUses (const TopoDS_Shape& theShape)
    {
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
        myDistinct = aFaces.Extent();
        int aNbUses = 0;
        for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            ++aNbUses;
        }
        myRepeated = aNbUses - myDistinct;
    }

    //! The faces theHealed lost against these and the uses it repeats on
    //! top of theirs: 0 when it keeps every face as often as here.
    int Shortfall (const TopoDS_Shape& theHealed) const
    {
        const Algo_FixShapeFaceUses aHealed (theHealed);
        return std::max (myDistinct - aHealed.myDistinct, 0) + std::max (aHealed.myRepeated - myRepeated, 0);
    }
};

TopoDS_Shape Algo_FixShapePerform (const opencascade::handle<ShapeFix_Shape>& theTool,
                                   bool                                       theAreTolerancesLeft,
                                   Base_ProgressScope&                        theScope,
                                   Algo_FixShapeBudget&                       theBudget,
                                   opencascade::handle<BRepTools_ReShape>&    theHistory,
                                   const Algo_MeasuredEdges*                  theMeasured)
{
    if (Algo_FixShapeCanceled (theScope)) {
        return TopoDS_Shape();
    }
    {
        Algo_FixShapeProgress aProgress (theScope, theBudget);
        theTool->Perform (aProgress.Start());
    }
    TopoDS_Shape aResult = theTool->Shape();
    if (!Algo_FixShapeCanceled (theScope) && theBudget.IsCut()) {
        // Stopped part way, the kernel hands back the shape as it came in:
        // what it and the passes before it recorded is applied here.
        aResult = theTool->Context()->Apply (aResult);
    }
    if (theAreTolerancesLeft && !Algo_FixShapeTolerances (aResult, theScope, theBudget, theMeasured)) {
        return TopoDS_Shape();
    }
    if (!Algo_FixShapeCanceled (theScope)) {
        theBudget.Report();
    }
    theHistory = theTool->Context();
    return aResult;
}

} // namespace

TopoDS_Shape FixShape (const TopoDS_Shape& theShape, double theTolerance)
{
    Base_ProgressStatus aStatus;
    Base_ProgressScope  aScope (aStatus, -1.f);
    opencascade::handle<BRepTools_ReShape> aHistory;
    return FixShape (theShape, theTolerance, 1., aScope, aHistory);
}

TopoDS_Shape FixShape (const TopoDS_Shape&                     theShape,
                       double                                  theTolerance,
                       double                                  theMaxTolerance,
                       Base_ProgressScope&                     theScope,
                       opencascade::handle<BRepTools_ReShape>& theHistory)
{
    return FixShape (theShape, theTolerance, theMaxTolerance, theScope, theHistory, nullptr);
}

TopoDS_Shape FixShape (const TopoDS_Shape&                     theShape,
                       double                                  theTolerance,
                       double                                  theMaxTolerance,
                       Base_ProgressScope&                     theScope,
                       opencascade::handle<BRepTools_ReShape>& theHistory,
                       const Algo_MeasuredEdges*               theMeasured)
{
    return FixShape (theShape, theTolerance, theMaxTolerance, theScope, theHistory, theMeasured, false);
}

TopoDS_Shape FixShape (const TopoDS_Shape&                     theShape,
                       double                                  theTolerance,
                       double                                  theMaxTolerance,
                       Base_ProgressScope&                     theScope,
                       opencascade::handle<BRepTools_ReShape>& theHistory,
                       const Algo_MeasuredEdges*               theMeasured,
                       bool                                    theAreWiresOriented)
{
    // Faces on closed surfaces whose edges lack p-curves there, taken before
    // healing adds them to the edges in place: the p-curves healing projects
    // for them are refined once it is done.
    const std::vector<TopoDS_Face> aWithoutPCurves = Algo_PCurveRefiner::FacesWithoutPCurves (theShape);
    const auto aHeal = [&] (bool theIsOriented, opencascade::handle<BRepTools_ReShape>& theRecord) {
        Algo_FixShapeBudget aBudget (theShape);
        bool areTolerancesLeft = false;
        const opencascade::handle<ShapeFix_Shape> aTool =
          Algo_FixShapePrepare (theShape, theScope, theTolerance, theMaxTolerance, aBudget, areTolerancesLeft, theMeasured,
                                theAreWiresOriented);
        if (!theIsOriented) {
            aTool->FixSolidTool()->FixShellTool()->FixOrientationMode() = 0;
        }
        return Algo_FixShapePerform (aTool, areTolerancesLeft, theScope, aBudget, theRecord, theMeasured);
    };
    const auto aChoose = [&]() {
        const opencascade::handle<BRepTools_ReShape> aPrevious = theHistory;
        opencascade::handle<BRepTools_ReShape>       aRecord;
        const TopoDS_Shape                           aHealed = aHeal (true, aRecord);
        if (aHealed.IsNull()) {
            // Cancelled: the history stays as it was.
            return aHealed;
        }
        theHistory = aRecord;
        // The kernel's repair of face orientations breaks shells whose edges
        // bound more than two faces (meshes of two bodies that touch along
        // edges), silently: it drops faces (40 of 44 of a piece of House.ifc),
        // or it splits the shell into shells that share faces (a shell of 36
        // faces of another piece became shells holding 44). Where faces went
        // missing or came to be used twice, the body is healed again with the
        // faces' own orientations, and that is kept if it keeps more of them
        // once each.
        const Algo_FixShapeFaceUses aFaces (theShape);
        const int                   aShortfall = aFaces.Shortfall (aHealed);
        if (aShortfall == 0) {
            return aHealed;
        }
        opencascade::handle<BRepTools_ReShape> anOtherRecord;
        const TopoDS_Shape anOther = aHeal (false, anOtherRecord);
        if (anOther.IsNull()) {
            theHistory = aPrevious;
            return anOther;
        }
        if (aFaces.Shortfall (anOther) >= aShortfall) {
            return aHealed;
        }
        theHistory = anOtherRecord;
        return anOther;
    };
    const TopoDS_Shape aResult = aChoose();
    if (!aResult.IsNull() && !aWithoutPCurves.empty()) {
        // Healing interpolates each p-curve it projects through 23 points of
        // its edge and measures it there only: between them it can bulge off
        // the edge, unseen (a circle near a sphere's poles, 0.012 mm off with
        // a tolerance of 1e-7, its cap read 0.42 % too large).
        Algo_PCurveRefiner::Refine (aWithoutPCurves, theHistory, Algo_FixShapePrecision (theTolerance));
    }
    return aResult;
}

TopoDS_Shape FixShape (const TopoDS_Shape&                     theShape,
                       double                                  theTolerance,
                       Base_ProgressScope&                     theScope,
                       opencascade::handle<BRepTools_ReShape>& theHistory)
{
    return FixShape (theShape, theTolerance, 1., theScope, theHistory);
}

} // namespace internal
} // namespace velto
