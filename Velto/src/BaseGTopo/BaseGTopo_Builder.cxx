/*
 * Attaches tagged pcurves to an edge or takes them off. Both UpdateEdge forms express the
 * surface's location relative to the edge, build a representation when they have their curves, and
 * pass it, or null, to Replace, which edits the curve list in the edge's TShape. Edges that share
 * this TShape therefore share the change.
 */
#include <BaseGTopo_Builder.hxx>

#include <BaseGTopo_CurveOnClosedSurface.hxx>
#include <BaseGTopo_CurveOnSurface.hxx>

#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <GeomAbs_Shape.hxx>

namespace velto {
namespace internal {

namespace BaseGTopo_BuilderTools {

// Representations of the kernel's own classes match no tag, not even 0, so Replace keeps them.
// Both casts are needed: the tagged seam class derives from the kernel's seam class, not from
// BaseGTopo_CurveOnSurface.
bool HasTag (const opencascade::handle<BRep_CurveRepresentation>& theRep, int64_t theTag)
{
    if (const BaseGTopo_CurveOnSurface* aRep = dynamic_cast<const BaseGTopo_CurveOnSurface*> (theRep.get())) {
        return aRep->Tag() == theTag;
    }
    if (const BaseGTopo_CurveOnClosedSurface* aRep = dynamic_cast<const BaseGTopo_CurveOnClosedSurface*> (theRep.get())) {
        return aRep->Tag() == theTag;
    }
    return false;
}

// Removes the same-tag representations of the surface and location, then puts
// the new one in: at the head for a forward edge, so that the kernel's lookups
// (which take the first match) find it, and at the end for a reversed one.
void Replace (const TopoDS_Edge&                               theEdge,
              const opencascade::handle<BRep_GCurve>&          theNewRep,
              const opencascade::handle<Geom_Surface>&         theSurface,
              const TopLoc_Location&                           theLocation,
              int64_t                                          theTag)
{
    BRep_TEdge* aTEdge = static_cast<BRep_TEdge*> (theEdge.TShape().get());
    BRep_ListOfCurveRepresentation& aList = aTEdge->ChangeCurves();
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aList); anIt.More();) {
        const opencascade::handle<BRep_CurveRepresentation>& aRep = anIt.Value();
        if (aRep->IsCurveOnSurface (theSurface, theLocation) && HasTag (aRep, theTag)) {
            // Remove already moves the iterator on to the next item; calling Next here as well
            // would skip one.
            aList.Remove (anIt);
        } else {
            anIt.Next();
        }
    }
    if (!theNewRep.IsNull()) {
        gp_Pnt2d aP1, aP2;
        theNewRep->PCurve()->D0 (theNewRep->First(), aP1);
        theNewRep->PCurve()->D0 (theNewRep->Last(), aP2);
        // The ends are compared in space, not in UV: on a cylinder of radius 1, (0, 0) and (2 pi,
        // 0) both give (1, 0, 0), so the distance is 0 and the edge counts as closed.
        const gp_Pnt aQ1 = theSurface->Value (aP1.X(), aP1.Y());
        const gp_Pnt aQ2 = theSurface->Value (aP2.X(), aP2.Y());
        aTEdge->Closed (aQ1.Distance (aQ2) <= BRep_Tool::Tolerance (theEdge));
        if (theEdge.Orientation() == TopAbs_REVERSED) {
            aList.Append (theNewRep);
        } else {
            aList.Prepend (theNewRep);
        }
    }
    // Reached for a null theNewRep too, as a removal alone changes the edge; the closed flag then
    // keeps its value.
    aTEdge->Modified (Standard_True);
}

}

void BaseGTopo_Builder::UpdateEdge (const TopoDS_Edge&                       theEdge,
                                    const opencascade::handle<Geom2d_Curve>& theCurve,
                                    const opencascade::handle<Geom_Surface>& theSurface,
                                    const TopLoc_Location&                   theLocation,
                                    double                                   theFirst,
                                    double                                   theLast,
                                    int64_t                                  theTag)
{
    // The list belongs to the TShape, which knows nothing of the edge's own location, so that is
    // divided out: with the edge moved by 10 along X and the surface by 15, 5 is stored.
    const TopLoc_Location aLoc = theLocation.Predivided (theEdge.Location());
    opencascade::handle<BaseGTopo_CurveOnSurface> aRep;
    if (!theCurve.IsNull()) {
        aRep = new BaseGTopo_CurveOnSurface (theCurve, theSurface, aLoc, theTag);
        aRep->SetRange (theFirst, theLast);
        aRep->Update();
    }
    BaseGTopo_BuilderTools::Replace (theEdge, aRep, theSurface, aLoc, theTag);
}

void BaseGTopo_Builder::UpdateEdge (const TopoDS_Edge&                       theEdge,
                                    const opencascade::handle<Geom2d_Curve>& theCurve1,
                                    const opencascade::handle<Geom2d_Curve>& theCurve2,
                                    const opencascade::handle<Geom_Surface>& theSurface,
                                    const TopLoc_Location&                   theLocation,
                                    double                                   theFirst,
                                    double                                   theLast,
                                    int64_t                                  theTag)
{
    const TopLoc_Location aLoc = theLocation.Predivided (theEdge.Location());
    opencascade::handle<BaseGTopo_CurveOnClosedSurface> aRep;
    // With either curve null, aRep stays null and Replace only removes what has the tag, be it a
    // seam or a single pcurve.
    if (!theCurve1.IsNull() && !theCurve2.IsNull()) {
        aRep = new BaseGTopo_CurveOnClosedSurface (theCurve1, theCurve2, theSurface, aLoc, GeomAbs_C0, theTag);
        aRep->SetRange (theFirst, theLast);
        aRep->Update();
    }
    BaseGTopo_BuilderTools::Replace (theEdge, aRep, theSurface, aLoc, theTag);
    // Has to follow Replace, which sets the same flag from the end points of the first pcurve.
    if (!aRep.IsNull()) {
        // A seam's two pcurves decide closure themselves, whatever the
        // distance between the end points says.
        theEdge.TShape()->Closed (theCurve1->IsClosed() && theCurve2->IsClosed());
    }
}

}
}
