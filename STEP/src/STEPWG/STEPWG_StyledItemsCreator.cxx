/*
 * Turns a map of styles by item into styled items by walking down from solids, surface models,
 * wireframes or shells to faces, edges and points. Walk and WalkChildren call each other. Walk
 * makes or finds the styled item of an item and keeps it on the stack myOpen while the children
 * are walked, so the top of the stack is the nearest styled ancestor. Create reads that top to
 * choose between a plain and an over-riding styled item, and appends to myStyledItems. The map
 * myMade spans all calls of Walk, so several roots can be walked one after another with shared
 * items styled once.
 */
#include <STEPWG_StyledItemsCreator.hxx>

#include <STEPSchema_BrepWithVoids.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_ClosedShell.hxx>
#include <STEPSchema_ConnectedEdgeSet.hxx>
#include <STEPSchema_ConnectedFaceSet.hxx>
#include <STEPSchema_EdgeBasedWireframeModel.hxx>
#include <STEPSchema_EdgeCurve.hxx>
#include <STEPSchema_EdgeLoop.hxx>
#include <STEPSchema_Face.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>
#include <STEPSchema_FaceBound.hxx>
#include <STEPSchema_GeometricSet.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_OrientedClosedShell.hxx>
#include <STEPSchema_OrientedEdge.hxx>
#include <STEPSchema_OverRidingStyledItem.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPSchema_StyledItem.hxx>
#include <STEPSchema_VertexPoint.hxx>

namespace velto {
namespace internal {

namespace STEPWG_StyledItemsCreatorLocal {

// Gives null for an item of another type and for a null item, so each caller tests the type and
// gets the typed pointer in one step.
template <typename T>
T* As (STEPSchema_RepresentationItem* theItem)
{
    return dynamic_cast<T*> (theItem);
}

} // namespace STEPWG_StyledItemsCreatorLocal

STEPWG_StyledItemsCreator::STEPWG_StyledItemsCreator (const STEPModelWG_PartConverterContext::ItemStyleMap& theStyles)
: myStyles (theStyles)
{}

STEPWG_StyledItemsCreator::~STEPWG_StyledItemsCreator() {}

// =======================================================================
STEPWG_StyledItemsCreator::StyledItemPtr STEPWG_StyledItemsCreator::StyledItem (
    const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem)
{
    const STEPSchema_BaseEntity* aKey = theItem.get();
    // An item reached again keeps the styled item of its first path, even when another ancestor is
    // open now. A face shared by two styled solids over-rides the style of the solid walked first.
    const auto aMade = myMade.find (aKey);
    if (aMade != myMade.end()) {
        return aMade->second;
    }
    const auto aStyle = myStyles.find (theItem);
    // An entry with a null style counts as no style: nothing is opened, and the children attach to
    // the styled ancestor further up.
    if (aStyle == myStyles.end() || !aStyle->second) {
        return nullptr;
    }
    const StyledItemPtr aStyled = Create (theItem, aStyle->second);
    myMade.emplace (aKey, aStyled);
    return aStyled;
}

void STEPWG_StyledItemsCreator::StylePoint (P21Schema_BaseEntity* thePoint, const StylePtr& theStyle)
{
    boost::intrusive_ptr<STEPSchema_RepresentationItem> aPoint (dynamic_cast<STEPSchema_RepresentationItem*> (thePoint));
    // The cast also gives null for a null entity or one that is no representation item. The lookup
    // in myMade lets the first style win: a point shared by two styled vertices gets one styled
    // item.
    if (!aPoint || !theStyle || myMade.find (aPoint.get()) != myMade.end()) {
        return;
    }
    myMade.emplace (aPoint.get(), Create (aPoint, theStyle));
}

STEPWG_StyledItemsCreator::StyledItemPtr STEPWG_StyledItemsCreator::Create (
    const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem, const StylePtr& theStyle)
{
    StyledItemPtr aStyled;
    // With a solid and one of its faces styled, the solid finds the stack empty and gets a plain
    // styled item; the face then finds the solid's on top and over-rides it. The new item is not
    // pushed here, that is left to Walk.
    if (!myOpen.empty()) {
        boost::intrusive_ptr<STEPSchema_OverRidingStyledItem> anOverriding = make_intrusive<STEPSchema_OverRidingStyledItem>();
        anOverriding->over_ridden_style = myOpen.back();
        aStyled                         = anOverriding;
    } else {
        aStyled = make_intrusive<STEPSchema_StyledItem>();
    }
    aStyled->styles.push_back (theStyle);
    aStyled->item.myEntity = theItem;
    myStyledItems.push_back (aStyled);
    return aStyled;
}

void STEPWG_StyledItemsCreator::Walk (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem)
{
    namespace L = STEPWG_StyledItemsCreatorLocal;
    if (!theItem) {
        return;
    }
    // A point set and a vertex style their points, which are not walked.
    if (STEPSchema_GeometricSet* aSet = L::As<STEPSchema_GeometricSet> (theItem.get())) {
        // The set passes its style on to its elements and gets no styled item itself, so this
        // lookup goes to myStyles and not through StyledItem, which would create one. Without a
        // style for the set, its elements stay unstyled.
        const auto aStyle = myStyles.find (theItem);
        if (aStyle != myStyles.end()) {
            for (const auto& anElement : aSet->elements) {
                StylePoint (anElement.myEntity.get(), aStyle->second);
            }
        }
        return;
    }
    if (STEPSchema_VertexPoint* aVertex = L::As<STEPSchema_VertexPoint> (theItem.get())) {
        const auto aStyle = myStyles.find (theItem);
        if (aStyle != myStyles.end()) {
            // The styled item refers to the vertex's point, not to the vertex. It over-rides
            // whatever is open, for example the edge whose end is being walked.
            StylePoint (aVertex->vertex_geometry.get(), aStyle->second);
        }
        return;
    }
    const StyledItemPtr aStyled = StyledItem (theItem);
    // Only a styled item is pushed, and the pop below tests the same pointer, so the stack is back
    // at its former depth when Walk returns. An unstyled shell between a solid and a face
    // therefore leaves the solid as the face's ancestor.
    if (aStyled) {
        myOpen.push_back (aStyled);
    }
    WalkChildren (theItem.get());
    if (aStyled) {
        myOpen.pop_back();
    }
}

void STEPWG_StyledItemsCreator::WalkChildren (STEPSchema_RepresentationItem* theItem)
{
    namespace L = STEPWG_StyledItemsCreatorLocal;
    // The first type that fits decides which children are walked, and an item of none of these
    // types is a leaf. A solid with voids is also a manifold solid, so it is tested inside this
    // branch, after the outer shell that both have.
    if (STEPSchema_ManifoldSolidBrep* aSolid = L::As<STEPSchema_ManifoldSolidBrep> (theItem)) {
        Walk (aSolid->outer);
        if (STEPSchema_BrepWithVoids* aVoids = L::As<STEPSchema_BrepWithVoids> (theItem)) {
            for (const auto& aVoid : aVoids->voids) {
                if (aVoid) {
                    // The walk steps over the oriented shell to the closed shell it wraps, so a
                    // style recorded for the wrapper itself is not looked up. The wrapper is read
                    // here, hence the null test, while Walk does its own for the shell.
                    Walk (aVoid->closed_shell_element);
                }
            }
        }
    } else if (STEPSchema_ShellBasedSurfaceModel* aModel = L::As<STEPSchema_ShellBasedSurfaceModel> (theItem)) {
        for (const auto& aShell : aModel->sbsm_boundary) {
            Walk (boost::intrusive_ptr<STEPSchema_RepresentationItem> (dynamic_cast<STEPSchema_RepresentationItem*> (aShell.myEntity.get())));
        }
    } else if (STEPSchema_FaceBasedSurfaceModel* aFaces = L::As<STEPSchema_FaceBasedSurfaceModel> (theItem)) {
        for (const auto& aShell : aFaces->fbsm_faces) {
            Walk (aShell);
        }
    } else if (STEPSchema_ConnectedFaceSet* aShell = L::As<STEPSchema_ConnectedFaceSet> (theItem)) {
        for (const auto& aFace : aShell->cfs_faces) {
            Walk (aFace);
        }
    } else if (STEPSchema_Face* aFace = L::As<STEPSchema_Face> (theItem)) {
        for (const auto& aBound : aFace->bounds) {
            Walk (aBound);
        }
    } else if (STEPSchema_FaceBound* aBound = L::As<STEPSchema_FaceBound> (theItem)) {
        Walk (aBound->bound);
    } else if (STEPSchema_EdgeLoop* aLoop = L::As<STEPSchema_EdgeLoop> (theItem)) {
        for (const auto& anEdge : aLoop->edge_list) {
            Walk (anEdge);
        }
    } else if (STEPSchema_OrientedEdge* anOriented = L::As<STEPSchema_OrientedEdge> (theItem)) {
        Walk (anOriented->edge_element);
    } else if (STEPSchema_EdgeBasedWireframeModel* aWireframe = L::As<STEPSchema_EdgeBasedWireframeModel> (theItem)) {
        for (const auto& aSet : aWireframe->ebwm_boundary) {
            Walk (aSet);
        }
    } else if (STEPSchema_ConnectedEdgeSet* anEdges = L::As<STEPSchema_ConnectedEdgeSet> (theItem)) {
        for (const auto& anEdge : anEdges->ces_edges) {
            Walk (anEdge);
        }
    } else if (STEPSchema_EdgeCurve* anEdge = L::As<STEPSchema_EdgeCurve> (theItem)) {
        // Both ends are walked while the edge's styled item is still open. A closed edge with one
        // vertex for both ends meets its point twice, and StylePoint ignores the second time.
        Walk (anEdge->edge_start);
        Walk (anEdge->edge_end);
    }
}

} // namespace internal
} // namespace velto
