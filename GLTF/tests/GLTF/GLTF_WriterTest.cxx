// The glTF writer's document: nodes, meshes, accessors and materials as the
// manifest holds them, and the files it writes or refuses to write.

#include <GLTFTestFiles.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <ModelData_LineProperties.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>

#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace GLTF_WriterTest {

using GLTFTest::Count;
using GLTFTest::CubeSet;
using GLTFTest::PartOf;
using velto::Base_UTF16String;
using velto::GLTF_Writer;
using velto::GLTF_WriterParameters;
using velto::ModelData_Appearance;
using velto::ModelData_Assembly;
using velto::ModelData_Color;
using velto::ModelData_Model;
using velto::ModelData_Part;

// Names a file in the tests' temporary folder. The name alone tells files apart, so a test that
// must find no file removes it first.
std::string Path (const char* theName)
{
    return VeltoTest::TempDir() + "/" + theName;
}

//! The manifest of the model written as GLB; fails the test when it is not.
void WriteAndLoad (const ModelData_Model& theModel, GLTFTest::Written& theResult)
{
    // Each call writes the same file anew, so the result must be loaded before the next call; it
    // is, within this function. An ASSERT leaves only this function: the test is marked failed,
    // but its caller goes on.
    const std::string aPath = Path ("model.glb");
    ASSERT_TRUE (GLTFTest::Write (theModel, aPath));
    GLTFTest::Load (aPath, theResult);
    ASSERT_TRUE (theResult.myIsOk);
}

// Narrows each number to float, so the exact comparisons in the tests hold only when the manifest
// prints enough digits to give the same float back. The value passed must be an array.
std::vector<float> Floats (const rapidjson::Value& theArray)
{
    std::vector<float> aValues;
    for (const rapidjson::Value& aValue : theArray.GetArray()) {
        aValues.push_back (aValue.GetFloat());
    }
    return aValues;
}

// Fixes the layout that other tests build on: for a plain set, accessor 0 holds the indices and
// accessor 1 the positions, each with its own buffer view.
TEST (GLTF_WriterTest, UnitCubeIsOneIndexAndOnePositionAccessor)
{
    ModelData_Model aModel;
    aModel.AddRoot (PartOf (CubeSet(), "cube"));
    GLTFTest::Written aFile;
    WriteAndLoad (aModel, aFile);
    const rapidjson::Document& aJson = aFile.myJson;
    EXPECT_STREQ (aJson["asset"]["version"].GetString(), "2.0");
    EXPECT_FALSE (aJson["asset"].HasMember ("generator"));
    ASSERT_EQ (Count (aJson, "accessors"), 2u);
    ASSERT_EQ (Count (aJson, "bufferViews"), 2u);
    const rapidjson::Value& anIndices = aJson["accessors"][0];
    // 12 triangles with three corners each.
    EXPECT_EQ (anIndices["count"].GetInt(), 36);
    // 5125 is glTF's code for unsigned 32-bit integers; 5126 below is the one for 32-bit floats.
    EXPECT_EQ (anIndices["componentType"].GetInt(), 5125);
    EXPECT_STREQ (anIndices["type"].GetString(), "SCALAR");
    EXPECT_FALSE (anIndices.HasMember ("min"));
    const rapidjson::Value& aPositions = aJson["accessors"][1];
    // The eight corners are shared between the faces, since nothing but the position tells
    // vertices apart here.
    EXPECT_EQ (aPositions["count"].GetInt(), 8);
    EXPECT_EQ (aPositions["componentType"].GetInt(), 5126);
    // glTF demands min and max for positions, and readers take the bounds from them. The cube's
    // 1000 mm edge must appear as 1 metre.
    EXPECT_EQ (Floats (aPositions["min"]), std::vector<float> ({ 0.f, 0.f, 0.f }));
    EXPECT_EQ (Floats (aPositions["max"]), std::vector<float> ({ 1.f, 1.f, 1.f }));
    // 34963 marks a view of vertex indices, 34962 one of vertex attributes.
    EXPECT_EQ (aJson["bufferViews"][0]["target"].GetInt(), 34963);
    EXPECT_EQ (aJson["bufferViews"][1]["target"].GetInt(), 34962);
    // glTF wants an accessor's data aligned to its component size, which is 4 bytes for a float.
    EXPECT_EQ (aJson["bufferViews"][1]["byteOffset"].GetInt() % 4, 0);
    EXPECT_EQ (size_t (aJson["buffers"][0]["byteLength"].GetInt()), aFile.myBinary.size());
    // In a GLB the first buffer is the container's own binary chunk, and the missing uri is what
    // says so.
    EXPECT_FALSE (aJson["buffers"][0].HasMember ("uri"));
    // The position data itself: every corner between 0 and 1 metre.
    const size_t anOffset = aJson["bufferViews"][1]["byteOffset"].GetUint();
    // Eight corners with three coordinates each make 24 floats, read one after another without a
    // stride.
    for (int i = 0; i < 24; ++i) {
        float aValue = 0.f;
        // Copied byte by byte, as the offset into a byte buffer need not be aligned for a float.
        std::memcpy (&aValue, aFile.myBinary.data() + anOffset + 4 * i, 4);
        EXPECT_TRUE (aValue == 0.f || aValue == 1.f) << aValue;
    }
    EXPECT_EQ (aJson["scene"].GetInt(), 0);
    EXPECT_EQ (aJson["scenes"][0]["nodes"].Size(), 1u);
    EXPECT_EQ (aJson["nodes"][0]["mesh"].GetInt(), 0);
    EXPECT_STREQ (aJson["nodes"][0]["name"].GetString(), "cube");
}

// glTF has one index per vertex for all attributes, while the model indexes positions and normals
// separately. The writer must therefore split a position used with several normals.
TEST (GLTF_WriterTest, NormalsAreWrittenPerSingleIndexedVertex)
{
    // The cube with one normal per face: each corner becomes one vertex per
    // face it touches.
    velto::ModelData_IndexedTriangleSet aSet = CubeSet();
    const velto::internal::ModelData_BaseVector<float> aNormals[6] = { { 0.f, 0.f, -1.f }, { 0.f, 0.f, 1.f }, { 0.f, -1.f, 0.f },
                                                                       { 0.f, 1.f, 0.f },  { -1.f, 0.f, 0.f }, { 1.f, 0.f, 0.f } };
    std::vector<int> aNormalIndices;
    // One normal index per triangle corner, 6 * 6 = 36. This relies on CubeSet listing the two
    // triangles of a face one after the other, so that six successive corners share a normal.
    for (int f = 0; f < 6; ++f) {
        for (int k = 0; k < 6; ++k) {
            aNormalIndices.push_back (f);
        }
    }
    aSet.AddNormals (aNormals, 6, aNormalIndices.data(), aNormalIndices.size());
    ModelData_Model aModel;
    aModel.AddRoot (PartOf (aSet, "cube"));
    GLTFTest::Written aFile;
    WriteAndLoad (aModel, aFile);
    ASSERT_EQ (Count (aFile.myJson, "accessors"), 3u);
    // Six faces with four corners each give 24 vertices, or seen from the corners, 8 corners in 3
    // faces each. Positions and normals must agree in count, as one index addresses both.
    EXPECT_EQ (aFile.myJson["accessors"][1]["count"].GetInt(), 24);
    EXPECT_EQ (aFile.myJson["accessors"][2]["count"].GetInt(), 24);
    EXPECT_EQ (aFile.myJson["meshes"][0]["primitives"][0]["attributes"]["NORMAL"].GetInt(), 2);
}

//! An instance's transformation: 90 degrees about z, then 1000 mm along x.
velto::ModelData_Transformation Turned()
{
    gp_Trsf aTrsf;
    // The rotation has to be set first: SetRotation also resets the translation, so the other
    // order would lose the 1000 mm.
    aTrsf.SetRotation (gp_Ax1 (gp_Pnt(), gp_Dir (0., 0., 1.)), M_PI / 2.);
    aTrsf.SetTranslationPart (gp_Vec (1000., 0., 0.));
    return velto::ModelData_Transformation (aTrsf);
}

TEST (GLTF_WriterTest, InstancesShareAccessorsAndCarryTheirPlacement)
{
    const ModelData_Part aPart = PartOf (CubeSet(), "cube");
    ModelData_Assembly   anAssembly (Base_UTF16String ("asm"));
    // Nodes follow the order of insertion: the assembly is 0, "turned" 1, "plain" 2 and "moved" 3.
    // The indices used below depend on it.
    anAssembly.AddInstance (aPart, Turned(), Base_UTF16String ("turned"));
    anAssembly.AddInstance (aPart, Base_UTF16String ("plain"));
    anAssembly.AddInstance (aPart, velto::ModelData_Transformation (velto::ModelData_Vector (0., 2000., 0.)),
                            Base_UTF16String ("moved"));
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    GLTFTest::Written aFile;
    WriteAndLoad (aModel, aFile);
    const rapidjson::Document& aJson = aFile.myJson;
    // The assembly and three instances, each holding the part's one mesh.
    ASSERT_EQ (Count (aJson, "nodes"), 4u);
    EXPECT_EQ (Count (aJson, "meshes"), 1u);
    EXPECT_EQ (Count (aJson, "accessors"), 2u);
    // Gathers the index accessor of each mesh, so the check for shared geometry would still tell
    // if the meshes themselves were no longer shared.
    std::set<int> anIndexAccessors;
    for (const rapidjson::Value& aMesh : aJson["meshes"].GetArray()) {
        anIndexAccessors.insert (aMesh["primitives"][0]["indices"].GetInt());
    }
    EXPECT_EQ (anIndexAccessors.size(), 1u);

    const rapidjson::Value& aTurned = aJson["nodes"][1];
    EXPECT_STREQ (aTurned["name"].GetString(), "turned");
    const std::vector<float> aRotation = Floats (aTurned["rotation"]);
    ASSERT_EQ (aRotation.size(), 4u);
    // The quaternion is stored as x, y, z, w. For 90 degrees about z it is (0, 0, sin 45, cos 45),
    // and 0.7071068 appears twice. The axis is still the model's z: this node keeps the model's
    // own axes.
    EXPECT_NEAR (aRotation[0], 0.f, 1e-7f);
    EXPECT_NEAR (aRotation[1], 0.f, 1e-7f);
    EXPECT_NEAR (aRotation[2], 0.7071068f, 1e-6f);
    EXPECT_NEAR (aRotation[3], 0.7071068f, 1e-6f);
    // The 1000 mm of the transformation have become 1 metre. The comparison is exact, so the
    // conversion may leave no rounding error here.
    EXPECT_EQ (Floats (aTurned["translation"]), std::vector<float> ({ 1.f, 0.f, 0.f }));
    // A scale of 1 is glTF's default and is left out. There are no children either, because the
    // instance's node holds the mesh of its part directly.
    EXPECT_FALSE (aTurned.HasMember ("scale"));
    EXPECT_FALSE (aTurned.HasMember ("children"));
    EXPECT_EQ (aTurned["mesh"].GetInt(), 0);
    // An untransformed instance writes none of the three.
    EXPECT_STREQ (aJson["nodes"][2]["name"].GetString(), "plain");
    EXPECT_FALSE (aJson["nodes"][2].HasMember ("rotation"));
    EXPECT_FALSE (aJson["nodes"][2].HasMember ("translation"));
}

// A subassembly shared ten times per level: glTF nodes form a tree, so
// every path gets its nodes, but all occurrences share one mesh; a model
// expanding past the node bound is refused with an ERROR instead of taking
// gigabytes.
TEST (GLTF_WriterTest, SharedSubassembliesShareMeshesAndAreBounded)
{
    // Builds the nested model bottom up. Each level refers ten times to the same element below it,
    // so the model itself grows by only ten instances per level while its expanded tree grows
    // tenfold.
    const auto aLevels = [] (int theLevels) {
        velto::ModelData_SceneGraphElement aLevel = PartOf (CubeSet(), "cube");
        for (int i = 0; i < theLevels; ++i) {
            ModelData_Assembly anUpper (Base_UTF16String (("level" + std::to_string (i)).c_str()));
            for (int k = 0; k < 10; ++k) {
                anUpper.AddInstance (aLevel, velto::ModelData_Transformation (velto::ModelData_Vector (k * 2000., 0., 0.)));
            }
            // The finished assembly becomes the element that the next round places.
            aLevel = anUpper;
        }
        ModelData_Model aModel;
        aModel.AddRoot (aLevel);
        return aModel;
    };
    GLTFTest::Written aFile;
    WriteAndLoad (aLevels (3), aFile);
    // The top assembly, then 10, 100 and 1000 instances. The cubes add no nodes of their own, as
    // an instance and its part are one.
    EXPECT_EQ (Count (aFile.myJson, "nodes"), 1u + 10 + 100 + 1000);
    EXPECT_EQ (Count (aFile.myJson, "meshes"), 1u);

    // The sum 1 + 10 + ... + 1000000 is 1111111, just above the bound of 1048576; five levels
    // would give 111111 and pass.
    const ModelData_Model aLarge = aLevels (6); // 1.1 million nodes
    // Has to exist before Transfer, whose message it is to catch.
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    GLTF_Writer           aWriter;
    // The refusal comes from Transfer already, before any file is involved, and the message must
    // appear once and not per node.
    EXPECT_FALSE (aWriter.Transfer (aLarge));
    EXPECT_EQ (aLog.Count ("glTF writer: the model expands to more than 1048576 nodes"), 1u) << aLog.All();
}

// Shows which nodes exist without a mesh. A part with several sets gets a child per set, one that
// holds only lines included, and a node whose content cannot be written still stays in the tree.
TEST (GLTF_WriterTest, NodesOfPartsWithOneSeveralOrNoTriangleSets)
{
    velto::ModelData_PolyLineSet aLines ((velto::ModelData_BaseObject::initialized()));
    const velto::ModelData_Point aLine[2] = { { 0., 0., 0. }, { 1., 0., 0. } };
    aLines.AddPolyLine (aLine, 2);

    velto::ModelData_PolyRepresentation aTwo ((velto::ModelData_BaseObject::initialized()));
    aTwo.Add (CubeSet());
    aTwo.Add (CubeSet());
    velto::ModelData_PolyRepresentation aMixed ((velto::ModelData_BaseObject::initialized()));
    aMixed.Add (CubeSet());
    aMixed.Add (aLines);

    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (aTwo, Base_UTF16String ("two")));
    aModel.AddRoot (PartOf (aLines, "lines"));
    aModel.AddRoot (ModelData_Part (aMixed, Base_UTF16String ("mixed")));
    ModelData_Assembly anAssembly (Base_UTF16String ("holder"));
    // The instance of a part without any representation: its node is kept, though it has neither
    // mesh nor children.
    anAssembly.AddInstance (ModelData_Part (Base_UTF16String ("empty")), Base_UTF16String ("of-empty"));
    aModel.AddRoot (anAssembly);
    GLTFTest::Written aFile;
    WriteAndLoad (aModel, aFile);
    const rapidjson::Document& aJson = aFile.myJson;

    struct Expected
    {
        const char* myName;
        int         myChildren;
        bool        myHasMesh;
    };
    // Depth-first creation order: every node and what it must hold.
    const Expected aNodes[] = { { "two", 2, false },   { "", 0, true },     { "", 0, true },
                                { "lines", 0, false }, { "mixed", 2, false }, { "", 0, true },
                                { "", 0, false },      { "holder", 1, false }, { "of-empty", 0, false } };
    ASSERT_EQ (Count (aJson, "nodes"), sizeof (aNodes) / sizeof (aNodes[0]));
    for (size_t i = 0; i < sizeof (aNodes) / sizeof (aNodes[0]); ++i) {
        const rapidjson::Value& aNode = aJson["nodes"][rapidjson::SizeType (i)];
        // A missing member is read as an empty name or as no children, so one table can describe
        // nodes with and without them.
        EXPECT_EQ (std::string (aNode.HasMember ("name") ? aNode["name"].GetString() : ""), aNodes[i].myName) << i;
        EXPECT_EQ (aNode.HasMember ("children") ? int (aNode["children"].Size()) : 0, aNodes[i].myChildren) << i;
        EXPECT_EQ (aNode.HasMember ("mesh"), aNodes[i].myHasMesh) << i;
    }
    // Root nodes: the parts and the assembly.
    EXPECT_EQ (aJson["scenes"][0]["nodes"].Size(), 4u);
}

// Alpha defaults to 1, an opaque colour.
ModelData_Appearance Colored (float r, float g, float b, float a = 1.f)
{
    return ModelData_Appearance (ModelData_Color (r, g, b, a));
}

//! Material of the mesh primitive of the node; -1 without one.
int MaterialOf (const rapidjson::Document& theJson, int theNode)
{
    // -2 tells a node without a mesh from a mesh without a material, so a wrong node index in a
    // test does not pass for a missing material. Only the first primitive is looked at.
    const rapidjson::Value& aNode = theJson["nodes"][theNode];
    if (!aNode.HasMember ("mesh")) {
        return -2;
    }
    const rapidjson::Value& aPrimitive = theJson["meshes"][aNode["mesh"].GetInt()]["primitives"][0];
    return aPrimitive.HasMember ("material") ? aPrimitive["material"].GetInt() : -1;
}

// The part has no appearance of its own, so its three placements are coloured by their instances.
// As glTF keeps the material in the mesh, the red and the blue instance cannot refer to the same
// mesh.
TEST (GLTF_WriterTest, MaterialsFromTheInnermostAppearance)
{
    ModelData_Part aPlain = PartOf (CubeSet(), "plain");
    ModelData_Assembly anAssembly (Base_UTF16String ("asm"));
    velto::ModelData_Instance aRed  = anAssembly.AddInstance (aPlain, Base_UTF16String ("red"));
    velto::ModelData_Instance aBlue = anAssembly.AddInstance (aPlain, Base_UTF16String ("blue"));
    velto::ModelData_Instance aRed2 = anAssembly.AddInstance (aPlain, Base_UTF16String ("red2"));
    // Two reds that differ only in their names, to see whether names count when materials are
    // compared.
    ModelData_Appearance aRedLook = Colored (1.f, 0.f, 0.f);
    aRedLook.SetName (Base_UTF16String ("first red"));
    ModelData_Appearance aRedAgain = Colored (1.f, 0.f, 0.f);
    aRedAgain.SetName (Base_UTF16String ("second red"));
    // Set on the instances after they were added: the test relies on the returned instance and the
    // one in the assembly being the same.
    aRed.SetAppearance (aRedLook);
    aBlue.SetAppearance (Colored (0.f, 0.f, 1.f));
    aRed2.SetAppearance (aRedAgain);

    // A part whose second set is green under a red instance.
    velto::ModelData_IndexedTriangleSet aGreenSet = CubeSet();
    // The set's own green must win over the red of the instance above it, while the uncoloured set
    // beside it takes the red.
    aGreenSet.SetAppearance (Colored (0.f, 1.f, 0.f));
    velto::ModelData_PolyRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    aRep.Add (CubeSet());
    aRep.Add (aGreenSet);
    velto::ModelData_Instance aMixed = anAssembly.AddInstance (ModelData_Part (aRep, Base_UTF16String ("mixed")),
                                                               Base_UTF16String ("mixed-red"));
    aMixed.SetAppearance (aRedLook);

    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    aModel.AddRoot (PartOf (CubeSet(), "bare"));
    GLTFTest::Written aFile;
    WriteAndLoad (aModel, aFile);
    const rapidjson::Document& aJson = aFile.myJson;
    // Nodes (an instance and its part are one): asm 0, red 1, blue 2,
    // red2 3, mixed-red 4, set 5, set 6, bare 7.
    ASSERT_EQ (Count (aJson, "nodes"), 8u);
    // Materials are numbered by first use in node order: red is 0, blue 1 and green 2.
    EXPECT_EQ (MaterialOf (aJson, 1), 0);
    EXPECT_EQ (MaterialOf (aJson, 2), 1);
    EXPECT_EQ (MaterialOf (aJson, 3), 0);  // equal colour, other name: the same material
    EXPECT_EQ (MaterialOf (aJson, 5), 0);
    EXPECT_EQ (MaterialOf (aJson, 6), 2);
    // No appearance anywhere on the path: the primitive has no material at all, not a default one.
    EXPECT_EQ (MaterialOf (aJson, 7), -1);
    // Five coloured nodes, three colours.
    ASSERT_EQ (Count (aJson, "materials"), 3u);
    const rapidjson::Value& aRedMaterial = aJson["materials"][0];
    // The shared material keeps the name of the appearance met first.
    EXPECT_STREQ (aRedMaterial["name"].GetString(), "first red");
    EXPECT_EQ (Floats (aRedMaterial["pbrMetallicRoughness"]["baseColorFactor"]), std::vector<float> ({ 1.f, 0.f, 0.f, 1.f }));
    // Must be written out although it is 0, since glTF takes a missing metallicFactor as 1.
    EXPECT_EQ (aRedMaterial["pbrMetallicRoughness"]["metallicFactor"].GetFloat(), 0.f);
    EXPECT_FALSE (aRedMaterial["pbrMetallicRoughness"].HasMember ("roughnessFactor")); // 1, the default
    // An opaque colour needs no alphaMode, because OPAQUE is the default.
    EXPECT_FALSE (aRedMaterial.HasMember ("alphaMode"));
    EXPECT_TRUE (aRedMaterial["doubleSided"].GetBool());
    EXPECT_EQ (Floats (aJson["materials"][2]["pbrMetallicRoughness"]["baseColorFactor"]),
               std::vector<float> ({ 0.f, 1.f, 0.f, 1.f }));
}

// Each case gives an appearance and the PBR values it must turn into. Together they show which
// part of the classic material ends up in which factor.
TEST (GLTF_WriterTest, MaterialFormulas)
{
    struct Case
    {
        const char*          myWhat;
        ModelData_Appearance myAppearance;
        std::vector<float>   myBase;
        float                myMetallic;
        float                myRoughness;
        const char*          myAlphaMode;
    };
    // An appearance that says nothing about surfaces still yields a material, with the default
    // diffuse grey of 0.8.
    ModelData_Appearance aLines ((velto::ModelData_BaseObject::initialized()));
    velto::ModelData_LineProperties aWide;
    aWide.WidthScaleFactor() = 2.f;
    aLines.Set (aWide);
    velto::ModelData_Material aShiny;
    aShiny.SpecularColor() = ModelData_Color (1.f, 1.f, 1.f);
    velto::ModelData_Material aGlowing;
    aGlowing.EmissionColor() = ModelData_Color (0.3f, 0.3f, 0.3f);
    // An alpha below 1 goes into the base colour and brings BLEND with it. White specular lowers
    // the roughness from 1 to 0, and an emission of 0.3 shows up as a metallic factor of 0.3.
    // Diffuse stays at its default of 0.8 in the last three cases.
    const Case aCases[] = {
        { "half transparent", Colored (0.2f, 0.4f, 0.6f, 0.5f), { 0.2f, 0.4f, 0.6f, 0.5f }, 0.f, 1.f, "BLEND" },
        { "opaque", Colored (0.2f, 0.4f, 0.6f, 1.f), { 0.2f, 0.4f, 0.6f, 1.f }, 0.f, 1.f, "" },
        { "line properties only", aLines, { 0.8f, 0.8f, 0.8f, 1.f }, 0.f, 1.f, "" },
        { "white specular", ModelData_Appearance (aShiny), { 0.8f, 0.8f, 0.8f, 1.f }, 0.f, 0.f, "" },
        { "grey emission", ModelData_Appearance (aGlowing), { 0.8f, 0.8f, 0.8f, 1.f }, 0.3f, 1.f, "" },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myWhat);
        // A new part and model per case, so that one material is expected each time and no
        // appearance is left over from the case before.
        ModelData_Part aPart = PartOf (CubeSet(), "p");
        aPart.SetAppearance (aCase.myAppearance);
        ModelData_Model aModel;
        aModel.AddRoot (aPart);
        GLTFTest::Written aFile;
        WriteAndLoad (aModel, aFile);
        ASSERT_EQ (Count (aFile.myJson, "materials"), 1u);
        const rapidjson::Value& aMaterial = aFile.myJson["materials"][0];
        const rapidjson::Value& aPbr      = aMaterial["pbrMetallicRoughness"];
        // A missing factor is read as glTF's default, white or 1, so the writer may leave out a
        // default or write it without changing the result.
        const std::vector<float> aBase = aPbr.HasMember ("baseColorFactor") ? Floats (aPbr["baseColorFactor"])
                                                                             : std::vector<float> ({ 1.f, 1.f, 1.f, 1.f });
        EXPECT_EQ (aBase, aCase.myBase);
        EXPECT_NEAR (aPbr.HasMember ("metallicFactor") ? aPbr["metallicFactor"].GetFloat() : 1.f, aCase.myMetallic, 1e-6f);
        EXPECT_NEAR (aPbr.HasMember ("roughnessFactor") ? aPbr["roughnessFactor"].GetFloat() : 1.f, aCase.myRoughness, 1e-6f);
        // No default is filled in here: an opaque material must have no alphaMode member, and one
        // spelled out as "OPAQUE" would fail.
        EXPECT_EQ (std::string (aMaterial.HasMember ("alphaMode") ? aMaterial["alphaMode"].GetString() : ""),
                   aCase.myAlphaMode);
    }
}

TEST (GLTF_WriterTest, PerVertexColorsAreColor0WithoutMaterial)
{
    velto::ModelData_IndexedTriangleSet aSet = CubeSet();
    std::vector<ModelData_Color> aColors;
    // One colour per corner of the cube, in eighths, which floats hold exactly.
    for (int i = 0; i < 8; ++i) {
        aColors.emplace_back (i / 8.f, 0.5f, 1.f - i / 8.f, 1.f);
    }
    std::vector<int> aColorIndices;
    // Gives each triangle corner the colour of its position: k = 7 is corner 1 of triangle 2.
    // Position and colour indices are thus equal, and no vertex has to be split.
    for (int k = 0; k < 36; ++k) {
        aColorIndices.push_back (aSet.CoordinateIndex (k / 3, k % 3));
    }
    aSet.AddColors (aColors.data(), aColors.size(), aColorIndices.data(), aColorIndices.size());
    ModelData_Part aPart = PartOf (aSet, "colored");
    // This red must not reach the file. glTF multiplies COLOR_0 by the material's base colour, so
    // a red material would take the green and blue out of the vertex colours.
    aPart.SetAppearance (Colored (1.f, 0.f, 0.f));
    ModelData_Model aModel;
    aModel.AddRoot (aPart);
    GLTFTest::Written aFile;
    WriteAndLoad (aModel, aFile);
    const rapidjson::Value& aPrimitive = aFile.myJson["meshes"][0]["primitives"][0];
    ASSERT_TRUE (aPrimitive["attributes"].HasMember ("COLOR_0"));
    EXPECT_FALSE (aPrimitive.HasMember ("material"));
    const rapidjson::Value& aColorAccessor = aFile.myJson["accessors"][aPrimitive["attributes"]["COLOR_0"].GetInt()];
    // Four components, so the alpha of the colours is kept.
    EXPECT_STREQ (aColorAccessor["type"].GetString(), "VEC4");
    // Still the eight corners; colours indexed apart from the positions would give more vertices.
    EXPECT_EQ (aColorAccessor["count"].GetInt(), 8);
}

TEST (GLTF_WriterTest, SetWithVerticesButNoTrianglesIsLeftOutWithAWarning)
{
    const velto::ModelData_Point aPoints[3] = { { 0., 0., 0. }, { 1., 0., 0. }, { 0., 1., 0. } };
    velto::ModelData_IndexedTriangleSet aLoose ((velto::ModelData_BaseObject::initialized()));
    // Coordinates without indices: the set has vertices but no triangle refers to them. The two
    // assertions below make sure that this is what was built.
    aLoose.AddCoordinates (aPoints, 3, nullptr, 0);
    ASSERT_EQ (aLoose.NumberOfVertices(), 3);
    ASSERT_EQ (aLoose.NumberOfFaces(), 0);
    ModelData_Model aModel;
    aModel.AddRoot (PartOf (aLoose, "loose"));
    aModel.AddRoot (PartOf (CubeSet(), "cube"));
    VeltoTest::LogCapture aLog;
    GLTFTest::Written     aFile;
    WriteAndLoad (aModel, aFile);
    EXPECT_EQ (aLog.Count ("no triangles"), 1u) << aLog.All();
    // Only the cube's indices and positions: the loose points leave no accessor behind.
    EXPECT_EQ (Count (aFile.myJson, "accessors"), 2u);
    // The part keeps its node, so the tree still shows the model's structure.
    EXPECT_FALSE (aFile.myJson["nodes"][0].HasMember ("mesh"));
    EXPECT_TRUE (aFile.myJson["nodes"][1].HasMember ("mesh"));

    // Alone it leaves nothing to write.
    ModelData_Model aLone;
    aLone.AddRoot (PartOf (aLoose, "loose"));
    GLTF_Writer aWriter;
    // Here the transfer itself fails, whereas beside the cube the same set only caused a warning.
    EXPECT_FALSE (aWriter.Transfer (aLone));
}

// Two kinds of failure are told apart. A model with content but no triangles discards what an
// earlier transfer left, while an empty model leaves it in place.
TEST (GLTF_WriterTest, FailedTransferLeavesNothingToWrite)
{
    velto::ModelData_PolyLineSet aLines ((velto::ModelData_BaseObject::initialized()));
    const velto::ModelData_Point aLine[2] = { { 0., 0., 0. }, { 1., 0., 0. } };
    aLines.AddPolyLine (aLine, 2);
    ModelData_Model aLinesOnly;
    aLinesOnly.AddRoot (PartOf (aLines, "lines"));
    ModelData_Model aCube;
    aCube.AddRoot (PartOf (CubeSet(), "cube"));

    GLTF_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aCube));
    // The cube transferred just before must be gone after this, or the next WriteFile would write
    // a model the caller did not ask for.
    EXPECT_FALSE (aWriter.Transfer (aLinesOnly));
    const std::string aPath = Path ("after-failure.glb");
    // Clears away a file from an earlier run, which would spoil the check that none is written.
    // Removing a file that is not there is no error.
    std::filesystem::remove (aPath);
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath)));
    EXPECT_FALSE (std::filesystem::exists (aPath));

    // An empty model changes nothing: the earlier document stays.
    ASSERT_TRUE (aWriter.Transfer (aCube));
    EXPECT_FALSE (aWriter.Transfer (ModelData_Model()));
    EXPECT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath)));
    GLTFTest::Written aFile;
    GLTFTest::Load (aPath, aFile);
    ASSERT_TRUE (aFile.myIsOk);
    // One node, the cube's: the file comes from the transfer before the empty model.
    EXPECT_EQ (Count (aFile.myJson, "nodes"), 1u);

    // Nothing transferred at all.
    GLTF_Writer aFresh;
    EXPECT_FALSE (aFresh.WriteFile (Base_UTF16String (Path ("never.glb"))));
    std::ostringstream aStream;
    // Transferred with success first, so the false that follows is due to the stream and not to a
    // missing document.
    ASSERT_TRUE (aFresh.Transfer (aCube));
    EXPECT_FALSE (aFresh.WriteFile (aStream));
}

TEST (GLTF_WriterTest, UnwritableOutputGivesFalseAndNoFile)
{
    ModelData_Model aModel;
    aModel.AddRoot (PartOf (CubeSet(), "cube"));
    const std::string aDir = VeltoTest::TempDir();
    // A directory in the way of the buffer file: the manifest must not stay.
    aModel.SetName (Base_UTF16String ("blocked"));
    // The buffer of "blocked.gltf" is to be called "blocked.bin". A directory of that name cannot
    // be opened for writing, so the failure comes at the buffer and not at the manifest.
    std::filesystem::create_directories (aDir + "/blocked.bin");
    for (const auto aFormat : { GLTF_WriterParameters::GLTF, GLTF_WriterParameters::GLB }) {
        // The writer does not create missing folders, in either form; the call fails and leaves
        // nothing behind.
        const std::string aMissing = aDir + "/no/such/folder/out.gltf";
        EXPECT_FALSE (GLTFTest::Write (aModel, aMissing, aFormat));
        EXPECT_FALSE (std::filesystem::exists (aMissing));
    }
    const std::string aManifest = aDir + "/blocked.gltf";
    EXPECT_FALSE (GLTFTest::Write (aModel, aManifest, GLTF_WriterParameters::GLTF));
    // Removing only the buffer would leave a manifest that points to a file which does not exist.
    EXPECT_FALSE (std::filesystem::exists (aManifest));
}

TEST (GLTF_WriterTest, FilesOfTheTwoForms)
{
    ModelData_Model aModel;
    aModel.AddRoot (PartOf (CubeSet(), "cube"));
    // myFiles is the complete content of the folder after writing, so a temporary file left behind
    // fails the case too. An empty myUri means that the buffer must have no uri.
    struct Case
    {
        const char*                          myWhat;
        const char*                          myModelName;
        GLTF_WriterParameters::GLTFFormatType myFormat;
        const char*                          myOutput;
        std::set<std::string>                myFiles;
        const char*                          myUri;
    };
    // In the name with blanks the two bytes of the last character become a single "_". The hash
    // keeps that buffer apart from the one of "a_b_c_d_.gltf", whose name needs no change and gets
    // no hash. An output called "out.bin" would be overwritten by its own buffer, hence
    // "out_1.bin".
    const Case aCases[] = {
        { "GLB is one file", "model", GLTF_WriterParameters::GLB, "out.glb", { "out.glb" }, "" },
        // The buffer is named after the output file, whatever the model's name.
        { "text: manifest and buffer", "model", GLTF_WriterParameters::GLTF, "out.gltf", { "out.gltf", "out.bin" }, "out.bin" },
        { "unnamed model", "", GLTF_WriterParameters::GLTF, "out.gltf", { "out.gltf", "out.bin" }, "out.bin" },
        { "model name with a separator", "sub/dir\\name", GLTF_WriterParameters::GLTF, "out.gltf",
          { "out.gltf", "out.bin" }, "out.bin" },
        // A buffer named so that its uri needs no escaping: each other
        // character "_", and a hash of the name, which "a_b_c_d_" lacks.
        { "blanks, percent, hash, non-ASCII", "model", GLTF_WriterParameters::GLTF, "a b%c#d\xC3\xA9.gltf",
          { "a b%c#d\xC3\xA9.gltf", "a_b_c_d_-11e773d1.bin" }, "a_b_c_d_-11e773d1.bin" },
        { "output without extension", "model", GLTF_WriterParameters::GLTF, "out", { "out", "out.bin" }, "out.bin" },
        { "output named like its buffer", "model", GLTF_WriterParameters::GLTF, "out.bin", { "out.bin", "out_1.bin" }, "out_1.bin" },
        { "the same name reduced", "model", GLTF_WriterParameters::GLTF, "a_b_c_d_.gltf",
          { "a_b_c_d_.gltf", "a_b_c_d_.bin" }, "a_b_c_d_.bin" },
    };
    int aNumber = 0;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myWhat);
        // A folder for each case, since the listing below must show the files of that case alone.
        const std::string aDir = VeltoTest::TempDir() + "/case" + std::to_string (aNumber++);
        std::filesystem::create_directories (aDir);
        // The same model is renamed for each case; the expected files show that its name has no
        // influence.
        aModel.SetName (Base_UTF16String (aCase.myModelName));
        ASSERT_TRUE (GLTFTest::Write (aModel, aDir + "/" + aCase.myOutput, aCase.myFormat));
        std::set<std::string> aFiles;
        for (const auto& anEntry : std::filesystem::directory_iterator (aDir)) {
            aFiles.insert (anEntry.path().filename().string());
        }
        EXPECT_EQ (aFiles, aCase.myFiles);
        GLTFTest::Written aFile;
        GLTFTest::Load (aDir + "/" + aCase.myOutput, aFile);
        ASSERT_TRUE (aFile.myIsOk);
        const rapidjson::Value& aBuffer = aFile.myJson["buffers"][0];
        EXPECT_EQ (std::string (aBuffer.HasMember ("uri") ? aBuffer["uri"].GetString() : ""), aCase.myUri);
        // The length stated in the manifest must match the data loaded, whether from the container
        // or from the file beside it.
        EXPECT_EQ (size_t (aBuffer["byteLength"].GetUint()), aFile.myBinary.size());
    }
}

// Two models of one name written as text into one folder keep a buffer
// each; a buffer file there that the writer did not make is replaced only
// with a warning that names it, its own files again without one.
TEST (GLTF_WriterTest, BufferFilesOfOneFolder)
{
    const std::string aDir = VeltoTest::TempDir() + "/one_folder";
    // Starts from an empty folder, so that files of an earlier run cannot bring a message into the
    // log checked first.
    std::filesystem::remove_all (aDir);
    std::filesystem::create_directories (aDir);
    // Equal names but different content, one cube against two: if the models shared a buffer file,
    // the second would overwrite the first and the lengths below would no longer match.
    ModelData_Model aSmall, aLarge;
    aSmall.AddRoot (PartOf (CubeSet(), "cube"));
    aSmall.SetName (Base_UTF16String ("part"));
    aLarge.AddRoot (PartOf (CubeSet(), "one"));
    aLarge.AddRoot (PartOf (CubeSet(), "two"));
    aLarge.SetName (Base_UTF16String ("part"));
    {
        VeltoTest::LogCapture aLog;
        ASSERT_TRUE (GLTFTest::Write (aSmall, aDir + "/screw.gltf", GLTF_WriterParameters::GLTF));
        ASSERT_TRUE (GLTFTest::Write (aLarge, aDir + "/assembly.gltf", GLTF_WriterParameters::GLTF));
        EXPECT_EQ (aLog.Count ("glTF writer"), 0u) << aLog.All();
    }
    // Checked only after both were written, when a clash of names would already have done its
    // damage.
    for (const auto& aCase : { std::make_pair ("screw", 1u), std::make_pair ("assembly", 2u) }) {
        GLTFTest::Written aFile;
        GLTFTest::Load (aDir + "/" + aCase.first + ".gltf", aFile);
        ASSERT_TRUE (aFile.myIsOk) << aCase.first;
        EXPECT_EQ (std::string (aFile.myJson["buffers"][0]["uri"].GetString()), std::string (aCase.first) + ".bin");
        EXPECT_EQ (Count (aFile.myJson, "meshes"), aCase.second) << aCase.first;
        EXPECT_EQ (size_t (aFile.myJson["buffers"][0]["byteLength"].GetUint()), aFile.myBinary.size()) << aCase.first;
    }

    // Someone else's file under the buffer's name.
    const std::string aForeign = aDir + "/other.bin";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the writer meets the file.
    std::ofstream (aForeign) << "not ours";
    GLTF_Writer aWriter;
    aWriter.Parameters().GLTFFormat() = GLTF_WriterParameters::GLTF;
    ASSERT_TRUE (aWriter.Transfer (aSmall));
    {
        VeltoTest::LogCapture aLog;
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String ((aDir + "/other.gltf").c_str())));
        // The message names the full path of the replaced file and must come once.
        EXPECT_EQ (aLog.Count ("glTF writer: " + aForeign + " existed and is replaced by this model's buffer"), 1u) << aLog.All();
        // Every line caught must be a warning: replacing the file is not an error, and the write
        // succeeds.
        EXPECT_EQ (aLog.Count ("WARNING"), aLog.Lines().size()) << aLog.All();
    }
    {
        VeltoTest::LogCapture aLog;
        // The same call again. The buffer now comes from the write before, so replacing it is no
        // longer worth a message.
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String ((aDir + "/other.gltf").c_str())));
        EXPECT_EQ (aLog.Count ("glTF writer"), 0u) << aLog.All();
    }
    GLTFTest::Written aFile;
    GLTFTest::Load (aDir + "/other.gltf", aFile);
    ASSERT_TRUE (aFile.myIsOk);
    // Shows that the foreign text was really replaced: the file's size is that of the model's
    // buffer.
    EXPECT_EQ (size_t (aFile.myJson["buffers"][0]["byteLength"].GetUint()), aFile.myBinary.size());
}

// A transfer starts a new document and does not add to the old one; otherwise the file would hold
// three nodes with "one" in front.
TEST (GLTF_WriterTest, SecondTransferReplacesTheFirst)
{
    ModelData_Model aOne, aTwo;
    aOne.AddRoot (PartOf (CubeSet(), "one"));
    aTwo.AddRoot (PartOf (CubeSet(), "two"));
    aTwo.AddRoot (PartOf (CubeSet(), "three"));
    GLTF_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aOne));
    ASSERT_TRUE (aWriter.Transfer (aTwo));
    const std::string aPath = Path ("second.glb");
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath)));
    // Written twice, the document stays the same.
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath)));
    GLTFTest::Written aFile;
    GLTFTest::Load (aPath, aFile);
    ASSERT_TRUE (aFile.myIsOk);
    ASSERT_EQ (Count (aFile.myJson, "nodes"), 2u);
    EXPECT_STREQ (aFile.myJson["nodes"][0]["name"].GetString(), "two");
    // Two parts with indices and positions each. Their cubes are built separately and are not
    // merged, although the geometry is equal.
    EXPECT_EQ (Count (aFile.myJson, "accessors"), 4u);
}

TEST (GLTF_WriterTest, ParametersDefaults)
{
    // Const, so the defaults are read through the const accessors.
    const velto::GLTF_WriterParameters aParameters;
    EXPECT_EQ (aParameters.GLTFFormat(), GLTF_WriterParameters::GLB);
    EXPECT_EQ (aParameters.LengthUnit(), velto::Base_LU_Meter);
    // Whatever the unit, coordinates are metres.
    ModelData_Model aModel;
    aModel.AddRoot (PartOf (CubeSet(), "cube"));
    GLTF_Writer aWriter;
    // The accessor returns a reference, so assigning to it changes the writer's parameters. It is
    // set before Transfer, to be in force for the whole conversion.
    aWriter.Parameters().LengthUnit() = velto::Base_LU_Millimeter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    const std::string aPath = Path ("mm.glb");
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath)));
    GLTFTest::Written aFile;
    GLTFTest::Load (aPath, aFile);
    // In millimetres the maximum would be 1000; glTF fixes the metre as its unit, so the parameter
    // must not change the coordinates.
    EXPECT_EQ (Floats (aFile.myJson["accessors"][1]["max"]), std::vector<float> ({ 1.f, 1.f, 1.f }));
}

} // namespace GLTF_WriterTest
