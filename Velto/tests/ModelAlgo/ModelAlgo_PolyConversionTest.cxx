// Models to X3D scene graphs and back, and the lazily converted
// representations of parts.

#include <ModelAlgoTestTools.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_BoundingBox.hxx>
#include <ModelAlgo_PolyAccumulatorHelper.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyShapeListImpl.hxx>
#include <ModelData_RepresentationImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <Base_ProgressStatus.hxx>
#include <TopExp_Explorer.hxx>
#include <ModelData_Transformation.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFString.hxx>
#include <X3DCore_MetadataInteger.hxx>
#include <X3DCore_MetadataSet.hxx>
#include <X3DCore_MetadataString.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Switch.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DNavigation_LOD.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ModelAlgo_PolyConversionTest {

using namespace velto;
using namespace velto::internal;
using ModelAlgoTestTools::Children;
using ModelAlgoTestTools::Move;
using ModelAlgoTestTools::Referenced;
using ModelAlgoTestTools::Triangle;

// Builds small models or X3D node graphs by hand, converts them in one direction or both, and
// checks the resulting nodes, names, appearances and representations. Node is the common handle
// for this: Top takes the single node below a scene's root, Children steps down one level, and
// Shapes gathers the shape nodes of a whole subtree. In the other direction, ShapeNode makes input
// nodes and AddPoly turns them into model roots. Many checks compare handles or raw pointers, so
// they test whether nodes are shared and not merely equal. The last two tests call the naming
// helper directly on node graphs, without a model.
typedef opencascade::handle<X3DCore_X3DChildNode> Node;

// Makes a part whose single polygonal representation holds theTriangles separate triangle sets.
// Zero triangles would give an empty representation, and the part carries no appearance, so tests
// can add one at the level they want to examine.
ModelData_Part PolyPart (const char* theName, int theTriangles = 1)
{
    // The extra parentheses force the argument to be read as an expression, so the line cannot be
    // taken for a function declaration. The same form recurs below wherever an object is started
    // from initialized().
    ModelData_PolyRepresentation aRep ((ModelData_BaseObject::initialized()));
    for (int i = 0; i < theTriangles; ++i) {
        // Triangles start two units apart along X, so they stay distinct shapes: for theTriangles
        // = 2 the offsets are 0 and 2.
        aRep.Add (Triangle (2. * i));
    }
    return ModelData_Part (aRep, Base_UTF16String (theName));
}

// Overloads the test tools' Children, which works on model elements; the argument type picks the
// right one. A null node and a node that is not a grouping node both fail the cast and give an
// empty list, so callers may recurse without checking.
std::vector<Node> Children (const Node& theNode)
{
    std::vector<Node> aResult;
    const X3DGrouping_X3DGroupingNode* aGroup = dynamic_cast<const X3DGrouping_X3DGroupingNode*> (theNode.get());
    if (aGroup != nullptr) {
        aResult.assign (aGroup->Children().begin(), aGroup->Children().end());
    }
    return aResult;
}

//! Every shape node below a node, in depth-first order.
void Shapes (const Node& theNode, std::vector<opencascade::handle<X3DShape_Shape> >& theShapes)
{
    // A null node casts to a null handle and adds nothing. Results are appended, so theShapes must
    // start empty if the caller wants to count this subtree alone.
    const opencascade::handle<X3DShape_Shape> aShape = opencascade::handle<X3DShape_Shape>::DownCast (theNode);
    if (!aShape.IsNull()) {
        theShapes.push_back (aShape);
    }
    // No visited set is kept: a shape reachable by two paths is listed twice. Counts taken from
    // this list are therefore occurrences, not distinct nodes.
    for (const Node& aChild : Children (theNode)) {
        Shapes (aChild, theShapes);
    }
}

//! The one node below the scene's root Transform.
Node Top (const std::shared_ptr<X3DBase_SceneGraph>& theScene)
{
    // Fatal gtest assertions return void and cannot be used in a function with a result. The
    // failure is recorded with EXPECT, and the check below then leaves with a null node before the
    // scene is dereferenced.
    EXPECT_TRUE (theScene);
    if (!theScene) {
        return Node();
    }
    // Callers often pass a temporary scene. The handles copied here, and the one returned, share
    // ownership of the nodes, so the subtree outlives that scene.
    const std::vector<Node> aChildren = Children (theScene->Root());
    EXPECT_EQ (aChildren.size(), 1u);
    return aChildren.empty() ? Node() : aChildren.front();
}

// Gives null when the shape has no appearance, or an appearance without an X3DShape_Material;
// theShape itself must not be null. The raw pointer is owned by the shape's appearance, so the
// shape has to be kept alive while it is used. Comparing two results tells whether two shapes
// share one material node.
const X3DShape_Material* MaterialOf (const opencascade::handle<X3DShape_Shape>& theShape)
{
    const X3DShape_Appearance* anApp = dynamic_cast<const X3DShape_Appearance*> (theShape->Appearance().get());
    return anApp == nullptr ? nullptr : dynamic_cast<const X3DShape_Material*> (anApp->Material().get());
}

// Two ways of having nothing to show are covered: a model without roots, and a root part whose
// polygonal representation is empty. Both must give a null scene pointer, not a scene with an
// empty root.
TEST (ModelAlgo_PolyConversionTest, NothingToConvertGivesNoScene)
{
    EXPECT_FALSE (ModelAlgo_SceneGraphConverter::ConvertToPoly (ModelData_Model(), false));
    ModelData_Model anEmptyParts;
    anEmptyParts.AddRoot (ModelData_Part (ModelData_PolyRepresentation ((ModelData_BaseObject::initialized())), Base_UTF16String ("e")));
    EXPECT_FALSE (ModelAlgo_SceneGraphConverter::ConvertToPoly (anEmptyParts, false));
}

// The part has no polygons at all, so its shape node can come only from meshing the B-rep. Meshing
// leaves its triangulation on the faces, and aBox refers to those same faces, which is why the
// box's six faces can be counted through it afterwards.
TEST (ModelAlgo_PolyConversionTest, BRepOnlyModelIsMeshedFine)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (ModelData_BRepRepresentation (aBox), Base_UTF16String ("box")));
    const Node aTop = Top (ModelAlgo_SceneGraphConverter::ConvertToPoly (aModel, true));
    std::vector<opencascade::handle<X3DShape_Shape> > aShapes;
    Shapes (aTop, aShapes);
    // Without merging, a box could give up to six shape nodes, one per face.
    ASSERT_EQ (aShapes.size(), 1u); // face sets merged
    EXPECT_EQ (aTop->DEF(), Base_String ("box"));
    EXPECT_EQ (aShapes.front()->DEF(), Base_String ("box"));
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 6);
    // B-rep only selector: nothing polygonal to pick.
    ModelData_Model aSecond;
    // A separate box is used because aBox already carries a triangulation from the conversion
    // above.
    aSecond.AddRoot (ModelData_Part (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), Base_UTF16String ("b")));
    EXPECT_FALSE (ModelAlgo_SceneGraphConverter::ConvertToPoly (
        aSecond, false, std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_BRep)));
}

// An assembly is expected as a Group, a moved instance as a Transform, and the part as a node that
// both Transforms hold. The model's sharing thus survives in the scene: the triangle is stored
// once and placed at X = 1 and X = 5.
TEST (ModelAlgo_PolyConversionTest, SharedPartIsOneNodeUnderTwoTransforms)
{
    const ModelData_Part aPart = PolyPart ("p");
    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    anAssembly.AddInstance (ModelData_Instance (aPart, Move (1.), Base_UTF16String()));
    anAssembly.AddInstance (ModelData_Instance (aPart, Move (5.), Base_UTF16String()));
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    const Node aTop = Top (ModelAlgo_SceneGraphConverter::ConvertToPoly (aModel, false));
    ASSERT_TRUE (aTop->IsKind (STANDARD_TYPE (X3DGrouping_Group)));
    const std::vector<Node> aPlaced = Children (aTop);
    ASSERT_EQ (aPlaced.size(), 2u);
    const opencascade::handle<X3DGrouping_Transform> aFirst  = opencascade::handle<X3DGrouping_Transform>::DownCast (aPlaced[0]);
    const opencascade::handle<X3DGrouping_Transform> aSecond = opencascade::handle<X3DGrouping_Transform>::DownCast (aPlaced[1]);
    ASSERT_FALSE (aFirst.IsNull());
    ASSERT_FALSE (aSecond.IsNull());
    EXPECT_EQ (aFirst->Translation()[0], 1.);
    EXPECT_EQ (aSecond->Translation()[0], 5.);
    ASSERT_EQ (Children (aFirst).size(), 1u);
    // Handles compare by address, so two equal copies of the part's node would fail here.
    EXPECT_EQ (Children (aFirst).front(), Children (aSecond).front()); // one node, two parents
}

// Several roots need one common Group, since Top expects a single node below the scene's root. The
// empty part sits between filled ones to show that it leaves no placeholder child: four roots go
// in and three children come out.
TEST (ModelAlgo_PolyConversionTest, TwoRootsAreGathered)
{
    ModelData_Model aModel;
    aModel.AddRoot (PolyPart ("a"));
    aModel.AddRoot (PolyPart ("b"));
    aModel.AddRoot (ModelData_Part (ModelData_PolyRepresentation ((ModelData_BaseObject::initialized())), Base_UTF16String ("empty")));
    aModel.AddRoot (PolyPart ("c"));
    const Node aTop = Top (ModelAlgo_SceneGraphConverter::ConvertToPoly (aModel, false));
    ASSERT_TRUE (aTop->IsKind (STANDARD_TYPE (X3DGrouping_Group)));
    EXPECT_EQ (Children (aTop).size(), 3u);
}

// Each way for a shape to get its colour has its own child in one assembly. The children are
// looked up by position later, so the order of the AddInstance calls fixes the indexes 0 to 5 used
// in the checks.
TEST (ModelAlgo_PolyConversionTest, NearestAppearanceWinsAndNodesAreShared)
{
    const ModelData_MaterialObject aRedMaterial (ModelData_Material (ModelData_Color (1.f, 0.f, 0.f)));
    const ModelData_Appearance aRed (aRedMaterial);
    // A second appearance object over the same material object. This separates sharing by
    // appearance from sharing by material, which the checks on children 1 and 2 tell apart.
    const ModelData_Appearance aRedAgain (aRedMaterial);
    const ModelData_Appearance aBlue (ModelData_Color (0.f, 0.f, 1.f));
    const ModelData_Appearance aGreen (ModelData_Color (0.f, 1.f, 0.f));

    ModelData_Part aPlain = PolyPart ("plain");            // no appearance anywhere
    ModelData_Part aRedPart = PolyPart ("red");            // the part's own appearance
    aRedPart.SetAppearance (aRed);
    ModelData_Part aRedPart2 = PolyPart ("red2");          // another appearance, same material
    aRedPart2.SetAppearance (aRedAgain);
    ModelData_Part aOwn ((ModelData_BaseObject::initialized())); // a shape with its own appearance
    {
        ModelData_IndexedTriangleSet aSet = Triangle (0.);
        aSet.SetAppearance (aGreen);
        aOwn = ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String ("own"));
        // The part is blue while its only shape is green, so the resulting colour shows which of
        // the two levels was used.
        aOwn.SetAppearance (aBlue);
    }
    ModelData_Part aShared = PolyPart ("shared");          // placed by a blue and a plain instance

    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    anAssembly.AddInstance (aPlain, Base_UTF16String());
    anAssembly.AddInstance (aRedPart, Base_UTF16String());
    anAssembly.AddInstance (aRedPart2, Base_UTF16String());
    anAssembly.AddInstance (aOwn, Base_UTF16String());
    // The colour sits on the instance, not on the part. One part then needs two different looks in
    // the same scene, so its shape cannot simply be reused under both Transforms as in the plain
    // sharing test.
    ModelData_Instance aBlueInstance (aShared, Move (1.), Base_UTF16String());
    aBlueInstance.SetAppearance (aBlue);
    anAssembly.AddInstance (aBlueInstance);
    anAssembly.AddInstance (ModelData_Instance (aShared, Move (9.), Base_UTF16String()));
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);

    const Node aTop = Top (ModelAlgo_SceneGraphConverter::ConvertToPoly (aModel, false));
    const std::vector<Node> aChildren = Children (aTop);
    // Indexes follow insertion: 0 plain, 1 red, 2 red with the second appearance, 3 own green, 4
    // shared under blue, 5 shared without colour.
    ASSERT_EQ (aChildren.size(), 6u);
    // The lambda returns a value, so it too has to use EXPECT. The shape it returns is still owned
    // by the nodes in aChildren, which keeps the raw material pointers below valid.
    const auto aShapeOf = [] (const Node& theNode) {
        std::vector<opencascade::handle<X3DShape_Shape> > aShapes;
        Shapes (theNode, aShapes);
        EXPECT_EQ (aShapes.size(), 1u);
        return aShapes.front();
    };
    // Without appearance: the default material.
    const X3DShape_Material* aDefault = MaterialOf (aShapeOf (aChildren[0]));
    ASSERT_NE (aDefault, nullptr);
    // X3D's default diffuse colour is 0.8 in each channel. The colours set in this test have red
    // at 0 or 1, so the red channel alone identifies the default.
    EXPECT_FLOAT_EQ (aDefault->DiffuseColor().R(), 0.8f);
    // One appearance node per appearance object, one material node per material object.
    const opencascade::handle<X3DShape_Shape> aR1 = aShapeOf (aChildren[1]);
    const opencascade::handle<X3DShape_Shape> aR2 = aShapeOf (aChildren[2]);
    EXPECT_NE (aR1->Appearance(), aR2->Appearance());
    EXPECT_EQ (MaterialOf (aR1), MaterialOf (aR2));
    EXPECT_FLOAT_EQ (MaterialOf (aR1)->DiffuseColor().R(), 1.f);
    // The shape's own appearance is nearer than the part's.
    EXPECT_FLOAT_EQ (MaterialOf (aShapeOf (aChildren[3]))->DiffuseColor().G(), 1.f);
    // The shared part shows the blue instance's appearance under it and the
    // default under the plain instance.
    EXPECT_FLOAT_EQ (MaterialOf (aShapeOf (aChildren[4]))->DiffuseColor().B(), 1.f);
    // Blue would give a red value of 0 here, so 0.8 also proves that the blue instance, converted
    // earlier, left no colour behind on the shared part.
    EXPECT_FLOAT_EQ (MaterialOf (aShapeOf (aChildren[5]))->DiffuseColor().R(), 0.8f);
}

// Texture sets become texture nodes (with their transform), made once per set;
// an appearance with neither material nor colour has no material node.
TEST (ModelAlgo_PolyConversionTest, TexturesAndBareAppearances)
{
    ModelData_TextureSet aTextures ((ModelData_BaseObject::initialized()));
    aTextures.Add (ModelData_FileTexture (Base_UTF16String ("wood.png"), ModelData_TextureType::Diffuse));
    ModelData_Appearance aTextured ((ModelData_BaseObject::initialized()));
    aTextured.SetTextureSet (aTextures);
    ModelData_Appearance aTexturedToo ((ModelData_BaseObject::initialized()));
    // Two appearance objects refer to one texture set, so the appearance nodes must differ while
    // the texture node must be the same.
    aTexturedToo.SetTextureSet (aTextures);

    ModelData_Part aFirst = PolyPart ("first");
    aFirst.SetAppearance (aTextured);
    ModelData_Part aSecond = PolyPart ("second");
    aSecond.SetAppearance (aTexturedToo);
    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    anAssembly.AddInstance (aFirst, Base_UTF16String());
    anAssembly.AddInstance (aSecond, Base_UTF16String());
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);

    std::vector<opencascade::handle<X3DShape_Shape> > aShapes;
    // The scene is a temporary that ends with this statement. The handles gathered in aShapes keep
    // the shapes, and through them the appearances read below, alive.
    Shapes (Top (ModelAlgo_SceneGraphConverter::ConvertToPoly (aModel, false)), aShapes);
    ASSERT_EQ (aShapes.size(), 2u);
    const X3DShape_Appearance* anApp1 = dynamic_cast<const X3DShape_Appearance*> (aShapes[0]->Appearance().get());
    const X3DShape_Appearance* anApp2 = dynamic_cast<const X3DShape_Appearance*> (aShapes[1]->Appearance().get());
    ASSERT_NE (anApp1, nullptr);
    ASSERT_NE (anApp2, nullptr);
    EXPECT_NE (anApp1, anApp2);
    // Neither a material nor a colour was set on the appearance, so no default material may be
    // filled in. That differs from a shape with no appearance at all, which gets the default one.
    EXPECT_TRUE (anApp1->Material().IsNull());
    ASSERT_FALSE (anApp1->Texture().IsNull());
    EXPECT_EQ (anApp1->Texture(), anApp2->Texture());
    EXPECT_EQ (anApp1->TextureTransform(), anApp2->TextureTransform());
}

//! Rejects the assemblies of one name.
class RejectAssembly : public ModelData_SceneGraphElementFilter
{
public:
    explicit RejectAssembly (const char* theName) : myName (theName) {}
    bool operator() (const ModelData_Part&) const override { return true; }
    // Matches the assembly's whole name. Parts and instances pass whatever they are called, so a
    // part named like the rejected assembly disappears only because the walk does not go below
    // that assembly.
    bool operator() (const ModelData_Assembly& theAssembly) const override { return !(theAssembly.Name() == myName); }
    bool operator() (const ModelData_Instance&) const override { return true; }
    Base_UTF16String myName;
};

// A rejected assembly's subtree is left out, and the rest comes through.
TEST (ModelAlgo_PolyConversionTest, RejectedElementsAreLeftOut)
{
    // Builds two roots of the same form: an assembly holding a sub-assembly with a box, and beside
    // it a part with one triangle. Both parts take the root's name, so every resulting shape shows
    // which root it came from. The sub-assemblies are both called "sub" and pass the filter; the
    // one under the rejected root must vanish with its parent.
    ModelData_Model aModel;
    for (const char* aName : { "kept", "rejected" }) {
        // The doubled parentheses matter: with single ones this would declare a function taking a
        // Base_UTF16String parameter called aName.
        ModelData_Assembly anAssembly ((Base_UTF16String (aName)));
        ModelData_Assembly aSub (Base_UTF16String ("sub"));
        aSub.AddInstance (ModelData_Part (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()),
                                          Base_UTF16String (aName)),
                          Base_UTF16String());
        anAssembly.AddInstance (aSub, Base_UTF16String());
        anAssembly.AddInstance (PolyPart (aName), Base_UTF16String());
        aModel.AddRoot (anAssembly);
    }
    const RejectAssembly aFilter ("rejected");
    Base_ProgressStatus  aStatus;
    // The same model and filter go through both conversions, first to a B-rep shape and then to a
    // scene, so the filter is checked on each path.
    const TopoDS_Shape   aShape = ModelAlgo_SceneGraphConverter::ConvertToShape (aModel, aFilter, aStatus, false);
    int aSolids = 0;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        ++aSolids;
    }
    // Each root holds one box, which is one solid; the triangle adds none. A count of 2 would mean
    // that the filter did not reach the nested sub-assembly.
    EXPECT_EQ (aSolids, 1);

    const std::shared_ptr<X3DBase_SceneGraph> aScene = ModelAlgo_SceneGraphConverter::ConvertToPoly (
        aModel, aFilter, aStatus, false, std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_Poly));
    std::vector<opencascade::handle<X3DShape_Shape> > aShapes;
    Shapes (Top (aScene), aShapes);
    // The loop alone would also pass on an empty list, so the count after it is needed to show
    // that the kept content really arrived.
    for (const opencascade::handle<X3DShape_Shape>& aNode : aShapes) {
        EXPECT_EQ (aNode->DEF(), Base_String ("kept"));
    }
    EXPECT_EQ (aShapes.size(), 2u); // the kept box's mesh and the kept triangle
}

// Checks the placeholder rule on the helper, then its effect on converted models, then on shapes
// that were given names before conversion.
TEST (ModelAlgo_PolyConversionTest, PlaceholderNamesNameNothing)
{
    const ModelAlgo_PolyAccumulatorHelper aHelper;
    struct Case { const char* myName; bool myIsPlaceholder; };
    // As the cases have it, "unspecified" is a placeholder, and so is "unnamed" followed by
    // exactly one more character, digit or letter. With no further character, with two, or with a
    // capital U, the name counts as a real one, and so does the empty string.
    const Case aCases[] = {
        { "unspecified", true }, { "unnamed1", true }, { "unnamedX", true },
        { "unnamed", false }, { "unnamed12", false }, { "Unnamed1", false }, { "bolt", false }, { "", false },
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (aHelper.IsIndentifyNoName (Base_UTF16String (aCase.myName)), aCase.myIsPlaceholder) << aCase.myName;
    }

    for (const char* aName : { "unspecified", "unnamed7", "unnamed", "unnamed42" }) {
        ModelData_Model aModel;
        aModel.AddRoot (PolyPart (aName));
        const Node aTop = Top (ModelAlgo_SceneGraphConverter::ConvertToPoly (aModel, false));
        std::vector<opencascade::handle<X3DShape_Shape> > aShapes;
        Shapes (aTop, aShapes);
        // The expectation comes from the helper, so this loop checks that the conversion follows
        // the same rule. "unnamed7" must leave DEF empty on both the top node and the shape, while
        // "unnamed42" must appear on both.
        const bool isNamed = !aHelper.IsIndentifyNoName (Base_UTF16String (aName));
        EXPECT_EQ (aTop->DEF(), Base_String (isNamed ? aName : "")) << aName;
        EXPECT_EQ (aShapes.front()->DEF(), Base_String (isNamed ? aName : "")) << aName;
    }

    // A shape with a placeholder name takes its element's; a proper name stays.
    ModelData_PolyRepresentation aRep ((ModelData_BaseObject::initialized()));
    aRep.Add (Triangle (0.));
    aRep.Add (Triangle (2.));
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (aRep, Base_UTF16String ("part")));
    std::vector<opencascade::handle<X3DShape_Shape> > aBefore;
    // Reaches the nodes stored inside the representation, which the part in aModel shares. Names
    // set on them here are therefore seen by the conversion, and its renaming can be read back
    // through aBefore.
    Shapes (ModelData_ImplTool::ImplOf<ModelData_PolyShapeListImpl> (aRep.Get())->Group(), aBefore);
    ASSERT_EQ (aBefore.size(), 2u);
    aBefore[0]->SetDEF ("unnamed5");
    aBefore[1]->SetDEF ("kept");
    // The returned scene is not needed: the conversion names the representation's own nodes in
    // place.
    ModelAlgo_SceneGraphConverter::ConvertToPoly (aModel, false);
    EXPECT_EQ (aBefore[0]->DEF(), Base_String ("part"));
    EXPECT_EQ (aBefore[1]->DEF(), Base_String ("kept"));
}

// Follows properties from a part's table to the metadata of its node: none gives no metadata, one
// gives a single metadata node, and several give a set.
TEST (ModelAlgo_PolyConversionTest, PropertiesBecomeMetadata)
{
    // Converts a fresh part for each table, so no metadata carries over between cases. A null
    // table is not added at all, which makes it the case of a part without properties.
    const auto aMetadataOf = [] (const ModelData_PropertyTable& theTable) {
        ModelData_Part aPart = PolyPart ("p");
        if (!theTable.IsNull()) {
            aPart.AddProperties (theTable);
        }
        ModelData_Model aModel;
        aModel.AddRoot (aPart);
        return Top (ModelAlgo_SceneGraphConverter::ConvertToPoly (aModel, false))->Metadata();
    };
    EXPECT_TRUE (aMetadataOf (ModelData_PropertyTable()).IsNull());

    struct Case { long myValue; bool myIsInteger; const char* myText; };
    // X3D integers have 32 bits, with a largest value of 2147483647. 7 and -5 fit and stay
    // integers; 3000000000 does not and has to come out as its decimal text instead of a wrapped
    // number.
    const Case aCases[] = { { 7, true, "" }, { -5, true, "" }, { 3000000000L, false, "3000000000" } };
    for (const Case& aCase : aCases) {
        ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
        aTable.Add (Base_UTF16String ("n"), aCase.myValue);
        const opencascade::handle<X3DCore_MetadataObjectNode> aNode = aMetadataOf (aTable);
        ASSERT_FALSE (aNode.IsNull());
        // A lone property is not wrapped in a set: the metadata node itself carries the property's
        // key as its name.
        EXPECT_EQ (aNode->Name(), Base_String ("n"));
        if (aCase.myIsInteger) {
            const opencascade::handle<X3DCore_MetadataInteger> anInt = opencascade::handle<X3DCore_MetadataInteger>::DownCast (aNode);
            ASSERT_FALSE (anInt.IsNull()) << aCase.myValue;
            EXPECT_EQ ((*anInt->Value())[0], aCase.myValue);
        } else {
            const opencascade::handle<X3DCore_MetadataString> aText = opencascade::handle<X3DCore_MetadataString>::DownCast (aNode);
            ASSERT_FALSE (aText.IsNull()) << aCase.myValue;
            EXPECT_EQ ((*aText->Value())[0], Base_String (aCase.myText));
        }
    }

    ModelData_PropertyTable aThree ((ModelData_BaseObject::initialized()));
    aThree.Add (Base_UTF16String ("point"), ModelData_Point (1., 2.5, -3.));
    // The two points become the box's opposite corners. They are written smallest corner first in
    // one string, so (0,0,0) and (1,2,3) give "0 0 0 1 2 3".
    ModelData_Box aBox;
    aBox.Add (ModelData_Point (0., 0., 0.));
    aBox.Add (ModelData_Point (1., 2., 3.));
    aThree.Add (Base_UTF16String ("box"), aBox);
    aThree.Add (Base_UTF16String ("text"), Base_UTF16String ("hello"));
    const opencascade::handle<X3DCore_MetadataSet> aSet = opencascade::handle<X3DCore_MetadataSet>::DownCast (aMetadataOf (aThree));
    ASSERT_FALSE (aSet.IsNull());
    ASSERT_EQ (aSet->Value().size(), 3u);
    std::vector<std::string> aTexts;
    for (const auto& aMember : aSet->Value()) {
        const X3DCore_MetadataString* aText = dynamic_cast<const X3DCore_MetadataString*> (aMember.get());
        // Points and boxes have no metadata type of their own here, so all three members are
        // expected as strings.
        ASSERT_NE (aText, nullptr);
        aTexts.push_back (std::string (aText->Name().Data()) + "=" + (*aText->Value())[0].Data());
    }
    // Sorting makes the comparison independent of the order in which the table hands out its
    // properties; by key, box comes before point and point before text.
    std::sort (aTexts.begin(), aTexts.end());
    EXPECT_EQ (aTexts[0], "box=0 0 0 1 2 3");
    EXPECT_EQ (aTexts[1], "point=1 2.5 -3");
    EXPECT_EQ (aTexts[2], "text=hello");
}

// An instance without a transformation needs no Transform node, so there is no separate node to
// hold its name and properties. They have to land on the child's node: the name "inst" replaces
// "part", and the metadata is the instance's own.
TEST (ModelAlgo_PolyConversionTest, NamedInstanceWithoutTransformationRenamesItsChild)
{
    ModelData_Instance anInstance (Base_UTF16String ("inst"));
    anInstance.SetReference (PolyPart ("part"));
    ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
    aTable.Add (Base_UTF16String ("k"), 1);
    anInstance.AddProperties (aTable);
    ModelData_Assembly anAssembly (Base_UTF16String ("asm"));
    anAssembly.AddInstance (anInstance);
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    const Node aTop = Top (ModelAlgo_SceneGraphConverter::ConvertToPoly (aModel, false));
    const std::vector<Node> aChildren = Children (aTop);
    ASSERT_EQ (aChildren.size(), 1u);
    EXPECT_FALSE (aChildren.front()->IsKind (STANDARD_TYPE (X3DGrouping_Transform)));
    EXPECT_EQ (aChildren.front()->DEF(), Base_String ("inst"));
    ASSERT_FALSE (aChildren.front()->Metadata().IsNull());
    EXPECT_EQ (aChildren.front()->Metadata()->Name(), Base_String ("k"));
}

//! A shape node holding one triangle, named.
opencascade::handle<X3DShape_Shape> ShapeNode (const char* theName, double theX = 0.)
{
    // Going through a representation yields a shape node complete with its geometry, without
    // building X3D geometry by hand. The returned handle keeps the node alive after aRep is gone.
    ModelData_PolyRepresentation aRep (Triangle (theX));
    std::vector<opencascade::handle<X3DShape_Shape> > aShapes;
    Shapes (ModelData_ImplTool::ImplOf<ModelData_PolyShapeListImpl> (aRep.Get())->Group(), aShapes);
    aShapes.front()->SetDEF (theName);
    return aShapes.front();
}

//! The roots of a model after AddPoly of a scene holding theNode.
std::vector<ModelData_SceneGraphElement> AddPoly (const Node& theNode)
{
    X3DBase_SceneGraph aScene;
    // A null node leaves the scene's root empty, which lets a caller test a scene without content.
    if (!theNode.IsNull()) {
        aScene.Root()->AddChildren (theNode);
    }
    ModelData_Model aModel;
    ModelAlgo_SceneGraphConverter::AddPoly (aScene, aModel);
    std::vector<ModelData_SceneGraphElement> aRoots;
    for (ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        // The elements are collected by value because aModel ends with this function.
        aRoots.push_back (anIt.Next());
    }
    return aRoots;
}

// Covers how levels of the scene map to the model: shapes side by side merge into one part, while
// a group with mixed content becomes an assembly with one instance per child.
TEST (ModelAlgo_PolyConversionTest, AddPolyOfShapesAndGroups)
{
    // A root holding only shapes: one part.
    {
        X3DBase_SceneGraph aScene;
        aScene.Root()->AddChildren (ShapeNode ("s1"));
        aScene.Root()->AddChildren (ShapeNode ("s2", 3.));
        ModelData_Model aModel;
        ModelAlgo_SceneGraphConverter::AddPoly (aScene, aModel);
        ModelData_Model::ElementIterator anIt (aModel);
        ASSERT_TRUE (anIt.HasNext());
        const ModelData_SceneGraphElement& aRoot = anIt.Next();
        ASSERT_EQ (aRoot.TypeId(), ModelData_Part::GetTypeId());
        // Both shapes end up in the one part's representation, and the check after this confirms
        // that no second root was made for the other shape.
        EXPECT_EQ (static_cast<const ModelData_Part&> (aRoot).PolyRepresentation (ModelData_RM_Poly).Get().Size(), 2u);
        EXPECT_FALSE (anIt.HasNext());
    }
    // A group beside a shape: an assembly of two instances.
    opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
    aGroup->SetDEF ("g");
    aGroup->AddChildren (ShapeNode ("inner"));
    opencascade::handle<X3DGrouping_Group> anOuter = new X3DGrouping_Group();
    anOuter->SetDEF ("outer");
    anOuter->AddChildren (aGroup);
    anOuter->AddChildren (ShapeNode ("beside"));
    const std::vector<ModelData_SceneGraphElement> aRoots = AddPoly (anOuter);
    ASSERT_EQ (aRoots.size(), 1u);
    // The scene's root Transform, of no name, holds one group: no level of
    // its own, the group's assembly is the root.
    const ModelData_SceneGraphElement anOuterElement = aRoots[0];
    ASSERT_EQ (anOuterElement.TypeId(), ModelData_Assembly::GetTypeId());
    EXPECT_EQ (anOuterElement.Name(), Base_UTF16String ("outer"));
    // This is the test tools' Children for model elements, not the overload for nodes above.
    const std::vector<ModelData_SceneGraphElement> anInstances = Children (anOuterElement);
    ASSERT_EQ (anInstances.size(), 2u);
    // The instances keep the order of the group's children. The DEF of a group or shape becomes
    // the name of the element that its instance refers to.
    EXPECT_EQ (static_cast<const ModelData_Instance&> (anInstances[0]).Reference().Name(), Base_UTF16String ("g"));
    EXPECT_EQ (static_cast<const ModelData_Instance&> (anInstances[1]).Reference().Name(), Base_UTF16String ("beside"));
}

TEST (ModelAlgo_PolyConversionTest, AddPolyOfSwitchesLodsAndTransforms)
{
    // A Switch shows the child at index whichChoice, counted from 0. With two children, -1 selects
    // nothing, 2 is past the end, and 1 is the second child; only the last may give a root.
    for (int aChoice : { -1, 2, 1 }) {
        opencascade::handle<X3DGrouping_Switch> aSwitch = new X3DGrouping_Switch();
        aSwitch->SetWhichChoice (aChoice);
        aSwitch->AddChildren (ShapeNode ("first"));
        aSwitch->AddChildren (ShapeNode ("second"));
        opencascade::handle<X3DGrouping_Group> aHolder = new X3DGrouping_Group();
        aHolder->AddChildren (aSwitch);
        const std::vector<ModelData_SceneGraphElement> aRoots = AddPoly (aHolder);
        if (aChoice != 1) {
            EXPECT_TRUE (aRoots.empty()) << aChoice;
            continue;
        }
        ASSERT_EQ (aRoots.size(), 1u);
    }

    opencascade::handle<X3DNavigation_LOD> aLOD = new X3DNavigation_LOD();
    // An LOD lists its children from the most to the least detailed, so taking the first one keeps
    // the finest geometry.
    aLOD->AddChildren (ShapeNode ("fine"));
    aLOD->AddChildren (ShapeNode ("coarse"));
    opencascade::handle<X3DGrouping_Group> aHolder = new X3DGrouping_Group();
    aHolder->AddChildren (aLOD);
    std::vector<ModelData_SceneGraphElement> aRoots = AddPoly (aHolder);
    ASSERT_EQ (aRoots.size(), 1u);
    // Groups of no name around one node are no levels: the LOD's first child.
    EXPECT_EQ (aRoots[0].TypeId(), ModelData_Part::GetTypeId());
    EXPECT_EQ (aRoots[0].Name(), Base_UTF16String ("fine"));

    // An identity Transform is a plain group; a moving one an instance of
    // its content. A Transform used twice gives two instances of one part.
    opencascade::handle<X3DGrouping_Transform> anIdentity = new X3DGrouping_Transform();
    anIdentity->AddChildren (ShapeNode ("still"));
    opencascade::handle<X3DGrouping_Transform> aMoved = new X3DGrouping_Transform();
    aMoved->SetTranslation (4., 0., 0.);
    aMoved->AddChildren (ShapeNode ("moved"));
    opencascade::handle<X3DGrouping_Group> aBoth = new X3DGrouping_Group();
    aBoth->AddChildren (anIdentity);
    aBoth->AddChildren (aMoved);
    // The same Transform node is added twice on purpose, to tell one node with two uses from two
    // separate nodes.
    aBoth->AddChildren (aMoved);
    aRoots = AddPoly (aBoth);
    ASSERT_EQ (aRoots.size(), 1u);
    const std::vector<ModelData_SceneGraphElement> aThree = Children (aRoots[0]);
    ASSERT_EQ (aThree.size(), 3u);
    // These references point into aThree, so the vector has to stay unchanged while they are used.
    const ModelData_Instance& aStill = static_cast<const ModelData_Instance&> (aThree[0]);
    const ModelData_Instance& aMove1 = static_cast<const ModelData_Instance&> (aThree[1]);
    const ModelData_Instance& aMove2 = static_cast<const ModelData_Instance&> (aThree[2]);
    // The identity Transform leaves no transformation behind, and its single shape is referred to
    // directly as a part, with no assembly in between.
    EXPECT_FALSE (aStill.HasTransformation());
    EXPECT_EQ (aStill.Reference().TypeId(), ModelData_Part::GetTypeId());
    ASSERT_TRUE (aMove1.HasTransformation());
    EXPECT_NEAR (static_cast<const gp_Trsf&> (aMove1.Transformation()).TranslationPart().X(), 4., 1e-12);
    // The two uses must remain separate instances, yet refer to one part, so the geometry is not
    // duplicated.
    EXPECT_FALSE (aMove1 == aMove2);
    EXPECT_TRUE (aMove1.Reference() == aMove2.Reference());
}

// Sends a model to a scene and back, then compares bounding boxes. The boxes show whether both
// placements and both triangles came through.
TEST (ModelAlgo_PolyConversionTest, ModelSurvivesARoundTrip)
{
    const ModelData_Part aPart = PolyPart ("leaf", 2);
    ModelData_Assembly anAssembly (Base_UTF16String ("asm"));
    anAssembly.AddInstance (ModelData_Instance (aPart, Move (1.), Base_UTF16String()));
    anAssembly.AddInstance (ModelData_Instance (aPart, Move (7.), Base_UTF16String()));
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    const std::shared_ptr<X3DBase_SceneGraph> aScene = ModelAlgo_SceneGraphConverter::ConvertToPoly (aModel, false);
    ModelData_Model aBack;
    ModelAlgo_SceneGraphConverter::AddPoly (*aScene, aBack);

    // Both occurrences come back placed, sharing one part of two triangles.
    ModelData_Box anOriginal, aCopy;
    ModelAlgo_BoundingBox::Compute (aModel, anOriginal, true);
    ModelAlgo_BoundingBox::Compute (aBack, aCopy, true);
    // The part's two triangles start at X = 0 and X = 2 and are 1 wide, so the part spans 0 to 3.
    // Moved by 1 it spans 1 to 4, and moved by 7 it spans 7 to 10, which gives 1 and 10 overall.
    // Losing either instance or the second triangle would change one of these numbers.
    EXPECT_EQ (anOriginal.MinCorner().X(), 1.);
    EXPECT_EQ (anOriginal.MaxCorner().X(), 10.);
    EXPECT_EQ (aCopy.MinCorner().X(), anOriginal.MinCorner().X());
    EXPECT_EQ (aCopy.MaxCorner().X(), anOriginal.MaxCorner().X());
    EXPECT_EQ (aCopy.MaxCorner().Y(), anOriginal.MaxCorner().Y());
}

// Uses the call for a single part first, then the one for a whole model. The order counts: the
// first must attach nothing, because a part that already has a B-rep is left alone by later calls.
TEST (ModelAlgo_PolyConversionTest, CreateBRepForPolyAttachesALazyBRep)
{
    const std::shared_ptr<ModelData_RepresentationSelector> aPoly = std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_Poly);
    ModelData_Part aPart = PolyPart ("p", 2);
    // The part holds polygons only, so a selector for B-reps finds no source to convert.
    ModelAlgo_SceneGraphConverter::CreateBRepForPoly (aPart, std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_BRep),
                                                      Base_UTF16String ("b"));
    EXPECT_TRUE (aPart.BRepRepresentation().IsNull()); // the selector picks nothing

    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    anAssembly.AddInstance (ModelData_Instance (aPart, Move (1.), Base_UTF16String()));
    anAssembly.AddInstance (ModelData_Instance (aPart, Move (2.), Base_UTF16String()));
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    ModelAlgo_SceneGraphConverter::CreateBRepForPoly (aModel, ModelData_SceneGraphElementAnyFilter(), aPoly, Base_UTF16String ("b"));
    // The representation was added through the model but is read through aPart, which shows that
    // the shared part itself was changed and not a copy. Its two instances lead to the same part.
    const ModelData_BRepRepresentation aBRep = aPart.BRepRepresentation();
    ASSERT_FALSE (aBRep.IsNull());
    EXPECT_EQ (aBRep.Name(), Base_UTF16String ("b"));
    // This has to be checked before Get, which makes the representation build its content. Get
    // then yields two shapes, one for each of the part's triangle sets.
    EXPECT_TRUE (static_cast<const ModelData_Representation&> (aBRep).Impl()->HasProviders()); // not built yet
    EXPECT_EQ (aBRep.Get().Size(), 2u);

    // A part that has a B-rep gets none, even when it has polygons.
    const ModelData_BRepRepresentation aSame = aPart.BRepRepresentation();
    ModelAlgo_SceneGraphConverter::CreateBRepForPoly (aPart, aPoly, Base_UTF16String ("again"));
    EXPECT_TRUE (aPart.BRepRepresentation() == aSame);
}

// Counts a part's polygonal representations after each call and checks that attaching one does not
// yet mesh the B-rep.
TEST (ModelAlgo_PolyConversionTest, CreatePolyForBRepIsLazyAndOncePerPart)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    ModelData_Part aPart (ModelData_BRepRepresentation (aBox), Base_UTF16String ("p"));
    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    anAssembly.AddInstance (ModelData_Instance (aPart, Move (1.), Base_UTF16String()));
    anAssembly.AddInstance (ModelData_Instance (aPart, Move (2.), Base_UTF16String()));
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    const ModelAlgo_BRepMesherParameters aParams;
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep (aModel, ModelData_SceneGraphElementAnyFilter(), false, aParams, Base_UTF16String ("m"));
    int aPolys = 0;
    struct Counter : public ModelData_Part::VoidRepresentationVisitor
    {
        // A reference to aPolys, so one visitor serves the whole test: setting aPolys to 0 before
        // each Accept restarts the count.
        int& myCount;
        explicit Counter (int& theCount) : myCount (theCount) {}
        using ModelData_Part::VoidRepresentationVisitor::operator();
        // Only the polygonal overload is replaced. It would hide the base class's other overloads,
        // so the using-declaration above keeps them visible.
        void operator() (const ModelData_PolyRepresentation&) override { ++myCount; }
    } aCounter (aPolys);
    aPart.Accept (aCounter);
    EXPECT_EQ (aPolys, 1); // once for the shared part
    // Meshing would leave triangles on the faces of aBox, as the test of the B-rep-only model
    // shows with its count of 6. Zero here means that the work is still waiting.
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 0); // not meshed yet

    // With false, a part that already has polygons is left as it is, so the count stays at 1. The
    // same call with true, further down, adds a second representation.
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep (aPart, false, aParams, Base_UTF16String());
    aPolys = 0;
    aPart.Accept (aCounter);
    EXPECT_EQ (aPolys, 1);
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep (aPart, true, aParams, Base_UTF16String());
    aPolys = 0;
    aPart.Accept (aCounter);
    EXPECT_EQ (aPolys, 2);
    // The first representation, named "m", must still be the one found; the later one was attached
    // with an empty name.
    EXPECT_EQ (aPart.PolyRepresentation (ModelData_RM_Poly).Name(), Base_UTF16String ("m"));

    // Even with true nothing is added here: the part has no B-rep to mesh, so only its own
    // polygons are counted.
    ModelData_Part aPolyOnly = PolyPart ("q");
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep (aPolyOnly, true, aParams, Base_UTF16String());
    aPolys = 0;
    aPolyOnly.Accept (aCounter);
    EXPECT_EQ (aPolys, 1);
}

} // namespace ModelAlgo_PolyConversionTest

// A subtree shared by every group of the level above (ten times, twelve
// levels: 10^12 paths) is named in one walk over its distinct nodes; a walk
// per path never ended. Shapes with a name of their own keep it.
TEST (ModelAlgo_PolyConversionTest, SharedSubtreesAreNamedOnce)
{
    using namespace velto::internal;
    const opencascade::handle<X3DShape_Shape> anUnnamed = new X3DShape_Shape();
    const opencascade::handle<X3DShape_Shape> aNamed    = new X3DShape_Shape();
    // These last two tests stand outside the namespace above and import only velto::internal, so
    // names from velto itself are written in full.
    aNamed->SetDEF (velto::Base_String ("own"));
    opencascade::handle<X3DGrouping_Group> aLevel = new X3DGrouping_Group();
    aLevel->AddChildren (anUnnamed);
    aLevel->AddChildren (aNamed);
    // Each pass puts the previous level ten times under a new group. Twelve passes add just 12
    // groups, so the graph has 15 distinct nodes: 13 groups and 2 shapes.
    for (int i = 0; i < 12; ++i) {
        const opencascade::handle<X3DGrouping_Group> anUpper = new X3DGrouping_Group();
        for (int k = 0; k < 10; ++k) {
            anUpper->AddChildren (aLevel);
        }
        aLevel = anUpper;
    }
    ModelAlgo_PolyAccumulatorHelper aHelper;
    aHelper.SetNamesByShapes (velto::Base_UTF16String ("top"), aLevel);
    EXPECT_EQ (std::string (anUnnamed->DEF().Data()), "top");
    EXPECT_EQ (std::string (aNamed->DEF().Data()), "own");
}

// Each level names what is still unnamed below it: a part's shapes keep the
// part's name when the assembly above is named, and the assembly's name
// reaches a group beside the part, and one under a transform, that no name
// reached before; a placeholder name names nothing for good.
TEST (ModelAlgo_PolyConversionTest, EveryLevelNamesWhatIsStillUnnamed)
{
    using namespace velto::internal;
    const opencascade::handle<X3DShape_Shape> aPartShape = new X3DShape_Shape();
    const opencascade::handle<X3DShape_Shape> aPlaceholder = new X3DShape_Shape();
    // Set in advance, to check that a placeholder counts as having no name and is replaced by the
    // next real one.
    aPlaceholder->SetDEF (velto::Base_String ("unspecified"));
    opencascade::handle<X3DGrouping_Group> aPart = new X3DGrouping_Group();
    aPart->AddChildren (aPartShape);
    aPart->AddChildren (aPlaceholder);

    const opencascade::handle<X3DShape_Shape>     aBeside = new X3DShape_Shape();
    opencascade::handle<X3DGrouping_Group>  anOther = new X3DGrouping_Group();
    anOther->AddChildren (aBeside);
    const opencascade::handle<X3DShape_Shape>     aPlaced = new X3DShape_Shape();
    const opencascade::handle<X3DGrouping_Group>  aPlacedPart = new X3DGrouping_Group();
    aPlacedPart->AddChildren (aPlaced);
    const opencascade::handle<X3DGrouping_Transform> aTransform = new X3DGrouping_Transform();
    aTransform->AddChildren (aPlacedPart);
    // The part is now reachable twice from the assembly made later, directly and through this
    // Transform, so its shapes must keep their name on both paths.
    aTransform->AddChildren (aPart); // the named part placed once more

    // One helper serves all the calls below, so whatever it remembers from one call is still in
    // effect in the next.
    ModelAlgo_PolyAccumulatorHelper aHelper;
    // Comes first on purpose: if this call marked anOther as done, the assembly's name could not
    // reach aBeside at the end.
    aHelper.SetNamesByShapes (velto::Base_UTF16String ("unnamed1"), anOther); // a placeholder: names nothing for good
    // The part is named before the assembly, from the inside out. In the reverse order the
    // assembly's name would reach these shapes first and then stay.
    aHelper.SetNamesByShapes (velto::Base_UTF16String ("part"), aPart);
    EXPECT_EQ (std::string (aPartShape->DEF().Data()), "part");
    EXPECT_EQ (std::string (aPlaceholder->DEF().Data()), "part");

    opencascade::handle<X3DGrouping_Group> anAssembly = new X3DGrouping_Group();
    anAssembly->AddChildren (aPart);
    anAssembly->AddChildren (anOther);
    anAssembly->AddChildren (aTransform);
    aHelper.SetNamesByShapes (velto::Base_UTF16String ("assembly"), anAssembly);
    EXPECT_EQ (std::string (aPartShape->DEF().Data()), "part");
    EXPECT_EQ (std::string (aPlaceholder->DEF().Data()), "part");
    EXPECT_EQ (std::string (aBeside->DEF().Data()), "assembly");
    // This shape lies two levels down, under the Transform and its own group, and no earlier call
    // covered it. The named part beside it under the same Transform must not stop the walk from
    // getting here.
    EXPECT_EQ (std::string (aPlaced->DEF().Data()), "assembly");
}
