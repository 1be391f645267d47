// Sensitive entities and owners of B-rep shapes, the mixed owner's two modes,
// and the planar, radial and circular-edge filters against the kernel's own
// classification of the same faces and edges.

#include <ModelPrs_BRepSelectionTool.hxx>
#include <ModelPrs_MixedSelectBrepOwner.hxx>
#include <ModelPrs_OCCCircularEdgeFilter.hxx>
#include <ModelPrs_OCCPlanarFaceFilter.hxx>
#include <ModelPrs_OCCRevolFaceFilter.hxx>

#include <AIS_Shape.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using velto::internal::ModelPrs_BRepSelectionTool;
using velto::internal::ModelPrs_MixedSelectBrepOwner;

namespace {

// Checks which owners the selection tool creates for a shape, how a mixed owner switches between
// its whole shape and its face, and which owners the three filters accept. This helper meshes a
// shape, loads it into a fresh selection and returns the distinct owners in the order they were
// first met; the first two tests judge those by count, type and priority. The other tests build
// their owners by hand, so a filter or a mode can be checked without the tool. The default
// priority of -1 leaves the choice to the tool.
std::vector<Handle (SelectMgr_EntityOwner)> STT_OwnersOf (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType, int thePriority = -1)
{
    // The constructor does the meshing and stores the triangulation in the shape itself, which is
    // why aMesh is not used again. It has to come before Load.
    BRepMesh_IncrementalMesh aMesh (theShape, 0.1);
    Handle (AIS_Shape)           anObject    = new AIS_Shape (theShape);
    Handle (SelectMgr_Selection) aSelection = new SelectMgr_Selection (0);
    ModelPrs_BRepSelectionTool::Load (aSelection, anObject, theShape, theType, 0.1, 0.5, false, thePriority, 9, 500.0);
    std::vector<Handle (SelectMgr_EntityOwner)> anOwners;
    std::set<const SelectMgr_EntityOwner*>      aSeen;
    for (NCollection_Vector<Handle (SelectMgr_SensitiveEntity)>::Iterator anIt (aSelection->Entities()); anIt.More(); anIt.Next()) {
        const Handle (SelectMgr_EntityOwner)& anOwner = anIt.Value()->BaseSensitive()->OwnerId();
        // anObject is local to this helper, so the link from owner to object is checked here and
        // not by the callers.
        EXPECT_EQ (anOwner->Selectable(), anObject.get());
        // Several sensitive entities can share one owner. insert reports true only for a pointer
        // not seen before, so each owner is returned once.
        if (aSeen.insert (anOwner.get()).second) {
            anOwners.push_back (anOwner);
        }
    }
    return anOwners;
}

} // namespace

TEST (ModelPrs_SelectionToolTest, WholeSolidGetsOneMixedOwnerPerFace)
{
    const TopoDS_Shape aBox    = BRepPrimAPI_MakeBox (10.0, 20.0, 30.0).Shape();
    const auto         anOwners = STT_OwnersOf (aBox, TopAbs_SHAPE);
    ASSERT_EQ (anOwners.size(), 6u);
    // TShape pointers identify faces whatever their orientation or location. Six owners alone
    // could all point at one face; six different pointers show that every face has its own.
    std::set<const TopoDS_TShape*> aFaces;
    for (const Handle (SelectMgr_EntityOwner)& anOwner : anOwners) {
        Handle (ModelPrs_MixedSelectBrepOwner) aMixed = Handle (ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner);
        ASSERT_FALSE (aMixed.IsNull());
        // IsEqual also compares location and orientation, so the owner must hold the very shape
        // that was loaded, not a turned or moved one.
        EXPECT_TRUE (aMixed->GetMainShape().IsEqual (aBox));
        EXPECT_EQ (aMixed->GetFaceShape().ShapeType(), TopAbs_FACE);
        EXPECT_TRUE (aMixed->Shape().IsEqual (aBox)); // shape mode at first
        EXPECT_EQ (aMixed->Priority(), 4);
        EXPECT_TRUE (aMixed->ComesFromDecomposition());
        aFaces.insert (aMixed->GetFaceShape().TShape().get());
    }
    EXPECT_EQ (aFaces.size(), 6u);
}

TEST (ModelPrs_SelectionToolTest, OwnersOfShapesWithoutDecomposition)
{
    const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Shape();
    const TopoDS_Shape aBox   = BRepPrimAPI_MakeBox (1.0, 1.0, 1.0).Shape();
    TopExp_Explorer    aFaceExp (aBox, TopAbs_FACE);
    const TopoDS_Shape aFace = aFaceExp.Current();
    struct Case
    {
        const char*      myName;
        TopoDS_Shape     myShape;
        TopAbs_ShapeEnum myType;
        int              myPriority;
        bool             myFromDecomposition;
    };
    // The priority follows the requested type and not the type of the shape: an edge asked for
    // faces gets 5, the value of a face, and asked for edges gets 7. Where the shape has nothing
    // of that type inside, or is that type itself, the shape becomes the single owner, and it does
    // not count as a decomposition.
    const Case THE_CASES[] = {
        {"whole shape of an edge", anEdge, TopAbs_SHAPE, 8, false},
        {"faces of an edge", anEdge, TopAbs_FACE, 5, false},
        {"faces of a face", aFace, TopAbs_FACE, 5, false},
        {"edges of an edge", anEdge, TopAbs_EDGE, 7, false},
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const auto anOwners = STT_OwnersOf (aCase.myShape, aCase.myType);
        ASSERT_EQ (anOwners.size(), 1u);
        Handle (StdSelect_BRepOwner) anOwner = Handle (StdSelect_BRepOwner)::DownCast (anOwners.front());
        ASSERT_FALSE (anOwner.IsNull());
        EXPECT_EQ (anOwner->Priority(), aCase.myPriority);
        EXPECT_EQ (anOwner->ComesFromDecomposition(), aCase.myFromDecomposition);
        // IsSame ignores orientation, unlike the IsEqual used for the box above.
        EXPECT_TRUE (anOwner->Shape().IsSame (aCase.myShape));
    }
    // A given priority is kept; edges of a box are plain owners.
    const auto anEdges = STT_OwnersOf (aBox, TopAbs_EDGE, 3);
    // An edge of a box borders two faces but must get one owner: 12, not 24.
    ASSERT_EQ (anEdges.size(), 12u);
    for (const Handle (SelectMgr_EntityOwner)& anOwner : anEdges) {
        EXPECT_TRUE (Handle (ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner).IsNull());
        EXPECT_EQ (anOwner->Priority(), 3);
    }
}

TEST (ModelPrs_SelectionToolTest, MixedOwnerModes)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1.0, 1.0, 1.0).Shape();
    // Copied by value, because the explorer is a temporary that ends with this statement.
    const TopoDS_Shape aFace = TopExp_Explorer (aBox, TopAbs_FACE).Current();
    Handle (AIS_Shape) anObject = new AIS_Shape (aBox);
    Handle (ModelPrs_MixedSelectBrepOwner) anOwner = new ModelPrs_MixedSelectBrepOwner (aBox, aFace, anObject, 4, true);
    EXPECT_EQ (anOwner->Mode(), TopAbs_SHAPE);

    anOwner->ActivateMode (TopAbs_SHAPE); // the current mode: nothing changes
    EXPECT_TRUE (anOwner->Shape().IsEqual (aBox));
    anOwner->ActivateMode (TopAbs_FACE);
    EXPECT_TRUE (anOwner->Shape().IsEqual (aFace));
    EXPECT_TRUE (anOwner->GetMainShape().IsEqual (aBox));
    EXPECT_TRUE (anOwner->GetFaceShape().IsEqual (aFace));
    // The last highlight was made as the whole object until an unhighlight.
    EXPECT_EQ (anOwner->HighlightMode(), TopAbs_SHAPE);
    anOwner->ActivateMode (TopAbs_SHAPE);
    EXPECT_TRUE (anOwner->Shape().IsEqual (aBox));

    {
        // TempMode holds the face mode for the length of the block; its destructor puts back the
        // mode found at the start, which the check after the block relies on.
        ModelPrs_MixedSelectBrepOwner::TempMode aScope (anOwner, TopAbs_FACE);
        EXPECT_TRUE (anOwner->Shape().IsEqual (aFace));
    }
    EXPECT_EQ (anOwner->Mode(), TopAbs_SHAPE);
    // In both checks HighlightMode equals the mode that the last real switch left: SHAPE after the
    // first change to FACE, and FACE here, since the end of the scope switched FACE back to SHAPE.
    EXPECT_EQ (anOwner->HighlightMode(), TopAbs_FACE);

    Handle (ModelPrs_MixedSelectBrepOwner) aNull;
    {
        // A null owner must pass through both the constructor and the destructor of the scope
        // without being dereferenced.
        ModelPrs_MixedSelectBrepOwner::TempMode aScope (aNull, TopAbs_FACE);
    }
    EXPECT_TRUE (aNull.IsNull());
}

TEST (ModelPrs_SelectionToolTest, FiltersAcceptWhatTheKernelClassifies)
{
    // A box with a cylinder, a cone and a sphere on it: planar, radial and
    // circular pieces, and straight edges.
    TopoDS_Shape aShape = BRepPrimAPI_MakeBox (gp_Pnt (-20, -20, -10), 40, 40, 10).Shape();
    // The top of the box lies at z = 0, where the cylinder and the cone stand and the sphere is
    // half sunk. In x they cover -14 to -6, 5 to 15 and -3 to 3, so they touch the box but not one
    // another and each keeps its curved surface in the result.
    aShape = BRepAlgoAPI_Fuse (aShape, BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (-10, 0, 0), gp::DZ()), 4, 10).Shape()).Shape();
    aShape = BRepAlgoAPI_Fuse (aShape, BRepPrimAPI_MakeCone (gp_Ax2 (gp_Pnt (10, 0, 0), gp::DZ()), 5, 2, 6).Shape()).Shape();
    aShape = BRepAlgoAPI_Fuse (aShape, BRepPrimAPI_MakeSphere (gp_Pnt (0, 10, 0), 3).Shape()).Shape();

    Handle (SelectMgr_Filter) aPlanar   = new velto::internal::ModelPrs_OCCPlanarFaceFilter();
    Handle (SelectMgr_Filter) aRadial   = new velto::internal::ModelPrs_OCCRevolFaceFilter();
    Handle (SelectMgr_Filter) aCircular = new velto::internal::ModelPrs_OCCCircularEdgeFilter();
    int aPlanes = 0, aRadials = 0, aCircles = 0, aLines = 0;
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const GeomAbs_SurfaceType aType = BRepAdaptor_Surface (TopoDS::Face (anExp.Current())).GetType();
        Handle (SelectMgr_EntityOwner) anOwner = new StdSelect_BRepOwner (anExp.Current(), 5, true);
        // This is the rule the radial filter is held to. The torus belongs to it although this
        // solid has none.
        const bool isRadial = aType == GeomAbs_Cylinder || aType == GeomAbs_Cone || aType == GeomAbs_Sphere || aType == GeomAbs_Torus;
        EXPECT_EQ (aPlanar->IsOk (anOwner), aType == GeomAbs_Plane);
        EXPECT_EQ (aRadial->IsOk (anOwner), isRadial);
        EXPECT_FALSE (aCircular->IsOk (anOwner));
        // The bool adds 0 or 1. The totals are checked after the loops, so the test cannot pass on
        // a shape that lacks one of the kinds.
        aPlanes += aType == GeomAbs_Plane;
        aRadials += isRadial;
    }
    // The explorer reaches an edge once for each face that uses it, so aCircles and aLines count
    // visits and not distinct edges. That is enough for the checks against zero.
    for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        // A degenerated edge, such as the one at the pole of the sphere, has no 3D curve to
        // classify.
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        const GeomAbs_CurveType aType = BRepAdaptor_Curve (anEdge).GetType();
        Handle (SelectMgr_EntityOwner) anOwner = new StdSelect_BRepOwner (anEdge, 7, true);
        EXPECT_EQ (aCircular->IsOk (anOwner), aType == GeomAbs_Circle);
        EXPECT_FALSE (aPlanar->IsOk (anOwner));
        aCircles += aType == GeomAbs_Circle;
        aLines += aType == GeomAbs_Line;
    }
    EXPECT_GT (aPlanes, 0);
    EXPECT_GT (aRadials, 0);
    EXPECT_GT (aCircles, 0);
    EXPECT_GT (aLines, 0);

    EXPECT_TRUE (aPlanar->ActsOn (TopAbs_FACE));
    EXPECT_FALSE (aPlanar->ActsOn (TopAbs_EDGE));
    EXPECT_TRUE (aRadial->ActsOn (TopAbs_FACE));
    EXPECT_TRUE (aCircular->ActsOn (TopAbs_EDGE));
    EXPECT_FALSE (aCircular->ActsOn (TopAbs_FACE));
    // Neither a null owner nor an owner that carries no shape may be accepted, and neither may
    // break the filter.
    EXPECT_FALSE (aPlanar->IsOk (Handle (SelectMgr_EntityOwner)()));
    EXPECT_FALSE (aPlanar->IsOk (new SelectMgr_EntityOwner()));
}

TEST (ModelPrs_SelectionToolTest, FaceFiltersFollowTheMixedOwnersMode)
{
    const TopoDS_Shape aBox  = BRepPrimAPI_MakeBox (1.0, 1.0, 1.0).Shape();
    const TopoDS_Shape aFace = TopExp_Explorer (aBox, TopAbs_FACE).Current();
    Handle (AIS_Shape) anObject = new AIS_Shape (aBox);
    Handle (ModelPrs_MixedSelectBrepOwner) anOwner = new ModelPrs_MixedSelectBrepOwner (aBox, aFace, anObject, 4, true);
    Handle (SelectMgr_Filter) aPlanar = new velto::internal::ModelPrs_OCCPlanarFaceFilter();
    // The stored face is planar all along, yet the owner is refused while it stands for the solid.
    // The filter therefore has to go by Shape(), which follows the mode, and not by
    // GetFaceShape().
    EXPECT_FALSE (aPlanar->IsOk (anOwner));
    anOwner->ActivateMode (TopAbs_FACE);
    EXPECT_TRUE (aPlanar->IsOk (anOwner));
}
