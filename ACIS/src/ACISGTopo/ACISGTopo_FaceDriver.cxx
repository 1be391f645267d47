/*
 * Builds a kernel face from a surface and its loops, and keeps each face on a surface object of
 * its own. The surface is converted first, then the loops are pasted as children of an empty face;
 * their coedges attach pcurves to the converted surface while this runs. If the face had to take a
 * copy of the surface, movePCurves then walks the same loops and coedges and rebinds those pcurves
 * to the copy. That step must follow the children, since before them there is nothing to move.
 */
#include <ACISGTopo_FaceDriver.hxx>

#include <ACISGeom_Surface.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>

#include <Algo_Face.hxx>
#include <Base_Binder.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_HShape.hxx>

#include <cstdint>
#include <cstdio>

#include <unordered_set>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_FaceDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Face);
}

void ACISGTopo_FaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Face&                    aFace = static_cast<const ACISTopo_Face&> (*theSource);
    opencascade::handle<Standard_Transient> aConverted;
    if (!aFace.surface.Entity().IsNull()) {
        theGenerator->Paste (aFace.surface.Entity(), aConverted, true);
    }
    const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aConverted);
    opencascade::handle<Geom_Surface>            aSurface = aWrapper.IsNull() ? nullptr : aWrapper->Surface();
    if (aSurface.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a surface");
        return;
    }
    // The first face takes the converted surface, every further one a copy
    // of its own, so that faces never share a surface object.
    const opencascade::handle<Geom_Surface> aShared = aSurface;
    // The returned value is taken as the number of earlier users: 0 gives 0 + 1 > 1, which is
    // false, and the face keeps the original; 1 gives 2 > 1 and a copy. A face that fails further
    // down has still been counted.
    const bool                              isCopy  = aWrapper->IncrementUseCount() + 1 > 1;
    if (isCopy) {
        aSurface = opencascade::handle<Geom_Surface>::DownCast (aSurface->Copy());
    }
    // The face is turned only when exactly one of the two flags is set. The coedge driver passes
    // the same comparison to AddPCurve.
    const bool  isReversed = aFace.reversed != aWrapper->IsNormalReversed();
    TopoDS_Face aResult;
    if (!aFace.loop.Entity().IsNull()) {
        // The face starts with a surface and no wires; its boundary comes only from the children
        // added below.
        BRep_Builder().MakeFace (aResult, aSurface, 1e-7);
        if (isReversed) {
            aResult.Orientation (TopAbs::Reverse (aResult.Orientation()));
        }
        // aTarget refers to the same underlying face as aResult and already carries its
        // orientation when the children are added.
        TopoDS_Shape aTarget = aResult;
        if (!PasteAndAddChildren (aFace, aTarget, theGenerator)) {
            theGenerator->AddFail (theSource, "Skipping face without subshapes");
            return;
        }
        aResult = TopoDS::Face (aTarget);
    } else {
        // Without loops there is no boundary to read, so the face takes the natural bounds of its
        // surface.
        BRepBuilderAPI_MakeFace aMaker (aSurface, 1e-7);
        if (!aMaker.IsDone()) {
            theGenerator->AddFail (theSource, "Failed to translate a surface");
            return;
        }
        aResult = aMaker.Face();
        if (isReversed) {
            aResult.Orientation (TopAbs::Reverse (aResult.Orientation()));
        }
    }
    if (isCopy) {
        movePCurves (aFace, aShared, aSurface, theGenerator);
    }
    theResult = new TopoDS_HShape (aResult);
    ACISGTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

// Asks the generator for each edge again to get its binder, then changes the edge under that
// binder's lock. An edge that cannot be had is reported and the walk goes on, so one bad coedge
// does not keep the others on the shared surface.
bool ACISGTopo_FaceDriver::movePCurves (const ACISTopo_Face& theFace, const opencascade::handle<Geom_Surface>& theShared,
                                        const opencascade::handle<Geom_Surface>& theCopy, Base_GeneratorV2* theGenerator) const
{
    // The coedges attached their pcurves to the shared surface under this
    // face's key: they move to the face's own copy.
    const opencascade::handle<Standard_Transient> aFaceHandle (const_cast<ACISTopo_Face*> (&theFace));
    // Must be formed exactly as in ACISGTopo_CoEdgeDriver::Paste, or the pcurves stored there are
    // not matched here.
    const int64_t                                 aKey     = static_cast<int64_t> (reinterpret_cast<intptr_t> (&theFace));
    bool                                          isMoved  = false;
    // A damaged file's ring may close on a later member instead of its first
    // one: each loop and coedge is visited once, as the conversion does.
    std::unordered_set<const Standard_Transient*> aVisited;
    int                                           aLoopIndex = 0;
    // The walk ends at a null link or at a member already seen. For a chain A, B, C that leads
    // back to B, it takes A, B and C and stops; a test against A alone would circle for ever.
    for (opencascade::handle<ACISTopo_Loop> aLoop = theFace.loop.Entity(); !aLoop.IsNull() && aVisited.insert (aLoop.get()).second;
         aLoop = aLoop->nextLoop.Entity()) {
        ++aLoopIndex;
        int aCoEdgeIndex = 0;
        for (opencascade::handle<ACISTopo_CoEdge> aCoEdge = aLoop->coedge.Entity();
             !aCoEdge.IsNull() && aVisited.insert (aCoEdge.get()).second; aCoEdge = aCoEdge->nextCoedge.Entity()) {
            ++aCoEdgeIndex;
            opencascade::handle<Standard_Transient> anEdge;
            boost::intrusive_ptr<Base_Binder>       aBinder;
            if (!aCoEdge->edge.Entity().IsNull()) {
                Base_GDriverContext aContext (theGenerator);
                theGenerator->Impl().Paste (Base_GeneratorSource::Of (aCoEdge->edge.Entity()), anEdge, aBinder, aContext, false);
            }
            const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (anEdge.get());
            if (!aHolder || !aBinder || aHolder->Shape().ShapeType() != TopAbs_EDGE) {
                // The fixed text takes 56 characters and two int values at most 11 each, so 78 and
                // the closing null fit in 96.
                char aText[96];
                std::snprintf (aText, sizeof (aText), "Failed to update coedge %d of loop %d. Translation continued", aCoEdgeIndex,
                               aLoopIndex);
                theGenerator->AddFailKeeping (aFaceHandle, aText);
            } else {
                Base_Binder::Mutex::scoped_lock aLock (aBinder->GetMutex());
                // CopySurface stands first in the condition on purpose: with isMoved on the left,
                // the first success would short-circuit the call for all later edges.
                isMoved = Algo_Face::CopySurface (TopoDS::Edge (aHolder->Shape()), theShared, TopLoc_Location(), theCopy,
                                                  TopLoc_Location(), aKey)
                       || isMoved;
            }
        }
    }
    return isMoved;
}

} // namespace internal
} // namespace velto
