/*
 * Judges from the XT loops whether a face covers its whole surface, completes spherical faces with
 * missing pole edges, and carries pcurves over when a face changes its surface. The first and the
 * last walk XT nodes, while the pole repair sees only the kernel face. That repair does its trials
 * on a copy and changes the caller's face only by replacing it at the end. The pcurve move edits
 * edges in place under the lock of their binder.
 */
#include <ParaGTopo_FACEHelper.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_LOOP.hxx>
#include <ParaSchema_TORUS.hxx>

#include <Algo_Face.hxx>
#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2d_Curve.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeFix_Face.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>

#include <cmath>
#include <cstdio>
#include <vector>

namespace velto {
namespace internal {

bool ParaGTopo_FACEHelper::IsNaturallyBounded (const FACE& theFace)
{
    if (theFace.loop.IsEmpty()) {
        return true;
    }
    if (!dynamic_cast<const TORUS*> (theFace.surface.get())) {
        return false;
    }
    const LOOP* aFirst  = dynamic_cast<const LOOP*> (theFace.loop.get());
    const LOOP* aSecond = aFirst ? dynamic_cast<const LOOP*> (aFirst->next.get()) : nullptr;
    // Exactly two loops are wanted: a missing second one, a chain that points back to the first,
    // or a third loop all rule the face out.
    if (!aSecond || aSecond == aFirst || !aSecond->next.IsEmpty()) {
        return false;
    }
    const HALFEDGE* aFirstHalf  = dynamic_cast<const HALFEDGE*> (aFirst->halfedge.get());
    const HALFEDGE* aSecondHalf = dynamic_cast<const HALFEDGE*> (aSecond->halfedge.get());
    // A halfedge whose forward link is itself forms a ring of one, so each loop has to be a single
    // closed edge.
    if (!aFirstHalf || !aSecondHalf || aFirstHalf->forward.get() != aFirstHalf || aSecondHalf->forward.get() != aSecondHalf) {
        return false;
    }
    // Both edges must be present before they are compared, or two missing ones could pass for the
    // same edge.
    if (!aFirstHalf->edge.HasEntity() || !aSecondHalf->edge.HasEntity()) {
        return false;
    }
    return aFirstHalf->edge.get() == aSecondHalf->edge.get();
}

bool HasSeamOrDFegeneratedEdge (const TopoDS_Face& theFace)
{
    TopTools_IndexedMapOfShape aMet;
    std::vector<TopAbs_Orientation> anOrientations;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (BRep_Tool::Degenerated (anEdge)) {
            return true;
        }
        // The map compares shapes without their orientation, so both uses of a seam find one
        // index. Indices start at 1 and follow insertion: an edge met third has index 3 and its
        // orientation at anOrientations[2].
        const int anIndex = aMet.FindIndex (anEdge);
        if (anIndex > 0) {
            if (anOrientations[anIndex - 1] != anEdge.Orientation()) {
                return true;
            }
            // A repeat in the same orientation is no seam, and only the first use is recorded.
            continue;
        }
        aMet.Add (anEdge);
        anOrientations.push_back (anEdge.Orientation());
    }
    return false;
}

void ParaGTopo_FACEHelper::FixSpherePoles (const opencascade::handle<Geom_Surface>& theSurface,
                                           bool                                     theIsReversed,
                                           double                                   theTolerance,
                                           TopoDS_Face&                             theFace)
{
    if (theSurface.IsNull() || HasSeamOrDFegeneratedEdge (theFace)) {
        return;
    }
    // The fixer may alter edges and pcurves, so it gets a copy with its own geometry; theFace is
    // still untouched if one of the returns below is taken.
    BRepBuilderAPI_Copy aCopier (theFace, true, false);
    TopoDS_Face         aWorking = TopoDS::Face (aCopier.Shape());
    aWorking.Orientation (TopAbs_FORWARD);
    ShapeFix_Face aFixer (aWorking);
    // The orientation of the wires tells a hole from an outer loop in the tests below, so the
    // fixer must not turn them, nor add a seam that would change the wires.
    aFixer.FixOrientationMode()  = 0;
    aFixer.FixMissingSeamMode()  = 0;
    aFixer.Perform();
    aWorking = aFixer.Face();

    TopTools_IndexedMapOfShape aWires;
    TopExp::MapShapes (aWorking, TopAbs_WIRE, aWires);
    std::vector<Bnd_Box2d> aBoxes (static_cast<size_t> (aWires.Extent()));
    for (int i = 1; i <= aWires.Extent(); ++i) {
        // The boxes are in the surface's parameters, and box i - 1 belongs to wire i of the map.
        BRepTools::AddUVBounds (aWorking, TopoDS::Wire (aWires (i)), aBoxes[i - 1]);
    }
    const double                      aTolerance = BRep_Tool::Tolerance (aWorking);
    TopLoc_Location                   aLocation;
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aWorking, aLocation);
    double                            aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    for (int i = 1; i <= aWires.Extent(); ++i) {
        if (aBoxes[i - 1].IsVoid()) {
            continue;
        }
        double aUMin = 0., aVMin = 0., aUMax = 0., aVMax = 0.;
        aBoxes[i - 1].Get (aUMin, aVMin, aUMax, aVMax);
        // Each wire is tested alone on an otherwise empty face, so that the other wires can't
        // influence the answer.
        TopoDS_Face  aOneWire;
        BRep_Builder aBuilder;
        aBuilder.MakeFace (aOneWire, aSurface, aLocation, aTolerance);
        aBuilder.Add (aOneWire, aWires (i));
        // The test point lies just off the lower corner of the wire's box, by a thousandth of the
        // parameter range. On a full sphere with U from 0 to 6.2832, a box starting at U = 0 gives
        // -0.0063, which the period shift below brings to about 6.2769.
        double aU = aUMin - std::fabs (aU2 - aU1) / 1000.;
        double aV = aVMin - std::fabs (aV2 - aV1) / 1000.;
        aU += ShapeAnalysis::AdjustToPeriod (aU, aU1, aU2);
        aV += ShapeAnalysis::AdjustToPeriod (aV, aV1, aV2);
        BRepClass_FaceClassifier aClassifier (aOneWire, gp_Pnt2d (aU, aV), aTolerance);
        // A point beside the box being outside means that the wire encloses its region like an
        // outer loop. One such wire bounds the face, so the repair goes on only when every wire
        // tested is a hole.
        if (aClassifier.State() == TopAbs_OUT) {
            return;
        }
        // A point so close to the loop may lie within the tolerance of its
        // vertices, where the classifier answers either way (a band ending
        // 0.0024 short of its pole, its corners 0.0012 and 0.0027 tolerant,
        // was taken for a hole and given the whole sphere round it): the
        // point at infinity tells an outer loop too.
        BRepTopAdaptor_FClass2d anInfinite (aOneWire, aTolerance);
        if (anInfinite.PerformInfinitePoint() == TopAbs_OUT) {
            return;
        }
    }
    // The face over the whole surface is made only as a source of pole edges, which come with
    // their pcurves already in place.
    BRepBuilderAPI_MakeFace aNatural (theSurface, theTolerance);
    if (!aNatural.IsDone()) {
        return;
    }
    TopoDS_Face aNaturalFace = aNatural.Face();
    // The explorer combines the orientation of the face with that of its edges, so reversing here
    // also reverses the poles taken below.
    if (theIsReversed) {
        aNaturalFace.Reverse();
    }
    for (TopExp_Explorer anExp (aNaturalFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& aPole = TopoDS::Edge (anExp.Current());
        if (!BRep_Tool::Degenerated (aPole)) {
            continue;
        }
        double                                  aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (aPole, aNaturalFace, aFirst, aLast);
        if (aPCurve.IsNull()) {
            continue;
        }
        // A pole is a line of constant V in parameter space, so its first point gives the V of the
        // whole edge.
        const double aVp     = aPCurve->Value (aFirst).Y();
        bool         isInside = false;
        for (const Bnd_Box2d& aBox : aBoxes) {
            if (aBox.IsVoid()) {
                continue;
            }
            double aUMin = 0., aVMin = 0., aUMax = 0., aVMax = 0.;
            aBox.Get (aUMin, aVMin, aUMax, aVMax);
            // A wire whose V range includes the pole already reaches it. With a single box from V
            // = 0.2 to 0.9, the poles at -1.5708 and 1.5708 are both outside and both get an edge.
            if (aVp >= aVMin && aVp <= aVMax) {
                isInside = true;
                break;
            }
        }
        if (isInside) {
            continue;
        }
        BRepBuilderAPI_MakeWire aWire (aPole);
        if (!aWire.IsDone()) {
            continue;
        }
        // The maker starts from the current theFace, so a second pole is added to the face that
        // already has the first. When it fails, the face stays as it was.
        BRepBuilderAPI_MakeFace aMaker (theFace);
        aMaker.Add (aWire.Wire());
        if (aMaker.IsDone()) {
            theFace = aMaker.Face();
        }
    }
}

bool ParaGTopo_FACEHelper::CopySurface (const opencascade::handle<Geom_Surface>&       theOldSurface,
                                        const TopLoc_Location&                         theOldLocation,
                                        const opencascade::handle<Geom_Surface>&       theNewSurface,
                                        const TopLoc_Location&                         theNewLocation,
                                        const opencascade::handle<Standard_Transient>& theMessageNode,
                                        int64_t                                        theKey,
                                        const ParaBase_Entity*                         theFirstLoop,
                                        Base_GeneratorV2*                              theGenerator)
{
    if (!theFirstLoop) {
        return false;
    }
    bool               isMoved    = false;
    int                aLoopIndex = 0;
    ParaBase_WalkGuard aLoopGuard;
    for (const LOOP* aLoop = dynamic_cast<const LOOP*> (theFirstLoop); aLoop && aLoopGuard.Enter (aLoop);
         aLoop = dynamic_cast<const LOOP*> (aLoop->next.get())) {
        ++aLoopIndex;
        int                aHalfIndex = 0;
        ParaBase_WalkGuard aHalfGuard;
        for (const HALFEDGE* aHalf = dynamic_cast<const HALFEDGE*> (aLoop->halfedge.get()); aHalf && aHalfGuard.Enter (aHalf);
             aHalf = dynamic_cast<const HALFEDGE*> (aHalf->forward.get())) {
            // Counted before the check for an edge, so the number in the message is the position
            // in the ring from 1, including halfedges without an edge.
            ++aHalfIndex;
            if (aHalf->edge.IsEmpty()) {
                continue;
            }
            opencascade::handle<Standard_Transient> anEdge;
            boost::intrusive_ptr<Base_Binder>       aBinder;
            GTopo_TopoEntityDriver::PasteNode (aHalf->edge.get(), anEdge, theGenerator, false, &aBinder);
            const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (anEdge.get());
            if (!aHolder || !aBinder || aHolder->Shape().IsNull() || aHolder->Shape().ShapeType() != TopAbs_EDGE) {
                // The fixed text takes 56 characters and two 32-bit numbers at most 22 more, so
                // the message fits.
                char aText[96];
                std::snprintf (aText, sizeof (aText), "Failed to update coedge %d of loop %d. Translation continued", aHalfIndex,
                               aLoopIndex);
                theGenerator->AddFail (theMessageNode, aText);
                continue;
            }
            // The edge is reached through its binder by other users too, such as the face on its
            // other side, so its pcurves are changed only while the binder's mutex is held. The
            // lock is released at the end of each pass.
            Base_Binder::Mutex::scoped_lock aLock (aBinder->GetMutex());
            // The call stands left of the "or" so that it runs for every edge; with isMoved first,
            // the walk would stop moving pcurves after the first success.
            isMoved = Algo_Face::CopySurface (TopoDS::Edge (aHolder->Shape()), theOldSurface, theOldLocation, theNewSurface,
                                              theNewLocation, theKey)
                   || isMoved;
        }
    }
    return isMoved;
}

} // namespace internal
} // namespace velto
