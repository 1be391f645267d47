// The fields of the records at each file version, spelt out: the cube's
// records as written, the tolerant records of the high versions as read,
// and transforms stored as SAT text inside SAB files.

#include <ACISTestCube.hxx>
#include <ACISTestSab.hxx>

#include <ACISTopo_TCoEdge.hxx>
#include <ACISTopo_TEdge.hxx>
#include <ACISTopo_TVertex.hxx>

#include <regex>

namespace {

namespace vi = velto::internal;

//! The written record of the cube's record theNumber at theVersion.
struct Layout
{
    int         Version;
    int         Number;
    const char* Record;
};

// Cube records: 0 body (attribute 1, transform 2, lump 3, integer1100 5, a
// box), 1 attribute, 2 transform, 4 shell, 21 face (parameter box), 22 loop
// (periphery, a box), 23 plane, 24 edge (convexity knife, a box), 25 its
// straight line (range from -0.5), 32 a reversed coedge, 87 cone.
const Layout THE_LAYOUTS[] = {
    // 105: attribute pointer first; no integers, no pattern, no boxes, no
    // ranges; edges without parameters and convexity; the coedge's sense as
    // 0 or 1; the cone without its u scale (from 400) but with its sense.
    { 105, 0, "-0 body $1 $3 $-1 $2 #" },
    { 105, 2, "-2 transform $-1 1 0 0 0.25 1 0 0 0 1 1.5 -2.25 0.125 0.5 no_rotate reflect no_shear #" },
    { 105, 4, "-4 shell $-1 $-1 $-1 $21 $3 #" },
    { 105, 21, "-21 face $-1 $36 $22 $4 $-1 $23 forward single #" },
    { 105, 23, "-23 plane-surface $-1 0 0 0 0 0 -1 1 0 0 forward_v #" },
    { 105, 24, "-24 edge $-1 $5 $9 $26 $25 forward #" },
    { 105, 25, "-25 straight-curve $-1 0 0 0 0 1 0 #" },
    { 105, 32, "-32 coedge $-1 $35 $29 $83 $30 1 $22 $-1 #" },
    { 105, 87, "-87 cone-surface $-1 1 1 0 0 0 1 0.75 0 0 0.5 0.59999999999999998 0.80000000000000004 reversed #" },
    // 400: the shell's wire (from 107), ranges (from 106), the cone's u
    // scale, the sense as a keyword (from 202); still no edge parameters.
    { 400, 4, "-4 shell $-1 $-1 $-1 $21 $-1 $3 #" },
    { 400, 24, "-24 edge $-1 $5 $9 $26 $25 forward #" },
    { 400, 25, "-25 straight-curve $-1 0 0 0 0 1 0 F -0.5 I #" },
    { 400, 32, "-32 coedge $-1 $35 $29 $83 $30 reversed $22 $-1 #" },
    { 400, 87,
      "-87 cone-surface $-1 1 1 0 0 0 1 0.75 0 0 0.5 F 0.25 I 0.59999999999999998 0.80000000000000004 0.75 reversed "
      "I I I F 4 #" },
    // 500: edge parameters and the convexity string return.
    { 500, 24, "-24 edge $-1 $5 0 $9 2 $26 $25 forward 5 knife #" },
    // 700: the integer after the attribute, the pattern pointer of
    // geometry and topology, strings with "@".
    { 700, 0, "-0 body $1 -1 $-1 $3 $-1 $2 #" },
    { 700, 2, "-2 transform $-1 -1 1 0 0 0.25 1 0 0 0 1 1.5 -2.25 0.125 0.5 no_rotate reflect no_shear #" },
    { 700, 24, "-24 edge $-1 -1 $-1 $5 0 $9 2 $26 $25 forward @5 knife #" },
    // The null surface: the entity fields and nothing more, no ranges.
    { 700, 91, "-91 null_surface-surface $-1 -1 $-1 #" },
    // 800: the bounding box logical (a box: "T" and its corners).
    { 800, 0, "-0 body $1 -1 $-1 $3 $-1 $2 T 0 0 0 2 2 2 #" },
    { 800, 4, "-4 shell $-1 -1 $-1 $-1 $-1 $21 $-1 $3 F #" },
    // 1000: the face's parameter box and the loop type with its two extras.
    { 1000, 21, "-21 face $-1 -1 $-1 $36 $22 $4 $-1 $23 forward single F T -1 1 -3 3.5 #" },
    { 1000, 22,
      "-22 loop $-1 -1 $-1 $-1 $26 $21 T -1.7976931348623157e+308 -1.7976931348623157e+308 -1.7976931348623157e+308 "
      "1.7976931348623157e+308 1.7976931348623157e+308 1.7976931348623157e+308 periphery $23 F #" },
    // 1100: the integer before the pattern pointer.
    { 1100, 0, "-0 body $1 -1 5 $-1 $3 $-1 $2 T 0 0 0 2 2 2 #" },
    { 1100, 25, "-25 straight-curve $-1 -1 -1 $-1 0 0 0 0 1 0 F -0.5 I #" },
    // 1600: the eighteen attribute flags.
    { 1600, 1, "-1 attrib $-1 -1 $-1 $-1 $0 1 1 1 7 1 1 1 1 1 1 1 1 1 1 0 1 1 1 #" },
    // 2700: an integer before the body's lump pointer.
    { 2700, 0, "-0 body $1 -1 5 $-1 0 $3 $-1 $2 T 0 0 0 2 2 2 #" },
};

TEST (ACISFile_Layouts, CubeRecordsFieldByField)
{
    for (const Layout& aLayout : THE_LAYOUTS) {
        const std::vector<std::string> aLines = ACISTest::Lines (ACISTest::Format (ACISTest::MakeCube (aLayout.Version), true));
        const std::string aHead = "-" + std::to_string (aLayout.Number) + " ";
        std::string       aRecord;
        for (const std::string& aLine : aLines) {
            if (aLine.rfind (aHead, 0) == 0) {
                aRecord = aLine;
            }
        }
        EXPECT_EQ (aRecord, aLayout.Record) << "version " << aLayout.Version;
    }
}

TEST (ACISFile_Layouts, HeaderLinesByVersion)
{
    // 105: the first line alone; 400: strings without "@"; 2500: the line of
    // the identifier, "T" and 52 characters.
    const std::vector<std::string> anOld = ACISTest::Lines (ACISTest::Format (ACISTest::MakeCube (105)));
    EXPECT_EQ (anOld[0], "105 0 1 0 ");
    EXPECT_EQ (anOld[1].rfind ("body ", 0), 0u);
    const std::vector<std::string> aMiddle = ACISTest::Lines (ACISTest::Format (ACISTest::MakeCube (400)));
    EXPECT_EQ (aMiddle[1], "39 CAD Tornavell 3.7.0 (tornavell.example) 8 ACIS 4.0 24 Thu Jan  1 00:00:00 1970 ");
    EXPECT_EQ (aMiddle[2], "1 9.9999999999999995e-08 9.9999999999999998e-13 ");
    const std::vector<std::string> aNew = ACISTest::Lines (ACISTest::Format (ACISTest::MakeCube (2500)));
    ASSERT_GT (aNew.size(), 4u);
    EXPECT_TRUE (std::regex_match (aNew[3], std::regex ("T @52 [0-9A-Z_]{52} "))) << aNew[3];
    // The identifier is read and dropped: the records follow.
    bool isOk = false;
    EXPECT_EQ (ACISTest::Parse (ACISTest::Format (ACISTest::MakeCube (2500)), &isOk)->EntityIndexMap().Extent(),
               ACISTest::MakeCube (2500)->EntityIndexMap().Extent());
    EXPECT_TRUE (isOk);
}

//! A SAT file of the given header version whose records are theRecords,
//! each followed by a point, so that a field read too many or too few shows.
std::string HighVersionFile (int theVersion, const std::string& theRecords)
{
    return std::to_string (theVersion) + " 0 1 0 \n@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \n"
         + theRecords + "End-of-ACIS-data ";
}

struct TolerantCase
{
    int         Version;
    const char* Record;
    const char* Expected; //!< fields that the record's dump holds
};

// Tolerant records of the high versions (read with the layout of 700 plus
// the fields of the original version). Each is followed by "point $-1 -1
// $-1 7 8 9 #" as record 1, which must read whole.
const TolerantCase THE_TOLERANT[] = {
    // coedge at 21800: an integer between the owner and the pcurve.
    { 21800, "coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 reversed $-1 42 $-1 #", "CoEdge.reversed=1 CoEdge.pcurve=-1" },
    // tcoedge at 20800: parameters, then the extra data (an identifier).
    { 20800, "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 $-1 0.5 1.5 extra #",
      "TCoEdge.parameterStart=3fe0000000000000 TCoEdge.parameterEnd=3ff8000000000000" },
    // at 21200: a pointer before the extra data (here a pointer too).
    { 21200, "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 $-1 0.5 1.5 $1 $1 #",
      "TCoEdge.parameterStart=3fe0000000000000" },
    // at 21800: the coedge's integer, then a pointer, a count and that many
    // objects with their type names, then the extra data.
    { 21800,
      "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 3 $-1 0.5 1.5 $1 2 point $-1 -1 $-1 4 5 6 transform 1 0 0 "
      "0 1 0 0 0 1 0 0 0 1 no_rotate no_reflect no_shear extra #",
      "TCoEdge.parameterEnd=3ff8000000000000" },
    // tedge at 21500: the edge fields without a box, the tolerance, an
    // integer.
    { 21500, "tedge-edge $-1 -1 $-1 $1 0.25 $1 0.75 $-1 $-1 forward @7 tangent 0.001 9 #",
      "Edge.startParameter=3fd0000000000000 Edge.endParameter=3fe8000000000000 Edge.convexity=2 "
      "TEdge.tolerance=3f50624dd2f1a9fc" },
    // tedge at 20800: no integer after the tolerance.
    { 20800, "tedge-edge $-1 -1 $-1 $1 0 $1 1 $-1 $-1 reversed @7 unknown 0.5 #", "TEdge.tolerance=3fe0000000000000" },
    // vertex at 21200 of a high file: an integer between edge and point.
    { 21200, "vertex $-1 -1 $-1 $-1 7 $1 #", "Vertex.point=1" },
    // tvertex at 21500: the tolerance and two reals.
    { 21500, "tvertex-vertex $-1 -1 $-1 $-1 3 $1 0.125 1 2 #", "Vertex.point=1 TVertex.tolerance=3fc0000000000000" },
    // tvertex at 20800: the tolerance alone.
    { 20800, "tvertex-vertex $-1 -1 $-1 $-1 $1 0.125 #", "Vertex.point=1 TVertex.tolerance=3fc0000000000000" },
};

TEST (ACISFile_Layouts, TolerantRecordsOfTheHighVersions)
{
    for (const TolerantCase& aCase : THE_TOLERANT) {
        SCOPED_TRACE (std::to_string (aCase.Version) + ": " + aCase.Record);
        bool               isOk   = false;
        ACISTest::ModelPtr aModel = ACISTest::Parse (
            HighVersionFile (aCase.Version, std::string (aCase.Record) + "\npoint $-1 -1 $-1 7 8 9 #\n"), &isOk);
        ASSERT_TRUE (isOk);
        EXPECT_EQ (aModel->Header()->Version(), 700);
        EXPECT_EQ (aModel->Header()->OriginalVersion(), aCase.Version);
        const std::vector<std::string> aDump = ACISTest::Dump (*aModel);
        ASSERT_EQ (aDump.size(), 2u);
        for (const std::string& aField : ACISTest::Tokens (aCase.Expected)) {
            EXPECT_NE (aDump[0].find (aField), std::string::npos) << aField << "\n" << aDump[0];
        }
        EXPECT_NE (aDump[1].find ("Point.position=401c000000000000 4020000000000000 4022000000000000"), std::string::npos)
            << aDump[1];
    }
}

//! A SAB file of version 21800 holding one transform record whose fields
//! are SAT text in an item of tag 18, then a point.
std::string SabWithTextTransform (const std::string& theProduct)
{
    ACISTest::SabWriter aSab;
    aSab.Header (21800, theProduct, 2);
    aSab.Ident ("transform").Pointer (-1).Long (-1);
    aSab.LongIdent (std::string ("0 1 0 -1 0 0 0 0 1 10 20 30 2 rotate no_reflect no_shear") + '\0' + "junk");
    aSab.End();
    aSab.Ident ("point").Pointer (-1).Long (-1).Pointer (-1).Position (7, 8, 9).End();
    aSab.NamePart ("End").NamePart ("of").NamePart ("ASM").Ident ("data");
    return aSab.Data;
}

TEST (ACISFile_Layouts, TransformAsTextItemOfOpenDesignAllianceSab)
{
    bool               isOk   = false;
    ACISTest::ModelPtr aModel = ACISTest::Parse (SabWithTextTransform ("Open Design Alliance ACIS Builder"), &isOk);
    ASSERT_TRUE (isOk);
    const std::vector<std::string> aDump = ACISTest::Dump (*aModel);
    ASSERT_EQ (aDump.size(), 2u);
    // Read as SAT text: columns (0 1 0), (-1 0 0), (0 0 1), translation
    // (10 20 30), scale 2, rotate.
    const std::string aTransform = aDump[0];
    EXPECT_NE (aTransform.find ("TransformDef.matrix=0000000000000000 bff0000000000000 0000000000000000 "
                                "3ff0000000000000 0000000000000000 0000000000000000 0000000000000000 "
                                "0000000000000000 3ff0000000000000"),
               std::string::npos)
        << aTransform;
    EXPECT_NE (aTransform.find ("TransformDef.translation=4024000000000000 4034000000000000 403e000000000000"),
               std::string::npos);
    EXPECT_NE (aTransform.find ("TransformDef.scale=4000000000000000 TransformDef.rotate=1"), std::string::npos);
    EXPECT_NE (aDump[1].find ("Point.position=401c"), std::string::npos) << aDump[1];

    // Without the Open Design Alliance name the item is not taken as text:
    // the fields are read as binary ones (and fail on the item).
    ACISTest::ModelPtr aPlain = ACISTest::Parse (SabWithTextTransform ("other"), &isOk);
    const std::vector<std::string> aPlainDump = ACISTest::Dump (*aPlain);
    ASSERT_FALSE (aPlainDump.empty());
    EXPECT_EQ (aPlainDump[0].find ("TransformDef.scale=4000000000000000"), std::string::npos);

    // A SAT file with the same header never takes the item path, and its
    // transform reads plainly.
    ACISTest::ModelPtr aText = ACISTest::Parse (
        HighVersionFile (21800, "transform $-1 -1 0 1 0 -1 0 0 0 0 1 10 20 30 2 rotate no_reflect no_shear #\n"));
    EXPECT_EQ (ACISTest::Dump (*aText)[0], aTransform);
}

} // namespace
