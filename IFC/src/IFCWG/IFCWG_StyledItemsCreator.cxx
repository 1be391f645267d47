/*
 * Makes IfcStyledItem entities during a walk over representation items, from a map of recorded
 * styles. The overloads for solids, shells, faces, edges, loops and curves look up the entity's
 * style on entering, make or reopen its styled item, and close it on leaving. Geometric sets and
 * vertices pass their style on to their elements or point instead, and the walk stops there. The
 * map from item to styled item lasts as long as the object, so an item met several times is styled
 * once.
 */
#include <IFCWG_StyledItemsCreator.hxx>

#include <IFC4Schema_IfcAdvancedBrepWithVoids.hxx>
#include <IFC4Schema_IfcAdvancedFace.hxx>
#include <IFC4Schema_IfcCartesianPointList3D.hxx>
#include <IFC4Schema_IfcClosedShell.hxx>
#include <IFC4Schema_IfcCompositeCurve.hxx>
#include <IFC4Schema_IfcEdgeCurve.hxx>
#include <IFC4Schema_IfcEdgeLoop.hxx>
#include <IFC4Schema_IfcFaceSurface.hxx>
#include <IFC4Schema_IfcGeometricCurveSet.hxx>
#include <IFC4Schema_IfcGeometricSet.hxx>
#include <IFC4Schema_IfcManifoldSolidBrep.hxx>
#include <IFC4Schema_IfcOpenShell.hxx>
#include <IFC4Schema_IfcPoint.hxx>
#include <IFC4Schema_IfcPolyLoop.hxx>
#include <IFC4Schema_IfcPresentationStyle.hxx>
#include <IFC4Schema_IfcRepresentationContext.hxx>
#include <IFC4Schema_IfcShellBasedSurfaceModel.hxx>
#include <IFC4Schema_IfcStyledItem.hxx>
#include <IFC4Schema_IfcVertexLoop.hxx>
#include <IFC4Schema_IfcVertexPoint.hxx>

namespace velto {
namespace internal {

// Keeps the address of the map and no copy: the map has to outlive this object, and styles
// recorded later are found too.
IFCWG_StyledItemsCreator::IFCWG_StyledItemsCreator (const ItemStyleMap& theItemStyles) : myItemStyles (&theItemStyles)
{}

IFCWG_StyledItemsCreator::~IFCWG_StyledItemsCreator() = default;

IFCWG_StyledItemsCreator::StylePtr IFCWG_StyledItemsCreator::FindStyle (const ItemPtr& theItem) const
{
    // An item without a record gives a null style, which CreateStyledItem takes as nothing to do.
    const auto aFound = myItemStyles->find (theItem);
    return aFound == myItemStyles->end() ? StylePtr() : aFound->second;
}

void IFCWG_StyledItemsCreator::CreateStyledItem (const ItemPtr& theItem, const StylePtr& theStyle)
{
    // Tested before the lookup, so an unstyled item neither gets an entry nor opens anything, and
    // null never becomes a key.
    if (!theStyle || !theItem) {
        return;
    }
    // The first style given to an item wins. If an element belongs to two styled sets, the second
    // call finds the existing entry and leaves its style as it is.
    const auto aFound = myItemStyledItems.find (theItem);
    if (aFound != myItemStyledItems.end()) {
        // Reached again through a supertype level or a second reference:
        // reopened so that leaving it there stays balanced.
        myOpenStyledItems.push_back (aFound->second);
        return;
    }
    // An item inside an already styled one gets its own styled item too:
    // readers show the innermost style, so a face keeps its colour in a
    // body of another colour.
    StyledItemPtr aStyledItem = make_intrusive<IFC4Schema_IfcStyledItem>();
    aStyledItem->Item = theItem;
    // The styles attribute is a list of selects, so the style goes into a select first.
    IFC4Schema_IfcStyleAssignmentSelect aStyle;
    aStyle.myEntity = theStyle;
    aStyledItem->Styles.push_back (aStyle);
    // The same styled item goes into three places: the map finds it again by item, the list keeps
    // the order of making for the caller, and the stack marks it as open.
    myItemStyledItems.emplace (theItem, aStyledItem);
    myStyledItems.push_back (aStyledItem);
    myOpenStyledItems.push_back (aStyledItem);
}

void IFCWG_StyledItemsCreator::FindStyleAndCreateStyledItem (const ItemPtr& theItem)
{
    CreateStyledItem (theItem, FindStyle (theItem));
}

void IFCWG_StyledItemsCreator::RemoveParentStyledItem (const ItemPtr& theItem)
{
    // An item missing from the map never opened a styled item, so leaving it must not close one
    // that belongs to an item around it. The empty test comes first because pop_back on an empty
    // deque is undefined.
    if (!myOpenStyledItems.empty() && myItemStyledItems.count (theItem) != 0) {
        myOpenStyledItems.pop_back();
    }
}

bool IFCWG_StyledItemsCreator::VisitEnterTopo (IFC4Schema_IfcRepresentationItem& theEntity)
{
    // The pointer made from the reference adds a count to the entity and drops it at the end of
    // the statement. The entity must therefore already be held by another pointer, or it would be
    // destroyed here.
    FindStyleAndCreateStyledItem (ItemPtr (&theEntity));
    // Going on into the parts lets a face or edge inside a styled body find a style of its own.
    return true;
}

void IFCWG_StyledItemsCreator::VisitLeaveTopo (IFC4Schema_IfcRepresentationItem& theEntity)
{
    RemoveParentStyledItem (ItemPtr (&theEntity));
}

bool IFCWG_StyledItemsCreator::VisitEnterPoly (IFC4Schema_IfcRepresentationItem& theEntity)
{
    // The loop's points carry no style of their own: not walked.
    FindStyleAndCreateStyledItem (ItemPtr (&theEntity));
    return false;
}

void IFCWG_StyledItemsCreator::VisitLeavePoly (IFC4Schema_IfcRepresentationItem& theEntity)
{
    RemoveParentStyledItem (ItemPtr (&theEntity));
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcAdvancedBrepWithVoids& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcAdvancedBrepWithVoids& theEntity)
{
    VisitLeaveTopo (theEntity);
}

// IfcAdvancedFace is a subtype of IfcFaceSurface, so a walk with supertype levels enters one face
// through both overloads. The first entry makes the styled item, the second reopens it, and the
// two leaves close it twice.
bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcAdvancedFace& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcAdvancedFace& theEntity)
{
    VisitLeaveTopo (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcCartesianPointList3D& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcCartesianPointList3D& theEntity)
{
    VisitLeaveTopo (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcClosedShell& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcClosedShell& theEntity)
{
    VisitLeaveTopo (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcCompositeCurve& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcCompositeCurve& theEntity)
{
    VisitLeaveTopo (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcEdgeCurve& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcEdgeCurve& theEntity)
{
    VisitLeaveTopo (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcEdgeLoop& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcEdgeLoop& theEntity)
{
    VisitLeaveTopo (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcFaceSurface& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcFaceSurface& theEntity)
{
    VisitLeaveTopo (theEntity);
}

// The curve set itself gets a styled item here; handing the style to its elements is left to the
// overload for IfcGeometricSet.
bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcGeometricCurveSet& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcGeometricCurveSet& theEntity)
{
    VisitLeaveTopo (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcManifoldSolidBrep& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcManifoldSolidBrep& theEntity)
{
    VisitLeaveTopo (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcOpenShell& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcOpenShell& theEntity)
{
    VisitLeaveTopo (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcShellBasedSurfaceModel& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcShellBasedSurfaceModel& theEntity)
{
    VisitLeaveTopo (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcVertexLoop& theEntity)
{
    return VisitEnterTopo (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcVertexLoop& theEntity)
{
    VisitLeaveTopo (theEntity);
}

// Goes through the variant that returns false, unlike the edge and vertex loops, which are walked
// further.
bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcPolyLoop& theEntity)
{
    return VisitEnterPoly (theEntity);
}

void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcPolyLoop& theEntity)
{
    VisitLeavePoly (theEntity);
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcGeometricSet& theEntity)
{
    // Readers take the style of a set from its elements: each gets one,
    // closed at once since the elements are not walked.
    const StylePtr aStyle = FindStyle (ItemPtr (&theEntity));
    // Without a style on the set nothing is made for its elements. A styled set of three curves
    // yields three styled items, one for each curve not styled before.
    if (aStyle) {
        for (const IFC4Schema_IfcGeometricSetSelect& anElement : theEntity.Elements) {
            // The select holds a general entity pointer. A null one, or one that is no
            // representation item, gives null and is skipped.
            const ItemPtr anItem (dynamic_cast<IFC4Schema_IfcRepresentationItem*> (anElement.myEntity.get()));
            if (!anItem) {
                continue;
            }
            CreateStyledItem (anItem, aStyle);
            RemoveParentStyledItem (anItem);
        }
    }
    return false;
}

// Nothing to close: the enter above has closed each element's styled item itself.
void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcGeometricSet&)
{}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcRepresentationContext&)
{
    // The context describes the representation and holds no items to style, so the walk does not
    // go into it.
    return false;
}

bool IFCWG_StyledItemsCreator::VisitEnter (IFC4Schema_IfcVertexPoint& theEntity)
{
    // A vertex is shown by its point: the style goes there.
    const ItemPtr  aPoint (theEntity.VertexGeometry.get());
    const StylePtr aStyle = FindStyle (ItemPtr (&theEntity));
    // Both are needed: a vertex without a point has nothing to carry the style. Where two vertices
    // share one point, the style of the first one met stays.
    if (aPoint && aStyle) {
        CreateStyledItem (aPoint, aStyle);
        RemoveParentStyledItem (aPoint);
    }
    return false;
}

// The point's styled item was already closed on entering, and the vertex opened none of its own.
void IFCWG_StyledItemsCreator::VisitLeave (IFC4Schema_IfcVertexPoint&)
{}

} // namespace internal
} // namespace velto
