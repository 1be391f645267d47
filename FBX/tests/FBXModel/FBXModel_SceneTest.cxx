// FBX node trees as models: the shapes nodes take (assemblies, placed and
// unplaced part instances, nothing), placements against the scene's own
// world transformations (scales accumulated into the geometry, mirrors,
// pivots, geometric offsets), appearances from materials, textures found
// only beside the file, and trees too deep for a recursive walk.

#include <FBXModelTest.hxx>

#include <FBXWM_Formatter.hxx>
#include <FBX_Reader.hxx>
#include <FBX_WriterParameters.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureSet.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <cmath>
#include <filesystem>

namespace FBXModel_SceneTest {

using namespace FBXModelTest;
typedef FBXBase_Vector3 V3;

std::shared_ptr<FBXBase_Model> NewScene()
{
    return std::make_shared<FBXBase_Model>();
}

// The scene's root node is no node of the file: it makes no level.
TEST (FBXModel_SceneTest, EmptySceneIsAnEmptyRootAssembly)
{
    // With no file nodes to convert, the result is still one root to hang things from, not a model
    // without roots.
    const ModelData_Model aModel = Convert (NewScene());
    ASSERT_EQ (aModel.NumberOfRoots(), 1u);
    ModelData_Model::ElementIterator  aRoots (aModel);
    const ModelData_SceneGraphElement aRoot = aRoots.Next();
    EXPECT_EQ (UTF8 (aRoot.Name()), "RootAssembly");
    EXPECT_TRUE (Instances (aRoot).empty());
}

// The tree is built by hand so that one parent holds nodes of several kinds. The test then looks
// at the result twice: as the paths of placed parts, and as the direct children of two assemblies.
// The second look is needed because an empty assembly has no part and so shows up in no path.
TEST (FBXModel_SceneTest, WhatEachKindOfNodeBecomes)
{
    // root: a mesh with children (a hidden mesh, a not shown mesh, a camera,
    // an empty leaf), and a plain mesh leaf.
    const std::shared_ptr<FBXBase_Model> aScene  = NewScene();
    FBXBase_Node*                        aParent = aScene->CreateNode ("parent");
    aScene->RootNode()->AddChild (aParent);
    // AddGrid makes a node of its own under the given one and returns the mesh. Here the mesh is
    // wanted on "parent", which was made by hand, so it is attached there and the helper node
    // "tmp" loses it on the next line.
    aParent->SetNodeAttribute (AddGrid (*aScene, aScene->RootNode(), "tmp"));
    // Child 1 is "tmp", since "parent" was added to the root first. Without its mesh it stays in
    // the tree as an empty leaf, which is why the root is expected to have three children further
    // down.
    aScene->RootNode()->Child (1)->SetNodeAttribute (nullptr);
    aParent->SetLclTranslation (V3 (5, 0, 0));
    AddGrid (*aScene, aParent, "hidden");
    aParent->Child (0)->SetDoubleProperty ("Visibility", 0.0);
    // A visible mesh below the hidden one: hiding takes away the node's own geometry but not its
    // subtree, so this part must still turn up, one level below "hidden".
    FBXBase_Mesh* aHiddenChild = AddGrid (*aScene, aParent->Child (0), "under hidden");
    AddGrid (*aScene, aParent, "not shown");
    aParent->Child (1)->SetIntProperty ("Show", 0);
    FBXBase_Node* aCamera = aScene->CreateNode ("camera");
    aParent->AddChild (aCamera);
    aCamera->SetNodeAttribute (aScene->CreateNodeAttribute (FBXBase_NodeAttribute::eCamera, "lens"));
    FBXBase_Node* anEmpty = aScene->CreateNode ("empty");
    aParent->AddChild (anEmpty);
    // The mesh gets another name than its node, so the expected path "/RootAssembly/leaf" shows
    // that the part is named after the node.
    AddGrid (*aScene, aScene->RootNode(), "leaf")->SetName ("leaf mesh");
    ASSERT_TRUE (aHiddenChild);

    const ModelData_Model    aModel = Convert (aScene);
    std::vector<std::string> aPaths;
    for (const Occurrence& anOccurrence : Occurrences (aModel)) {
        std::string aText;
        for (const std::string& aStep : anOccurrence.myPath) {
            aText += "/" + aStep;
        }
        aPaths.push_back (aText);
    }
    const std::vector<std::string> anExpected = {
        "/RootAssembly/parent/parent",               // the node's own part, unplaced
        "/RootAssembly/parent/hidden/under hidden",  // children of hidden nodes stay
        "/RootAssembly/leaf",                        // a leaf part, placed in its parent
    };
    // The order matters too: vectors compare element by element, so the parts have to come in the
    // order of the scene's tree, a node's own part before those of its children.
    EXPECT_EQ (aPaths, anExpected);

    ModelData_Model::ElementIterator aRoots (aModel);
    const std::vector<ModelData_Instance> aChildren = Instances (aRoots.Next());
    ASSERT_EQ (aChildren.size(), 3u) << "parent, tmp (an empty leaf) and leaf";
    EXPECT_EQ (UTF8 (aChildren[0].Reference().Name()), "parent");
    const std::vector<ModelData_Instance> anInside = Instances (aChildren[0].Reference());
    // parent's part, hidden (an assembly: it has a child), the empty leaf's
    // empty assembly; the not shown mesh and the camera leave nothing.
    ASSERT_EQ (anInside.size(), 3u);
    EXPECT_FALSE (anInside[0].HasTransformation());
    EXPECT_EQ (UTF8 (anInside[1].Reference().Name()), "hidden");
    EXPECT_EQ (UTF8 (anInside[2].Reference().Name()), "empty");
    EXPECT_TRUE (Instances (anInside[2].Reference()).empty());
    // The parent was moved by 5 file units along X, and at 10 mm per unit this gives 50. X is the
    // axis to check, as it stays the same when Y up is turned to Z up.
    double aX = 0, aY = 0, aZ = 0;
    aChildren[0].Transformation().TranslationPart (aX, aY, aZ);
    EXPECT_DOUBLE_EQ (aX, 50.0) << "centimetres to millimetres";
}

//! The scene's own world position of every corner, in millimetres.
std::vector<gp_Pnt> SceneCorners (const FBXBase_Node& theNode, double theFactor)
{
    // Read from right to left: a control point is scaled, then rotated, then moved by the
    // geometric offset. The offset belongs to this node's mesh alone, so it enters once here and
    // is not taken from the ancestors in the loop below.
    FBXBase_Matrix aWorld = FBXBase_Matrix::Translation (theNode.GeometricTranslation())
                          * FBXBase_Matrix::RotationMatrix (theNode.GeometricRotation(), 0)
                          * FBXBase_Matrix::Scaling (theNode.GeometricScaling());
    // The root node too: it carries the turn to other axes.
    for (const FBXBase_Node* anUp = &theNode; anUp; anUp = anUp->Parent()) {
        // Multiplying from the left while climbing gives root * ... * parent * node * offset, so
        // the node's own transformation acts on the point first and the root's last. A loop serves
        // here because the deep chain of 50000 nodes comes through this function as well.
        aWorld = anUp->EvaluateLocalTransform() * aWorld;
    }
    // The cast is not checked: the caller must pass a node whose first attribute is a mesh.
    const FBXBase_Mesh* aMesh = static_cast<const FBXBase_Mesh*> (theNode.GetNodeAttribute (0));
    std::vector<gp_Pnt> aCorners;
    // One point per polygon corner, not per control point, so a point shared by several quads is
    // repeated. For quads this makes corner c of quad q the entry 4q + c, which the placement test
    // relies on.
    for (const int aCorner : aMesh->GetPolygonVertices()) {
        const V3 aPoint = aWorld.MultT (aMesh->GetControlPointAt (aCorner));
        aCorners.emplace_back (aPoint[0] * theFactor, aPoint[1] * theFactor, aPoint[2] * theFactor);
    }
    return aCorners;
}

// Each case sets up a parent and a child, both with a grid, converts them, and compares every
// triangle corner with the position SceneCorners finds by multiplying the scene's matrices. Scale
// has to end up in the vertices while the placement keeps rotation and translation, so neither
// half is compared alone: only their product must match.
TEST (FBXModel_SceneTest, PlacementsAndScaledGeometryGiveTheSceneWorld)
{
    // One row of values for a node, in the order the table below fills it: local translation,
    // rotation in degrees and scaling, the same three for the geometric offset, then rotation
    // pivot and pre-rotation.
    struct Node
    {
        V3 myT, myR, myS;
        V3 myGeometricT, myGeometricR, myGeometricS;
        V3 myPivot, myPreRotation;
    };
    const V3 O (0, 0, 0), I (1, 1, 1);
    struct Case
    {
        const char* myWhat;
        Node        myParent;
        Node        myChild;
    };
    // Scales multiply down the tree: (2, 2, 2) then (1, 1, 3) puts (2, 2, 6) into the child's
    // vertices, and (1, 2, 3) then (3, 1, 0.5) gives (3, 2, 1.5). No case rotates a node below a
    // non-uniform scale, since that shears the geometry and cannot be written as one factor per
    // axis. Two negative factors, as in (-1, -1, 1), make a half turn and no mirror; three, as in
    // (-2, -2, -2), do mirror.
    const Case THE_CASES[] = {
        { "translation and rotation", { V3 (1, 2, 3), V3 (10, 20, 30), I, O, O, I, O, O }, { V3 (4, 0, 0), V3 (0, 0, 90), I, O, O, I, O, O } },
        { "uniform scales", { V3 (1, 0, 0), V3 (0, 45, 0), V3 (2, 2, 2), O, O, I, O, O }, { V3 (0, 1, 0), O, V3 (3, 3, 3), O, O, I, O, O } },
        { "scales (2, 2, 2) then (1, 1, 3)", { V3 (1, 0, 0), O, V3 (2, 2, 2), O, O, I, O, O }, { V3 (1, 1, 1), O, V3 (1, 1, 3), O, O, I, O, O } },
        { "non-uniform scales without rotation", { O, O, V3 (1, 2, 3), O, O, I, O, O }, { V3 (1, 1, 1), O, V3 (3, 1, 0.5), O, O, I, O, O } },
        { "a mirrored child", { V3 (1, 0, 0), O, I, O, O, I, O, O }, { V3 (0, 2, 0), V3 (0, 0, 90), V3 (-1, 1, 1), O, O, I, O, O } },
        { "a child scaled negatively in two axes", { O, O, I, O, O, I, O, O }, { V3 (1, 0, 0), V3 (30, 0, 0), V3 (-1, -1, 1), O, O, I, O, O } },
        { "a point-mirrored child", { O, V3 (0, 0, 20), I, O, O, I, O, O }, { V3 (1, 0, 0), V3 (0, 30, 0), V3 (-2, -2, -2), O, O, I, O, O } },
        { "geometric offsets", { V3 (1, 0, 0), V3 (0, 0, 30), I, O, O, I, O, O }, { V3 (2, 0, 0), V3 (45, 0, 0), I, V3 (0, 3, 0), V3 (0, 90, 0), V3 (2, 1, 1), O, O } },
        { "pivot and pre-rotation", { O, O, I, O, O, I, O, O }, { V3 (1, 0, 0), V3 (0, 0, 45), I, O, O, I, V3 (1, 1, 0), V3 (90, 0, 0) } },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const std::shared_ptr<FBXBase_Model> aScene = NewScene();
        // Writes the whole row to a node, defaults included, so what a case leaves neutral is
        // neutral by its own values and not by what the node starts with.
        const auto                           aSet   = [] (FBXBase_Node& theNode, const Node& theValues) {
            theNode.SetLclTranslation (theValues.myT);
            theNode.SetLclRotation (theValues.myR);
            theNode.SetLclScaling (theValues.myS);
            theNode.SetVectorProperty ("GeometricTranslation", theValues.myGeometricT);
            theNode.SetVectorProperty ("GeometricRotation", theValues.myGeometricR);
            theNode.SetVectorProperty ("GeometricScaling", theValues.myGeometricS);
            theNode.SetVectorProperty ("RotationPivot", theValues.myPivot);
            theNode.SetVectorProperty ("PreRotation", theValues.myPreRotation);
        };
        AddGrid (*aScene, aScene->RootNode(), "parent", 2);
        FBXBase_Node* aParent = aScene->RootNode()->Child (0);
        AddGrid (*aScene, aParent, "child", 2);
        FBXBase_Node* aChild = aParent->Child (0);
        aSet (*aParent, aCase.myParent);
        aSet (*aChild, aCase.myChild);

        const std::vector<Occurrence> anOccurrences = Occurrences (Convert (aScene));
        // The parent's own part and the child's. The loop below depends on there being no others,
        // because it takes a path that does not end in "parent" for the child.
        ASSERT_EQ (anOccurrences.size(), 2u);
        for (const Occurrence& anOccurrence : anOccurrences) {
            const FBXBase_Node* aNode = anOccurrence.myPath.back() == "parent" ? aParent : aChild;
            SCOPED_TRACE (aNode->Name());
            // A gp_Trsf that reflects space has a negative scale factor, so 1 rules out a mirror
            // left in the placement as well as a plain scaling.
            EXPECT_NEAR (anOccurrence.myPlacement.ScaleFactor(), 1.0, 1e-12) << "placements carry no scaling";
            // Taken after the conversion and in millimetres, 10 per file unit, so that both sides
            // of the comparison are in the same axes and units.
            const std::vector<gp_Pnt>          anExpected = SceneCorners (*aNode, 10.0);
            const ModelData_IndexedTriangleSet aTriangles = Triangles (anOccurrence.myPart);
            // Quads fan into (0 1 2) (0 2 3): the corners of triangle 2q+1 are
            // flat corners 4q, 4q+2, 4q+3. A scale of negative product
            // mirrors the points, and the quads are turned to (0 3 2 1).
            double aScale = 1.0;
            for (const Node* aValues : { &aCase.myParent, &aCase.myChild }) {
                for (int k = 0; k < 3; ++k) {
                    aScale *= aValues->myS[k] * aValues->myGeometricS[k];
                }
                // The parent comes first in the list, so its own sign is complete here; the
                // child's scales do not act on it.
                if (aNode == aParent) {
                    break;
                }
            }
            const bool isMirror = aScale < 0.0;
            // A quad has four corners and makes two triangles, so there are twice as many corners
            // as faces. A differing count stops the test before the indexing below could run past
            // the expected points.
            ASSERT_EQ (aTriangles.NumberOfFaces() * 2, static_cast<int> (anExpected.size()));
            for (int f = 0; f < aTriangles.NumberOfFaces(); ++f) {
                const int aQuad      = f / 2;
                // Picks the quad's corners for triangle f. For f = 5, the second triangle of quad
                // 2, these are 0, 2, 3, or flat corners 8, 10, 11; in a mirrored part they are 0,
                // 2, 1, or 8, 10, 9. Comparing corner by corner checks the winding as well as the
                // positions: a mirrored part with its old order would show its back.
                const int aCorners[] = { 0, isMirror ? (f % 2 == 0 ? 3 : 2) : (f % 2 == 0 ? 1 : 2),
                                         isMirror ? (f % 2 == 0 ? 2 : 1) : (f % 2 == 0 ? 2 : 3) };
                for (int c = 0; c < 3; ++c) {
                    const ModelData_Point& aPoint = aTriangles.Coordinate (f, c);
                    const gp_Pnt aWorld = gp_Pnt (aPoint.X(), aPoint.Y(), aPoint.Z()).Transformed (anOccurrence.myPlacement);
                    EXPECT_LT (aWorld.Distance (anExpected[static_cast<size_t> (4 * aQuad + aCorners[c])]), 1e-9)
                        << "triangle " << f << " corner " << c;
                }
            }
        }
    }
}

// Four grids, told apart by child index: 0 has no material, 1 and 3 hold the same material object,
// 2 has two materials of which the first is of an unknown shading model.
TEST (FBXModel_SceneTest, AppearancesOfMaterials)
{
    const std::shared_ptr<FBXBase_Model> aScene = NewScene();
    AddGrid (*aScene, aScene->RootNode(), "plain");
    AddGrid (*aScene, aScene->RootNode(), "lambert");
    AddGrid (*aScene, aScene->RootNode(), "other");
    AddGrid (*aScene, aScene->RootNode(), "lambert too");
    FBXBase_SurfaceMaterial* aLambert = aScene->CreateMaterial (FBXBase_SurfaceMaterial::Lambert, "glass");
    aLambert->SetVectorProperty ("DiffuseColor", V3 (0.2, 0.4, 0.6));
    aLambert->SetVectorProperty ("TransparentColor", V3 (1, 1, 1));
    // White times 0.5 is a transparency of 0.5, so the diffuse colour is expected with an alpha of
    // 1 - 0.5 = 0.5.
    aLambert->SetDoubleProperty ("TransparencyFactor", 0.5);
    aLambert->SetVectorProperty ("EmissiveColor", V3 (1, 1, 1));
    aLambert->SetDoubleProperty ("EmissiveFactor", 2.0); // outside 0..1: the colour stays
    aScene->RootNode()->Child (1)->AddMaterial (aLambert);
    aScene->RootNode()->Child (3)->AddMaterial (aLambert);
    FBXBase_SurfaceMaterial* anOther = aScene->CreateMaterial (FBXBase_SurfaceMaterial::Other, "unknown");
    anOther->SetVectorProperty ("DiffuseColor", V3 (0, 1, 0));
    anOther->SetVectorProperty ("AmbientColor", V3 (1, 0, 0));
    aScene->RootNode()->Child (2)->AddMaterial (anOther);
    // Were the second material taken, the part would show the glass colour with alpha 0.5 in place
    // of opaque green.
    aScene->RootNode()->Child (2)->AddMaterial (aLambert);

    const std::vector<Occurrence> anOccurrences = Occurrences (Convert (aScene));
    ASSERT_EQ (anOccurrences.size(), 4u);
    EXPECT_EQ (MaterialOf (anOccurrences[0].myPart), ModelData_Material()) << "no material: the default";
    const ModelData_Material aGlass = MaterialOf (anOccurrences[1].myPart);
    EXPECT_EQ (aGlass.DiffuseColor(), ModelData_Color (0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_FLOAT_EQ (aGlass.Shininess(), 64.f);
    EXPECT_EQ (aGlass.EmissionColor(), ModelData_Color (1.f, 1.f, 1.f, 1.f));
    EXPECT_EQ (aGlass.SpecularColor(), ModelData_Material().SpecularColor()) << "Lambert has no specular colour";
    // The first material counts; a shading model not known gives its diffuse colour only.
    const ModelData_Material anUnknown = MaterialOf (anOccurrences[2].myPart);
    EXPECT_EQ (anUnknown.DiffuseColor(), ModelData_Color (0.f, 1.f, 0.f, 1.f));
    // The red ambient colour set above must not come through, so the comparison is with a fresh
    // material.
    EXPECT_EQ (anUnknown.AmbientColor(), ModelData_Material().AmbientColor());
    // Nodes with the same materials share one appearance.
    EXPECT_EQ (anOccurrences[1].myPart.Appearance().Impl(), anOccurrences[3].myPart.Appearance().Impl());
    EXPECT_NE (anOccurrences[1].myPart.Appearance().Impl(), anOccurrences[2].myPart.Appearance().Impl());
}

// A colour or factor of a damaged material that is no finite number: the
// material is read as it would be without that property, with a warning
// that names both; the material's other values are kept.
TEST (FBXModel_SceneTest, MaterialValuesThatAreNotFiniteKeepTheirDefaults)
{
    const double aNan = std::nan (""), anInf = HUGE_VAL;
    const struct
    {
        const char*     myName;
        FBXBase_Vector3 myValue; //!< a factor takes its first number
    } THE_CASES[] = {
        { "DiffuseColor", V3 (aNan, aNan, aNan) }, { "DiffuseColor", V3 (0.5, anInf, 0.5) }, { "SpecularColor", V3 (0, 0, -anInf) },
        { "EmissiveColor", V3 (aNan, 0, 0) },      { "AmbientColor", V3 (anInf, 0, 0) },      { "DiffuseFactor", V3 (aNan, 0, 0) },
        { "TransparencyFactor", V3 (anInf, 0, 0) },
    };
    // Each damaged value is converted twice: run 0 has the property damaged, run 1 leaves it out.
    // The two materials must be equal, so the default need not be written down here, and the other
    // properties are checked in passing.
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        ModelData_Material aRead[2];
        for (int i = 0; i < 2; ++i) {
            const std::shared_ptr<FBXBase_Model> aScene = NewScene();
            AddGrid (*aScene, aScene->RootNode(), "grid");
            FBXBase_SurfaceMaterial* aMaterial = aScene->CreateMaterial (FBXBase_SurfaceMaterial::Phong, "damaged");
            // The second is the material as the file would be without the damaged property.
            const auto aSet = [&] (const char* theName, const FBXBase_Vector3& theValue) {
                // In run 1 this drops the property altogether, including the sound value set for
                // it earlier. For "DiffuseColor" run 0 sets (0.2, 0.4, 0.6) and then overwrites it
                // with NaN, while run 1 sets neither, so what is expected is the material's
                // default and not the earlier colour.
                if (i == 1 && std::string (theName) == aCase.myName) {
                    return;
                }
                // Factors are single numbers and colours are vectors, so the name decides the
                // setter. A factor row such as (inf, 0, 0) passes on its first number.
                if (std::string (theName).find ("Factor") != std::string::npos) {
                    aMaterial->SetDoubleProperty (theName, theValue[0]);
                } else {
                    aMaterial->SetVectorProperty (theName, theValue);
                }
            };
            aSet ("AmbientColor", V3 (0.1, 0.2, 0.3));
            aSet ("SpecularColor", V3 (0.3, 0.2, 0.1));
            aSet ("TransparentColor", V3 (1, 1, 1));
            aSet ("TransparencyFactor", V3 (0.25, 0, 0));
            aSet ("DiffuseColor", V3 (0.2, 0.4, 0.6));
            // Comes last so that the damaged value replaces a sound one set above under the same
            // name.
            aSet (aCase.myName, aCase.myValue);
            aScene->RootNode()->Child (0)->AddMaterial (aMaterial);
            // Made before the conversion, as the warnings are given while it runs, and anew in
            // each run so that the counts do not add up.
            VeltoTest::LogCapture         aLog (Base_Logger::WARNING);
            const std::vector<Occurrence> anOccurrences = Occurrences (Convert (aScene));
            ASSERT_EQ (anOccurrences.size(), 1u);
            aRead[i] = MaterialOf (anOccurrences[0].myPart);
            EXPECT_EQ (aLog.Count (std::string ("FBX: material \"damaged\": \"") + aCase.myName
                                   + "\" holds a number that is not finite; the material keeps its default"),
                       i == 0 ? 1u : 0u)
                << aLog.All();
        }
        // Checked apart from the equality below, which alone would not show it: two equal
        // infinities compare as equal.
        for (const ModelData_Color& aColor : { aRead[0].DiffuseColor(), aRead[0].AmbientColor(), aRead[0].SpecularColor(), aRead[0].EmissionColor() }) {
            EXPECT_TRUE (std::isfinite (aColor.R()) && std::isfinite (aColor.G()) && std::isfinite (aColor.B()) && std::isfinite (aColor.A()));
        }
        EXPECT_EQ (aRead[0], aRead[1]);
    }
}

//! A folder with a model's folder inside it, a file outside that folder and
//! textures laid out below it.
class Folders
{
public:
    // Has to run inside a test, because the folder is named after the current one. Clearing it
    // first keeps files of an earlier run from being found. For the same reason a second object in
    // the same test would wipe and rebuild the first one's files.
    Folders()
    {
        namespace fs = std::filesystem;
        // One folder per test: tests run in parallel.
        myRoot = fs::path (VeltoTest::TempDir()) / (std::string ("fbx_textures_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all (myRoot);
        fs::create_directories (myRoot / "model" / "textures");
        fs::create_directories (myRoot / "model" / "maps" / "wood");
        Touch ("outside.png");
        Touch ("model/beside.png");
        Touch ("model/textures/only_here.png");
        Touch ("model/maps/wood/oak.png");
        std::error_code anError;
        // With an error code the call does not throw where links cannot be made. The link is then
        // simply absent, and the case that uses it still expects no texture.
        fs::create_symlink (myRoot / "outside.png", myRoot / "model" / "link.png", anError);
    }

    std::string Model() const { return (myRoot / "model").string(); }
    // Normalised, because the tests compare paths as text and "model/./a.png" would differ from
    // "model/a.png".
    std::string Path (const std::string& theRelative) const { return (myRoot / theRelative).lexically_normal().string(); }

private:
    // The folder must exist already, since a stream creates the file but no directories. The
    // temporary stream closes the file at the end of the statement. The content is three letters
    // and no image, so the tests need the file to be found, not decoded.
    void Touch (const std::string& theRelative) { std::ofstream ((myRoot / theRelative).string()) << "png"; }

    std::filesystem::path myRoot;
};

TEST (FBXModel_SceneTest, TextureFilesAreFoundOnlyBesideTheModel)
{
    const Folders aFolders;
    struct Case
    {
        const char* myWhat;
        std::string myRelative; //!< "RelativeFilename"
        std::string myAbsolute; //!< "FileName"
        std::string myFound;    //!< empty: left out
    };
    // A missing relative name falls back to the absolute one. An absolute name is tried by its
    // trailing components: from "/elsewhere/project/maps/wood/oak.png" the part
    // "maps/wood/oak.png" fits below the model's folder. In the cases of ".." and of the absolute
    // name outside, outside.png does exist, so the empty result comes from where it lies and not
    // from a missing file.
    const Case THE_CASES[] = {
        { "relative name beside the file", "beside.png", "", "model/beside.png" },
        { "relative name found in textures", "only_here.png", "", "model/textures/only_here.png" },
        { "absolute name cut to its last components", "", "/elsewhere/project/maps/wood/oak.png", "model/maps/wood/oak.png" },
        { "Windows name with backslashes", "", "C:\\work\\beside.png", "model/beside.png" },
        { "relative name missing, absolute found", "gone/missing.png", "D:/x/only_here.png", "model/textures/only_here.png" },
        { "climbing out with ..", "../outside.png", "", "" },
        { "absolute name of a file outside", "", aFolders.Path ("outside.png"), "" },
        { "link leading out of the folder", "link.png", "", "" },
        { "found nowhere", "nowhere.png", "/nowhere.png", "" },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const std::shared_ptr<FBXBase_Model> aScene = NewScene();
        AddGrid (*aScene, aScene->RootNode(), "textured");
        FBXBase_SurfaceMaterial* aMaterial = aScene->CreateMaterial (FBXBase_SurfaceMaterial::Phong, "m");
        aScene->RootNode()->Child (0)->AddMaterial (aMaterial);
        FBXBase_FileTexture* aTexture = aScene->CreateFileTexture ("tex");
        aTexture->SetRelativeFileName (aCase.myRelative);
        aTexture->SetFileName (aCase.myAbsolute);
        // Connecting the texture to the property is what makes it a diffuse texture; creating it
        // in the scene ties it to nothing.
        aMaterial->EditProperty ("DiffuseColor").ConnectSource (aTexture);

        const std::vector<Occurrence> anOccurrences = Occurrences (Convert (aScene, aFolders.Model()));
        ASSERT_EQ (anOccurrences.size(), 1u);
        const ModelData_TextureSet aSet = anOccurrences[0].myPart.Appearance().TextureSet();
        if (aCase.myFound.empty()) {
            // Either form of "no texture" will do: no set at all, or a set with nothing in it.
            EXPECT_TRUE (aSet.IsNull() || aSet.IsEmpty());
            continue;
        }
        ASSERT_FALSE (aSet.IsNull());
        ASSERT_EQ (aSet.NumberOfTextures(), 1u);
        ModelData_TextureSet::TextureIterator anIt (aSet);
        const ModelData_Texture&              aFound = anIt.Next();
        EXPECT_EQ (std::filesystem::path (UTF8 (static_cast<const ModelData_FileTexture&> (aFound).FilePath())).lexically_normal().string(),
                   aFolders.Path (aCase.myFound));
        EXPECT_EQ (UTF8 (aFound.Name()), "tex");
    }
    // A scene not read from a file has no folder: no texture is looked for.
    const std::shared_ptr<FBXBase_Model> aScene = NewScene();
    AddGrid (*aScene, aScene->RootNode(), "textured");
    FBXBase_SurfaceMaterial* aMaterial = aScene->CreateMaterial (FBXBase_SurfaceMaterial::Phong, "m");
    aScene->RootNode()->Child (0)->AddMaterial (aMaterial);
    FBXBase_FileTexture* aTexture = aScene->CreateFileTexture ("tex");
    aTexture->SetRelativeFileName ("beside.png");
    aMaterial->EditProperty ("DiffuseColor").ConnectSource (aTexture);
    // The name is the one found in the first case above; the difference is that no folder is
    // passed to the conversion.
    EXPECT_TRUE (Occurrences (Convert (aScene)).front().myPart.Appearance().TextureSet().IsNull());
}

TEST (FBXModel_SceneTest, TextureTypesParametersAndOnePerType)
{
    const Folders                        aFolders;
    const std::shared_ptr<FBXBase_Model> aScene = NewScene();
    AddGrid (*aScene, aScene->RootNode(), "textured");
    FBXBase_SurfaceMaterial* aMaterial = aScene->CreateMaterial (FBXBase_SurfaceMaterial::Phong, "m");
    aScene->RootNode()->Child (0)->AddMaterial (aMaterial);
    struct Channel
    {
        const char*               myProperty;
        ModelData_TextureType     myType;
        int                       myBlend;     //!< FBX blend mode
        ModelData_TextureBlendMode myModelBlend;
    };
    // The order counts: the set is read back below in step with this table. Translucent has no
    // counterpart of its own here and is expected as Modulate.
    const Channel THE_CHANNELS[] = {
        { "DiffuseColor", ModelData_TextureType::Diffuse, FBXBase_Texture::eAdditive, ModelData_TextureBlendMode::Add },
        { "SpecularColor", ModelData_TextureType::Specular, FBXBase_Texture::eOver, ModelData_TextureBlendMode::Over },
        { "EmissiveColor", ModelData_TextureType::Emissive, FBXBase_Texture::eModulate, ModelData_TextureBlendMode::Modulate },
        { "Bump", ModelData_TextureType::Bump, FBXBase_Texture::eTranslucent, ModelData_TextureBlendMode::Modulate },
        { "NormalMap", ModelData_TextureType::Normal, FBXBase_Texture::eAdditive, ModelData_TextureBlendMode::Add },
        { "DisplacementColor", ModelData_TextureType::Displacement, FBXBase_Texture::eOver, ModelData_TextureBlendMode::Over },
    };
    for (const Channel& aChannel : THE_CHANNELS) {
        // A missing file first, then two found ones: the first found counts.
        for (const char* aFile : { "missing.png", "beside.png", "only_here.png" }) {
            // Property and file make up the name, so the name read back tells which of the three
            // candidates was taken. U and V get different numbers so that swapping them would be
            // noticed.
            FBXBase_FileTexture* aTexture = aScene->CreateFileTexture (std::string (aChannel.myProperty) + "/" + aFile);
            aTexture->SetRelativeFileName (aFile);
            aTexture->SetBlendMode (aChannel.myBlend);
            aTexture->SetTranslation (0.25, 0.5);
            aTexture->SetScale (2, 3);
            aMaterial->EditProperty (aChannel.myProperty).ConnectSource (aTexture);
        }
    }
    // Layers of a layered texture count as the property's textures; a
    // reflection property is not read.
    FBXBase_LayeredTexture* aLayered = aScene->CreateLayeredTexture ("layers");
    FBXBase_FileTexture*    aLayer   = aScene->CreateFileTexture ("layer");
    aLayer->SetRelativeFileName ("beside.png");
    aLayered->AddTexture (aLayer);
    // The layer's file exists, so that it is missing from the result shows the property is passed
    // over, not that the search failed.
    aMaterial->EditProperty ("ReflectionColor").ConnectSource (aLayered);

    const std::vector<Occurrence> anOccurrences = Occurrences (Convert (aScene, aFolders.Model()));
    const ModelData_TextureSet    aSet          = anOccurrences.front().myPart.Appearance().TextureSet();
    // Six channels with three textures each make 18 connected textures; one per channel is left,
    // and the reflection layer adds none.
    ASSERT_EQ (aSet.NumberOfTextures(), 6u);
    ModelData_TextureSet::TextureIterator anIt (aSet);
    for (const Channel& aChannel : THE_CHANNELS) {
        SCOPED_TRACE (aChannel.myProperty);
        const ModelData_Texture& aTexture = anIt.Next();
        EXPECT_EQ (aTexture.Type(), aChannel.myType);
        EXPECT_EQ (UTF8 (aTexture.Name()), std::string (aChannel.myProperty) + "/beside.png");
        EXPECT_EQ (aTexture.Parameters().BlendMode(), aChannel.myModelBlend);
        EXPECT_DOUBLE_EQ (aTexture.Parameters().TranslationU(), 0.25);
        EXPECT_DOUBLE_EQ (aTexture.Parameters().TranslationV(), 0.5);
        EXPECT_DOUBLE_EQ (aTexture.Parameters().ScaleU(), 2.0);
        EXPECT_DOUBLE_EQ (aTexture.Parameters().ScaleV(), 3.0);
    }

    // A layered texture on the diffuse colour gives its first layer found.
    const std::shared_ptr<FBXBase_Model> aSecond = NewScene();
    AddGrid (*aSecond, aSecond->RootNode(), "layered");
    FBXBase_SurfaceMaterial* aSecondMaterial = aSecond->CreateMaterial (FBXBase_SurfaceMaterial::Lambert, "m");
    aSecond->RootNode()->Child (0)->AddMaterial (aSecondMaterial);
    FBXBase_LayeredTexture* aStack = aSecond->CreateLayeredTexture ("stack");
    for (const char* aFile : { "missing.png", "only_here.png" }) {
        FBXBase_FileTexture* aTexture = aSecond->CreateFileTexture (aFile);
        aTexture->SetRelativeFileName (aFile);
        aStack->AddTexture (aTexture);
    }
    aSecondMaterial->EditProperty ("DiffuseColor").ConnectSource (aStack);
    const ModelData_TextureSet aLayers = Occurrences (Convert (aSecond, aFolders.Model())).front().myPart.Appearance().TextureSet();
    ASSERT_EQ (aLayers.NumberOfTextures(), 1u);
    EXPECT_EQ (UTF8 (ModelData_TextureSet::TextureIterator (aLayers).Next().Name()), "only_here.png");
}

// Goes through the writer and the reader, where the other texture tests hand the folder to the
// conversion. The folder must therefore come from the path of the file read.
TEST (FBXModel_SceneTest, TexturesOfAFileReadAreLookedForBesideIt)
{
    // A file written into the model folder names its texture relatively.
    const Folders                        aFolders;
    const std::shared_ptr<FBXBase_Model> aScene = NewScene();
    AddGrid (*aScene, aScene->RootNode(), "textured");
    FBXBase_SurfaceMaterial* aMaterial = aScene->CreateMaterial (FBXBase_SurfaceMaterial::Phong, "m");
    aScene->RootNode()->Child (0)->AddMaterial (aMaterial);
    FBXBase_FileTexture* aTexture = aScene->CreateFileTexture ("tex");
    aTexture->SetRelativeFileName ("textures/only_here.png");
    aMaterial->EditProperty ("DiffuseColor").ConnectSource (aTexture);
    const std::string aPath = aFolders.Model() + "/scene.fbx";
    FBX_WriterParameters aParameters;
    ASSERT_TRUE (FBXWM_Formatter (Base_ProgressStatus(), &aParameters).Format (Base_UTF16String (aPath.c_str()), *aScene, FBXWM_Formatter::FBX));

    const std::string aBefore = std::filesystem::current_path().string();
    // Moves the working directory away from the model, so that "textures/only_here.png" resolved
    // against it would not lead to the file in the model's folder.
    std::filesystem::current_path (VeltoTest::TempDir());
    FBX_Reader      aReader;
    ModelData_Model aModel;
    const bool      isRead = aReader.ReadFile (Base_UTF16String (aPath.c_str())) && aReader.Transfer (aModel);
    // Restored before the result is asserted: a failed ASSERT returns from the test at once, and
    // later tests in the process would run in the wrong directory.
    std::filesystem::current_path (aBefore);
    ASSERT_TRUE (isRead);
    const ModelData_TextureSet aSet = Occurrences (aModel).front().myPart.Appearance().TextureSet();
    ASSERT_FALSE (aSet.IsNull());
    EXPECT_EQ (std::filesystem::path (UTF8 (static_cast<const ModelData_FileTexture&> (ModelData_TextureSet::TextureIterator (aSet).Next())
                                                .FilePath()))
                   .lexically_normal()
                   .string(),
               aFolders.Path ("model/textures/only_here.png"));
}

TEST (FBXModel_SceneTest, DeepAndWideTreesConvertWithoutRecursion)
{
    // A chain of nodes, each one unit along X from its parent, each with a
    // grid: far deeper than a thread's stack would take one call per level.
    const int                            aDepth = 50000;
    const std::shared_ptr<FBXBase_Model> aScene = NewScene();
    FBXBase_Mesh*                        aGrid  = AddGrid (*aScene, aScene->RootNode(), "shape");
    // The helper node stays as an empty leaf; its mesh is kept to be shared by nodes of the chain.
    aScene->RootNode()->Child (0)->SetNodeAttribute (nullptr);
    std::vector<FBXBase_Node*> aChain;
    for (int i = 0; i < aDepth; ++i) {
        FBXBase_Node* aChild = aScene->CreateNode ("n" + std::to_string (i));
        aChild->SetLclTranslation (V3 (1, 0, 0));
        // Turns of +0.001 and -0.001 degrees cancel in pairs, so the chain has real rotations to
        // accumulate and still runs along X. The tilted half of the steps shortens it by about
        // 4e-5 mm in all, well inside the 1e-3 allowed below.
        aChild->SetLclRotation (V3 (0, 0, i % 2 == 0 ? 1e-3 : -1e-3));
        if (i % 97 == 0 || i == aDepth - 1) {
            aChild->SetNodeAttribute (aGrid);
        }
        aChain.push_back (aChild);
    }
    // Linked from the bottom up: each link then checks no long ancestry.
    for (int i = aDepth - 1; i > 0; --i) {
        ASSERT_TRUE (aChain[static_cast<size_t> (i - 1)]->AddChild (aChain[static_cast<size_t> (i)]));
    }
    aScene->RootNode()->AddChild (aChain.front());
    const FBXBase_Node* aNode = aChain.back();
    VeltoTest::LogCapture aLog;
    {
        const ModelData_Model         aModel        = Convert (aScene);
        const std::vector<Occurrence> anOccurrences = Occurrences (aModel);
        // The multiples of 97 below 50000 are 0 to 49955, which is 515 + 1 nodes. The last node,
        // 49999, is not among them and adds one: 517 = 50000 / 97 + 2.
        ASSERT_EQ (anOccurrences.size(), size_t (aDepth / 97 + 2));
        // Nodes deeper than the model keeps nested hang from their ancestor
        // at that depth, placed where the scene has them.
        const Occurrence& aDeepest = anOccurrences.back();
        EXPECT_EQ (aDeepest.myPath.size(), size_t (FBXModelG_ProductStructureConverter::THE_MAX_DEPTH + 1));
        const std::vector<gp_Pnt> anExpected = SceneCorners (*aNode, 10.0);
        const gp_Pnt              aCorner    = gp_Pnt (0, 0, 0).Transformed (aDeepest.myPlacement);
        // The part's origin stands for its first corner, which relies on the grid starting at (0,
        // 0, 0). The tolerance is wider than the 1e-9 used for shallow trees because rounding adds
        // up over 50000 products, at a distance of 500000 mm.
        EXPECT_LT (aCorner.Distance (anExpected.front()), 1e-4);
        EXPECT_NEAR (aCorner.X(), 10.0 * aDepth, 1e-3);
    }
    // Tens of thousands of nodes lie beyond the limit, yet it is told once and not per node.
    EXPECT_EQ (aLog.Count ("nested deeper than 1024 levels"), 1u) << aLog.All();

    // Ten thousand children of one node.
    const std::shared_ptr<FBXBase_Model> aWide = NewScene();
    FBXBase_Mesh*                        aMesh = AddGrid (*aWide, aWide->RootNode(), "first");
    for (int i = 0; i < 10000; ++i) {
        FBXBase_Node* aChild = aWide->CreateNode ("c");
        aWide->RootNode()->AddChild (aChild);
        aChild->SetNodeAttribute (aMesh);
    }
    // The 10000 children and "first" itself, sharing one mesh. Equal names do not merge them: each
    // node keeps an occurrence of its own.
    EXPECT_EQ (Occurrences (Convert (aWide)).size(), 10001u);
}

} // namespace FBXModel_SceneTest
