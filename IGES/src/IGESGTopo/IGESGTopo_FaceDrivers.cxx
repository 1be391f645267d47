// The drivers of faces, shells and solids, and of the surfaces that bound
// themselves (bounded and trimmed surfaces, planes).

#include <IGESG_Driver.hxx>
#include <IGESG_DriverContext.hxx>
#include <IGESGTopo_GeneratorContext.hxx>
#include <IGESGTopo_TopoEntityDriverHelper.hxx>
#include <IGESGTopo_WireContext.hxx>
#include <IGESBase_TransformHelper.hxx>

#include <IGESSchema_Boundary.hxx>
#include <IGESSchema_BoundedSurface.hxx>
#include <IGESSchema_CurveOnSurface.hxx>
#include <IGESSchema_Face.hxx>
#include <IGESSchema_Loop.hxx>
#include <IGESSchema_ManifoldSolid.hxx>
#include <IGESSchema_Plane.hxx>
#include <IGESSchema_Shell.hxx>
#include <IGESSchema_TrimmedSurface.hxx>

#include <Algo_Face.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <cstdio>

namespace velto {
namespace internal {

namespace {

typedef opencascade::handle<Standard_Transient> IGESGTopo_FaceResult;

//! The converted surface of a face entity and the kernel surface the face
//! gets: the converted one for its first face, a copy for every later one.
struct IGESGTopo_FaceSurface
{
    IGESGTopo_FaceResult              Holder;
    boost::intrusive_ptr<Base_Binder> Binder;
    BaseGGeom_Surface*                Wrapper = nullptr;
    opencascade::handle<Geom_Surface> Surface;
    bool                              IsCopy = false;

    bool Load (const IGESSchema_EntityPtr& theSurface, Base_GeneratorV2& theGen, const boost::intrusive_ptr<Base_HandledObject>& theEntity)
    {
        if (!IGESGTopo_TopoEntityDriverHelper::Convert (theSurface, theGen, IGESG_DriverContext::Geometry3d, Holder, Binder, false)) {
            theGen.AddFail (theEntity, "Failed to convert underlying surface");
            return false;
        }
        Wrapper = dynamic_cast<BaseGGeom_Surface*> (Holder.get());
        if (!Wrapper || Wrapper->Surface().IsNull()) {
            return false;
        }
        IsCopy = Wrapper->IncrementUseCount() > 0;
        Surface = IsCopy ? opencascade::handle<Geom_Surface>::DownCast (Wrapper->Surface()->Copy()) : Wrapper->Surface();
        return true;
    }

    bool HasFiniteBounds() const
    {
        double u1, u2, v1, v2;
        Surface->Bounds (u1, u2, v1, v2);
        return std::fabs (u1) < 1e100 && std::fabs (u2) < 1e100 && std::fabs (v1) < 1e100 && std::fabs (v2) < 1e100;
    }

    //! Moves the p-curves the boundaries put on the converted surface to the
    //! copy this face is built on; under the surface's lock unless the
    //! caller holds the locks of the face's edges.
    void MovePCurves (const TopoDS_Face& theFace, const IGESSchema_BaseEntity* theKey, bool theIsLocked = false) const
    {
        if (IsCopy) {
            Algo_Face::CopySurface (theFace, theIsLocked ? boost::intrusive_ptr<Base_Binder>() : Binder, Wrapper->Surface(),
                                    TopLoc_Location(), Surface, TopLoc_Location(), reinterpret_cast<int64_t> (theKey));
        }
    }
};

//! Adds the wires of the boundaries from theFirst to theLast to the face;
//! the number added.
template <typename Iterator>
int IGESGTopo_FaceDrivers_AddWires (TopoDS_Face& theFace, Iterator theFirst, Iterator theLast, IGESGTopo_WireContext& theContext)
{
    int aCount = 0;
    for (; theFirst != theLast; ++theFirst) {
        const auto& aBoundary = *theFirst;
        if (!aBoundary) {
            continue;
        }
        IGESGTopo_FaceResult              aResult;
        boost::intrusive_ptr<Base_Binder> aBinder;
        if (IGESGTopo_TopoEntityDriverHelper::Convert (aBoundary, theContext, aResult, aBinder, true)) {
            TopoDS_Shape aFace = theFace;
            if (IGESGTopo_TopoEntityDriverHelper::AddMember (aFace, IGESGTopo_TopoEntityDriverHelper::WrapWithShape (aResult), aBinder)) {
                ++aCount;
            }
        }
    }
    return aCount;
}

//! Adds the wires of all the boundaries to the face; the number added.
template <typename List>
int IGESGTopo_FaceDrivers_AddWires (TopoDS_Face& theFace, const List& theBoundaries, IGESGTopo_WireContext& theContext)
{
    return IGESGTopo_FaceDrivers_AddWires (theFace, theBoundaries.begin(), theBoundaries.end(), theContext);
}

//! The boundary curves a face has in model space only, with their ranges,
//! and the box of their edges.
struct IGESGTopo_FaceDrivers_ModelCurves
{
    std::vector<std::pair<opencascade::handle<Geom_Curve>, std::pair<double, double>>> Curves;
    Bnd_Box                                                                            Box;

    //! Reads the face's edges: under the locks of its edge lists when they
    //! are shared with faces converted beside it.
    void Collect (const TopoDS_Face& theFace, const opencascade::handle<Geom_Surface>& theSurface)
    {
        // A curve is put on a plane by a cheap exact projection; asking for
        // its p-curve there would only make one.
        opencascade::handle<Geom_Surface> aBasis = theSurface;
        if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (theSurface.get())) {
            aBasis = aTrimmed->BasisSurface();
        }
        if (aBasis->IsKind (STANDARD_TYPE (Geom_Plane))) {
            return;
        }
        for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            double             aFirst = 0., aLast = 0.;
            if (BRep_Tool::Degenerated (anEdge) || !BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast).IsNull()) {
                continue;
            }
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
            if (aCurve.IsNull() || !std::isfinite (aFirst) || !std::isfinite (aLast)) {
                continue;
            }
            BRepBndLib::Add (anEdge, Box, false);
            Curves.emplace_back (aCurve, std::make_pair (aFirst, aLast));
        }
    }

    //! How far the curves lie from the surface, at most, as far as that
    //! decides anything: 0 when every point asked lies within a hundredth of
    //! the boundaries' size (boundaries of sound files lie within their
    //! resolution, far below that), else the largest distance found, the
    //! search ending at the first one beyond the boundaries' whole size.
    //! Beyond that the face comes from a damaged file (a shifted pole row
    //! turns the surface away from its curves): the kernel would spend
    //! seconds projecting each curve onto a surface it does not lie on, for
    //! a face that is wrong anyway. Between the two, curves of a sloppy
    //! writer lie beside their surface and project onto it. A point the
    //! projection cannot place decides nothing. Only the curves' inner
    //! quarter points are asked, and only for the nearest point: the ends
    //! sit on the surface's border, where the search costs most (a spring's
    //! two coil faces spent 0.11 s here, against 0.05 s for all the rest of
    //! their conversion).
    double Offset (const opencascade::handle<Geom_Surface>& theSurface) const
    {
        if (Curves.empty() || Box.IsVoid()) {
            return 0.;
        }
        const double aSize = std::sqrt (Box.SquareExtent());
        const double aNear = std::max (0.01 * aSize, 1e-4);
        const double aFar  = std::max (aSize, 1e-4);
        double       aMax  = 0.;
        try {
            double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
            theSurface->Bounds (u1, u2, v1, v2);
            GeomAPI_ProjectPointOnSurf aProjection;
            aProjection.Init (theSurface, u1, u2, v1, v2);
            aProjection.SetExtremaFlag (Extrema_ExtFlag_MIN);
            for (const auto& aCurve : Curves) {
                const double aFirst = aCurve.second.first, aLast = aCurve.second.second;
                for (int k = 1; k <= 3; ++k) {
                    aProjection.Perform (aCurve.first->Value (aFirst + (aLast - aFirst) * k / 4.));
                    if (aProjection.IsDone() && aProjection.NbPoints() > 0 && aProjection.LowerDistance() > aNear) {
                        aMax = std::max (aMax, aProjection.LowerDistance());
                        if (aMax > aFar) {
                            return aMax;
                        }
                    }
                }
            }
        } catch (const Standard_Failure&) {
        }
        return aMax;
    }

    //! Whether the offset found is beyond the boundaries' whole size.
    bool IsFar (double theOffset) const { return theOffset > std::max (std::sqrt (Box.SquareExtent()), 1e-4); }
};

//! Refuses the face when a boundary curve lies far off its surface, and
//! says so where the curves lie off it but near enough to be projected
//! (see IGESGTopo_FaceDrivers_ModelCurves::Offset).
bool IGESGTopo_FaceDrivers_CheckBoundaries (const IGESGTopo_FaceDrivers_ModelCurves& theCurves, const opencascade::handle<Geom_Surface>& theSurface,
                                            Base_GeneratorV2& theGen, const boost::intrusive_ptr<Base_HandledObject>& theEntity)
{
    const double anOffset = theCurves.Offset (theSurface);
    if (anOffset == 0.) {
        return true;
    }
    if (theCurves.IsFar (anOffset)) {
        theGen.AddFail (theEntity, "Boundary curves lie far from the surface. Face not converted");
        return false;
    }
    char aText[200];
    std::snprintf (aText, sizeof (aText),
                   "Boundary curves lie off the surface, by up to %.6g (more than a hundredth of their size); they are projected onto it",
                   anOffset);
    theGen.AddWarning (theEntity, aText);
    return true;
}

bool IGESGTopo_FaceDrivers_CheckBoundaries (const TopoDS_Face& theFace, const opencascade::handle<Geom_Surface>& theSurface,
                                            Base_GeneratorV2& theGen, const boost::intrusive_ptr<Base_HandledObject>& theEntity)
{
    IGESGTopo_FaceDrivers_ModelCurves aCurves;
    aCurves.Collect (theFace, theSurface);
    return IGESGTopo_FaceDrivers_CheckBoundaries (aCurves, theSurface, theGen, theEntity);
}

//! Holds the locks of the edge lists whose edges a face's loops use, taken
//! in one order (by address), so that faces converted side by side, each
//! holding several, never wait on each other in a circle. The loop driver
//! takes one of them at a time around its own use of an edge.
class IGESGTopo_FaceDrivers_EdgeListLocks
{
public:
    IGESGTopo_FaceDrivers_EdgeListLocks (const IGESSchema_Face& theFace, Base_GeneratorV2& theGen)
    {
        for (const auto& aLoop : theFace.loops) {
            if (!aLoop) {
                continue;
            }
            for (const IGESSchema_EntityPtr& aList : aLoop->edges) {
                IGESGTopo_FaceResult              aResult;
                boost::intrusive_ptr<Base_Binder> aBinder;
                if (aList && aList->EntityTypeNumber() == 504
                    && IGESGTopo_TopoEntityDriverHelper::Convert (aList, theGen, IGESG_DriverContext::Shape, aResult, aBinder, true) && aBinder) {
                    myBinders.push_back (aBinder);
                }
            }
        }
        std::sort (myBinders.begin(), myBinders.end(),
                   [] (const boost::intrusive_ptr<Base_Binder>& a, const boost::intrusive_ptr<Base_Binder>& b) { return a.get() < b.get(); });
        myBinders.erase (std::unique (myBinders.begin(), myBinders.end()), myBinders.end());
        for (const boost::intrusive_ptr<Base_Binder>& aBinder : myBinders) {
            aBinder->GetMutex().lock();
        }
    }

    ~IGESGTopo_FaceDrivers_EdgeListLocks()
    {
        for (auto anIt = myBinders.rbegin(); anIt != myBinders.rend(); ++anIt) {
            (*anIt)->GetMutex().unlock();
        }
    }

    IGESGTopo_FaceDrivers_EdgeListLocks (const IGESGTopo_FaceDrivers_EdgeListLocks&) = delete;
    IGESGTopo_FaceDrivers_EdgeListLocks& operator= (const IGESGTopo_FaceDrivers_EdgeListLocks&) = delete;

private:
    std::vector<boost::intrusive_ptr<Base_Binder>> myBinders;
};

TopoDS_Face IGESGTopo_FaceDrivers_NaturalFace (const opencascade::handle<Geom_Surface>& theSurface)
{
    BRepBuilderAPI_MakeFace aMaker (theSurface, 1e-7);
    if (!aMaker.IsDone()) {
        return TopoDS_Face();
    }
    // Inner boundaries are added to it afterwards.
    TopoDS_Face aFace = aMaker.Face();
    aFace.Free (Standard_True);
    return aFace;
}

} // namespace

template <>
void IGESG_Driver<IGESSchema_BoundedSurface>::Paste (const boost::intrusive_ptr<IGESSchema_BoundedSurface>& theEntity,
                                                     IGESGTopo_FaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&     aGen = *theContext.Generator();
    IGESGTopo_FaceSurface aSurface;
    if (!aSurface.Load (theEntity->surface, aGen, theEntity)) {
        return;
    }
    TopoDS_Face aFace;
    if (!theEntity->boundaries.empty()) {
        BRep_Builder().MakeFace (aFace, aSurface.Surface, 1e-7);
        // Turned over before the wires go in, so that they are stored turned
        // over too, as the trimmed surface does: a surface whose normal is
        // reversed has its parameters mirrored against the file's, and a
        // loop running round a closed surface (along a sphere's seam) keeps
        // its inside only when its sense is mirrored with them; the healing
        // cannot tell it from its outside.
        if (aSurface.Wrapper->IsNormalReversed()) {
            aFace.Reverse();
        }
        IGESGTopo_WireContext aWires (&aGen, theEntity, theEntity->surface);
        if (IGESGTopo_FaceDrivers_AddWires (aFace, theEntity->boundaries, aWires) == 0) {
            aGen.AddWarning (theEntity, "Skipping face without subshapes");
            return;
        }
    } else if (aSurface.HasFiniteBounds()) {
        aFace = IGESGTopo_FaceDrivers_NaturalFace (aSurface.Surface);
        if (aFace.IsNull()) {
            return;
        }
        if (aSurface.Wrapper->IsNormalReversed()) {
            aFace.Reverse();
        }
    } else {
        aGen.AddFail (theEntity, "No boundaries specified. Surface not converted");
        return;
    }
    aSurface.MovePCurves (aFace, theEntity.get());
    if (!IGESGTopo_FaceDrivers_CheckBoundaries (aFace, aSurface.Surface, aGen, theEntity)) {
        return;
    }
    theResult = new TopoDS_HShape (aFace);
}

template <>
void IGESG_Driver<IGESSchema_TrimmedSurface>::Paste (const boost::intrusive_ptr<IGESSchema_TrimmedSurface>& theEntity,
                                                     IGESGTopo_FaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&     aGen = *theContext.Generator();
    IGESGTopo_FaceSurface aSurface;
    if (!aSurface.Load (theEntity->surface, aGen, theEntity)) {
        return;
    }
    // An outer boundary curve given with a flag that says the surface's own
    // boundary is the outer one bounds the face all the same: kept beside
    // the surface's boundary it would be a second outer loop, and the face
    // would cover its surface twice. The surface's boundary stands in for
    // it only when it cannot be read.
    const auto& aBoundaries = theEntity->boundaries;
    const auto  anInner     = aBoundaries.empty() ? aBoundaries.end() : aBoundaries.begin() + 1;
    IGESGTopo_WireContext aWires (&aGen, theEntity, theEntity->surface);
    TopoDS_Face aFace;
    BRep_Builder().MakeFace (aFace, aSurface.Surface, 1e-7);
    if (aSurface.Wrapper->IsNormalReversed()) {
        aFace.Reverse();
    }
    int aNbWires = IGESGTopo_FaceDrivers_AddWires (aFace, aBoundaries.begin(), anInner, aWires);
    if (aNbWires == 0 && theEntity->outerBoundaryFlag == 0) {
        if (!aSurface.HasFiniteBounds()) {
            aGen.AddFail (theEntity, "No outer boundary specified. Surface not converted");
            return;
        }
        aFace = IGESGTopo_FaceDrivers_NaturalFace (aSurface.Surface);
        if (aFace.IsNull()) {
            return;
        }
        if (aSurface.Wrapper->IsNormalReversed()) {
            aFace.Reverse();
        }
    }
    aNbWires += IGESGTopo_FaceDrivers_AddWires (aFace, anInner, aBoundaries.end(), aWires);
    if (aNbWires == 0 && theEntity->outerBoundaryFlag != 0) {
        aGen.AddWarning (theEntity, "Skipping face without subshapes");
        return;
    }
    aSurface.MovePCurves (aFace, theEntity.get());
    if (!IGESGTopo_FaceDrivers_CheckBoundaries (aFace, aSurface.Surface, aGen, theEntity)) {
        return;
    }
    theResult = new TopoDS_HShape (aFace);
    IGESBase_TransformHelper::Transform (*theEntity, theResult, IGESGTopo_GeneratorContext::ParametersOf (aGen).myLengthCoefficient);
}

template <>
void IGESG_Driver<IGESSchema_Plane>::Paste (const boost::intrusive_ptr<IGESSchema_Plane>& theEntity, IGESGTopo_FaceResult& theResult,
                                            Base_GDriverContext& theContext)
{
    Base_GeneratorV2&            aGen = *theContext.Generator();
    const std::array<double, 4>& aCoef = theEntity->coefficients;
    const double                 aNorm = std::sqrt (aCoef[0] * aCoef[0] + aCoef[1] * aCoef[1] + aCoef[2] * aCoef[2]);
    if (!std::isfinite (aNorm) || !std::isfinite (aCoef[3]) || aNorm < 1e-12) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (aCoef[0], aCoef[1], aCoef[2], -aCoef[3]);
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aPlane), aGen.UnitCoef(), true);
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aPlane, aGen.UnitCoef(), aGen.UnitCoef());
    aWrapper->SetPCurvesUnusable (true);
    const bool isShape = IGESG_DriverContext::KindOf (theContext) == IGESG_DriverContext::Shape;
    if (!theEntity->boundingCurve) {
        if (!isShape) {
            theResult = aWrapper;
        }
        return;
    }
    theResult = aWrapper;
    TopoDS_Face aFace;
    BRep_Builder().MakeFace (aFace, aPlane, 1e-7);
    IGESGTopo_FaceResult              aCurve;
    boost::intrusive_ptr<Base_Binder> aBinder;
    if (IGESGTopo_TopoEntityDriverHelper::Convert (theEntity->boundingCurve, aGen, IGESG_DriverContext::Shape, aCurve, aBinder, true)) {
        TopoDS_Shape aShape = IGESGTopo_TopoEntityDriverHelper::WrapWithShape (aCurve);
        if (!aShape.IsNull() && aShape.ShapeType() != TopAbs_WIRE) {
            TopoDS_Wire aWire;
            BRep_Builder().MakeWire (aWire);
            if (aShape.ShapeType() == TopAbs_EDGE) {
                BRep_Builder().Add (aWire, aShape);
            }
            aShape = aWire;
        }
        TopoDS_Shape aFaceShape = aFace;
        if (IGESGTopo_TopoEntityDriverHelper::AddMember (aFaceShape, aShape, aBinder)) {
            theResult = new TopoDS_HShape (aFace);
            return;
        }
    }
    aGen.AddWarning (theEntity, "Failed to convert a boundary curve");
}

template <>
void IGESG_Driver<IGESSchema_Face>::Paste (const boost::intrusive_ptr<IGESSchema_Face>& theEntity, IGESGTopo_FaceResult& theResult,
                                           Base_GDriverContext& theContext)
{
    Base_GeneratorV2&     aGen = *theContext.Generator();
    IGESGTopo_FaceSurface aSurface;
    if (!aSurface.Load (theEntity->surface, aGen, theEntity)) {
        return;
    }
    TopoDS_Face aFace;
    if (!theEntity->loops.empty()) {
        BRep_Builder().MakeFace (aFace, aSurface.Surface, 1e-7);
        IGESGTopo_WireContext aWires (&aGen, theEntity, theEntity->surface);
        if (IGESGTopo_FaceDrivers_AddWires (aFace, theEntity->loops, aWires) == 0) {
            aGen.AddFail (theEntity, "Skipping face without subshapes");
            return;
        }
    } else {
        aGen.AddWarning (theEntity, "No explicit loops specified. Naturally bounded face created");
        aFace = IGESGTopo_FaceDrivers_NaturalFace (aSurface.Surface);
        if (aFace.IsNull()) {
            return;
        }
    }
    if (aSurface.Wrapper->IsNormalReversed()) {
        aFace.Reverse();
    }
    if (!theEntity->loops.empty()) {
        IGESGTopo_FaceDrivers_ModelCurves aCurves;
        {
            const IGESGTopo_FaceDrivers_EdgeListLocks aLocks (*theEntity, aGen);
            aSurface.MovePCurves (aFace, theEntity.get(), true);
            aCurves.Collect (aFace, aSurface.Surface);
        }
        if (!IGESGTopo_FaceDrivers_CheckBoundaries (aCurves, aSurface.Surface, aGen, theEntity)) {
            return;
        }
    }
    theResult = new TopoDS_HShape (aFace);
    IGESBase_TransformHelper::Transform (*theEntity, theResult, IGESGTopo_GeneratorContext::ParametersOf (aGen).myLengthCoefficient);
}

template <>
void IGESG_Driver<IGESSchema_Shell>::Paste (const boost::intrusive_ptr<IGESSchema_Shell>& theEntity, IGESGTopo_FaceResult& theResult,
                                            Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (theEntity->faces.empty()) {
        aGen.AddFail (theEntity, "Shell contains no faces");
        return;
    }
    TopoDS_Shell aShell;
    BRep_Builder().MakeShell (aShell);
    TopoDS_Shape aContainer = aShell;
    int          aCount = 0;
    for (size_t i = 0; i < theEntity->faces.size(); ++i) {
        if (!theEntity->faces[i]) {
            continue;
        }
        IGESGTopo_FaceResult              aResult;
        boost::intrusive_ptr<Base_Binder> aBinder;
        if (!IGESGTopo_TopoEntityDriverHelper::Convert (theEntity->faces[i], aGen, IGESG_DriverContext::Shape, aResult, aBinder, true)) {
            continue;
        }
        TopoDS_Shape aFace = IGESGTopo_TopoEntityDriverHelper::WrapWithShape (aResult);
        // A face flagged false is used against its own normal in this shell.
        if (!aFace.IsNull() && i < theEntity->orientationFlags.size() && theEntity->orientationFlags[i] == 0) {
            aFace.Reverse();
        }
        if (IGESGTopo_TopoEntityDriverHelper::AddMember (aContainer, aFace, aBinder)) {
            ++aCount;
        }
    }
    if (aCount == 0) {
        aGen.AddFail (theEntity, "Skipping shell without subshapes");
        return;
    }
    theResult = new TopoDS_HShape (aContainer);
    IGESBase_TransformHelper::Transform (*theEntity, theResult, IGESGTopo_GeneratorContext::ParametersOf (aGen).myLengthCoefficient);
}

template <>
void IGESG_Driver<IGESSchema_ManifoldSolid>::Paste (const boost::intrusive_ptr<IGESSchema_ManifoldSolid>& theEntity,
                                                    IGESGTopo_FaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    TopoDS_Solid      aSolid;
    BRep_Builder().MakeSolid (aSolid);
    TopoDS_Shape aContainer = aSolid;
    int          aCount = 0;
    for (size_t i = 0; i < theEntity->shells.size(); ++i) {
        if (!theEntity->shells[i]) {
            continue;
        }
        IGESGTopo_FaceResult              aResult;
        boost::intrusive_ptr<Base_Binder> aBinder;
        if (!IGESGTopo_TopoEntityDriverHelper::Convert (theEntity->shells[i], aGen, IGESG_DriverContext::Shape, aResult, aBinder, true)) {
            continue;
        }
        TopoDS_Shape aShell = IGESGTopo_TopoEntityDriverHelper::WrapWithShape (aResult);
        if (!aShell.IsNull() && i < theEntity->orientationFlags.size() && theEntity->orientationFlags[i] == 0) {
            aShell.Reverse();
        }
        if (IGESGTopo_TopoEntityDriverHelper::AddMember (aContainer, aShell, aBinder)) {
            ++aCount;
        }
    }
    if (aCount == 0) {
        aGen.AddFail (theEntity, "Skipping solid without subshapes");
        return;
    }
    theResult = new TopoDS_HShape (aContainer);
    IGESBase_TransformHelper::Transform (*theEntity, theResult, IGESGTopo_GeneratorContext::ParametersOf (aGen).myLengthCoefficient);
}

} // namespace internal
} // namespace velto
