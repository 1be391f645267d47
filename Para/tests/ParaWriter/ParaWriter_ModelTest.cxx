// The writer's transfer of whole models: the root, the product structure as
// assemblies, instances and transforms, names and colours, parts without a
// B-rep, the file header, the format chosen by the path, and files that
// cannot be written.

#include <ParaWriterTest.hxx>

#include <ParaBase_AttributeHelper.hxx>
#include <ParaSchema_AllTypes.hxx>
#include <Para_Writer.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <ModelData_Transformation.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include <filesystem>
#include <fstream>

using namespace ParaWriterTest;

namespace {

// Each test builds a small product model in memory, transfers it and inspects the XT model from
// slot 1, where the root stands: a body, a list block over several bodies, or an assembly. The
// helpers below read attributes back from nodes and follow the instance chain of an assembly.
// Tests that write files do so in a temporary folder and check the bytes, the header or the
// absence of the file. Transfer and writing are separate steps, and a failed transfer must leave
// nothing that a later write could put out.
TopoDS_Shape ParaWriterModel_Box()
{
    return BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
}

std::string ParaWriterModel_Name (const opencascade::handle<vi::ParaBase_Entity>& theNode)
{
    opencascade::handle<TCollection_HAsciiString> aName;
    // A missing name and one that cannot be converted both give an empty string, so a comparison
    // with "" is how the tests ask for a node without a name.
    if (!vi::ParaBase_AttributeHelper::ConvertNameAttribute (vi::ParaBase_AttributeHelper::FindNameAttribute (theNode), aName)) {
        return std::string();
    }
    // Copied into the returned string while aName still holds the text; returning the bare pointer
    // would leave it dangling.
    return aName->ToCString();
}

//! The colour attribute of a node as red, green, blue; empty without one.
std::vector<double> ParaWriterModel_Color (const opencascade::handle<vi::ParaBase_Entity>& theNode)
{
    const vi::ParaBase_AttributeHelper::AttributeHandle anAttribute = vi::ParaBase_AttributeHelper::FindColorAttribute (theNode);
    v::ModelData_Color                                  aColor;
    // An empty vector is kept apart from black, which would be three zeros. Callers check the size
    // before they index into it.
    if (!vi::ParaBase_AttributeHelper::ConvertColorAttribute (anAttribute, aColor)) {
        return std::vector<double>();
    }
    return {aColor.R(), aColor.G(), aColor.B()};
}

bool ParaWriterModel_HasTranslucency (const opencascade::handle<vi::ParaBase_Entity>& theNode)
{
    // Tells just whether the attribute is there; its value is not read.
    return !vi::ParaBase_AttributeHelper::FindTransparencyAttribute (theNode).IsNull();
}

std::string ParaWriterModel_Read (const std::string& thePath)
{
    return ParaTest::ReadFile (thePath);
}

//! The instances of an assembly along next_in_part.
std::vector<vi::INSTANCE*> ParaWriterModel_Instances (const vi::ASSEMBLY& theAssembly)
{
    std::vector<vi::INSTANCE*> anInstances;
    // Follows the chain within one assembly, which ends at a null link. The cap of 100 stops the
    // walk if the chain runs in a circle, so the caller's size check fails instead of the test
    // hanging.
    for (vi::INSTANCE* anInstance = dynamic_cast<vi::INSTANCE*> (theAssembly.sub_instance.get()); anInstance && anInstances.size() < 100;
         anInstance               = dynamic_cast<vi::INSTANCE*> (anInstance->next_in_part.get())) {
        anInstances.push_back (anInstance);
    }
    return anInstances;
}

} // namespace

TEST (ParaWriter_Model, OnePartIsTheRootBody)
{
    const std::shared_ptr<vi::ParaBase_Model> aModel = Transfer (ModelOf (ParaWriterModel_Box(), "Bracket"));
    ASSERT_TRUE (aModel);
    // A single part of one body needs no list and no assembly around it: the body itself takes
    // slot 1 and carries the part's name.
    const opencascade::handle<vi::BODY> aBody = opencascade::handle<vi::BODY>::DownCast (aModel->Find (1));
    ASSERT_FALSE (aBody.IsNull());
    EXPECT_EQ (1, aBody->body_type);
    EXPECT_EQ ("Bracket", ParaWriterModel_Name (aBody));
    EXPECT_EQ (1000., aBody->res_size);
    EXPECT_EQ (1e-8, aBody->res_linear);
    EXPECT_STREQ ("unknown", TCollection_AsciiString (aModel->Header()->Application).ToCString());
    // Identifiers of the body's nodes up to the highest one.
    EXPECT_GT (aBody->highest_node_id, 6 + 12 + 8);
}

TEST (ParaWriter_Model, RootsOfSeveralParts)
{
    v::ModelData_Model aTwo;
    // The roots have different shapes and names, so a body that is lost or written twice shows up.
    // Their order in the model must be the order of the entries.
    aTwo.AddRoot (v::ModelData_Part (v::ModelData_BRepRepresentation (ParaWriterModel_Box()), v::Base_UTF16String ("a")));
    aTwo.AddRoot (v::ModelData_Part (v::ModelData_BRepRepresentation (BRepPrimAPI_MakeCylinder (5., 10.).Shape()), v::Base_UTF16String ("b")));
    const std::shared_ptr<vi::ParaBase_Model> aModel = Transfer (aTwo);
    ASSERT_TRUE (aModel);
    const opencascade::handle<vi::POINTER_LIS_BLOCK> aBlock = opencascade::handle<vi::POINTER_LIS_BLOCK>::DownCast (aModel->Find (1));
    ASSERT_FALSE (aBlock.IsNull());
    // The count is a field of its own beside the array, and the two have to agree.
    ASSERT_EQ (2, aBlock->n_entries);
    ASSERT_EQ (2u, aBlock->entries.size());
    EXPECT_EQ ("a", ParaWriterModel_Name (aBlock->entries[0].Entity()));
    EXPECT_EQ ("b", ParaWriterModel_Name (aBlock->entries[1].Entity()));

    // A top-level assembly beside a top-level part: one new assembly over both.
    v::ModelData_Model    aMixed;
    // The part "in" lies one level deeper. It must not turn up among the instances of the new
    // root, which places just "asm" and "out".
    v::ModelData_Assembly anAssembly (v::Base_UTF16String ("asm"));
    anAssembly.AddInstance (v::ModelData_Part (v::ModelData_BRepRepresentation (ParaWriterModel_Box()), v::Base_UTF16String ("in")));
    aMixed.AddRoot (anAssembly);
    aMixed.AddRoot (v::ModelData_Part (v::ModelData_BRepRepresentation (ParaWriterModel_Box()), v::Base_UTF16String ("out")));
    const std::shared_ptr<vi::ParaBase_Model> aMixedModel = Transfer (aMixed);
    ASSERT_TRUE (aMixedModel);
    const opencascade::handle<vi::ASSEMBLY> aRoot = opencascade::handle<vi::ASSEMBLY>::DownCast (aMixedModel->Find (1));
    ASSERT_FALSE (aRoot.IsNull());
    const std::vector<vi::INSTANCE*> anInstances = ParaWriterModel_Instances (*aRoot);
    ASSERT_EQ (2u, anInstances.size());
    EXPECT_EQ ("asm", ParaWriterModel_Name (anInstances[0]->part.Entity()));
    EXPECT_EQ ("out", ParaWriterModel_Name (anInstances[1]->part.Entity()));
}

// Places one part four times in one assembly, so a single body has to serve four instances that
// differ in transform and name.
TEST (ParaWriter_Model, InstancesAndTransforms)
{
    const v::ModelData_Part aPart (v::ModelData_BRepRepresentation (ParaWriterModel_Box()), v::Base_UTF16String ("p"));
    v::ModelData_Assembly   anAssembly (v::Base_UTF16String ("asm"));
    gp_Trsf                 aMove;
    aMove.SetTranslation (gp_Vec (10., 0., 0.));
    gp_Trsf aMirror;
    // The mirror plane is the plane x = 0, given by its normal. As a matrix it is diag(-1, 1, 1),
    // which equals -1 times diag(1, -1, -1), a half turn about X.
    aMirror.SetMirror (gp_Ax2 (gp_Pnt(), gp_Dir (1., 0., 0.)));
    gp_Trsf aNegative;
    // A scale of -1 about the origin turns every point to its opposite: the rotation part is the
    // identity and the whole reflection lies in the scale.
    aNegative.SetScale (gp_Pnt(), -1.);
    anAssembly.AddInstance (aPart, v::ModelData_Transformation (aMove), v::Base_UTF16String ("moved"));
    // Added without a transformation, between placed ones, so that the indices below also show
    // that it keeps its position in the chain.
    anAssembly.AddInstance (aPart, v::Base_UTF16String ("still"));
    anAssembly.AddInstance (aPart, v::ModelData_Transformation (aMirror), v::Base_UTF16String ("mirrored"));
    anAssembly.AddInstance (aPart, v::ModelData_Transformation (aNegative), v::Base_UTF16String ("negative"));
    v::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    const std::shared_ptr<vi::ParaBase_Model> anXT = Transfer (aModel);
    ASSERT_TRUE (anXT);
    EXPECT_EQ (1, Count<vi::BODY> (*anXT));
    const opencascade::handle<vi::ASSEMBLY> aRoot = opencascade::handle<vi::ASSEMBLY>::DownCast (anXT->Find (1));
    ASSERT_FALSE (aRoot.IsNull());
    EXPECT_EQ ("asm", ParaWriterModel_Name (aRoot));
    EXPECT_EQ (1, aRoot->state);
    EXPECT_EQ (1, aRoot->type);
    const std::vector<vi::INSTANCE*> anInstances = ParaWriterModel_Instances (*aRoot);
    ASSERT_EQ (4u, anInstances.size());
    const opencascade::handle<vi::BODY> aBody = opencascade::handle<vi::BODY>::DownCast (anInstances[0]->part.Entity());
    ASSERT_FALSE (aBody.IsNull());
    // One body, placed by the four instances in walk order.
    std::vector<vi::INSTANCE*> aPlacing;
    // Follows the other chain an instance is part of: next_of_part links the placements of one
    // body, next_in_part those within one assembly. The two lists are equal here just because all
    // four instances place the same body in the same assembly.
    for (vi::INSTANCE* anInstance = dynamic_cast<vi::INSTANCE*> (aBody->ref_instance.get()); anInstance && aPlacing.size() < 10;
         anInstance               = dynamic_cast<vi::INSTANCE*> (anInstance->next_of_part.get())) {
        aPlacing.push_back (anInstance);
    }
    EXPECT_EQ (anInstances, aPlacing);
    EXPECT_EQ (anInstances[0], anInstances[1]->prev_of_part.get());
    EXPECT_EQ (anInstances[0], anInstances[1]->prev_in_part.get());
    EXPECT_EQ (aRoot.get(), anInstances[2]->assembly.get());

    const vi::TRANSFORM* aMoved = dynamic_cast<const vi::TRANSFORM*> (anInstances[0]->transform.get());
    ASSERT_TRUE (aMoved);
    EXPECT_EQ (3, aMoved->flag);
    // The translation of 10 is a length and goes out in metres. The scale is a ratio and stays 1.
    EXPECT_DOUBLE_EQ (0.01, aMoved->translation_vector.X);
    EXPECT_EQ (1., aMoved->scale);
    EXPECT_EQ (-31415800000000.0, aMoved->perspective_vector.X);
    EXPECT_EQ (anInstances[0], aMoved->owner.get());
    EXPECT_EQ ("moved", ParaWriterModel_Name (anInstances[0]));
    // An instance without a placement of its own names no TRANSFORM node at all, rather than one
    // holding the identity.
    EXPECT_FALSE (anInstances[1]->transform.HasEntity());
    // The kernel keeps a mirror as a rotation with the scale -1: the matrix
    // stays a rotation, the scale carries the reflection.
    for (const size_t k : {2u, 3u}) {
        // Index 2 is the mirror and index 3 the negative scale. Both must give the same flag and
        // the scale -1, although their rotation parts differ.
        const vi::TRANSFORM* aReflected = dynamic_cast<const vi::TRANSFORM*> (anInstances[k]->transform.get());
        ASSERT_TRUE (aReflected);
        EXPECT_EQ (2 | 4, aReflected->flag);
        EXPECT_EQ (-1., aReflected->scale);
    }
}

TEST (ParaWriter_Model, SharedAssembliesAndSeveralBodies)
{
    v::ModelData_Assembly aSub (v::Base_UTF16String ("sub"));
    aSub.AddInstance (v::ModelData_Part (v::ModelData_BRepRepresentation (ParaWriterModel_Box()), v::Base_UTF16String ("p")));
    v::ModelData_Assembly aTop (v::Base_UTF16String ("top"));
    // The same sub-assembly is placed twice. It has to come out as one ASSEMBLY node that two
    // instances name, which the comparison of the part pointers below shows.
    aTop.AddInstance (aSub, v::Base_UTF16String ("i1"));
    aTop.AddInstance (aSub, v::Base_UTF16String ("i2"));
    // A part of two bodies below an instance: an assembly of its own.
    v::ModelData_BRepRepresentation aTwo;
    aTwo.Add (ParaWriterModel_Box());
    aTwo.Add (BRepPrimAPI_MakeCylinder (5., 10.).Shape());
    aTop.AddInstance (v::ModelData_Part (aTwo, v::Base_UTF16String ("two")));
    v::ModelData_Model aModel;
    aModel.AddRoot (aTop);
    const std::shared_ptr<vi::ParaBase_Model> anXT = Transfer (aModel);
    ASSERT_TRUE (anXT);
    const std::vector<opencascade::handle<vi::ASSEMBLY>> anAssemblies = NodesOf<vi::ASSEMBLY> (*anXT);
    // Top, sub, and the one made for the part of two bodies. A second copy of the shared
    // sub-assembly would make it four.
    ASSERT_EQ (3u, anAssemblies.size());
    EXPECT_EQ ("top", ParaWriterModel_Name (anAssemblies[0]));
    const std::vector<vi::INSTANCE*> anInstances = ParaWriterModel_Instances (*anAssemblies[0]);
    ASSERT_EQ (3u, anInstances.size());
    EXPECT_EQ (anInstances[0]->part.get(), anInstances[1]->part.get());
    EXPECT_EQ ("sub", ParaWriterModel_Name (anInstances[0]->part.Entity()));
    const vi::ASSEMBLY* aBodies = dynamic_cast<const vi::ASSEMBLY*> (anInstances[2]->part.get());
    ASSERT_TRUE (aBodies);
    EXPECT_EQ (2u, ParaWriterModel_Instances (*aBodies).size());
    // One box in the shared sub-assembly plus the box and the cylinder of the part "two". The two
    // placements of "sub" do not add a body.
    EXPECT_EQ (3, Count<vi::BODY> (*anXT));

    // The same part at the top: each body a root.
    v::ModelData_Model aTopLevel;
    aTopLevel.AddRoot (v::ModelData_Part (aTwo, v::Base_UTF16String ("two")));
    const std::shared_ptr<vi::ParaBase_Model> aTopXT = Transfer (aTopLevel);
    ASSERT_TRUE (aTopXT);
    // At the top no instance has to name the part as one node, so its bodies can stand side by
    // side in the list and no assembly is made for them.
    EXPECT_FALSE (opencascade::handle<vi::POINTER_LIS_BLOCK>::DownCast (aTopXT->Find (1)).IsNull());
    EXPECT_EQ (2, Count<vi::BODY> (*aTopXT));
}

TEST (ParaWriter_Model, ColoursAndNames)
{
    // The box is kept in a variable because the face that gets the colour and the name must belong
    // to the very shape held by the representation; a face of a second box would not match.
    const TopoDS_Shape               aBox = ParaWriterModel_Box();
    v::ModelData_BRepRepresentation  aRep (aBox);
    TopExp_Explorer                  aFaces (aBox, TopAbs_FACE);
    const v::ModelData_Appearance    aBlue (v::ModelData_Color (0.f, 0.f, 1.f));
    // The explorer stands on its first face and is not moved on, so the colour here and the name
    // in the next line go to the same face.
    aRep.SetAppearance (aFaces.Current(), aBlue);
    aRep.SetName (aFaces.Current(), v::Base_UTF16String ("Top face"));
    // The two escaped bytes are one UTF-8 letter. A hex escape takes in every hex digit that
    // follows, and it ends here because n is not one; a letter from a to f in its place would
    // become part of the escape.
    v::ModelData_Part aPart (aRep, v::Base_UTF16String ("Gr\xc3\xbcn"));
    aPart.SetAppearance (v::ModelData_Appearance (v::ModelData_Color (1.f, 0.f, 0.f, 0.5f)));
    v::ModelData_Model aModel;
    aModel.AddRoot (aPart);
    const std::shared_ptr<vi::ParaBase_Model> aColoured = Transfer (aModel);
    ASSERT_TRUE (aColoured);
    const std::vector<opencascade::handle<vi::FACE>> aFaceNodes = NodesOf<vi::FACE> (*aColoured);
    ASSERT_EQ (6u, aFaceNodes.size());
    int aNbBlue = 0, aNbRed = 0;
    for (const opencascade::handle<vi::FACE>& aFace : aFaceNodes) {
        const std::vector<double> aColor = ParaWriterModel_Color (aFace);
        // Has to come before the indexing below: a face without a colour gives an empty vector.
        ASSERT_EQ (3u, aColor.size());
        // Blue is the mark of the one face with its own colour, since the part's red has no blue
        // in it. The exact comparison works because 0 and 1 survive the conversion from float to
        // double unchanged.
        if (aColor[2] == 1.) {
            ++aNbBlue;
            EXPECT_EQ ("Top face", ParaWriterModel_Name (aFace));
            // The face's own colour is opaque: the part's translucency
            // still reaches it, as a colour reaches a face without one.
            EXPECT_TRUE (ParaWriterModel_HasTranslucency (aFace));
        } else {
            ++aNbRed;
            EXPECT_EQ (1., aColor[0]);
            EXPECT_TRUE (ParaWriterModel_HasTranslucency (aFace));
        }
    }
    EXPECT_EQ (1, aNbBlue);
    EXPECT_EQ (5, aNbRed);
    // Beyond ASCII a name is held in UTF-8.
    EXPECT_EQ ("Gr\xC3\xBCn", ParaWriterModel_Name (First<vi::BODY> (*aColoured)));
    // Names, colours and translucency are the kinds of attribute in this model. The count of three
    // shows that a definition is shared, however many faces carry an attribute of its kind.
    EXPECT_EQ (3, Count<vi::ATTRIB_DEF> (*aColoured));

    // Without part attributes the part's name and colour stay off the body.
    v::Para_WriterParameters aSkip;
    // The switch is set through the implementation class, so the cast relies on Impl() holding
    // that type. It changes aSkip and not the defaults used by the first transfer.
    static_cast<vi::Para_WriterParametersImpl&> (*aSkip.Impl()).mySkipPartAttributes = true;
    const std::shared_ptr<vi::ParaBase_Model> aBare = Transfer (aModel, aSkip);
    ASSERT_TRUE (aBare);
    EXPECT_EQ ("", ParaWriterModel_Name (First<vi::BODY> (*aBare)));
    int aNbColoured = 0;
    for (const opencascade::handle<vi::FACE>& aFace : NodesOf<vi::FACE> (*aBare)) {
        aNbColoured += ParaWriterModel_Color (aFace).empty() ? 0 : 1;
    }
    // What belongs to the part is skipped, what belongs to a face is not: the blue face keeps its
    // colour, and the other five have none to inherit.
    EXPECT_EQ (1, aNbColoured);
}

TEST (ParaWriter_Model, InstanceColoursAndPartsWithoutBRep)
{
    v::ModelData_Part     aPart (v::ModelData_BRepRepresentation (ParaWriterModel_Box()), v::Base_UTF16String ("p"));
    v::ModelData_Assembly anAssembly (v::Base_UTF16String ("asm"));
    v::ModelData_Instance anInstance (aPart, v::Base_UTF16String ("green"));
    // The part has no colour of its own, so the green can come just from the instance. It is
    // expected on the faces, since a reader finds it there without following the assembly.
    anInstance.SetAppearance (v::ModelData_Appearance (v::ModelData_Color (0.f, 1.f, 0.f)));
    anAssembly.AddInstance (anInstance);
    // A part with nothing to write leaves its instance out.
    anAssembly.AddInstance (v::ModelData_Part (v::Base_UTF16String ("empty")), v::Base_UTF16String ("nothing"));
    v::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    const std::shared_ptr<vi::ParaBase_Model> anXT = Transfer (aModel);
    ASSERT_TRUE (anXT);
    EXPECT_EQ (1, Count<vi::INSTANCE> (*anXT));
    for (const opencascade::handle<vi::FACE>& aFace : NodesOf<vi::FACE> (*anXT)) {
        EXPECT_EQ ((std::vector<double> {0., 1., 0.}), ParaWriterModel_Color (aFace));
    }

    // A model of nothing to write: no root, no file.
    v::ModelData_Model anEmpty;
    anEmpty.AddRoot (v::ModelData_Part (v::Base_UTF16String ("empty")));
    std::shared_ptr<vi::ParaBase_Model> aResult;
    // Transfer reports failure but still hands back a model object. That model has a single slot
    // and no root, as the root would stand in slot 1.
    EXPECT_FALSE (vi::Para_Writer_Private::Transfer (anEmpty, aResult, v::Para_WriterParameters(), vi::Base_RWInfo::Create()));
    ASSERT_TRUE (aResult);
    EXPECT_EQ (1, aResult->NbSlots());
    const std::string aPath = VeltoTest::TempDir() + "/empty.x_t";
    // A file left by an earlier run would make the check for absence below fail for the wrong
    // reason.
    std::filesystem::remove (aPath);
    VeltoTest::LogCapture aLog;
    EXPECT_FALSE (vi::Para_Writer_Private::WriteFile (aResult, TCollection_ExtendedString (aPath.c_str())));
    EXPECT_FALSE (std::filesystem::exists (aPath));
    EXPECT_TRUE ((aLog.Count ("holds no node") > 0));
    v::Para_Writer aWriter;
    // The same model through the public writer: after its failed transfer it must have nothing to
    // write either, and must not leave an empty file behind.
    EXPECT_FALSE (aWriter.Transfer (anEmpty));
    EXPECT_FALSE (aWriter.WriteFile (v::Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (std::filesystem::exists (aPath));
}

// Assemblies whose parts hold no shape (a scene of lights) would give a file
// of empty ASSEMBLY nodes: the writer refuses the model instead, says why,
// and does not write the model of its transfer before.
TEST (ParaWriter_Model, AssembliesWithoutShapesAreRefused)
{
    v::ModelData_Assembly aScene (v::Base_UTF16String ("Scene"));
    // Two ways of being empty side by side: an assembly with no instances, and a part with no
    // representation. Neither counts as a shape, however deep the structure around it is.
    aScene.AddInstance (v::ModelData_Assembly (v::Base_UTF16String ("Lamp")), v::Base_UTF16String ("lamp"));
    aScene.AddInstance (v::ModelData_Part (v::Base_UTF16String ("empty")), v::Base_UTF16String ("nothing"));
    v::ModelData_Model aLights;
    aLights.AddRoot (aScene);

    const std::string aPath = VeltoTest::TempDir() + "/lights.x_t";
    std::filesystem::remove (aPath);
    v::ModelData_Model aBox;
    aBox.AddRoot (v::ModelData_Part (v::ModelData_BRepRepresentation (ParaWriterModel_Box()), v::Base_UTF16String ("box")));
    v::Para_Writer aWriter;
    // This transfer has to succeed first, so that the writer holds a sound model. If the refused
    // transfer left it in place, the write below would put the box out under the name of the
    // lights.
    ASSERT_TRUE (aWriter.Transfer (aBox));
    // Opened after the good transfer and limited to errors, so the count of one belongs to the
    // refusal alone.
    VeltoTest::LogCapture aLog (v::Base_Logger::ERROR);
    EXPECT_FALSE (aWriter.Transfer (aLights));
    EXPECT_EQ (1u, aLog.Count ("XT writer: the model holds no shape this format can write")) << aLog.All();
    EXPECT_FALSE (aWriter.WriteFile (v::Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (std::filesystem::exists (aPath));
}

TEST (ParaWriter_Model, MeshOnlyPartLeavesTheModelAlone)
{
    std::vector<v::ModelData_Point> aPoints;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner of a 2 x 3 x 4 box: bit 0 moves along X, bit 1 along Y,
        // bit 2 along Z. Point 5 is binary 101 and so lies at (2, 0, 4). The triangle indices
        // below rely on this numbering.
        aPoints.emplace_back ((i & 1) ? 2. : 0., (i & 2) ? 3. : 0., (i & 4) ? 4. : 0.);
    }
    const int aTriangles[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                              2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    // The extra parentheses make this the definition of an object; with a type name inside, the
    // line could otherwise be read as the declaration of a function.
    v::ModelData_IndexedTriangleSet aSet ((v::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), aTriangles, 36);
    const v::ModelData_Part aPart (v::ModelData_PolyRepresentation (aSet), v::Base_UTF16String ("mesh"));
    v::ModelData_Model      aModel;
    aModel.AddRoot (aPart);
    const std::shared_ptr<vi::ParaBase_Model> anXT = Transfer (aModel);
    ASSERT_TRUE (anXT);
    EXPECT_EQ (1, Count<vi::BODY> (*anXT));
    // The twelve triangles lie two to a side on six sides. The lower bound holds whether the
    // coplanar pairs become one face each or stay apart.
    EXPECT_GE (Count<vi::FACE> (*anXT), 6);
    // The B-rep made of the mesh belongs to the transfer only.
    EXPECT_TRUE (aPart.BRepRepresentation().IsNull());
}

// A mesh part is written once in its own coordinates, its placements apart:
// its triangles are judged of no area at the largest size it is placed at,
// as the writers that place it first judge them, or at its own size when
// placed smaller. The mesh: a square of two triangles, a sliver on its
// right side of twice its area 1e-8 (no area unless placed larger) and one
// on its left of 1e-6 (a face unless placed smaller).
TEST (ParaWriter_Model, MeshTrianglesJudgedAtThePlacedSize)
{
    // Points 4 and 5 stand just outside the right and left sides of the unit square. Each sliver
    // has a side of length 1 as its base, so twice its area equals the distance of its point from
    // that side: 1e-8 and 1e-6.
    const std::vector<v::ModelData_Point> aPoints = {{0., 0., 0.},   {1., 0., 0.},  {1., 1., 0.},
                                                     {0., 1., 0.},   {1. + 1e-8, 0.5, 0.}, {-1e-6, 0.5, 0.}};
    const int aTriangles[] = {0, 1, 2, 0, 2, 3, 1, 4, 2, 0, 3, 5};
    v::ModelData_IndexedTriangleSet aSet ((v::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), aTriangles, 12);
    const v::ModelData_Part aPart (v::ModelData_PolyRepresentation (aSet), v::Base_UTF16String ("mesh"));
    struct Case
    {
        const char*         myName;
        std::vector<double> myScales; //!< of the instances placing the part; none: the part is the root
        int                 myFaces;
    };
    // Areas grow with the square of the scale. At 25.4 the right sliver's 1e-8 becomes about
    // 6.5e-6 and it counts as a face, giving 4. At 0.1 the left sliver's 1e-6 would drop to 1e-8
    // and be lost; judging at the part's own size keeps it, so the count stays 3. The mirrored row
    // shows that the sign of the scale does not matter.
    const Case aCases[] = {
        {"unplaced", {}, 3},
        {"placed at its size", {1.}, 3},
        {"placed in inches", {25.4}, 4},
        {"placed at its size and in inches", {1., 25.4}, 4},
        {"placed smaller", {0.1}, 3},
        {"placed in inches, mirrored", {-25.4}, 4},
    };
    for (const Case& aCase : aCases) {
        v::ModelData_Model aModel;
        // With no scales the part is the root itself, so there is no placement to take a size from
        // and its own size counts.
        if (aCase.myScales.empty()) {
            aModel.AddRoot (aPart);
        } else {
            v::ModelData_Assembly anAssembly (v::Base_UTF16String ("asm"));
            for (const double aScale : aCase.myScales) {
                gp_Trsf aTrsf;
                aTrsf.SetScale (gp_Pnt(), aScale);
                anAssembly.AddInstance (aPart, v::ModelData_Transformation (aTrsf), v::Base_UTF16String ("placed"));
            }
            aModel.AddRoot (anAssembly);
        }
        // Made anew for each case, so the message counted below comes from this transfer alone.
        VeltoTest::LogCapture                     aLog (v::Base_Logger::WARNING);
        const std::shared_ptr<vi::ParaBase_Model> anXT = Transfer (aModel);
        ASSERT_TRUE (anXT) << aCase.myName;
        // Placing the part at two sizes must not split it: one body is written, judged at the
        // larger size, and both instances name it.
        EXPECT_EQ (1, Count<vi::BODY> (*anXT)) << aCase.myName;
        EXPECT_EQ (aCase.myFaces, Count<vi::FACE> (*anXT)) << aCase.myName;
        // What is left out is told, as every writer tells it.
        EXPECT_EQ (aCase.myFaces == 4 ? 0u : 1u, aLog.Count ("Mesh to B-rep: 1 triangle(s) of no area were left out")) << aCase.myName
                                                                                                                 << aLog.All();
    }
}

TEST (ParaWriter_Model, HeaderAndFormatFromThePath)
{
    const std::shared_ptr<vi::ParaBase_Model> aModel = Transfer (ModelOf (ParaWriterModel_Box()));
    ASSERT_TRUE (aModel);
    const std::string aDir = VeltoTest::TempDir();
    struct Case
    {
        std::string Path;
        std::string File, Key;
        bool        IsBinary;
    };
    // All six cases write the same model, and each write updates its header. The last two paths
    // have no name in front of a dot, and the key expected for them is "other", that of the case
    // before them, so the order of the rows matters. A backslash ends a folder name just as a
    // slash does, and a path without a known ending gives text.
    const Case aCases[] = {
        {aDir + "/models/gear.x_b", "gear.x_b", "gear", true},
        {aDir + "/gear.x_t", "gear.x_t", "gear", false},
        {aDir + "/parts\\gear.x_t", "gear.x_t", "gear", false},
        {aDir + "/other.xmt_bin", "other.xmt_bin", "other", true},
        {aDir + "/.x_t", ".x_t", "other", false},
        {aDir + "/nodot", "nodot", "other", false},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Path);
        // The first path lies in a folder of its own, models, so writing there also shows that a
        // missing folder is made on the way.
        ASSERT_TRUE (vi::Para_Writer_Private::WriteFile (aModel, TCollection_ExtendedString (aCase.Path.c_str())));
        EXPECT_EQ (aCase.File, TCollection_AsciiString (aModel->Header()->File).ToCString());
        EXPECT_EQ (aCase.Key, TCollection_AsciiString (aModel->Header()->Key).ToCString());
        const std::string aBytes = ParaWriterModel_Read (aCase.Path);
        ASSERT_FALSE (aBytes.empty());
        EXPECT_NE (std::string::npos, aBytes.find (aCase.IsBinary ? "FORMAT=binary" : "FORMAT=text")) << aBytes.substr (0, 600);
        EXPECT_NE (std::string::npos, aBytes.find ("FILE=" + aCase.File + ";"));
        // The header text alone could be right over a damaged body, so the whole file is parsed
        // again.
        EXPECT_TRUE (Parse (aBytes));
    }
    // A folder that cannot be made: a file stands in its place.
    std::ofstream (aDir + "/blocker") << "x";
    VeltoTest::LogCapture aLog;
    EXPECT_FALSE (vi::Para_Writer_Private::WriteFile (aModel, TCollection_ExtendedString ((aDir + "/blocker/sub/a.x_t").c_str())));
    EXPECT_TRUE ((aLog.Count ("Could not create directory ") > 0));
    EXPECT_FALSE (std::filesystem::exists (aDir + "/blocker/sub"));
}

TEST (ParaWriter_Model, EdgeModeSetting)
{
    for (const int aValue : {3, -1, 7}) {
        // Values outside the known range, above and below, fall back to the mode 0 instead of
        // being passed on. The parameters are built while the setting is in scope, since they take
        // the mode when they are constructed.
        const Setting aSetting (v::Base_Settings::Para_WriteEdgeMode, aValue);
        EXPECT_EQ (0, static_cast<const vi::Para_WriterParametersImpl&> (*v::Para_WriterParameters().Impl()).myEdgeMode);
    }
    for (const int aValue : {1, 2}) {
        const Setting aSetting (v::Base_Settings::Para_WriteEdgeMode, aValue);
        // The values 1 and 2 come through as they are, which shows that the zeros above are a
        // fallback and not a setting that is ignored.
        EXPECT_EQ (aValue, static_cast<const vi::Para_WriterParametersImpl&> (*v::Para_WriterParameters().Impl()).myEdgeMode);
    }
    const v::Para_WriterParameters aDefault;
    EXPECT_EQ (12, aDefault.TargetParasolidVersion());
    EXPECT_EQ (v::Base_LU_Meter, aDefault.LengthUnit());
    // The coefficient goes with the metre: kernel lengths are in millimetres and are divided by
    // 1000 on the way out, which is where values such as 0.01 for a move of 10 come from.
    EXPECT_DOUBLE_EQ (1000., aDefault.Impl()->UnitCoef());
}
