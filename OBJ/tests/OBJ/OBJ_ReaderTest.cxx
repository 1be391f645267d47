/*
 * Runs the OBJ reader on small written texts, material libraries and shared sample files, and
 * compares the resulting model and the logged messages with the expected ones. ReadText writes a
 * text to disk and hands its path to ReadPath, which configures a reader, reads, transfers and
 * returns flags, model and summary together as a Read. Sets then flattens the model into triangle
 * sets paired with the appearance that applies, and the colour, material and texture checks work
 * on that list. A log capture has to be created before the read whose messages it counts.
 */
#include <MeshTestSummary.hxx>
#include <OBJTestOracle.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureSet.hxx>
#include <OBJ_Reader.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <filesystem>

namespace OBJ_ReaderTest {

using velto::Base_UTF16String;
using velto::ModelData_Appearance;
using velto::ModelData_IndexedTriangleSet;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::OBJ_Reader;

// The outcome of one read. The two flags are kept apart because ReadPath transfers whatever
// ReadFile returned, so a test can check that a failed read also makes the transfer fail.
struct Read
{
    bool              myRead        = false;
    bool              myTransferred = false;
    ModelData_Model   myModel;
    // Taken from myModel after the transfer; a read that gave nothing shows as empty lists and a
    // total of 0.
    MeshTest::Summary mySummary;
};

// The defaults are parallel part building, no enforced grouping and millimetres. A failure is
// handed back in the flags, not asserted here, so that tests of bad input can use the same path.
Read ReadPath (const std::string& thePath, bool theParallel = true, bool theEnforce = false,
               velto::Base_LengthUnit theUnit = velto::Base_LU_Millimeter)
{
    OBJ_Reader aReader;
    // The parameters have to be set before ReadFile, which does the parsing they govern.
    aReader.Parameters().Impl()->myConcurrency = theParallel;
    aReader.Parameters().EnforceGrouping()     = theEnforce;
    aReader.Parameters().SetLengthUnit (theUnit);
    Read aResult;
    aResult.myRead        = aReader.ReadFile (Base_UTF16String (thePath));
    aResult.myTransferred = aReader.Transfer (aResult.myModel);
    aResult.mySummary     = MeshTest::Summarize (aResult.myModel);
    return aResult;
}

//! Writes the text as a file of the test's own folder and reads it.
Read ReadText (const std::string& theText, const std::string& theName = "t.obj", bool theEnforce = false)
{
    // Calls that use the same name share one path, so each text is read before the next one is
    // written. Texts that name a library rely on this folder too: the reader looks for libraries
    // beside the OBJ file.
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    MeshTest::WriteText (aPath, theText);
    return ReadPath (aPath, true, theEnforce);
}

//! Every triangle set of every part with the appearance that applies.
std::vector<std::pair<ModelData_IndexedTriangleSet, ModelData_Appearance> > Sets (const ModelData_Model& theModel)
{
    // The list follows the order of the model's elements and, within a part, the order of its
    // sets. Tests index into it (aSets[0] for object A, and so on), so a change of that order
    // breaks them.
    std::vector<std::pair<ModelData_IndexedTriangleSet, ModelData_Appearance> > aSets;
    for (ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        const velto::ModelData_SceneGraphElement& anElement = anIt.Next();
        // The exact type is tested first because the static_cast below checks nothing; elements
        // other than parts are skipped.
        if (anElement.TypeId() != ModelData_Part::GetTypeId()) {
            continue;
        }
        const ModelData_Part&                      aPart = static_cast<const ModelData_Part&> (anElement);
        const velto::ModelData_PolyRepresentation aRep  = aPart.PolyRepresentation (velto::ModelData_RM_Any);
        // The null test stands before Get() in the condition, so a part without a representation
        // contributes no set and its size is not asked for.
        for (size_t i = 0; !aRep.IsNull() && i < aRep.Get().Size(); ++i) {
            // This cast is unchecked: it presumes that the reader gives parts made of indexed
            // triangle sets and no other kind of shape.
            const auto& aSet = static_cast<const ModelData_IndexedTriangleSet&> (aRep.Get().Element (i));
            // A set's own appearance wins over the part's. Where neither exists the second member
            // is null, which tests use to tell that no material was applied.
            aSets.emplace_back (aSet, aSet.Appearance().IsNull() ? aPart.Appearance() : aSet.Appearance());
        }
    }
    return aSets;
}

// Distinct diffuse colours without regard to order, repetition or alpha: two sets in the same red
// give one entry. Sets without a material add nothing, so a model without materials gives an empty
// set.
OBJTest::ColourSet Colours (const ModelData_Model& theModel)
{
    OBJTest::ColourSet aColours;
    for (const auto& aSet : Sets (theModel)) {
        if (!aSet.second.IsNull() && !aSet.second.Material().IsNull()) {
            const velto::ModelData_Color& aColor = aSet.second.Material().DiffuseColor();
            aColours.insert (OBJTest::Key (aColor.R(), aColor.G(), aColor.B()));
        }
    }
    return aColours;
}

// Every shared OBJ file against the kernel's reader: triangles, box and the
// diffuse colours of the materials used; parallel and sequential part
// building give the same roots in the same order.
TEST (OBJ_ReaderTest, SharedFilesAgainstKernelReader)
{
    const struct
    {
        const char* myFile;
        // A fixed count besides the kernel's own, so that both readers losing the same triangles
        // would still be noticed.
        size_t      myTriangles;
    } aCases[] = { { "obj/box.obj", 12 },     { "obj/cube_usemtl.obj", 12 }, { "obj/cube_with_vertexcolors.obj", 12 },
                   { "obj/spider.obj", 1368 }, { "obj/WusonOBJ.obj", 3732 } };
    for (const auto& aCase : aCases) {
        const std::string aPath = VeltoTest::DataPath (aCase.myFile);
        VELTO_REQUIRE_DATA (aPath);
        const Read aRead = ReadPath (aPath);
        // ASSERT leaves the whole test function, not just this turn of the loop: files after a
        // failing one are not tried in that run.
        ASSERT_TRUE (aRead.myRead) << aCase.myFile;
        ASSERT_TRUE (aRead.myTransferred) << aCase.myFile;
        EXPECT_EQ (aRead.mySummary.myTotal, aCase.myTriangles) << aCase.myFile;

        const OBJTest::KernelRead aKernel = OBJTest::ReadWithKernel (aPath);
        ASSERT_TRUE (aKernel.myIsRead) << aCase.myFile;
        EXPECT_EQ (aKernel.myTriangles, aRead.mySummary.myTotal) << aCase.myFile;
        MeshTest::ExpectSameBox (aRead.mySummary.myBox, aKernel.myBox, 1.e-5, aCase.myFile);
        EXPECT_EQ (Colours (aRead.myModel), aKernel.myColours) << aCase.myFile;

        // The second argument turns parallel building off. Names and triangle counts are compared
        // as lists, so the same parts in another order would fail.
        const Read aSequential = ReadPath (aPath, false);
        EXPECT_EQ (aSequential.mySummary.myNames, aRead.mySummary.myNames) << aCase.myFile;
        EXPECT_EQ (aSequential.mySummary.myTriangles, aRead.mySummary.myTriangles) << aCase.myFile;
    }
}

// The statement parser and the object rules on small files.
TEST (OBJ_ReaderTest, StatementsAndObjects)
{
    // Four vertices on four lines. A case that adds this text twice has its second block at
    // indices 5 to 8, which is why "two blocks without groups" goes on with "f 5 6 7".
    const std::string aQuad = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
    // Three texture coordinates and three normals, so that indices 1 to 3 exist in each list for
    // all the forms "v/vt/vn", "v//vn" and "v/vt".
    const std::string aTex  = "vt 0 0\nvt 1 0\nvt 1 1\nvn 0 0 1\nvn 0 0 1\nvn 0 0 1\n";
    const struct
    {
        const char*              myWhat;
        std::string              myText;
        // One name for each part, in order. A vertex after a face ends an unnamed object: with "v
        // 5 5 5" before "g A" the result is "" and "A". Without such a vertex, the first "g" names
        // the faces already read, and "A" holds both triangles. An empty list marks a text that
        // must fail.
        std::vector<std::string> myNames;
        // Triangles of each part, matching myNames by position. A face of four vertices counts 2.
        // For "groups merged by name" the faces 1 2 3 and 2 3 4 both go to A, though B stands
        // between them, which gives 2 and 1.
        std::vector<size_t>      myTriangles;
    } aCases[] = {
        { "quad", aQuad + "f 1 2 3 4\n", { "" }, { 2 } },
        { "relative", aQuad + "f -3 -2 -1\n", { "" }, { 1 } },
        { "index forms", aQuad + aTex + "f 1/1/1 2/2/2 3/3/3\nf 1//1 2//2 3//3\nf 1/1 2/2 3/3\nf 1 2 3\n", { "" }, { 4 } },
        { "index 0 is the first", aQuad + "f 0 2 3\n", { "" }, { 1 } },
        { "incomplete face", aQuad + "f 1 2\nf 1 2 3\n", { "" }, { 1 } },
        // These once ended the read or lost vertices.
        { "comment after a face", aQuad + "f 1 2 3 # note\n", { "" }, { 1 } },
        { "bare f", aQuad + "f\nf 1 2 3\n", { "" }, { 1 } },
        { "tabs", aQuad + "f\t1\t2\t3\t4\n", { "" }, { 2 } },
        { "carriage returns", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2 3\r\n", { "" }, { 1 } },
        { "byte-order mark", "\xEF\xBB\xBFv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", { "" }, { 1 } },
        { "two blocks without groups", aQuad + "f 1 2 3\n" + aQuad + "f 5 6 7\nf 5 7 8\n", { "", "" }, { 1, 2 } },
        { "groups merged by name", aQuad + "g A\nf 1 2 3\ng B\nf 1 2 4\ng A\nf 2 3 4\n", { "A", "B" }, { 2, 1 } },
        { "unnamed before named", aQuad + "f 1 2 3\nv 5 5 5\ng A\nf 1 2 5\n", { "", "A" }, { 1, 1 } },
        { "first g names the data before it", aQuad + "f 1 2 3\ng A\nf 1 2 4\n", { "A" }, { 2 } },
        { "empty g", aQuad + "g\nf 1 2 3\n", { "" }, { 1 } },
        { "blank before the name kept", aQuad + "o  A\nf 1 2 3\n", { " A" }, { 1 } },
        { "only vertices", aQuad + "# comment\n", {}, {} },
    };
    for (const auto& aCase : aCases) {
        const Read aRead = ReadText (aCase.myText);
        // A file that gives nothing is not read (an ERROR says why).
        EXPECT_EQ (aRead.myRead, !aCase.myNames.empty()) << aCase.myWhat;
        EXPECT_EQ (aRead.myTransferred, !aCase.myNames.empty()) << aCase.myWhat;
        EXPECT_EQ (aRead.mySummary.myNames, aCase.myNames) << aCase.myWhat;
        EXPECT_EQ (aRead.mySummary.myTriangles, aCase.myTriangles) << aCase.myWhat;
    }
    // With enforced grouping the data before the first "g" is an object of its own.
    const Read anEnforced = ReadText (aQuad + "f 1 2 3\ng A\nf 1 2 4\n", "e.obj", true);
    // The same text gives a single part "A" of two triangles in the table above, where grouping is
    // not enforced.
    EXPECT_EQ (anEnforced.mySummary.myNames, (std::vector<std::string> { "", "A" }));
}

// Checks three things in one file: a vertex with a missing z, a decimal point read under a locale
// with a decimal comma, and the scaling from inches to millimetres.
TEST (OBJ_ReaderTest, VertexValuesAndUnits)
{
    // The first vertex has two values. Its y of 2 is the largest in the file, so the box shows
    // that the vertex was used, and its missing z has to count as 0.
    const std::string aText = "v 1 2\nv 1.5 0 0\nv 0 1 0\nf 1 2 3\n";
    const std::string aPath = VeltoTest::TempDir() + "/u.obj";
    MeshTest::WriteText (aPath, aText);
    // Has to be in place before the read. A number conversion that followed this locale would stop
    // at the point in "1.5" and take 1, giving 25.4 instead of 38.1 as the largest x.
    VeltoTest::CommaLocale aComma;
    const Read aRead = ReadPath (aPath, true, false, velto::Base_LU_Inch);
    double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    aRead.mySummary.myBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    // One inch is 25.4 mm: 1.5 becomes 38.1 and, on the next line, 2 becomes 50.8.
    EXPECT_DOUBLE_EQ (aXmax, 1.5 * 25.4);
    EXPECT_DOUBLE_EQ (aYmax, 2. * 25.4);
    EXPECT_DOUBLE_EQ (aZmax, 0.);
}

// Entries that cannot be read end the read; entries that point nowhere only
// lose their face, with one ERROR per object.
TEST (OBJ_ReaderTest, BadFaceEntries)
{
    const std::string aTri = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    // The two 32-bit rows differ by sign. 2147483648 is one more than the largest signed 32-bit
    // number and ends the read, whereas -2147483648 is the smallest one, so it is accepted as a
    // number and then refers to no vertex, which costs just its own face.
    const struct
    {
        const char* myWhat;
        std::string myText;
        bool        myRead;
        size_t      myTriangles;
        const char* myLog;
    } aCases[] = {
        { "not a number", aTri + "f a b c\n", false, 0, "not a whole number" },
        { "20 digits", aTri + "f 1 2 12345678901234567890\n", false, 0, "32 bits" },
        { "2147483648", aTri + "f 1 2 2147483648\n", false, 0, "32 bits" },
        { "-2147483648", aTri + "f 1 2 3\nf 1 2 -2147483648\n", true, 1, "do not exist" },
        { "beyond the count", aTri + "f 1 2 3\nf 1 2 4\ng B\nf 1 2 9\n", true, 1, "do not exist" },
        { "relative before any vertex", "f -1 -2 -3\n" + aTri + "f 1 2 3\n", true, 1, "do not exist" },
        { "normal beyond its list", aTri + "vn 0 0 1\nf 1//1 2//1 3//1\nf 1//1 2//1 3//5\n", true, 1, "do not exist" },
        { "not finite", "v nan 0 0\nv 1 0 0\nv 0 1 0\nv inf 1 1\nf 1 2 3\nf 2 3 4\ng A\nf 2 3 1\n", false, 0, "not finite" },
    };
    for (const auto& aCase : aCases) {
        // Created anew for each case and before the read, so the counts belong to this case alone.
        VeltoTest::LogCapture aLog;
        const Read            aRead = ReadText (aCase.myText);
        // The "not finite" row is expected to be read although no triangle is left: vertex 1 is
        // nan and vertex 4 is inf, and each of its three faces uses one of them. Its myRead of
        // false is therefore overridden by name here.
        EXPECT_EQ (aRead.myRead, aCase.myRead || std::string (aCase.myWhat) == "not finite") << aCase.myWhat;
        EXPECT_EQ (aRead.mySummary.myTotal, aCase.myTriangles) << aCase.myWhat;
        EXPECT_GE (aLog.Count (aCase.myLog), 1u) << aCase.myWhat << "\n" << aLog.All();
    }
}

// A finite number within any model's size is read as the double it is; one
// beyond it (Base_ModelSize, in metres once the unit is applied) is told at
// error level with its line; one the model cannot hold (beyond a double, or
// beyond it once in millimetres) is told as too large with its line, and
// NaN and infinities as not finite. Either way only the faces using such a
// vertex are left out.
TEST (OBJ_ReaderTest, LargeAndNonFiniteCoordinates)
{
    const struct
    {
        const char*            myX;
        // The limit applies after conversion: 9e12 m is 9e15 mm and is kept, while 1.1e13 m is
        // 1.1e16 mm and is refused just like "1.1e16" in millimetres. "1e308" fits a double, but
        // not once it is multiplied by 1000 for metres.
        velto::Base_LengthUnit myUnit;
        double                 myKept;  //!< the x read, or 0 when the face is left out
        // The expected texts show a number that a double holds in its printed form ("1e308" as
        // 1e+308), but "1e400", which no double holds, as it was written.
        const char*            myLog;   //!< a WARNING's or an ERROR's text, or null for none
        const char*            myFaces; //!< what tells the face left out, when it is not myLog
    } aCases[] = {
        { "9e15", velto::Base_LU_Millimeter, 9e15, nullptr, nullptr },
        { "-9e12", velto::Base_LU_Meter, -9e15, nullptr, nullptr },
        { "1e-400", velto::Base_LU_Millimeter, 0., nullptr, nullptr },
        { "1.1e16", velto::Base_LU_Millimeter, 0.,
          "OBJ: the vertex on line 2: its coordinate 1.1e+16 is beyond any model's size: the faces on it are lost (1 face(s), on 1 vertex "
          "statement(s) of such values)", nullptr },
        { "1.1e13", velto::Base_LU_Meter, 0., "OBJ: the vertex on line 2: its coordinate 1.1e+13 is beyond any model's size", nullptr },
        { "1e308", velto::Base_LU_Millimeter, 0., "OBJ: the vertex on line 2: its coordinate 1e+308 is beyond any model's size", nullptr },
        { "-1e308", velto::Base_LU_Millimeter, 0., "OBJ: the vertex on line 2: its coordinate -1e+308 is beyond any model's size", nullptr },
        { "1.7976931348623157e308", velto::Base_LU_Millimeter, 0., "OBJ: the vertex on line 2: its coordinate 1.8e+308 is beyond any model's size", nullptr },
        { "+3e38", velto::Base_LU_Millimeter, 0., "OBJ: the vertex on line 2: its coordinate 3e+38 is beyond any model's size", nullptr },
        { "1e308", velto::Base_LU_Meter, 0., "OBJ: 1 value(s) are too large to hold, the first on line 2: \"1e+308\" in a vertex, times the unit factor 1000",
          "OBJ: 1 face(s) using coordinates" },
        { "1e400", velto::Base_LU_Millimeter, 0., "OBJ: 1 value(s) are too large to hold, the first on line 2: \"1e400\" in a vertex",
          "OBJ: 1 face(s) using coordinates" },
        { "nan", velto::Base_LU_Millimeter, 0., "OBJ: 1 face(s) using coordinates that are not finite were left out", "OBJ: 1 face(s) using coordinates" },
        { "inf", velto::Base_LU_Millimeter, 0., "OBJ: 1 face(s) using coordinates that are not finite were left out", "OBJ: 1 face(s) using coordinates" },
        { "-inf", velto::Base_LU_Millimeter, 0., "OBJ: 1 face(s) using coordinates that are not finite were left out", "OBJ: 1 face(s) using coordinates" },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myX);
        const std::string aPath = VeltoTest::TempDir() + "/large.obj";
        // A second face without the vertex is kept in every case.
        MeshTest::WriteText (aPath, std::string ("v 0 0 0\nv ") + aCase.myX + " 0 0\nv 0 1 0\nv 0 0 1\nf 1 2 3\nf 1 3 4\n");
        VeltoTest::LogCapture aLog;
        const Read            aRead = ReadPath (aPath, true, false, aCase.myUnit);
        // Taken from the log text and not from myKept, because "1e-400" is kept too, with an x
        // that has underflowed to 0.
        const bool            isKept = aCase.myLog == nullptr;
        EXPECT_EQ (aRead.mySummary.myTotal, isKept ? 2u : 1u) << aLog.All();
        const auto aSets = Sets (aRead.myModel);
        // Has to be an ASSERT: aSets[0] is used below and would not exist if both faces were lost.
        ASSERT_EQ (aSets.size(), 1u);
        double aX = 0.;
        for (int t = 0; t < aSets[0].first.NumberOfFaces(); ++t) {
            for (int k = 0; k < 3; ++k) {
                const double aValue = aSets[0].first.Coordinate (t, k).X();
                EXPECT_TRUE (std::isfinite (aValue));
                // Vertex 2 is the one vertex whose x can differ from 0, so the last nonzero x
                // found is its value. If its face was left out, aX stays 0.
                aX = aValue != 0. ? aValue : aX;
            }
        }
        // Compared exactly, without a tolerance: the coordinate has to arrive as the very double
        // that the text stands for.
        EXPECT_EQ (aX, aCase.myKept);
        if (isKept) {
            EXPECT_EQ (aLog.Count ("OBJ:"), 0u) << aLog.All();
        } else {
            EXPECT_EQ (aLog.Count (aCase.myLog), 1u) << aLog.All();
            // One message tells the face left out.
            EXPECT_EQ (aLog.Count ("OBJ: 1 face(s) using coordinates"), aCase.myFaces ? 1u : 0u) << aLog.All();
        }
    }
    // A normal is held in floats: one beyond them keeps its direction.
    VeltoTest::LogCapture aLog;
    const Read            aRead = ReadText ("v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1e300\nf 1//1 2//1 3//1\n", "n.obj");
    const auto            aSets = Sets (aRead.myModel);
    ASSERT_EQ (aSets.size(), 1u);
    // The direction (0, 0, 1e300) has to come out as the unit vector along z, not as infinity or
    // 0.
    EXPECT_EQ (aSets[0].first.VertexNormal (0, 0).Z(), 1.f);
    EXPECT_EQ (aLog.Count ("OBJ: 1 value(s) are too large to hold, the first on line 4: \"1e+300\" in a normal, held in single "
                           "precision; its direction is kept"),
               1u)
        << aLog.All();
}

// A normal or texture coordinate of "nan" or "inf" has no value to give:
// the faces are kept, the mesh that uses it is read without its normals (or
// texture coordinates), another mesh keeps its own, and the user learns the
// first such line.
TEST (OBJ_ReaderTest, NormalsAndTextureCoordinatesThatAreNotFinite)
{
    const struct
    {
        const char* myStatement; //!< line 4, used by object A alone
        bool        isNormal;    //!< a normal, or else a texture coordinate
    } aCases[] = {
        { "vn nan 0 1", true }, { "vn 0 inf 1", true }, { "vn 0 0 -inf", true }, { "vt NaN 0", false }, { "vt 0 -Infinity", false },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myStatement);
        VeltoTest::LogCapture aLog;
        // Index 1 of each list is the one object A uses: the damaged one of its kind.
        const std::string aRest = aCase.isNormal ? "vn 0 0 1\nvt 0.5 0.5\nvt 0.5 0.5\n" : "vt 0.5 0.5\nvn 0 0 1\nvn 0 0 1\n";
        // For "vn nan 0 1" the normals are the damaged one and then (0, 0, 1), with two good
        // texture coordinates. A uses index 1 of both lists and B uses index 2, so just A meets
        // the damaged value. In the "vt" cases the two kinds change places.
        const Read aRead = ReadText (std::string ("v 0 0 0\nv 1 0 0\nv 0 1 0\n") + aCase.myStatement + "\n" + aRest
                                     + "g A\nf 1/1/1 2/1/1 3/1/1\ng B\nf 1/2/2 2/2/2 3/2/2\n");
        EXPECT_EQ (aRead.mySummary.myTotal, 2u) << aLog.All();
        EXPECT_EQ (aLog.Count (std::string ("OBJ: 1 normal or texture coordinate statement(s) hold numbers that are not finite, the first on line 4: \"")
                               + (aCase.isNormal ? "vn" : "vt") + "\"; each mesh that uses them is read without its normals or texture coordinates"),
                   1u)
            << aLog.All();
        const auto aSets = Sets (aRead.myModel);
        // A comes before B because named objects keep the order in which they first appear; the
        // loop below relies on i == 0 being A.
        ASSERT_EQ (aSets.size(), 2u);
        for (size_t i = 0; i < aSets.size(); ++i) {
            const velto::ModelData_IndexedTriangleSet& aSet = aSets[i].first;
            // Object A has none of the damaged kind; B keeps its own.
            EXPECT_EQ (aSet.HasNormals(), !(aCase.isNormal && i == 0)) << i;
            // False just for A in a texture case: losing the normals must not cost a mesh its
            // texture coordinates, nor the other way round.
            EXPECT_EQ (aSet.HasUVCoordinates(), aCase.isNormal || i != 0) << i;
            for (int t = 0; t < aSet.NumberOfFaces(); ++t) {
                for (int k = 0; k < 3; ++k) {
                    if (aSet.HasNormals()) {
                        EXPECT_EQ (aSet.VertexNormal (t, k).Z(), 1.f);
                    }
                    if (aSet.HasUVCoordinates()) {
                        EXPECT_EQ (aSet.UVCoordinate (t, k).X(), 0.5);
                    }
                }
            }
        }
    }
}

// A file cut at every byte, UTF-16 text and lines of a megabyte: no crash,
// no hang.
TEST (OBJ_ReaderTest, CutAndHostileFiles)
{
    // Holds a single face, so one triangle is the most that any shortened form of it can give.
    const std::string aText = "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvn 0 0 1\ng A\nusemtl red\nf 1/1/1 2/1/1 3/1/1\n";
    MeshTest::WriteText (VeltoTest::TempDir() + "/m.mtl", "newmtl red\nKd 1 0 0\nmap_Kd -s 1 1 t.png\n");
    // The bound is inclusive: the first turn reads an empty file and the last one the whole text.
    for (size_t aLength = 0; aLength <= aText.size(); ++aLength) {
        const Read aRead = ReadText (aText.substr (0, aLength));
        EXPECT_LE (aRead.mySummary.myTotal, 1u);
    }
    // Little-endian UTF-16: the mark FF FE, then each character followed by a zero byte. No
    // statement word is recognisable in that form, so no triangle is expected.
    std::string aUTF16 = "\xFF\xFE";
    for (char c : aText) {
        aUTF16.push_back (c);
        aUTF16.push_back ('\0');
    }
    EXPECT_EQ (ReadText (aUTF16).mySummary.myTotal, 0u);
    // 1 << 20 is 1048576 characters. The long text serves as a group name and as a comment, and as
    // many blanks follow the face, whose three entries must still be read.
    const std::string aLong (1 << 20, '7');
    const Read aLongLines = ReadText ("g " + aLong + "\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3 " + std::string (1 << 20, ' ') + "\n# " + aLong + "\n");
    EXPECT_EQ (aLongLines.mySummary.myTotal, 1u);
    // A file that does not exist has to be reported through the return value, not through an
    // exception.
    EXPECT_TRUE (ReadPath (VeltoTest::TempDir() + "/missing.obj").myRead == false);
}

// A file that stops inside an incomplete statement, with no line end after
// it, was cut there: an ERROR names its line, and what was read is kept. A
// last line without its line end that is whole, or an incomplete statement
// that has its line end, is no cut.
TEST (OBJ_ReaderTest, FileCutInsideAStatementIsAnError)
{
    const std::string aTriangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    const struct { const char* myWhat; std::string myText; size_t myLine; } THE_CASES[] = {
        { "cut in a face", aTriangle + "f 1 2", 5 },
        { "cut in a vertex", aTriangle + "v 1 1", 5 },
        { "cut in a normal", aTriangle + "vn 0 0", 5 },
        { "whole last line", aTriangle + "f 3 2 1", 0 },
        { "short face with its line end", aTriangle + "f 1 2\n", 0 },
    };
    for (const auto& aCase : THE_CASES) {
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        const Read            aRead = ReadText (aCase.myText);
        EXPECT_TRUE (aRead.myRead) << aCase.myWhat;
        EXPECT_GE (aRead.mySummary.myTotal, 1u) << aCase.myWhat;
        const std::string aTold = "OBJ: the file ends inside the statement on line " + std::to_string (aCase.myLine)
                                + ", which is incomplete and has no line end: the file looks truncated; what could be read is kept";
        // Counts all captured lines, not just the expected one, so any other error in these cases
        // fails the test too.
        EXPECT_EQ (aLog.Lines().size(), aCase.myLine > 0 ? 1u : 0u) << aCase.myWhat << "\n" << aLog.All();
        EXPECT_EQ (aLog.Count (aTold), aCase.myLine > 0 ? 1u : 0u) << aCase.myWhat << "\n" << aLog.All();
    }
}

// A file that parses but gives nothing fails with an ERROR that says why:
// empty, UTF-16 text, lines ended by a carriage return alone, nothing that
// makes a face.
TEST (OBJ_ReaderTest, FilesThatGiveNothingSayWhy)
{
    const std::string aText = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    // Widens each ASCII character of aText to two bytes: the zero byte follows it in little-endian
    // order and precedes it in big-endian order, so "v" becomes 76 00 or 00 76. The byte-order
    // mark is optional, because the reader has to recognise the encoding without it as well.
    const auto aWide = [&aText] (bool isLittle, bool hasMark) {
        std::string aData = hasMark ? (isLittle ? "\xFF\xFE" : "\xFE\xFF") : "";
        for (const char c : aText) {
            // The zero is added as a char. A string literal "\0" would count as empty and add no
            // byte.
            aData += isLittle ? std::string (1, c) + '\0' : std::string (1, '\0') + c;
        }
        return aData;
    };
    std::string aCarriageReturns = aText;
    // Leaves no line feed in the text, so a reader that splits at line feeds meets the whole file
    // as one line.
    std::replace (aCarriageReturns.begin(), aCarriageReturns.end(), '\n', '\r');
    const struct { const char* myWhat; std::string myText; const char* myReason; } THE_CASES[] = {
        { "empty", "", "OBJ: the file is empty" },
        { "UTF-16 with a mark", aWide (true, true), "OBJ: the file is encoded as UTF-16" },
        { "UTF-16 big-endian without a mark", aWide (false, false), "OBJ: the file is encoded as UTF-16" },
        { "carriage returns alone", aCarriageReturns, "OBJ: the lines of the file end with a carriage return alone" },
        { "comments only", "# nothing\n\n", "OBJ: the file holds no face, line or point that could be read" },
        { "points without faces", "v 0 0 0\nv 1 0 0\n", "OBJ: the file holds no face, line or point that could be read" },
    };
    for (const auto& aCase : THE_CASES) {
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        const Read            aRead = ReadText (aCase.myText);
        EXPECT_FALSE (aRead.myRead) << aCase.myWhat;
        EXPECT_EQ (aLog.Count (aCase.myReason), 1u) << aCase.myWhat << "\n" << aLog.All();
    }
    // The counterpart of the table: the same triangle as plain text is read without an error, so
    // the failures above come from the encoding and the line ends, not from the content.
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    EXPECT_TRUE (ReadText (aText).myRead);
    EXPECT_EQ (aLog.Count ("OBJ:"), 0u);
}

struct Material
{
    std::string                 myName;
    ModelData_Appearance        myAppearance;
};

// One entry for each set with an appearance, in the order of Sets; a material used by two sets
// appears twice.
std::vector<Material> UsedMaterials (const ModelData_Model& theModel)
{
    std::vector<Material> aMaterials;
    for (const auto& aSet : Sets (theModel)) {
        if (!aSet.second.IsNull()) {
            // The characters are copied into myName within this expression, while the temporary
            // made by ToUTF8 still exists.
            aMaterials.push_back ({ aSet.second.Material().Name().ToUTF8().Data(), aSet.second });
        }
    }
    return aMaterials;
}

// The textures in the order the set holds them, or an empty list when the appearance has no
// texture set. The cast below is unchecked and presumes textures that refer to files.
std::vector<velto::ModelData_FileTexture> Textures (const ModelData_Appearance& theAppearance)
{
    std::vector<velto::ModelData_FileTexture> aTextures;
    const velto::ModelData_TextureSet         aSet = theAppearance.TextureSet();
    for (velto::ModelData_TextureSet::TextureIterator anIt (aSet); !aSet.IsNull() && anIt.HasNext();) {
        aTextures.push_back (static_cast<const velto::ModelData_FileTexture&> (anIt.Next()));
    }
    return aTextures;
}

TEST (OBJ_ReaderTest, MaterialsAndGroups)
{
    const std::string aDir = VeltoTest::TempDir();
    // The library's name holds a blank. In red "d" follows "Kd", while in blue it precedes it,
    // which decides the alpha checked below. "KD" and "Map_Kd" have to work in spite of their
    // case, since blue gets its colour and texture from them.
    MeshTest::WriteText (aDir + "/a b.mtl", "NEWMTL lost\nKd 0 1 0\nnewmtl red\nKd 1 0 0\nd 0.5\nNs 1000\n"
                                            "newmtl blue\nd 0.5\nKD 0 0 1\nMap_Kd -s 2 2 -clamp on wood.jpg\n");
    // Defines red a second time with just an ambient colour: the red of the first library must
    // gain it and keep its diffuse colour, alpha and shininess.
    MeshTest::WriteText (aDir + "/c.mtl", "newmtl red\nKa 0.1 0.2 0.3\nnewmtl my red\nKd 0.5 0 0\n"
                                          "map_Kd -s 2 2 2 wood.jpg\nBump wood.jpg\nrefl -type sphere wood.jpg\n");
    std::filesystem::create_directories (aDir + "/textures");
    // The libraries say just "wood.jpg", and the file exists in the sub-folder alone, so finding
    // it shows that "textures" is searched. Its content is no image: the reader has to find the
    // file, not decode it.
    MeshTest::WriteText (aDir + "/textures/wood.jpg", "not really");
    const std::string aTri = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    // The first "usemtl red" comes before any library is named. A then has the blocks red, blue,
    // red, B has "my red", and C asks for a material that no library defines, which must cost it
    // the appearance but not its face.
    const Read aRead = ReadText ("usemtl red\n" + aTri + "mtllib a b.mtl c.mtl\nmtllib c.mtl\ng A\nusemtl red\nf 1 2 3\n"
                                 "usemtl blue\nf 1 2 3\nusemtl red\nf 1 3 2\nusemtl my red\ng B\nf 1 2 3\n"
                                 "usemtl nothere\ng C\nf 1 2 3\n");
    ASSERT_TRUE (aRead.myTransferred);
    EXPECT_EQ (aRead.mySummary.myNames, (std::vector<std::string> { "A", "B", "C" }));
    EXPECT_EQ (aRead.mySummary.myTriangles, (std::vector<size_t> { 3, 1, 1 }));
    const auto aSets = Sets (aRead.myModel);
    // Two sets for A, since its red blocks are joined, and one each for B and C.
    ASSERT_EQ (aSets.size(), 4u);
    // A: red (two blocks) then blue; B: "my red" on the part; C: none.
    EXPECT_EQ (aSets[0].first.NumberOfFaces(), 2);
    const velto::ModelData_MaterialObject aRed = aSets[0].second.Material();
    EXPECT_EQ (aRed.Name().ToUTF8().Data(), std::string ("red"));
    EXPECT_FLOAT_EQ (aRed.DiffuseColor().R(), 1.f);
    EXPECT_FLOAT_EQ (aRed.DiffuseColor().A(), 0.5f);
    // "Ns" is scaled from 0..1000 to 0..128: 1000 gives 128, and the 100 in
    // MaterialValuesThatAreNotFinite gives 12.8.
    EXPECT_FLOAT_EQ (aRed.Shininess(), 128.f);
    EXPECT_FLOAT_EQ (aRed.AmbientColor().B(), 0.3f) << "the second library changes the first's material";
    const velto::ModelData_MaterialObject aBlue = aSets[1].second.Material();
    EXPECT_FLOAT_EQ (aBlue.DiffuseColor().B(), 1.f);
    EXPECT_FLOAT_EQ (aBlue.DiffuseColor().A(), 1.f) << "Kd after d sets alpha back";
    const auto aBlueTextures = Textures (aSets[1].second);
    ASSERT_EQ (aBlueTextures.size(), 1u);
    EXPECT_NE (aBlueTextures[0].FilePath().ToUTF8().String().find ("textures/wood.jpg"), std::string::npos);
    EXPECT_EQ (static_cast<int> (aBlueTextures[0].Type()), 1);
    EXPECT_DOUBLE_EQ (aBlueTextures[0].Parameters().ScaleU(), 2.);
    EXPECT_EQ (aBlueTextures[0].Parameters().WrapModeU(), velto::ModelData_TextureWrapMode::Clamp);

    // The first Next steps over A and the second gives B, which holds because the parts stand in
    // the order A, B, C. The cast is unchecked and depends on that.
    const ModelData_Part aB = static_cast<const ModelData_Part&> (*[&] {
        ModelData_Model::ElementIterator anIt (aRead.myModel);
        anIt.Next();
        return &anIt.Next();
    }());
    EXPECT_EQ (aB.Appearance().Material().Name().ToUTF8().Data(), std::string ("my red"));
    EXPECT_TRUE (aSets[2].first.Appearance().IsNull()) << "a single set's appearance moves to the part";
    // "-s 2 2 2": the third value is the scale's too, not the file name's;
    // "Bump" is not "bump"; refl adds a reflection texture.
    const auto aMyRedTextures = Textures (aB.Appearance());
    // Three statements but two textures: "map_Kd" and "refl" each give one and "Bump" gives none.
    ASSERT_EQ (aMyRedTextures.size(), 2u);
    EXPECT_EQ (static_cast<int> (aMyRedTextures[0].Type()), 1);
    EXPECT_DOUBLE_EQ (aMyRedTextures[0].Parameters().ScaleV(), 2.);
    EXPECT_EQ (static_cast<int> (aMyRedTextures[1].Type()), 7);
    EXPECT_TRUE (aSets[3].second.IsNull());
    for (const Material& aMaterial : UsedMaterials (aRead.myModel)) {
        EXPECT_NE (aMaterial.myName, "lost");
    }
}

// Material values that are not finite ("nan", "inf") keep what the material
// had, each with a warning naming its line of the library; the finite
// values around them are read.
TEST (OBJ_ReaderTest, MaterialValuesThatAreNotFinite)
{
    const std::string aDir = VeltoTest::TempDir();
    // The line numbers matter, since THE_TOLD refers to them: the damaged lines are 3, 4, 7, 8 and
    // 9. "Kd" and "Ns" have a good line before the damaged one, so the value to be kept is known.
    MeshTest::WriteText (aDir + "/n.mtl", "newmtl m\nKd 0.5 0.25 1\nKd nan 0 0\nKs inf inf inf\nKa 0.1 0.2 0.3\nNs 100\nNs NaN\n"
                                          "d -inf\nKe 0 0 -INF\n");
    VeltoTest::LogCapture aLog;
    const Read aRead = ReadText ("mtllib n.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl m\nf 1 2 3\n");
    ASSERT_TRUE (aRead.myTransferred);
    const auto aSets = Sets (aRead.myModel);
    ASSERT_EQ (aSets.size(), 1u);
    const velto::ModelData_MaterialObject aMaterial = aSets[0].second.Material();
    ASSERT_FALSE (aMaterial.IsNull());
    EXPECT_FLOAT_EQ (aMaterial.DiffuseColor().R(), 0.5f);
    EXPECT_FLOAT_EQ (aMaterial.DiffuseColor().B(), 1.f);
    // "d -inf" must leave the material opaque.
    EXPECT_FLOAT_EQ (aMaterial.DiffuseColor().A(), 1.f);
    EXPECT_FLOAT_EQ (aMaterial.AmbientColor().B(), 0.3f);
    EXPECT_FLOAT_EQ (aMaterial.Shininess(), 12.8f);
    // "Ks" and "Ke" have no good line before the damaged one, so the test asks just for finite
    // components and leaves the starting values open.
    for (const velto::ModelData_Color& aColor : { aMaterial.SpecularColor(), aMaterial.EmissionColor() }) {
        EXPECT_TRUE (std::isfinite (aColor.R()) && std::isfinite (aColor.G()) && std::isfinite (aColor.B()));
    }
    const std::pair<int, const char*> THE_TOLD[] = { { 3, "Kd" }, { 4, "Ks" }, { 7, "Ns" }, { 8, "d" }, { 9, "Ke" } };
    for (const auto& aTold : THE_TOLD) {
        // Exactly one warning per line, even for "Ks", where all three numbers are infinite.
        EXPECT_EQ (aLog.Count ("OBJ: line " + std::to_string (aTold.first) + " of the material library "), 1u) << aLog.All();
        // The quotation marks on both sides are part of the search, so that "d" does not also
        // match the warning for "Kd".
        EXPECT_EQ (aLog.Count (std::string (": \"") + aTold.second + "\" holds a number that is not finite; the material keeps its value"), 1u)
            << aLog.All();
    }
}

// A read cancelled before any part was made succeeds with nothing to add.
TEST (OBJ_ReaderTest, CancelledRead)
{
    const std::string aPath = VeltoTest::TempDir() + "/c.obj";
    MeshTest::WriteText (aPath, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\ng A\nf 1 2 3\n");
    OBJ_Reader aReader;
    // Cancelled before ReadFile starts, so neither the unnamed object nor A may reach the model.
    aReader.ProgressStatus().Cancel();
    // Cancelling is no failure: the result is true although nothing was made, unlike a file
    // without faces, for which ReadFile returns false.
    EXPECT_TRUE (aReader.ReadFile (Base_UTF16String (aPath)));
    ModelData_Model aModel;
    EXPECT_TRUE (aReader.Transfer (aModel));
    EXPECT_EQ (aModel.NumberOfRoots(), 0u);
}

// Libraries and textures resolve only inside the OBJ file's folder.
TEST (OBJ_ReaderTest, NamesLeadingOutOfTheFolderAreNotFollowed)
{
    const std::string aRoot = VeltoTest::TempDir();
    // The base folder is "model"; "outside" lies next to it, so a name has to climb one level to
    // reach it.
    const std::string aDir  = aRoot + "/model";
    std::filesystem::create_directories (aDir + "/sub");
    std::filesystem::create_directories (aRoot + "/outside");
    MeshTest::WriteText (aRoot + "/outside/out.mtl", "newmtl out\nKd 0 1 0\n");
    MeshTest::WriteText (aRoot + "/outside/secret.png", "x");
    // Three ways to the same picture outside: a relative name with "..", an absolute name and a
    // link inside the folder. None of them may give a texture, while the colour of "in" is still
    // read.
    MeshTest::WriteText (aDir + "/in.mtl", "newmtl in\nKd 1 0 0\nmap_Kd ../outside/secret.png\nmap_Ks " + aRoot
                                               + "/outside/secret.png\nmap_Ke link.png\n");
    std::error_code anError;
    // Clears what an earlier run may have left. create_symlink throws when the link already
    // exists, and an "out.mtl" inside the folder, written near the end of this test, would be
    // found by its last component and give A a material. The error code keeps remove from
    // throwing.
    std::filesystem::remove (aDir + "/out.mtl", anError);
    std::filesystem::remove (aDir + "/link.mtl", anError);
    std::filesystem::remove (aDir + "/link.png", anError);
    std::filesystem::create_symlink (aRoot + "/outside/out.mtl", aDir + "/link.mtl");
    std::filesystem::create_symlink (aRoot + "/outside/secret.png", aDir + "/link.png");
    const std::string aTri = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    // The library outside, reached by a relative name, an absolute name, a link and a relative
    // name with backslashes.
    for (const std::string& aLibrary : { std::string ("../outside/out.mtl"), aRoot + "/outside/out.mtl", std::string ("link.mtl"),
                                         std::string ("..\\outside\\out.mtl") }) {
        MeshTest::WriteText (aDir + "/m.obj", "mtllib " + aLibrary + "\nmtllib in.mtl\n" + aTri + "usemtl out\ng A\nf 1 2 3\nusemtl in\ng B\nf 1 2 3\n");
        const Read aRead = ReadPath (aDir + "/m.obj");
        const auto aSets = Sets (aRead.myModel);
        ASSERT_EQ (aSets.size(), 2u) << aLibrary;
        // A uses "out", which must stay unknown. B uses "in" from the library named next, which
        // shows that a refused library does not stop the reading of the following one.
        EXPECT_TRUE (aSets[0].second.IsNull()) << aLibrary;
        ASSERT_FALSE (aSets[1].second.IsNull()) << aLibrary;
        EXPECT_TRUE (Textures (aSets[1].second).empty()) << aLibrary;
    }
    // An absolute name is looked up by its last component inside the folder.
    MeshTest::WriteText (aDir + "/out.mtl", "newmtl out\nKd 0 1 0\n");
    // No folder "/elsewhere" is created here; the name must lead to the "out.mtl" just written
    // beside the OBJ file, so the face gets its material.
    MeshTest::WriteText (aDir + "/m.obj", "mtllib /elsewhere/out.mtl\n" + aTri + "usemtl out\nf 1 2 3\n");
    EXPECT_FALSE (Sets (ReadPath (aDir + "/m.obj").myModel)[0].second.IsNull());
}

} // namespace OBJ_ReaderTest
