// The scene's own rules: ids, the node tree (one parent, no cycles),
// where a property's value comes from, and what a mesh promises.

#include <FBXTest.hxx>

#include <FBXBase_PropertyDefaults.hxx>

namespace FBXScene_ModelTest {

using namespace FBXTest;

typedef FBXBase_Vector3 V3;

TEST (FBXScene_ModelTest, IdsAreUniqueAndKept)
{
    FBXBase_Model aModel;
    FBXBase_Node* aRead = aModel.CreateNode ("read", 42);
    ASSERT_TRUE (aRead);
    EXPECT_EQ (aRead->Id(), 42);
    EXPECT_EQ (aModel.CreateMesh ("same id", 42), nullptr);
    EXPECT_EQ (aModel.CreateNode ("root id", 0), nullptr);
    FBXBase_Node* aNew = aModel.CreateNode ("new");
    EXPECT_NE (aNew->Id(), 42);
    EXPECT_NE (aNew->Id(), 0);
    EXPECT_EQ (aModel.FindObject (42), aRead);
    EXPECT_EQ (aModel.FindObject (0), aModel.RootNode());
    EXPECT_EQ (aModel.ObjectCount(), 2u);
}

TEST (FBXScene_ModelTest, NodesHaveOneParentAndNoCycle)
{
    FBXBase_Model aModel;
    FBXBase_Node* a = aModel.CreateNode ("a");
    FBXBase_Node* b = aModel.CreateNode ("b");
    FBXBase_Node* c = aModel.CreateNode ("c");
    ASSERT_TRUE (aModel.RootNode()->AddChild (a));
    ASSERT_TRUE (a->AddChild (b));
    ASSERT_TRUE (b->AddChild (c));
    struct Refusal
    {
        const char*   myWhat;
        FBXBase_Node* myParent;
        FBXBase_Node* myChild;
    };
    const Refusal THE_REFUSALS[] = {
        { "second parent", aModel.RootNode(), c }, { "itself", a, a },        { "its ancestor", c, a },
        { "the root", c, aModel.RootNode() },      { "null", a, nullptr },
    };
    for (const Refusal& aRefusal : THE_REFUSALS) {
        EXPECT_FALSE (aRefusal.myParent->AddChild (aRefusal.myChild)) << aRefusal.myWhat;
    }
    EXPECT_EQ (c->Parent(), b);
    EXPECT_EQ (aModel.RootNode()->ChildCount(), 1);
}

TEST (FBXScene_ModelTest, PropertyIsOwnElseTemplateElseDefault)
{
    FBXBase_Model            aModel;
    FBXBase_SurfaceMaterial* aPhong = aModel.CreateMaterial (FBXBase_SurfaceMaterial::Phong, "m");
    FBXBase_Property         aTemplateValue ("SpecularFactor", "Number", "", "A");
    aTemplateValue.SetDouble (0.25);
    aModel.EditTemplate ("FbxSurfacePhong").Add (aTemplateValue);
    aPhong->SetDoubleProperty ("ShininessExponent", 7.0);

    EXPECT_EQ (aPhong->DoubleProperty ("ShininessExponent"), 7.0);  // own
    EXPECT_EQ (aPhong->DoubleProperty ("SpecularFactor"), 0.25);    // the file's template
    EXPECT_EQ (aPhong->VectorProperty ("DiffuseColor"), V3 (0.8, 0.8, 0.8)); // class default
    EXPECT_EQ (aPhong->FindProperty ("diffusecolor"), nullptr);     // names are case-sensitive
    EXPECT_EQ (aPhong->FindProperty ("NoSuchThing"), nullptr);

    // Editing copies the inherited property first, with its type.
    FBXBase_Property& anEdited = aPhong->EditProperty ("SpecularFactor");
    EXPECT_EQ (anEdited.Type(), "Number");
    EXPECT_EQ (anEdited.Double(), 0.25);
    EXPECT_EQ (aModel.Template ("FbxSurfacePhong")->Find ("SpecularFactor")->Double(), 0.25);

    // A Lambert material has no specular colour at all.
    FBXBase_SurfaceMaterial* aLambert = aModel.CreateMaterial (FBXBase_SurfaceMaterial::Lambert, "l");
    EXPECT_EQ (aLambert->FindProperty ("SpecularColor"), nullptr);
    EXPECT_EQ (aLambert->TemplateName(), "FbxSurfaceLambert");

    // A node's transformation properties default as the file format does.
    FBXBase_Node* aNode = aModel.CreateNode ("n");
    EXPECT_EQ (aNode->LclScaling(), V3 (1, 1, 1));
    EXPECT_TRUE (aNode->GetVisibility());
    EXPECT_TRUE (aNode->Show());
    EXPECT_TRUE (aNode->EvaluateLocalTransform().IsIdentity());
}

TEST (FBXScene_ModelTest, MeshChecksWhatItPromises)
{
    struct Case
    {
        const char* myWhat;
        void (*myBreak) (FBXBase_Mesh&);
        const char* myProblem;
    };
    const Case THE_CASES[] = {
        { "sound", [] (FBXBase_Mesh&) {}, "" },
        { "corner past the points", [] (FBXBase_Mesh& m) { m.AddPolygon (4); m.EndPolygon(); }, "control point 4" },
        { "edge past the corners", [] (FBXBase_Mesh& m) { m.Edges().push_back (4); }, "edge starts at corner 4" },
        { "too few direct normals",
          [] (FBXBase_Mesh& m) {
              FBXBase_LayerElementNormal* n = m.CreateElementNormal();
              n->SetMappingMode (FBXBase_LayerElement::eByPolygonVertex);
              n->AddDirect (V3 (0, 0, 1));
          },
          "1 values for 4 places" },
        { "UV index past the values",
          [] (FBXBase_Mesh& m) {
              FBXBase_LayerElementUV* u = m.CreateElementUV ("map");
              u->SetMappingMode (FBXBase_LayerElement::eByPolygon);
              u->SetReferenceMode (FBXBase_LayerElement::eIndexToDirect);
              u->AddDirect (0, 0);
              u->IndexArray().push_back (1);
          },
          "names value 1 of 1" },
        { "too few material indices",
          [] (FBXBase_Mesh& m) {
              FBXBase_LayerElementMaterial* e = m.CreateElementMaterial();
              e->SetMappingMode (FBXBase_LayerElement::eByControlPoint);
              e->SetReferenceMode (FBXBase_LayerElement::eIndexToDirect);
          },
          "0 indices for 4 places" },
    };
    for (const Case& aCase : THE_CASES) {
        FBXBase_Model aModel;
        FBXBase_Mesh* aMesh = aModel.CreateMesh ("quad");
        for (int i = 0; i < 4; ++i) {
            aMesh->SetControlPointAt (V3 (i % 2, i / 2, 0), i);
        }
        aMesh->BeginPolygon();
        for (const int aCorner : { 0, 1, 3, 2 }) {
            aMesh->AddPolygon (aCorner);
        }
        aMesh->EndPolygon();
        aCase.myBreak (*aMesh);
        std::string aProblem;
        EXPECT_EQ (aMesh->Check (aProblem), *aCase.myProblem == '\0') << aCase.myWhat;
        EXPECT_NE (aProblem.find (aCase.myProblem), std::string::npos) << aCase.myWhat << ": " << aProblem;
    }
}

} // namespace FBXScene_ModelTest
