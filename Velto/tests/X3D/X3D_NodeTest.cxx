// Nodes, fields, DEF names, metadata, the visitor walk, documents, grouping,
// transforms, viewpoints, geometry nodes and builders.

#include <ModelData_Transformation.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DBase_SceneGraphBuilder.hxx>
#include <X3DBase_VoidNodeVisitor.hxx>
#include <X3DCore_MetadataDouble.hxx>
#include <X3DCore_MetadataSet.hxx>
#include <X3DCore_MetadataString.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGeometry3D_Cylinder.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Switch.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DNavigation_LOD.hxx>
#include <X3DNavigation_Viewpoint.hxx>
#include <X3DRendering_LineSetBuilder.hxx>
#include <X3DRendering_PointSetBuilder.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DTexturing_ImageTexture.hxx>

#include <gp_Ax1.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Records the walk as text, one token per call.
class X3DNodeTest_Recorder : public X3DBase_VoidNodeVisitor
{
public:
    using X3DBase_VoidNodeVisitor::VisitEnter;
    using X3DBase_VoidNodeVisitor::VisitLeave;
    using X3DBase_VoidNodeVisitor::operator();

    // The return value tells the walk whether to go below the node. With myEnterGroups off,
    // neither the group's metadata nor its children are visited.
    bool VisitEnter (const X3DGrouping_Group& theNode) override { Log ("G+" + Name (theNode)); return myEnterGroups; }
    void VisitLeave (const X3DGrouping_Group& theNode) override { Log ("G-" + Name (theNode)); }
    bool VisitEnter (const X3DGrouping_Transform&) override { Log ("T+"); return true; }
    void VisitLeave (const X3DGrouping_Transform&) override { Log ("T-"); }
    // For the switch, shape, box and texture only the entry is logged. Their VisitLeave falls to
    // the base class, so the expected strings have no closing token for them.
    bool VisitEnter (const X3DGrouping_Switch&) override { Log ("S+"); return true; }
    bool VisitEnter (const X3DShape_Shape&) override { Log ("Shape+"); return true; }
    bool VisitEnter (const X3DGeometry3D_Box&) override { Log ("Box+"); return true; }
    bool VisitEnter (const X3DTexturing_ImageTexture&) override { Log ("Img+"); return true; }
    // Nodes without children arrive through the call operator, a single call with no enter and
    // leave pair.
    void operator() (const X3DCore_MetadataString& theNode) override { Log ("MS:" + std::string (theNode.Name().Data())); }
    void operator() (const X3DCore_MetadataDouble&) override { Log ("MD"); }
    bool VisitEnter (const X3DCore_MetadataSet&) override { Log ("Set+"); return true; }
    void VisitLeave (const X3DCore_MetadataSet&) override { Log ("Set-"); }
    void operator() (const X3DTexturing_TextureProperties&) override { Log ("Props"); }

    std::string Result() const { return myLog; }
    // Has to be set before Accept, since it is read each time a group is entered.
    bool myEnterGroups = true;

private:
    // The DEF name goes into the group tokens so that nested groups can be told apart in the log.
    static std::string Name (const X3DCore_X3DNode& theNode) { return theNode.DEF().Data(); }
    // The space goes in front of every token but the first, so the result has none at either end
    // and can be compared exactly.
    void Log (const std::string& theToken) { myLog += (myLog.empty() ? "" : " ") + theToken; }
    std::string myLog;
};

} // namespace

TEST (X3D_NodeTest, MetadataFactoriesAndSets)
{
    boost::intrusive_ptr<X3DCore_MetadataString> aString = make_intrusive<X3DCore_MetadataString> (Base_String ("key"), Base_String ("text"));
    EXPECT_TRUE (aString->Name() == "key");
    EXPECT_TRUE (aString->Reference().IsEmpty());
    ASSERT_EQ (aString->Value()->size(), 1u);
    EXPECT_TRUE ((*aString->Value())[0] == "text");

    // A null member is ignored both by the constructor and by Add, so a set never holds null
    // entries that the walk would have to check for.
    X3DCore_MetadataSet::MemberType aNull;
    opencascade::handle<X3DCore_MetadataSet> aSet = new X3DCore_MetadataSet (Base_String ("set"), aNull);
    EXPECT_TRUE (aSet->Value().empty());
    aSet->Add (aNull);
    EXPECT_TRUE (aSet->Value().empty());
    aSet->Add (aString);
    EXPECT_EQ (aSet->Value().size(), 1u);
    // the intrusive pointer and the kernel handles share one count
    EXPECT_EQ (aString->GetRefCount(), 2);
}

TEST (X3D_NodeTest, WalkOrder)
{
    opencascade::handle<X3DGrouping_Group> aRoot = X3DGrouping_Group::Create();
    aRoot->SetDEF ("root");
    aRoot->SetMetadata (make_handle<X3DCore_MetadataString> (Base_String ("m"), Base_String ("v")));
    opencascade::handle<X3DGrouping_Group> aHidden = X3DGrouping_Group::Create();
    aHidden->SetDEF ("inner");
    aHidden->SetMetadata (make_handle<X3DCore_MetadataDouble> (Base_String ("d"), 1.0));
    // This shape has no geometry, so it adds just one token to the log, while the later one is
    // followed by its box.
    aHidden->AddChildren (new X3DShape_Shape());
    aRoot->AddChildren (aHidden);
    opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetGeometry (new X3DGeometry3D_Box());
    aRoot->AddChildren (aShape);

    X3DNodeTest_Recorder aVisitor;
    aRoot->Accept (aVisitor);
    // A group is entered first, then come its metadata, then its children in the order they were
    // added, and last its leave call. The metadata of the inner group therefore appears between
    // G+inner and that group's shape.
    EXPECT_EQ (aVisitor.Result(), "G+root MS:m G+inner MD Shape+ G-inner Shape+ Box+ G-root");

    // a refused group still gets its VisitLeave and nothing below it
    X3DNodeTest_Recorder aRefusing;
    aRefusing.myEnterGroups = false;
    aRoot->Accept (aRefusing);
    // The root is refused, so its metadata is skipped as well, not only its children. A visitor
    // that keeps a stack may thus pop in VisitLeave no matter what VisitEnter returned.
    EXPECT_EQ (aRefusing.Result(), "G+root G-root");

    // a texture visits its metadata before entering, a set enters first
    opencascade::handle<X3DTexturing_ImageTexture> anImage = make_handle<X3DTexturing_ImageTexture> (Base_String ("a.png"));
    anImage->SetMetadata (make_handle<X3DCore_MetadataSet>());
    anImage->SetTextureProperties (new X3DTexturing_TextureProperties());
    X3DNodeTest_Recorder aTexVisitor;
    anImage->Accept (aTexVisitor);
    // The empty set logs its pair before Img+, the reverse of the group order above. The texture
    // properties come after the entry.
    EXPECT_EQ (aTexVisitor.Result(), "Set+ Set- Img+ Props");
}

TEST (X3D_NodeTest, SwitchWalksAllChildren)
{
    opencascade::handle<X3DGrouping_Switch> aSwitch = new X3DGrouping_Switch();
    // In X3D a choice of -1 selects no child. The walk below still visits both, so a visitor that
    // wants only the active child has to look at WhichChoice itself.
    EXPECT_EQ (aSwitch->WhichChoice(), -1);
    aSwitch->AddChildren (new X3DShape_Shape());
    aSwitch->AddChildren (new X3DShape_Shape());
    X3DNodeTest_Recorder aVisitor;
    aSwitch->Accept (aVisitor);
    EXPECT_EQ (aVisitor.Result(), "S+ Shape+ Shape+");
}

TEST (X3D_NodeTest, DocumentAndSceneGraph)
{
    opencascade::handle<X3DBase_Document> aDoc = new X3DBase_Document();
    // A new document already contains one meta item, the generator entry, and a scene graph with
    // an empty transform as its root.
    ASSERT_EQ (aDoc->MetaItems().size(), 1u);
    EXPECT_TRUE (aDoc->MetaItems().front().Name == "generator");
    // The maker's address is a reserved example domain unless the build names another.
    EXPECT_TRUE (aDoc->MetaItems().front().Content == "CAD Tornavell 3.7.0 (https://tornavell.example)");
    opencascade::handle<X3DGrouping_Transform> aRoot = opencascade::handle<X3DGrouping_Transform>::DownCast (aDoc->SceneGraph()->Root());
    ASSERT_FALSE (aRoot.IsNull());
    EXPECT_EQ (aRoot->ChildrenSize(), 0u);
    // X3D uses a bounding box size of -1 for a box that has not been specified.
    EXPECT_EQ (aRoot->BBoxSize()[0], -1.f);

    opencascade::handle<X3DBase_Document> aTwin = new X3DBase_Document (aDoc->SceneGraph());
    // The second document shares the scene graph it is given and does not copy it, so a change to
    // the nodes of one shows in the other.
    EXPECT_EQ (aTwin->SceneGraph()->Root(), aDoc->SceneGraph()->Root());

    X3DNodeTest_Recorder aVisitor;
    aDoc->SceneGraph()->Accept (aVisitor);
    EXPECT_EQ (aVisitor.Result(), "T+ T-");
}

TEST (X3D_NodeTest, SceneGraphBuilderChildNode)
{
    opencascade::handle<X3DGeometry3D_Box> aBox = new X3DGeometry3D_Box();
    // Geometry cannot be a direct child of a group, so the builder wraps it in a new shape and
    // leaves the appearance null.
    opencascade::handle<X3DShape_Shape> aShape = opencascade::handle<X3DShape_Shape>::DownCast (X3DBase_SceneGraphBuilder::ChildNode (aBox));
    ASSERT_FALSE (aShape.IsNull());
    EXPECT_EQ (aShape->Geometry(), aBox);
    EXPECT_TRUE (aShape->Appearance().IsNull());

    opencascade::handle<X3DGrouping_Group> aGroup = X3DGrouping_Group::Create();
    // A node that can already be a child comes back as the same object. A material is neither a
    // child nor a geometry, so it gives null, as does a null input.
    EXPECT_EQ (X3DBase_SceneGraphBuilder::ChildNode (aGroup), aGroup);
    EXPECT_TRUE (X3DBase_SceneGraphBuilder::ChildNode (new X3DShape_Material()).IsNull());
    EXPECT_TRUE (X3DBase_SceneGraphBuilder::ChildNode (opencascade::handle<X3DCore_X3DNode>()).IsNull());
}

TEST (X3D_NodeTest, TransformToKernel)
{
    struct Case { double myTx; bool myIsIdentity; };
    // The limit below which a translation counts as none lies between 1e-8 and 1e-6. The form
    // matters, not only the values, because the kernel can skip work for an identity.
    const Case THE_CASES[] = { { 0., true }, { 1e-8, true }, { 1e-6, false } };
    for (const Case& aCase : THE_CASES) {
        opencascade::handle<X3DGrouping_Transform> aNode = X3DGrouping_Transform::Create();
        aNode->SetTranslation (aCase.myTx, 0., 0.);
        gp_Trsf aTrsf;
        // Starting from a translation of 5 shows that Convert overwrites its target: with a zero
        // translation in the node, the old values must be gone.
        aTrsf.SetTranslation (gp_Vec (5., 5., 5.));
        X3DGrouping_Transform::Convert (*aNode, aTrsf);
        EXPECT_EQ (aTrsf.Form() == gp_Identity, aCase.myIsIdentity) << aCase.myTx;
    }

    // no usable rotation: a zero axis, or a negligible angle
    const double aRotations[][4] = { { 0., 0., 0., 1. }, { 0., 0., 1., 1e-13 } };
    for (const double* aRot : aRotations) {
        opencascade::handle<X3DGrouping_Transform> aNode = X3DGrouping_Transform::Create();
        // A direction cannot be built from the zero axis, so that case has to be caught before the
        // kernel is called. The second case has a good axis, but its angle of 1e-13 is treated as
        // no rotation.
        aNode->SetRotation (aRot[0], aRot[1], aRot[2], aRot[3]);
        gp_Trsf aTrsf;
        X3DGrouping_Transform::Convert (*aNode, aTrsf);
        EXPECT_EQ (aTrsf.Form(), gp_Identity);
    }

    // one scale factor: the x component
    opencascade::handle<X3DGrouping_Transform> aScaled = X3DGrouping_Transform::Create();
    // A gp_Trsf holds one uniform scale factor, so the y and z factors 3 and 4 are lost in this
    // conversion.
    aScaled->SetScale (2., 3., 4.);
    gp_Trsf aScale;
    X3DGrouping_Transform::Convert (*aScaled, aScale);
    EXPECT_DOUBLE_EQ (aScale.ScaleFactor(), 2.);

    // rotation about a centre
    opencascade::handle<X3DGrouping_Transform> aRotated = X3DGrouping_Transform::Create();
    aRotated->SetCenter (1., 0., 0.);
    aRotated->SetRotation (0., 0., 1., M_PI / 2.);
    ModelData_Transformation aModel;
    X3DGrouping_Transform::Convert (*aRotated, aModel);
    // The point is taken relative to the centre, (2, 0, 0) - (1, 0, 0) = (1, 0, 0), turned a
    // quarter about z to (0, 1, 0), and moved back to (1, 1, 0). Turning about the origin would
    // have given (0, 2, 0).
    const gp_Pnt aMoved = gp_Pnt (2., 0., 0.).Transformed (aModel);
    EXPECT_NEAR (aMoved.X(), 1., 1e-12);
    EXPECT_NEAR (aMoved.Y(), 1., 1e-12);
    EXPECT_NEAR (aMoved.Z(), 0., 1e-12);
}

TEST (X3D_NodeTest, TransformFromModel)
{
    opencascade::handle<X3DGrouping_Transform> aNode = X3DGrouping_Transform::Create();
    // Gives the node an earlier rotation, to see what Set does to it when the new transformation
    // has none.
    aNode->SetRotation (1., 0., 0., 0.25);
    gp_Trsf aTranslation;
    aTranslation.SetTranslation (gp_Vec (5., 0., 0.));
    aNode->Set (ModelData_Transformation (aTranslation), 1.);
    EXPECT_DOUBLE_EQ (aNode->Translation()[0], 5.);
    EXPECT_DOUBLE_EQ (aNode->Scale()[1], 1.);
    EXPECT_DOUBLE_EQ (aNode->Rotation()[3], 0.25); // kept: the translation has no rotation
    // The second argument is a length unit by which the translation is divided: 5 / 10 = 0.5.
    aNode->Set (ModelData_Transformation (aTranslation), 10.);
    EXPECT_DOUBLE_EQ (aNode->Translation()[0], 0.5);

    // Round trips of rotations with a translation and a scale, also those
    // whose angle the kernel reports as negative (near a half turn).
    gp_Trsf aRot;
    for (const double anAngle : { 0.7, -2.998, 3.1, -0.5 }) {
        gp_Trsf aScale;
        aScale.SetScale (gp::Origin(), 2.894);
        // The order of these three calls matters. SetRotation resets the whole transformation, so
        // the previous pass leaves nothing behind. The scale is multiplied in next, and the
        // translation is set last so that it stays exactly (1, 2, 3).
        aRot.SetRotation (gp_Ax1 (gp_Pnt (0., 0., 0.), gp_Dir (-0.1073, 0.313, 0.9437)), anAngle);
        aRot.Multiply (aScale);
        aRot.SetTranslationPart (gp_Vec (1., 2., 3.));
        aNode->Set (ModelData_Transformation (aRot), 1.);
        gp_Trsf aBack;
        X3DGrouping_Transform::Convert (*aNode, aBack);
        const gp_Pnt aP (0.3, -2., 5.);
        // Compares where a point ends up, not axis and angle, because a negated axis with a
        // negated angle is the same rotation and would fail a comparison by component.
        EXPECT_LT (aP.Transformed (aBack).Distance (aP.Transformed (aRot)), 1e-9) << anAngle;
    }
    // Setting the rotation anew also drops the scale left over from the loop, so the matrix below
    // contains only a rotation and a translation.
    aRot.SetRotation (gp_Ax1 (gp_Pnt (0., 0., 0.), gp_Dir (1., 1., 0.)), 0.7);
    aRot.SetTranslationPart (gp_Vec (1., 2., 3.));
    aNode->Set (ModelData_Transformation (aRot), 1.);

    double aMatrix[16];
    X3DGrouping_Transform::Convert (*aNode, aMatrix);
    // The 16 values are stored row by row, so the translation sits at the end of the first three
    // rows, at 3, 7 and 11, and the last row ends in 1. A consumer that expects columns has to
    // transpose.
    EXPECT_DOUBLE_EQ (aMatrix[3], 1.);
    EXPECT_DOUBLE_EQ (aMatrix[7], 2.);
    EXPECT_DOUBLE_EQ (aMatrix[11], 3.);
    EXPECT_DOUBLE_EQ (aMatrix[15], 1.);
}

TEST (X3D_NodeTest, ViewpointAndLODDefaults)
{
    X3DNavigation_Viewpoint aViewpoint;
    // The default field of view is a quarter of pi, in radians.
    EXPECT_FLOAT_EQ (aViewpoint.FieldOfView(), 0.785398f);
    EXPECT_DOUBLE_EQ (aViewpoint.Position()[2], 0.);
    EXPECT_DOUBLE_EQ (aViewpoint.Orientation()[2], 1.);
    X3DNavigation_LOD aLOD;
    EXPECT_TRUE (aLOD.Range().IsNull());
}

TEST (X3D_NodeTest, GeometryNodeColorsAndAppend)
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aNode = new X3DGeometry3D_IndexedFaceSet();
    EXPECT_EQ (aNode->NumberOfVertices(), 0);
    EXPECT_EQ (aNode->NumberOfColors(), 0);
    // Reserving zero colours must not create a colour node. Reserving three does create one, but
    // it stays empty: room is set aside and no colour is added.
    aNode->ReserveColors (0);
    EXPECT_TRUE (aNode->ColorNode().IsNull());
    aNode->ReserveColors (3);
    ASSERT_FALSE (aNode->ColorNode().IsNull());
    EXPECT_EQ (aNode->NumberOfColors(), 0);

    opencascade::handle<X3DRendering_PointSet> aWithColors = new X3DRendering_PointSet();
    aWithColors->AddCoordinate (ModelData_Point (1., 2., 3.));
    aWithColors->AddColor (ModelData_Color (1.f, 0.f, 0.f));
    opencascade::handle<X3DRendering_PointSet> aTarget = new X3DRendering_PointSet();
    aTarget->Append (*aWithColors);
    EXPECT_EQ (aTarget->NumberOfColors(), 1);
    opencascade::handle<X3DRendering_PointSet> aPlain = new X3DRendering_PointSet();
    aPlain->AddCoordinate (ModelData_Point());
    aTarget->Append (*aPlain);
    EXPECT_EQ (aTarget->NumberOfVertices(), 2);
    // Append copies the colours that are there and does not fill in missing ones. After a plain
    // set is appended there are two vertices and still one colour, so callers cannot assume that
    // the counts match.
    EXPECT_EQ (aTarget->NumberOfColors(), 1);
}

TEST (X3D_NodeTest, LineSetAndBuilders)
{
    const ModelData_Point aPoints[5] = { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (2., 0., 0.),
                                         ModelData_Point (3., 0., 0.), ModelData_Point (4., 0., 0.) };
    opencascade::handle<X3DRendering_LineSet> aLineSet = new X3DRendering_LineSet();
    aLineSet->AddPolyline (aPoints, 2);
    aLineSet->AddPolyline (aPoints + 2, 3);
    // An empty polyline is kept by the line set and counts as the third one, with zero vertices.
    aLineSet->AddPolyline (aPoints, 0);
    EXPECT_EQ (aLineSet->NumberOfPolylines(), 3);
    EXPECT_EQ (aLineSet->NumberOfVertices (2), 0);
    // Polyline 1 starts at aPoints + 2, so its first point has x = 2. The vertex index is counted
    // within the polyline, not over the whole set.
    EXPECT_DOUBLE_EQ (aLineSet->Coordinate (1, 0).X(), 2.);

    X3DRendering_LineSetBuilder aBuilder (5, 2);
    // Unlike the line set, the builder leaves out an empty polyline: ending one that has no points
    // adds nothing to the result.
    aBuilder.Add (aPoints, 0);
    aBuilder.EndPolyline();
    aBuilder.Add (aPoints, 2);
    // Points from successive Add calls go on in the same polyline until EndPolyline is called, so
    // 2 + 3 points make one line of 5. Result includes that line although it was not ended
    // explicitly.
    aBuilder.Add (aPoints + 2, 3);
    const opencascade::handle<X3DRendering_LineSet>& aBuilt = aBuilder.Result();
    ASSERT_EQ (aBuilt->NumberOfPolylines(), 1);
    EXPECT_EQ (aBuilt->NumberOfVertices (0), 5);

    X3DRendering_PointSetBuilder aPointBuilder (5);
    aPointBuilder.Add (aPoints, 5);
    EXPECT_EQ (aPointBuilder.Result()->NumberOfVertices(), 5);
}

TEST (X3D_NodeTest, PrimitiveDefaults)
{
    X3DGeometry3D_Cylinder aCylinder;
    EXPECT_FLOAT_EQ (aCylinder.Height(), 2.f);
    EXPECT_FLOAT_EQ (aCylinder.Radius(), 1.f);
    EXPECT_TRUE (aCylinder.Side() && aCylinder.Top() && aCylinder.Bottom() && aCylinder.Solid());
    X3DGeometry3D_Box aBox;
    EXPECT_FLOAT_EQ (aBox.Size()[1], 2.f);
    // The box is described by its size alone and stores no coordinates, so its vertex count is 0
    // and code that needs triangles has to build them from the size.
    EXPECT_EQ (aBox.NumberOfVertices(), 0);
}

} // namespace internal
} // namespace velto
