// Kernel shapes to scene-graph elements and back.

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

namespace ModelAlgo_SceneGraphConverterTest {

using velto::ModelData_Assembly;
using velto::ModelData_Instance;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::ModelData_SceneGraphElement;
using velto::internal::ModelAlgo_SceneGraphConverter;

TopLoc_Location Move (double theX)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theX, 0., 0.));
    return TopLoc_Location (aTrsf);
}

// Counts by walking the iterator over the element's children; what an instance refers to is not
// counted.
size_t NumberOfChildren (const ModelData_SceneGraphElement& theElement)
{
    size_t aCount = 0;
    for (ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext(); anIt.Next()) {
        ++aCount;
    }
    return aCount;
}

TEST (ModelAlgo_SceneGraphConverterTest, PlacedSolidBecomesAnInstanceOfAPart)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Solid();
    ModelData_Model aModel;
    // Moved gives a shape on the same TShape with another location. The last argument false asks
    // for no copy of the geometry, which the TShape comparison at the end relies on.
    const ModelData_SceneGraphElement anElement = ModelAlgo_SceneGraphConverter::AddShape (aBox.Moved (Move (5.)), aModel, false);
    // The type is asserted before the cast because static_cast would accept a wrong element
    // silently.
    ASSERT_EQ (anElement.TypeId(), ModelData_Instance::GetTypeId());
    const ModelData_SceneGraphElement aPart = static_cast<const ModelData_Instance&> (anElement).Reference();
    ASSERT_EQ (aPart.TypeId(), ModelData_Part::GetTypeId());
    const TopoDS_Shape aStored = static_cast<const ModelData_Part&> (aPart).BRepRepresentation().Get().ToOCC();
    // The shift must sit on the instance alone. If the part's shape kept it too, the box would end
    // up at 10 instead of 5.
    EXPECT_TRUE (aStored.Location().IsIdentity());
    EXPECT_TRUE (aStored.TShape() == aBox.TShape());
}

TEST (ModelAlgo_SceneGraphConverterTest, CompoundsBecomeAssembliesWithSharedParts)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Solid();
    BRep_Builder    aBuilder;
    TopoDS_Compound aTwice;
    aBuilder.MakeCompound (aTwice);
    // Both occurrences share the box's TShape and differ only in location, which is what lets them
    // come out as one part placed twice.
    aBuilder.Add (aTwice, aBox.Moved (Move (1.)));
    aBuilder.Add (aTwice, aBox.Moved (Move (2.)));
    ModelData_Model aModel;
    const ModelData_SceneGraphElement anAssembly = ModelAlgo_SceneGraphConverter::AddShape (aTwice, aModel, false);
    ASSERT_EQ (anAssembly.TypeId(), ModelData_Assembly::GetTypeId());
    ModelData_Model::ElementIterator anIt (anAssembly);
    const ModelData_Instance& aFirst  = static_cast<const ModelData_Instance&> (anIt.Next());
    const ModelData_Instance& aSecond = static_cast<const ModelData_Instance&> (anIt.Next());
    // The assembly holds the two placements themselves; both refer to one part.
    EXPECT_TRUE (aFirst.Reference() == aSecond.Reference());
    EXPECT_EQ (aFirst.Reference().TypeId(), ModelData_Part::GetTypeId());

    // Faces and an edge: one part for the faces, one for the edge; a compound
    // of one solid alone is just its part.
    TopoDS_Compound aMixed;
    aBuilder.MakeCompound (aMixed);
    // The explorer stands on the first face once constructed, so Current is valid before Next; two
    // of the box's six faces are taken.
    TopExp_Explorer aFaces (aBox, TopAbs_FACE);
    aBuilder.Add (aMixed, aFaces.Current());
    aFaces.Next();
    aBuilder.Add (aMixed, aFaces.Current());
    // This edge is the diagonal of the box, so it belongs to neither face and has to be kept as a
    // free edge.
    aBuilder.Add (aMixed, BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 1., 1.)).Edge());
    TopoDS_Compound anEmpty;
    aBuilder.MakeCompound (anEmpty);
    // An empty compound must leave no child behind.
    aBuilder.Add (aMixed, anEmpty);
    const ModelData_SceneGraphElement aMixedElement = ModelAlgo_SceneGraphConverter::AddShape (aMixed, aModel, false);
    ASSERT_EQ (aMixedElement.TypeId(), ModelData_Assembly::GetTypeId());
    // Four members go in: two faces, an edge and an empty compound. The faces share one child, the
    // edge has its own and the empty compound adds none, which gives 2. The earlier root in the
    // same model does not matter, since only the returned element is counted.
    EXPECT_EQ (NumberOfChildren (aMixedElement), 2u);

    TopoDS_Compound aSingle;
    aBuilder.MakeCompound (aSingle);
    aBuilder.Add (aSingle, BRepPrimAPI_MakeBox (2., 2., 2.).Solid());
    // The box carries no location, so the result is the part itself and not an instance as for the
    // moved box.
    EXPECT_EQ (ModelAlgo_SceneGraphConverter::AddShape (aSingle, aModel, false).TypeId(), ModelData_Part::GetTypeId());
}

TEST (ModelAlgo_SceneGraphConverterTest, CopiesShareNoGeometryWithTheInput)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Solid();
    ModelData_Model aModel;
    // With true the geometry is copied. The box is unplaced, so the returned element is taken to
    // be a part and is cast without a type check.
    const ModelData_SceneGraphElement aPart = ModelAlgo_SceneGraphConverter::AddShape (aBox, aModel, true);
    const TopoDS_Shape aStored = static_cast<const ModelData_Part&> (aPart).BRepRepresentation().Get().ToOCC();
    EXPECT_FALSE (aStored.TShape() == aBox.TShape());
    // A null shape gives a null element rather than an empty part.
    EXPECT_TRUE (ModelAlgo_SceneGraphConverter::AddShape (TopoDS_Shape(), aModel, false).IsNull());
}

TEST (ModelAlgo_SceneGraphConverterTest, RoundTripPlacesEveryOccurrence)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Solid();
    BRep_Builder    aBuilder;
    TopoDS_Compound aTwice;
    aBuilder.MakeCompound (aTwice);
    aBuilder.Add (aTwice, aBox.Moved (Move (1.)));
    aBuilder.Add (aTwice, aBox.Moved (Move (3.)));
    ModelData_Model aModel;
    // The returned element can be dropped: the model keeps what was added as a root, and the
    // conversion back starts from the model.
    ModelAlgo_SceneGraphConverter::AddShape (aTwice, aModel, false);
    const TopoDS_Shape aBack = ModelAlgo_SceneGraphConverter::ConvertToShape (aModel, true);
    int aSolids = 0;
    // The explorer reports a solid once for each place it occurs in, so the two placements of the
    // one shared part count as 2. Each must still be on the input's TShape, which shows that
    // neither direction copied it here.
    for (TopExp_Explorer anExp (aBack, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        EXPECT_TRUE (anExp.Current().TShape() == aBox.TShape());
        ++aSolids;
    }
    EXPECT_EQ (aSolids, 2);

    // Two roots: a compound of both.
    ModelAlgo_SceneGraphConverter::AddShape (aBox, aModel, false);
    // The model now holds the assembly from above and the plain box as separate roots, and one
    // shape can only return both inside a compound.
    const TopoDS_Shape aBoth = ModelAlgo_SceneGraphConverter::ConvertToShape (aModel, false);
    EXPECT_EQ (aBoth.ShapeType(), TopAbs_COMPOUND);
    // A model without roots converts to a null shape, not to an empty compound, so callers have to
    // test IsNull before asking for the shape's type.
    EXPECT_TRUE (ModelAlgo_SceneGraphConverter::ConvertToShape (ModelData_Model(), false).IsNull());
}

} // namespace ModelAlgo_SceneGraphConverterTest
