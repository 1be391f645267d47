/*
 * Exports models through OBJ_Writer into the temporary folder and checks what comes out: the OBJ
 * text, the material library, the log messages and the return values. Models are read from shared
 * OBJ files, meshed from a box, or built in memory by chaining MaterialAppearance, OneTriangle and
 * PartOf into a root of the model. Write() then takes a fresh writer through parameters, Transfer
 * and WriteFile, in that order. Many checks compare exact text, so a change in number format,
 * group naming or line order shows up here as a string mismatch. The round-trip checks instead
 * compare triangle counts and boxes as seen by several independent readers.
 */
#include <MeshTestSummary.hxx>
#include <OBJTestOracle.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_Helper.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <OBJ_Reader.hxx>
#include <OBJ_Writer.hxx>
#include <OBJ_WriterImpl.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

namespace OBJ_WriterTest {

using velto::Base_UTF16String;
using velto::ModelData_Appearance;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::ModelData_Point;
using velto::OBJ_Reader;
using velto::OBJ_Writer;

// The checks are EXPECT and not ASSERT because ASSERT returns without a value and so cannot stand
// in a function that returns a model. A failed read is therefore recorded and the caller goes on
// with whatever the model holds, which usually makes its later comparisons fail too.
ModelData_Model ReadModel (const std::string& thePath)
{
    OBJ_Reader aReader;
    EXPECT_TRUE (aReader.ReadFile (Base_UTF16String (thePath))) << thePath;
    ModelData_Model aModel;
    EXPECT_TRUE (aReader.Transfer (aModel)) << thePath;
    return aModel;
}

// First line expected in both the OBJ file and its library. The text is compared literally, so the
// version in it has to change together with the one the writer prints; the domain is taken from
// the product at run time.
std::string Header()
{
    return std::string ("# CAD Tornavell 3.7.0 (") + velto::internal::Base_Helper::ProductDomain() + ")";
}

// Each call makes a new writer, so parameters set for one export never leak into the next. The
// setup runs before Transfer so that both steps see the same parameters, and a failed Transfer
// skips WriteFile and gives false.
bool Write (const ModelData_Model& theModel, const std::string& thePath, const std::function<void (OBJ_Writer&)>& theSetup = {})
{
    OBJ_Writer aWriter;
    if (theSetup) {
        theSetup (aWriter);
    }
    return aWriter.Transfer (theModel) && aWriter.WriteFile (Base_UTF16String (thePath));
}

// Callers end a piece with a line break when a longer name must not match: "g A\n" does not count
// "g A_1\n".
size_t Count (const std::string& theText, const std::string& thePiece)
{
    size_t aCount = 0;
    // The search resumes one character after the last hit, not after its end, so overlapping hits
    // are counted as well.
    for (size_t aPos = theText.find (thePiece); aPos != std::string::npos; aPos = theText.find (thePiece, aPos + 1)) {
        ++aCount;
    }
    return aCount;
}

//! Distinct "usemtl" names of a file that its libraries define.
size_t UsedMaterials (const std::string& thePath)
{
    std::set<std::string> aUsed;
    std::istringstream    aText (MeshTest::FileText (thePath));
    for (std::string aLine; std::getline (aText, aLine);) {
        if (aLine.rfind ("usemtl ", 0) == 0) {
            // "usemtl " takes the indices 0 to 6, so a name whose last character is at index L has
            // L - 6 characters. For "usemtl Steel\r" the last index that is no carriage return is
            // 11, which gives 5 characters, "Steel". Without this trimming, files with Windows
            // line ends would yield names with a stray carriage return.
            aUsed.insert (aLine.substr (7, aLine.find_last_not_of ("\r") - 6));
        }
    }
    return aUsed.size();
}

// Read, written and read again by our reader, the kernel's and assimp.
TEST (OBJ_WriterTest, SharedFilesRoundTrip)
{
    // Both files are exported to the same out.obj, so all comparisons for one file have to be
    // finished before the loop moves on.
    for (const char* aFile : { "obj/WusonOBJ.obj", "obj/spider.obj" }) {
        const std::string aPath = VeltoTest::DataPath (aFile);
        VELTO_REQUIRE_DATA (aPath);
        const ModelData_Model     aModel    = ReadModel (aPath);
        const MeshTest::Summary   aSummary  = MeshTest::Summarize (aModel);
        const OBJTest::KernelRead anOriginal = OBJTest::ReadWithKernel (aPath);
        const std::string         anOut      = VeltoTest::TempDir() + "/out.obj";
        ASSERT_TRUE (Write (aModel, anOut)) << aFile;
        EXPECT_TRUE (std::filesystem::exists (VeltoTest::TempDir() + "/out.mtl")) << aFile;

        const MeshTest::Summary aBack = MeshTest::Summarize (ReadModel (anOut));
        EXPECT_EQ (aBack.myTotal, aSummary.myTotal) << aFile;
        EXPECT_EQ (aBack.myNames.size(), aSummary.myNames.size()) << aFile;
        // Coordinates are written with six decimals, so rounding moves a value by at most half a
        // millionth; the tolerance leaves room above that.
        MeshTest::ExpectSameBox (aBack.myBox, aSummary.myBox, 1.e-5, aFile);

        const OBJTest::KernelRead aKernel = OBJTest::ReadWithKernel (anOut);
        ASSERT_TRUE (aKernel.myIsRead) << aFile;
        EXPECT_EQ (aKernel.myTriangles, aSummary.myTotal) << aFile;
        MeshTest::ExpectSameBox (aKernel.myBox, aSummary.myBox, 1.e-5, aFile);
        // The colours are compared with what the kernel reads from the source file and not with
        // our own model, so an error made alike by our reader and our writer cannot cancel out.
        EXPECT_EQ (aKernel.myColours, anOriginal.myColours) << aFile;

        MeshTest::AssimpInfo anInfo, anInfoOriginal;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (anOut, anInfo)) << "assimp info (scripts/install-deps.sh installs assimp-utils)";
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aPath, anInfoOriginal));
        // The face count is accepted as a range: from the total without its degenerate triangles
        // up to the full total, since assimp may drop triangles that have no area.
        EXPECT_LE (anInfo.myFaces, aSummary.myTotal) << aFile;
        EXPECT_GE (anInfo.myFaces, aSummary.myTotal - aSummary.myDegenerate) << aFile;
        // assimp merges materials equal in value (spider's textures, which
        // differ, are not written by default): at most as many as were used.
        EXPECT_LE (anInfo.myMaterials, anInfoOriginal.myMaterials) << aFile;
        EXPECT_GE (anInfo.myMaterials, 1u) << aFile;
        const std::string aMtl = MeshTest::FileText (VeltoTest::TempDir() + "/out.mtl");
        // The library must hold one entry per distinct name the source file uses: a material that
        // is used twice is defined once, and one that no "usemtl" line names adds nothing.
        EXPECT_EQ (Count (aMtl, "newmtl "), UsedMaterials (aPath)) << aFile;
        double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
        aSummary.myBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
        EXPECT_NEAR (anInfo.myMin[0], aXmin, 1.e-3) << aFile;
        EXPECT_NEAR (anInfo.myMax[1], aYmax, 1.e-3) << aFile;
    }
}

// A right triangle with legs of length 1, its right angle at theX on the x axis. Only points are
// given, without normals or indices; different values of theX keep the sets of one part from
// coinciding.
velto::ModelData_IndexedTriangleSet OneTriangle (double theX, const ModelData_Appearance& theAppearance = ModelData_Appearance())
{
    const ModelData_Point aPoints[] = { { theX, 0., 0. }, { theX + 1., 0., 0. }, { theX, 1., 0. } };
    // The inner parentheses make the argument an expression for certain, so the line cannot be
    // parsed as the declaration of a function.
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints, 3);
    // A null appearance is not set at all, which leaves the set without a material; the writer
    // then puts "usemtl NoMaterial" before its faces.
    if (!theAppearance.IsNull()) {
        aSet.SetAppearance (theAppearance);
    }
    return aSet;
}

// All sets go into a single representation of one part. The writer still gives each set a group of
// its own, so a part of three sets yields three "g" lines each time it occurs.
ModelData_Part PartOf (const std::string& theName, const std::vector<velto::ModelData_IndexedTriangleSet>& theSets)
{
    velto::ModelData_PolyRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    for (const auto& aSet : theSets) {
        aRep.Add (aSet);
    }
    return ModelData_Part (aRep, Base_UTF16String (theName));
}

// Shininess is given on the model's scale, where 128 comes out as "Ns 1000"; the writer multiplies
// by 1000 / 128, so 10 becomes 78.125.
ModelData_Appearance MaterialAppearance (const std::string& theName, float theShininess, const velto::ModelData_Color& theDiffuse)
{
    velto::ModelData_MaterialObject aMaterial ((velto::ModelData_BaseObject::initialized()));
    aMaterial.SetName (Base_UTF16String (theName));
    aMaterial.SetShininess (theShininess);
    aMaterial.SetDiffuseColor (theDiffuse);
    return ModelData_Appearance (aMaterial);
}

// Instances, several sets per part, names, units, materials: the text as
// it is written.
TEST (OBJ_WriterTest, GroupsMaterialsAndNumbers)
{
    // Two different materials share the name "Steel" on purpose: the library cannot define one
    // name twice, so the second is expected under the generated name Material_1.
    const ModelData_Appearance aSteel1 = MaterialAppearance ("Steel", 128.f, velto::ModelData_Color (0.8f, 0.1f, 0.1f, 0.5f));
    const ModelData_Appearance aSteel2 = MaterialAppearance ("Steel", 10.f, velto::ModelData_Color (0.f, 0.f, 1.f));
    const ModelData_Part anA = PartOf ("A", { OneTriangle (0., aSteel1) });
    const ModelData_Part aThree = PartOf ("my part", { OneTriangle (0., aSteel2), OneTriangle (1.), OneTriangle (2.) });
    ModelData_Model      aModel;
    velto::ModelData_Assembly anAssembly (Base_UTF16String ("asm"));
    anAssembly.AddInstance (anA, velto::ModelData_Transformation (velto::ModelData_Vector (0., 0., 0.)));
    // The shift of 10 units is expected as 1.000000, as the centimetre setting divides lengths by
    // 10. It also shows that the placement of an instance is applied to the coordinates
    // themselves, since OBJ has no instances.
    anAssembly.AddInstance (anA, velto::ModelData_Transformation (velto::ModelData_Vector (10., 0., 0.)));
    aModel.AddRoot (anAssembly);
    aModel.AddRoot (aThree);
    aModel.AddRoot (aThree);

    const std::string aPath = VeltoTest::TempDir() + "/a.b.obj";
    ASSERT_TRUE (Write (aModel, aPath, [] (OBJ_Writer& theWriter) {
        theWriter.Parameters().LengthUnit()           = velto::Base_LU_Centimeter;
        theWriter.Parameters().ReplaceSpacesInNames() = true;
    }));
    const std::string aText = MeshTest::FileText (aPath);
    // The object count is 4 because occurrences count, not parts: A stands twice in the assembly
    // and the three-set part is twice a root. Vertex numbers start at 1 and run on through the
    // whole file, so the second A uses 4 5 6.
    const std::string anExpectedStart = Header() + "\n# Object Count: 4\nmtllib a.b.mtl\ng A\n"
        "v 0.000000 0.000000 0.000000\nv 0.100000 0.000000 0.000000\nv 0.000000 0.100000 0.000000\n"
        "usemtl Steel\nf 1 2 3\ng A_1\nv 1.000000 0.000000 0.000000\nv 1.100000 0.000000 0.000000\nv 1.000000 0.100000 0.000000\n"
        "usemtl Steel\nf 4 5 6\ng my_part\n";
    EXPECT_EQ (aText.substr (0, anExpectedStart.size()), anExpectedStart);
    // The part of three sets stands twice: each occurrence names its sets.
    EXPECT_EQ (Count (aText, "usemtl Material_1\n"), 2u);
    // Two of the three sets have no material and the part occurs twice, hence 4.
    EXPECT_EQ (Count (aText, "usemtl NoMaterial\n"), 4u);
    // The last face proves the running numbers: two triangles of A and six of the other part make
    // 24 vertices, so the final triangle is 22 23 24.
    for (const char* aLine : { "g my_part-1\nv", "g my_part-2\n", "g my_part_1\n", "g my_part_2-1\n", "g my_part_2-2\n", "f 22 23 24\n" }) {
        EXPECT_EQ (Count (aText, aLine), 1u) << aLine;
    }
    const std::string aMtl = MeshTest::FileText (VeltoTest::TempDir() + "/a.b.mtl");
    // The 21 characters after the header are the line break, the 19 characters of the count line
    // and its own line break. NoMaterial is not part of the count.
    EXPECT_EQ (aMtl.substr (0, Header().size() + 21), Header() + "\n# Material Count: 2\n");
    EXPECT_EQ (Count (aMtl, "\nnewmtl Steel\nNs 1000.000000\nKa "), 1u) << aMtl;
    EXPECT_EQ (Count (aMtl, "Kd 0.800000 0.100000 0.100000\n"), 1u) << aMtl;
    EXPECT_EQ (Count (aMtl, "\nnewmtl Material_1\nNs 78.125000\n"), 1u) << aMtl;
    EXPECT_EQ (Count (aMtl, "map_"), 0u);

    // Without duplicate handling and without the library.
    ASSERT_TRUE (Write (aModel, aPath, [] (OBJ_Writer& theWriter) {
        theWriter.Parameters().OverrideDuplicateNames() = false;
        theWriter.Parameters().ToGenerateMtlFile()      = false;
    }));
    const std::string aPlain = MeshTest::FileText (aPath);
    EXPECT_EQ (Count (aPlain, "g A\n"), 2u);
    // With neither renaming nor replaced spaces, each of the three sets carries the plain part
    // name in both occurrences, which gives 6 equal lines.
    EXPECT_EQ (Count (aPlain, "g my part\n"), 6u);
    EXPECT_EQ (Count (aPlain, "mtllib"), 0u);
    EXPECT_EQ (Count (aPlain, "usemtl"), 0u);
}

// OBJ has no spelling for a value that is no number: a corner at NaN or
// infinity is written as 0 and its triangle left out, a material value is
// written as 0, with one WARNING each; the kernel's reader finds the other
// triangle.
TEST (OBJ_WriterTest, NonFiniteNumbersAreNeverWritten)
{
    const double          aNaN      = std::numeric_limits<double>::quiet_NaN();
    const double          anInf     = std::numeric_limits<double>::infinity();
    // The points are used in threes without indices, so they form two triangles. The first is
    // sound; each corner of the second has exactly one bad number, which gives the 3 values and
    // the 1 triangle in the expected warning.
    const ModelData_Point aPoints[] = { { 0., 0., 0. }, { 1., 0., 0. }, { 0., 1., 0. },
                                        { aNaN, 0., 0. }, { 1., anInf, 0. }, { 0., 1., -anInf } };
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints, 6);
    aSet.SetAppearance (MaterialAppearance ("Broken", 10.f, velto::ModelData_Color (static_cast<float> (aNaN), 0.5f, 0.5f)));
    ModelData_Model aModel;
    aModel.AddRoot (PartOf ("part", { aSet }));

    const std::string     aPath = VeltoTest::TempDir() + "/nonfinite.obj";
    // The capture has to exist before the export, as it is the export that logs the warnings.
    VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
    ASSERT_TRUE (Write (aModel, aPath));
    for (const std::string& aFile : { aPath, VeltoTest::TempDir() + "/nonfinite.mtl" }) {
        std::string aText = MeshTest::FileText (aFile);
        // Lower case makes the search catch spellings such as "NaN" and "INF" too. The lambda
        // takes unsigned char because std::tolower is undefined for negative values. Names that
        // end up in these files must not contain "nan" or "inf" themselves; "nonfinite" does not.
        std::transform (aText.begin(), aText.end(), aText.begin(), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
        EXPECT_EQ (Count (aText, "nan"), 0u) << aText;
        EXPECT_EQ (Count (aText, "inf"), 0u) << aText;
    }
    EXPECT_EQ (aLog.Count ("OBJ writer: 3 coordinates, normal or texture values that are no numbers (NaN or infinite) are written as 0; "
                           "the 1 triangles with such a corner are left out"),
               1u)
        << aLog.All();
    EXPECT_EQ (aLog.Count ("OBJ writer: 1 material values that are no numbers (NaN or infinite) are written as 0"), 1u) << aLog.All();
    const OBJTest::KernelRead aRead = OBJTest::ReadWithKernel (aPath);
    EXPECT_TRUE (aRead.myIsRead);
    EXPECT_EQ (aRead.myTriangles, 1u);
}

TEST (OBJ_WriterTest, NormalsAndTextures)
{
    velto::ModelData_TextureParameters aParameters ((velto::ModelData_BaseObject::initialized()));
    aParameters.SetScale (2., 2.);
    aParameters.SetWrapMode (velto::ModelData_TextureWrapMode::Clamp, velto::ModelData_TextureWrapMode::Clamp);
    ModelData_Appearance aWood = MaterialAppearance ("wood", 0.f, velto::ModelData_Color (1.f, 1.f, 1.f));
    // The texture in a folder of its own: the library written with textures
    // names the copy beside it.
    const std::string aTexture = VeltoTest::TempDir() + "/tex/wood.png";
    std::filesystem::create_directories (VeltoTest::TempDir() + "/tex");
    // The stream is a temporary that is destroyed at the end of the statement, so the file is
    // flushed and closed before the writer copies it.
    std::ofstream (aTexture) << "\x89PNG\r\n\x1a\n an image"; // what a PNG starts with
    aWood.Add (velto::ModelData_FileTexture (Base_UTF16String (aTexture.c_str()), velto::ModelData_TextureType::Diffuse, aParameters));
    velto::ModelData_IndexedTriangleSet aSet = OneTriangle (0., aWood);
    const velto::internal::ModelData_BaseVector<float> aNormals[] = { { 0.f, 0.f, 1.f } };
    // All three corners share the single normal, so the faces end in normal number 1 while the
    // positions run from 1 to 3.
    const int anIndices[] = { 0, 0, 0 };
    aSet.AddNormals (aNormals, 1, anIndices, 3);
    const velto::ModelData_Point2d aUVs[] = { { 0., 0. }, { 1., 0. }, { 0., 1. } };
    const int aUVIndices[] = { 0, 1, 2 };
    aSet.AddUVCoordinates (aUVs, 3, aUVIndices, 3);
    ModelData_Model aModel;
    aModel.AddRoot (PartOf ("T", { aSet }));
    const std::string aPath = VeltoTest::TempDir() + "/t.obj";

    ASSERT_TRUE (Write (aModel, aPath));
    const std::string aDefault = MeshTest::FileText (aPath);
    EXPECT_EQ (Count (aDefault, "vn 0.000000 0.000000 1.000000\n"), 1u);
    // The empty place between the slashes is the texture index, left out because texture
    // coordinates are not written by default.
    EXPECT_EQ (Count (aDefault, "f 1//1 2//1 3//1\n"), 1u);
    EXPECT_EQ (Count (aDefault, "vt "), 0u);
    EXPECT_EQ (Count (MeshTest::FileText (VeltoTest::TempDir() + "/t.mtl"), "map_"), 0u);

    ASSERT_TRUE (Write (aModel, aPath, [] (OBJ_Writer& theWriter) { theWriter.Parameters().WriteTextures() = true; }));
    const std::string aTextured = MeshTest::FileText (aPath);
    EXPECT_EQ (Count (aTextured, "vt "), 3u);
    EXPECT_EQ (Count (aTextured, "f 1/1/1 2/2/1 3/3/1\n"), 1u);
    // Clamping and the scale of 2 by 2 become options in front of the file name, with 1 for the
    // third direction. The name has no folder, since the image is copied next to the library.
    EXPECT_EQ (Count (MeshTest::FileText (VeltoTest::TempDir() + "/t.mtl"), "map_Kd -clamp on -s 2.000000 2.000000 1.000000 wood.png\n"), 1u);
    EXPECT_EQ (MeshTest::FileText (VeltoTest::TempDir() + "/wood.png"), "\x89PNG\r\n\x1a\n an image");

    ASSERT_TRUE (Write (aModel, aPath, [] (OBJ_Writer& theWriter) { theWriter.Parameters().WriteNormals() = false; }));
    EXPECT_EQ (Count (MeshTest::FileText (aPath), "f 1 2 3\n"), 1u);
}

TEST (OBJ_WriterTest, BRepPartsAreMeshed)
{
    ModelData_Model aModel;
    velto::ModelData_ShapeConverter::Add (BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), aModel, false);
    const std::string aPath = VeltoTest::TempDir() + "/box.obj";
    ASSERT_TRUE (Write (aModel, aPath));
    const MeshTest::Summary aBack = MeshTest::Summarize (ReadModel (aPath));
    // A box has 6 flat faces, each split into 2 triangles.
    EXPECT_EQ (aBack.myTotal, 12u);
    double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    aBack.myBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    EXPECT_NEAR (aZmax, 30., 1.e-6);
}

TEST (OBJ_WriterTest, Failures)
{
    ModelData_Model aModel;
    aModel.AddRoot (PartOf ("A", { OneTriangle (0., MaterialAppearance ("m", 1.f, velto::ModelData_Color (1.f, 0.f, 0.f))) }));
    // A file left by an earlier run would make the check for its absence fail.
    std::filesystem::remove (VeltoTest::TempDir() + "/none.obj");
    OBJ_Writer anEmpty;
    EXPECT_FALSE (anEmpty.Transfer (ModelData_Model()));
    EXPECT_FALSE (anEmpty.WriteFile (Base_UTF16String (VeltoTest::TempDir() + "/none.obj")));
    EXPECT_FALSE (std::filesystem::exists (VeltoTest::TempDir() + "/none.obj"));

    // Writing to a caller's stream is not offered: the library's path follows the file's.
    OBJ_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    std::ostringstream aStream;
    // The refusal must not spoil the writer: the same object, with the model it already took over,
    // writes x.obj below.
    EXPECT_FALSE (aWriter.WriteFile (aStream));

    // A library that cannot be written is a WARNING; the OBJ file is complete.
    const std::string aDir = VeltoTest::TempDir();
    // A folder with the library's name blocks the creation of that file, while x.obj itself can
    // still be written.
    std::filesystem::create_directories (aDir + "/x.mtl");
    {
        VeltoTest::LogCapture aLog;
        EXPECT_TRUE (aWriter.WriteFile (Base_UTF16String (aDir + "/x.obj")));
        EXPECT_EQ (aLog.Count ("Could not generate a mtl-file"), 1u) << aLog.All();
    }

    // A cancelled export gives false, says so and leaves no file.
    OBJ_Writer aCancelled;
    ASSERT_TRUE (aCancelled.Transfer (aModel));
    // Cancelled only after Transfer has succeeded, so it is WriteFile that has to notice it.
    aCancelled.ProgressStatus().Cancel();
    VeltoTest::LogCapture aLog;
    EXPECT_FALSE (aCancelled.WriteFile (Base_UTF16String (aDir + "/c.obj")));
    EXPECT_EQ (aLog.Count ("cancelled"), 1u) << aLog.All();
    EXPECT_FALSE (std::filesystem::exists (aDir + "/c.obj"));
    EXPECT_EQ (velto::internal::OBJ_WriterImpl::MtlPathOf (Base_UTF16String ("out.obj")), Base_UTF16String ("out.mtl"));
}

} // namespace OBJ_WriterTest
