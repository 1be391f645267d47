/*
 * Turns a shape into sensitive entities for picking. Load settles the priority, chooses the kind
 * of sub-shape to split into, gives each sub-shape an owner and lets a local lambda add the
 * entities, then ties the owners to the selectable object. OwnerShape goes the other way, from an
 * owner back to its placed shape.
 */
#include <ModelPrs_BRepSelectionTool.hxx>

#include <ModelPrs_MixedSelectBrepOwner.hxx>

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Select3D_SensitiveTriangulation.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <StdSelect_BRepSelectionTool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

namespace velto {
namespace internal {

namespace {

// The requested type decides first, and the shape's own type only when the request is not vertex,
// edge, wire or face. Asking for faces gives 5, while asking for the whole of a solid gives 4 and
// the whole of a single face gives 6. The higher number wins when picks compete, so small things
// stay reachable in front of large ones.
int BST_StandardPriority (TopAbs_ShapeEnum theType, const TopoDS_Shape& theShape)
{
    switch (theType) {
        case TopAbs_VERTEX: return 8;
        case TopAbs_EDGE:   return 7;
        case TopAbs_WIRE:   return 6;
        case TopAbs_FACE:   return 5;
        default:            break;
    }
    switch (theShape.ShapeType()) {
        case TopAbs_VERTEX: return 9;
        case TopAbs_EDGE:   return 8;
        case TopAbs_WIRE:   return 7;
        case TopAbs_FACE:   return 6;
        case TopAbs_SHELL:  return 5;
        default:            return 4;
    }
}

} // namespace

void ModelPrs_BRepSelectionTool::Load (const Handle (SelectMgr_Selection) & theSelection,
                                       const Handle (SelectMgr_SelectableObject) & theSelectable,
                                       const TopoDS_Shape& theShape,
                                       TopAbs_ShapeEnum    theType,
                                       double              theDeflection,
                                       double              theDeviationAngle,
                                       bool                theAutoTriangulation,
                                       int                 thePriority,
                                       int                 thePointsPerEdge,
                                       double              theMaxParameter)
{
    if (theShape.IsNull()) {
        return;
    }
    const int aPriority = thePriority == -1 ? BST_StandardPriority (theType, theShape) : thePriority;
    auto      aCompute  = [&] (const TopoDS_Shape& theSub, const Handle (SelectMgr_EntityOwner) & theOwner) {
        // A meshed face is picked by the triangles the view draws. The
        // kernel's tool would put an analytic sphere or cylinder in their
        // place, which point picks miss on placed objects, so a click on
        // a ball meets nothing.
        if (theSub.ShapeType() == TopAbs_FACE) {
            // The triangulation is stored in the face's local coordinates, so aLoc has to travel
            // with it into the sensitive entity.
            TopLoc_Location                   aLoc;
            const Handle (Poly_Triangulation) aTris = BRep_Tool::Triangulation (TopoDS::Face (theSub), aLoc);
            if (!aTris.IsNull() && aTris->NbTriangles() > 0) {
                theSelection->Add (new Select3D_SensitiveTriangulation (theOwner, aTris, aLoc, true));
                return;
            }
        }
        StdSelect_BRepSelectionTool::ComputeSensitive (theSub, theOwner, theSelection, theDeflection, theDeviationAngle,
                                                       thePointsPerEdge, theMaxParameter, theAutoTriangulation);
    };

    // Whole-object selection of anything with faces is built from its faces.
    TopAbs_ShapeEnum aDecomposition = TopAbs_SHAPE;
    const TopAbs_ShapeEnum aShapeType = theShape.ShapeType();
    // A wire, edge or vertex requested as a whole keeps TopAbs_SHAPE, which means no splitting.
    if (theType == TopAbs_SHAPE) {
        if (aShapeType == TopAbs_COMPOUND || aShapeType == TopAbs_COMPSOLID || aShapeType == TopAbs_SOLID
            || aShapeType == TopAbs_SHELL || aShapeType == TopAbs_FACE) {
            aDecomposition = TopAbs_FACE;
        }
    } else if (theType >= TopAbs_COMPSOLID && theType <= TopAbs_VERTEX) {
        // TopAbs_COMPOUND lies below this range, so a request for compounds also leaves the shape
        // in one piece.
        aDecomposition = theType;
    }

    TopTools_IndexedMapOfShape aSubShapes;
    if (aDecomposition != TopAbs_SHAPE) {
        // The map holds a sub-shape once even if it is met several times: the 12 edges of a box
        // are reached twice each, through two faces, yet give 12 entries.
        TopExp::MapShapes (theShape, aDecomposition, aSubShapes);
    }
    // Reached when no splitting was chosen or when the shape has no sub-shape of the requested
    // type; the shape then becomes one entity set with a plain owner.
    if (aSubShapes.IsEmpty()) {
        aCompute (theShape, new StdSelect_BRepOwner (theShape, aPriority, false));
    } else {
        // False only when the sole sub-shape is the shape itself, as for a lone face. A solid
        // bounded by one face still counts as decomposed.
        const bool isDecomposed = !(aSubShapes.Extent() == 1 && aSubShapes.FindKey (1).IsEqual (theShape));
        for (int anIndex = 1; anIndex <= aSubShapes.Extent(); ++anIndex) {
            const TopoDS_Shape& aSub = aSubShapes.FindKey (anIndex);
            Handle (SelectMgr_EntityOwner) anOwner;
            if (aSub.ShapeType() == TopAbs_FACE) {
                anOwner = new ModelPrs_MixedSelectBrepOwner (theShape, aSub, theSelectable, aPriority, isDecomposed);
            } else {
                anOwner = new StdSelect_BRepOwner (aSub, aPriority, isDecomposed);
            }
            aCompute (aSub, anOwner);
        }
    }

    // The plain owners were created without the selectable object, so it is set here, once the
    // entities are in the selection.
    for (NCollection_Vector<Handle (SelectMgr_SensitiveEntity)>::Iterator anIt (theSelection->Entities()); anIt.More();
         anIt.Next()) {
        const Handle (SelectMgr_EntityOwner)& anOwner = anIt.Value()->BaseSensitive()->OwnerId();
        if (!anOwner.IsNull()) {
            anOwner->SetSelectable (theSelectable);
        }
    }
    // Comes last because it prepares the search trees of the entities already added.
    StdSelect_BRepSelectionTool::PreBuildBVH (theSelection);
}

bool ModelPrs_BRepSelectionTool::OwnerShape (const Handle (SelectMgr_EntityOwner) & theOwner, TopoDS_Shape& theShape)
{
    // A null owner fails the cast too, and theShape is untouched whenever false is returned.
    Handle (StdSelect_BRepOwner) anOwner = Handle (StdSelect_BRepOwner)::DownCast (theOwner);
    if (anOwner.IsNull() || !anOwner->HasShape()) {
        return false;
    }
    const TopoDS_Shape& aShape = anOwner->Shape();
    // The owner's location multiplies from the left, so it applies after the shape's own: a shape
    // at x = 2 whose owner is moved by 10 ends at x = 12. The false argument keeps a scaled
    // location from raising.
    theShape                   = aShape.Located (anOwner->Location() * aShape.Location(), false);
    return true;
}

} // namespace internal
} // namespace velto
