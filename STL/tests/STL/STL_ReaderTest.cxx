/*
 * Exercises the STL reader end to end: STL data is built in memory or taken from shared files,
 * read, transferred into a model and summed up for comparison. The small builders make well-formed
 * text and binary pieces, which the tests then join, cut or damage on purpose. Most tests are
 * tables of cases run through one loop, with a label that names the failing case. Where content is
 * lost, the tests look at the log as well as at the model, since a read can succeed and still have
 * dropped facets.
 */
#include <MeshTestSummary.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <STL_Reader.hxx>
#include <STL_ReaderImpl.hxx>

#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace STL_ReaderTest {

using velto::ModelData_Model;
using velto::STL_Reader;

// The outcome of one read and transfer. The two flags are kept apart so that a test can check that
// they agree, and they start false so that a step that was not reached counts as failed.
struct Read
{
    bool            myRead = false;
    bool            myTransferred = false;
    MeshTest::Summary mySummary;
};

// Reads theData as if it were a file. The unit is set before reading because the parser scales
// each facet while adding it. Transfer is called even after a failed read, so tests can check that
// it then fails too and what the model holds.
Read ReadStream (const std::string& theData, velto::Base_LengthUnit theUnit = velto::Base_LU_Millimeter)
{
    STL_Reader aReader;
    aReader.Parameters().SetLengthUnit (theUnit);
    std::istringstream aStream (theData);
    Read aResult;
    aResult.myRead = aReader.ReadFile (aStream);
    ModelData_Model aModel;
    aResult.myTransferred = aReader.Transfer (aModel);
    aResult.mySummary     = MeshTest::Summarize (aModel);
    return aResult;
}

// The same steps for a file on disk, with the length unit left at the reader's default.
Read ReadPath (const std::string& thePath)
{
    STL_Reader aReader;
    Read aResult;
    aResult.myRead = aReader.ReadFile (velto::Base_UTF16String (thePath));
    ModelData_Model aModel;
    aResult.myTransferred = aReader.Transfer (aModel);
    aResult.mySummary     = MeshTest::Summarize (aModel);
    return aResult;
}

// One facet as text: a right triangle with legs of length 1 and its right angle at the given
// point. Numbers are printed with the stream's default six digits, so theX = 1 gives "vertex 1 0
// 0", "vertex 2 0 0" and "vertex 1 1 0". Tests search for these exact words to damage them, so a
// change of spacing or number format here breaks those tests.
std::string AsciiFacet (double theX, double theY = 0., double theZ = 0.)
{
    std::ostringstream aText;
    aText << "facet normal 0 0 1\n outer loop\n  vertex " << theX << " " << theY << " " << theZ << "\n  vertex "
          << theX + 1 << " " << theY << " " << theZ << "\n  vertex " << theX << " " << theY + 1 << " " << theZ
          << "\n endloop\nendfacet\n";
    return aText.str();
}

// Facets stand side by side at x = 0, 1, 2 and so on, so none repeats another. With theFacets = 0
// only the "solid" and "endsolid" lines remain, which is the empty solid of the tests.
std::string AsciiSolid (const std::string& theName, int theFacets)
{
    std::string aText = "solid " + theName + "\n";
    for (int i = 0; i < theFacets; ++i) {
        aText += AsciiFacet (i);
    }
    return aText + "endsolid " + theName + "\n";
}

// Copies the value's bytes in the host's order. Binary STL is little-endian, so the built data is
// valid STL on a little-endian host.
void AppendFloat (std::string& theData, float theValue)
{
    char aBytes[4];
    std::memcpy (aBytes, &theValue, 4);
    theData.append (aBytes, 4);
}

// The first 84 bytes of a binary solid: a header cut or padded with NUL to exactly 80 bytes, then
// the count. The count is taken as given and is not tied to the facets appended later, which lets
// a test declare more or fewer than follow.
std::string BinaryHeader (const std::string& theHeader, uint32_t theCount)
{
    std::string aData = theHeader.substr (0, 80);
    aData.resize (80, '\0');
    char aBytes[4];
    std::memcpy (aBytes, &theCount, 4);
    aData.append (aBytes, 4);
    return aData;
}

// The same triangle as AsciiFacet in binary form: a normal and three vertices make 12 floats or 48
// bytes, and two zero attribute bytes bring the record to 50. Expected byte counts in the tests
// rest on this size.
std::string BinaryFacet (float theX, float theY = 0.f, float theZ = 0.f)
{
    std::string aData;
    const float aValues[12] = { 0, 0, 1, theX, theY, theZ, theX + 1, theY, theZ, theX, theY + 1, theZ };
    for (float aValue : aValues) {
        AppendFloat (aData, aValue);
    }
    aData.append (2, '\0');
    return aData;
}

//! theText with the first theFrom replaced by theTo.
std::string Replaced (std::string theText, const std::string& theFrom, const std::string& theTo)
{
    // When theFrom is absent the result is empty rather than the unchanged text, so a case cannot
    // quietly run on a facet that was never damaged. Only the first match changes: in AsciiFacet
    // (1) "vertex 1" is the first vertex, in AsciiFacet (0) the second.
    const size_t aPos = theText.find (theFrom);
    return aPos == std::string::npos ? std::string() : theText.replace (aPos, theFrom.size(), theTo);
}

// Gives 84 + 50 * theFacets bytes, so two facets make 184. The count matches the facets, and a
// further solid can be appended directly behind.
std::string BinarySolid (const std::string& theHeader, int theFacets)
{
    std::string aData = BinaryHeader (theHeader, static_cast<uint32_t> (theFacets));
    for (int i = 0; i < theFacets; ++i) {
        aData += BinaryFacet (static_cast<float> (i));
    }
    return aData;
}

// Every shared file: the facet count its source states, three vertices per
// facet, and the box and (less degenerate facets, which it drops) the count
// of the kernel's own reader.
TEST (STL_ReaderTest, SharedFilesAgainstKernelReader)
{
    // The facet counts are fixed here rather than taken from the kernel's reader, so the total is
    // checked against something independent of both readers.
    const struct
    {
        const char* myFile;
        size_t      myFacets;
    } aCases[] = {
        { "stl/3DSMaxExport.STL", 2000 }, { "stl/motor.stl", 13506 },       { "stl/shape.stl", 494 },
        { "stl/Spider_ascii.stl", 1368 }, { "stl/Spider_binary.stl", 1368 }, { "stl/triangle.stl", 1 },
    };
    for (const auto& aCase : aCases) {
        const std::string aPath = VeltoTest::DataPath (aCase.myFile);
        VELTO_REQUIRE_DATA (aPath);
        const Read aRead = ReadPath (aPath);
        ASSERT_TRUE (aRead.myRead) << aCase.myFile;
        ASSERT_TRUE (aRead.myTransferred) << aCase.myFile;
        EXPECT_EQ (aRead.mySummary.myNames.size(), 1u) << aCase.myFile;
        EXPECT_EQ (aRead.mySummary.myTotal, aCase.myFacets) << aCase.myFile;

        const Handle (Poly_Triangulation) aKernel = RWStl::ReadFile (aPath.c_str());
        // The handle is dereferenced below, so a null one has to end the test here.
        ASSERT_FALSE (aKernel.IsNull()) << aCase.myFile;
        EXPECT_EQ (static_cast<size_t> (aKernel->NbTriangles()), aRead.mySummary.myTotal - aRead.mySummary.myDegenerate)
            << aCase.myFile;
        Bnd_Box aBox;
        // Nodes of a Poly_Triangulation are numbered from 1 to NbNodes() inclusive.
        for (int i = 1; i <= aKernel->NbNodes(); ++i) {
            aBox.Add (aKernel->Node (i));
        }
        MeshTest::ExpectSameBox (aRead.mySummary.myBox, aBox, 1.e-6, aCase.myFile);
    }
}

// The same shape in both encodings has to give the same totals and degenerate facets. The box is
// compared within 1e-5 rather than exactly, because decimal text and 32-bit floats may round a
// coordinate differently.
TEST (STL_ReaderTest, AsciiAndBinarySpiderGiveEqualModels)
{
    const std::string anAscii = VeltoTest::DataPath ("stl/Spider_ascii.stl");
    const std::string aBinary = VeltoTest::DataPath ("stl/Spider_binary.stl");
    VELTO_REQUIRE_DATA (anAscii);
    VELTO_REQUIRE_DATA (aBinary);
    const Read aFromAscii  = ReadPath (anAscii);
    const Read aFromBinary = ReadPath (aBinary);
    EXPECT_EQ (aFromAscii.mySummary.myTotal, aFromBinary.mySummary.myTotal);
    EXPECT_EQ (aFromAscii.mySummary.myDegenerate, aFromBinary.mySummary.myDegenerate);
    MeshTest::ExpectSameBox (aFromAscii.mySummary.myBox, aFromBinary.mySummary.myBox, 1.e-5, "spider");
}

TEST (STL_ReaderTest, SeveralSolidsGiveOnePartEach)
{
    // Each case lists the expected part names and facet counts in file order. In the two
    // empty-solid cases "B" is well formed but absent from the expected lists, because reading
    // stops at "E" and still counts as a success for "A".
    const struct
    {
        const char*              myWhat;
        std::string              myData;
        std::vector<std::string> myNames;
        std::vector<size_t>      myCounts;
    } aCases[] = {
        { "ASCII", AsciiSolid ("A", 2) + AsciiSolid ("B", 3), { "A", "B" }, { 2, 3 } },
        { "binary", BinarySolid ("first", 2) + BinarySolid ("second", 1), { "first", "second" }, { 2, 1 } },
        { "ASCII then binary", AsciiSolid ("A", 1) + BinarySolid ("B", 2), { "A", "B" }, { 1, 2 } },
        // White space between solids used to send the second to the binary parser.
        { "blank line between", AsciiSolid ("A", 1) + "\n  \r\n" + AsciiSolid ("B", 1), { "A", "B" }, { 1, 1 } },
        // A solid without facets ends the reading.
        { "empty solid", AsciiSolid ("A", 1) + AsciiSolid ("E", 0) + AsciiSolid ("B", 1), { "A" }, { 1 } },
        { "empty binary solid", BinarySolid ("A", 1) + BinarySolid ("E", 0) + BinarySolid ("B", 1), { "A" }, { 1 } },
        // Text editors put a UTF-8 byte order mark before "solid": still ASCII.
        { "ASCII after a byte order mark", "\xEF\xBB\xBF" + AsciiSolid ("A", 2) + AsciiSolid ("B", 1), { "A", "B" }, { 2, 1 } },
    };
    for (const auto& aCase : aCases) {
        const Read aRead = ReadStream (aCase.myData);
        EXPECT_TRUE (aRead.myRead) << aCase.myWhat;
        // Whole lists are compared, so a missing, extra or reordered part fails as surely as a
        // wrong name.
        EXPECT_EQ (aRead.mySummary.myNames, aCase.myNames) << aCase.myWhat;
        EXPECT_EQ (aRead.mySummary.myTriangles, aCase.myCounts) << aCase.myWhat;
    }
}

// Checks how a solid is told to be text or binary and which name it then gets. The word "solid" at
// the start does not settle it, since binary headers may begin with it too. In a binary solid that
// word stays part of the name, while in a text solid it is the keyword and is dropped.
TEST (STL_ReaderTest, SolidKindAndNames)
{
    std::string aSolidHeaderBinary = BinarySolid ("solid but binary", 1);
    std::string aPrintableCount    = BinaryHeader ("solid looks like text, all printable", 0x41414141u);
    // 80 bytes of text without a NUL: only the count can tell binary.
    std::string aFullHeader = "solid whole header of text";
    // Filling up with '-' leaves no room for NUL padding, so the four count bytes alone decide the
    // kind. A count of 1 would bring zero bytes, 0x41414141 is four printable letters, and
    // 0x7F414141 holds the control byte 0x7F.
    aFullHeader.resize (80, '-');
    std::string aHighHeader = "solid R\xE4ume ";
    aHighHeader.resize (80, '\xE9');
    std::string aHighName = "solid R\xC3\xA4ume ";
    // Builds the expected name in UTF-8. The Latin-1 start is 12 bytes long, so 68 bytes of 0xE9
    // fill the header up to 80, and each becomes one character that UTF-8 writes as the two bytes
    // C3 A9.
    for (size_t i = std::strlen ("solid R\xE4ume "); i < 80; ++i) {
        aHighName += "\xC3\xA9";
    }
    const struct
    {
        const char* myWhat;
        std::string myData;
        bool        myRead;
        std::string myName;
    } aCases[] = {
        // A count below 2^24 has a zero byte inside the first 84 bytes.
        { "binary header beginning with solid", aSolidHeaderBinary, true, "solid but binary" },
        // The header's padding makes it binary: a count far past its one
        // facet is a cut file, whose whole facet is kept.
        { "printable count after a padded header", aPrintableCount + BinaryFacet (0), true, "solid looks like text, all printable" },
        // Bytes of 128 and above are text, but a count below 2^24 still has
        // its zero byte.
        { "binary header of UTF-8 letters", BinarySolid ("solid R\xC3\xA4ume", 1), true, "solid R\xC3\x83\xC2\xA4ume" },
        { "binary header of Latin-1 letters, no NUL", BinaryHeader (aHighHeader, 1) + BinaryFacet (0), true, aHighName },
        // A printable header and count: text, which does not read as such.
        { "printable header and count", BinaryHeader (aFullHeader, 0x41414141u) + BinaryFacet (0), false, "" },
        // DEL is a control byte: binary, cut after its one facet.
        { "printable header, DEL in the count", BinaryHeader (aFullHeader, 0x7F414141u) + BinaryFacet (0), true, aFullHeader },
        { "shorter than 5 bytes", "soli", false, "" },
        { "solid and less than 84 bytes", "solid a\nendsolid a\n", false, "" },
        { "inner blanks kept", "solid  part A  \r\n" + AsciiFacet (0) + "endsolid\n", true, "part A" },
        { "one letter", "solid x\n" + AsciiFacet (0) + "endsolid x\n" + std::string (60, ' '), true, "x" },
        { "no name", "solid\n" + AsciiFacet (0) + "endsolid\n" + std::string (60, ' '), true, "" },
        { "tab stops the name", "solid ab\tcd\n" + AsciiFacet (0) + "endsolid\n", true, "ab" },
        { "COLOR header is no name", BinarySolid ("COLOR=abcd header", 1), true, "" },
        { "MATERIAL header is no name", BinarySolid ("x MATERIAL=abcd", 1), true, "" },
    };
    for (const auto& aCase : aCases) {
        const Read aRead = ReadStream (aCase.myData);
        EXPECT_EQ (aRead.myRead, aCase.myRead) << aCase.myWhat;
        // Transfer is expected to succeed exactly when the read did, so the same expected flag
        // serves for both.
        EXPECT_EQ (aRead.myTransferred, aCase.myRead) << aCase.myWhat;
        if (aCase.myRead) {
            // Guards the access to the first name below, which would be out of range for an empty
            // model.
            ASSERT_EQ (aRead.mySummary.myNames.size(), 1u) << aCase.myWhat;
            EXPECT_EQ (aRead.mySummary.myNames[0], aCase.myName) << aCase.myWhat;
        }
    }
}

// In a binary header and on the first line of an ASCII solid alike: a
// Latin-1 letter is one character, a UTF-8 one two.
TEST (STL_ReaderTest, NameBytesBecomeCharactersOneForOne)
{
    // The expected names are UTF-8. Byte E9 becomes one character, written C3 A9. The UTF-8 pair
    // C3 A4 is not decoded but taken as two characters, written C3 83 and C2 A4, so the name looks
    // encoded twice. That is the rule ExtractName keeps, and decoding UTF-8 there would break
    // these cases.
    const struct
    {
        const char* myWhat;
        std::string myData;
        const char* myName;
    } aCases[] = {
        { "binary, Latin-1", BinarySolid ("caf\xE9", 1), "caf\xC3\xA9" },
        { "ASCII, Latin-1", AsciiSolid ("caf\xE9", 1), "caf\xC3\xA9" },
        { "ASCII, UTF-8", AsciiSolid ("R\xC3\xA4ume", 1), "R\xC3\x83\xC2\xA4ume" },
    };
    for (const auto& aCase : aCases) {
        const Read aRead = ReadStream (aCase.myData);
        EXPECT_TRUE (aRead.myRead) << aCase.myWhat;
        EXPECT_EQ (aRead.mySummary.myTotal, 1u) << aCase.myWhat;
        ASSERT_EQ (aRead.mySummary.myNames.size(), 1u) << aCase.myWhat;
        EXPECT_EQ (aRead.mySummary.myNames[0], aCase.myName) << aCase.myWhat;
    }
}

TEST (STL_ReaderTest, LengthUnitScalesCoordinates)
{
    // The only facet reaches from 0 to 1 in x and y, so reading it in inches puts the far corner
    // at 25.4 mm.
    const Read aRead = ReadStream (AsciiSolid ("A", 1), velto::Base_LU_Inch);
    double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    // Bnd_Box::Get widens the limits by the box's gap, so the near-exact comparison below also
    // needs a summary box without a gap.
    aRead.mySummary.myBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    EXPECT_DOUBLE_EQ (aXmax, 25.4);
    EXPECT_DOUBLE_EQ (aYmax, 25.4);
    EXPECT_EQ (aRead.mySummary.myTotal, 1u);
}

// A failed solid keeps the parts before it, but says so.
TEST (STL_ReaderTest, FailedSolidIsReported)
{
    // The expected flag is true where at least one whole facet could be kept, before or inside the
    // failed solid, and false where none was. The reason is a fragment of the log text, so
    // rewording a message in the reader means changing it here too. The count 2^32-1 asks for 84 +
    // 50 * 4294967295 = 214748364834 bytes, more than 32 bits can hold. Trailing bytes are divided
    // by 50 to give facets: 100 bytes make 2, and 3 bytes make 0.
    const struct
    {
        const char* myWhat;
        std::string myData;
        bool        myRead;
        const char* myReason;
    } aCases[] = {
        { "cut ASCII solid", AsciiSolid ("A", 1) + "solid B\n" + AsciiFacet (0) + AsciiFacet (1).substr (0, 30), true, "solid 2 'B'" },
        // A vertex number that is none (a normal's is passed over: normals are not used).
        { "bad number", AsciiSolid ("A", 1) + "solid B\n" + Replaced (AsciiFacet (1), "vertex 1", "vertex x1") + "endsolid\n", true,
          "\"x1\" is not a number" },
        // Misspelt keywords, after a whole solid and as the only one; upper
        // case is no misspelling.
        { "misspelt endloop", AsciiSolid ("A", 1) + "solid B\n" + Replaced (AsciiFacet (1), "endloop", "endlop") + "endsolid\n", true,
          "\"endlop\" stands where \"endloop\" is expected (in facet 1, reading stopped at byte " },
        { "misspelt normal", "solid A\n" + Replaced (AsciiFacet (0), "normal", "normall") + "endsolid\n", false,
          "\"normall\" stands where \"normal\" is expected (in facet 1" },
        // The damaged facet is left out, the one before it kept.
        { "misspelt facet", "solid A\n" + AsciiFacet (0) + Replaced (AsciiFacet (1), "facet normal", "facte normal") + "endsolid\n", true,
          "\"facte\" stands where \"facet\" or \"endsolid\" is expected (in facet 2" },
        { "misspelt vertex", "solid A\n" + Replaced (AsciiFacet (0), "vertex 1", "vertx 1") + "endsolid\n", false,
          "\"vertx\" stands where \"vertex\" is expected" },
        { "binary count beyond the file", BinaryHeader ("A", 3) + BinaryFacet (0), true, "1 of 3 facets" },
        { "binary count 2^32-1", BinaryHeader ("A", std::numeric_limits<uint32_t>::max()) + BinaryFacet (0), true,
          "of 4294967295 facets" },
        { "binary count beyond the file, no whole facet", BinaryHeader ("A", 3) + BinaryFacet (0).substr (0, 30), false,
          "STL: no facet was read: the file ends after 0 of 3 facets" },
        { "no endsolid and no facet", "solid A\n" + std::string (100, ' '), false, "STL: no facet was read: the solid ends before \"endsolid\"" },
        // Facets left out for their numbers are no facets read.
        { "no endsolid and no finite facet", "solid A\n" + AsciiFacet (std::numeric_limits<double>::quiet_NaN()), false,
          "the solid ends before \"endsolid\"" },
        // A count smaller than the facets that follow: the rest is named.
        { "binary count smaller than its facets", BinaryHeader ("A", 1) + BinaryFacet (0) + BinaryFacet (1) + BinaryFacet (2), true,
          "100 bytes (2 facets) follow the facets that binary solid 1 declares" },
        { "binary solid and a few stray bytes", BinarySolid ("A", 2) + "xyz", true, "3 bytes (0 facets) follow" },
    };
    for (const auto& aCase : aCases) {
        // The capture has to exist before the read, because the messages are written during it.
        VeltoTest::LogCapture aLog;
        const Read            aRead = ReadStream (aCase.myData);
        EXPECT_EQ (aRead.myRead, aCase.myRead) << aCase.myWhat;
        // Exactly one match is asked for, so a loss that is reported twice fails like one that is
        // not reported. The whole log is printed on failure to show what was written instead.
        EXPECT_EQ (aLog.Count (aCase.myReason), 1u) << aCase.myWhat << "\n" << aLog.All();
    }
}

// A solid the file ends inside, text or binary: its whole facets are kept,
// and an ERROR (content was lost) tells where the file ends.
TEST (STL_ReaderTest, CutAfterWholeFacetsKeepsThem)
{
    // Ends after a whole facet and some blanks, so the only thing lost is "endsolid". The message
    // gives the length of the data as the place where the file ends.
    const std::string aCut   = "solid A\n" + AsciiFacet (0) + AsciiFacet (1) + std::string (10, ' ');
    const std::string aFirst = AsciiSolid ("A", 1);
    const std::string aThen  = aFirst + "solid B\n" + AsciiFacet (0) + AsciiFacet (1) + AsciiFacet (2);
    // The first 40 bytes of a facet reach just past its first "vertex" word, so the file ends
    // where a number is due.
    const std::string aInside = "solid A\n" + AsciiFacet (0) + AsciiFacet (1).substr (0, 40);
    // Declares five facets but holds two whole ones and 20 bytes of a third: 84 + 2 * 50 + 20 =
    // 204 bytes, where five facets would need 84 + 5 * 50 = 334. Both numbers appear in the
    // expected message.
    const std::string aBinary = BinaryHeader ("A", 5) + BinaryFacet (0) + BinaryFacet (1) + BinaryFacet (2).substr (0, 20);
    const struct
    {
        const char*         myWhat;
        std::string         myData;
        std::vector<size_t> myTriangles;
        std::string         myWarning;
    } aCases[] = {
        { "the only solid", aCut, { 2 }, "STL: solid 1 'A' (ASCII): the file ends before \"endsolid\" (at byte "
                                             + std::to_string (aCut.size()) + "); the 2 facet(s) read are kept" },
        { "after a whole solid", aThen, { 1, 3 }, "STL: solid 2 'B' (ASCII): the file ends before \"endsolid\" (at byte "
                                                      + std::to_string (aThen.size()) + "); the 3 facet(s) read are kept" },
        { "inside a text facet", aInside, { 1 }, "STL: solid 1 'A' (ASCII): the file ends inside a facet (in facet 2, reading stopped at byte " },
        { "inside a binary facet", aBinary, { 2 }, "STL: solid 1 'A' (binary): the file ends after 2 of 5 facets (at byte 204; its facet "
                                                   "count asks for 334); the 2 facet(s) read are kept" },
    };
    for (const auto& aCase : aCases) {
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        const Read            aRead = ReadStream (aCase.myData);
        EXPECT_TRUE (aRead.myRead) << aCase.myWhat;
        EXPECT_TRUE (aRead.myTransferred) << aCase.myWhat;
        EXPECT_EQ (aRead.mySummary.myTriangles, aCase.myTriangles) << aCase.myWhat;
        EXPECT_EQ (aLog.Count (aCase.myWarning), 1u) << aCase.myWhat << "\n" << aLog.All();
        // Some facets were kept in each case, so the message for a solid that gave nothing must
        // not appear beside the one about the cut.
        EXPECT_EQ (aLog.Count ("no facet was read"), 0u) << aCase.myWhat << "\n" << aLog.All();
    }
}

// A text facet that does not parse is left out with an ERROR naming it;
// the reading goes on at the next "facet" or "endsolid", even where the
// word the damage stopped at is that one.
TEST (STL_ReaderTest, DamagedFacetsAreLeftOutAlone)
{
    // Without "endfacet" the parser notices the damage only at the next keyword, which already
    // belongs to what follows. If that word were used up while recovering, the next facet or the
    // end of the solid would be lost as well.
    const std::string aNoEndfacet = Replaced (AsciiFacet (1), "endfacet\n", "");
    // The counts show that only the damaged facet goes. In the first case facets 1 and 3 of solid
    // A stay and solid B still follows, hence 2 and 1. With two damaged facets there is one
    // message, which gives the number and quotes the first.
    const struct
    {
        const char*         myWhat;
        std::string         myData;
        std::vector<size_t> myTriangles;
        std::string         myError;
    } aCases[] = {
        { "no endfacet, the next facet follows", "solid A\n" + AsciiFacet (0) + aNoEndfacet + AsciiFacet (2) + "endsolid\n" + AsciiSolid ("B", 1),
          { 2, 1 }, "STL: solid 1 'A' (ASCII): a facet that does not parse is left out: \"facet\" stands where \"endfacet\" is expected (in facet 2," },
        { "no endfacet, endsolid follows", "solid A\n" + AsciiFacet (0) + aNoEndfacet + "endsolid A\n" + AsciiSolid ("B", 2), { 1, 2 },
          "\"endsolid\" stands where \"endfacet\" is expected (in facet 2," },
        { "two damaged", "solid A\n" + Replaced (AsciiFacet (0), "vertex 1", "vertex 1x") + AsciiFacet (1) + Replaced (AsciiFacet (2), "loop", "lop")
                             + "endsolid\n",
          { 1 }, "STL: solid 1 'A' (ASCII): 2 facets that do not parse are left out, the first: \"1x\" is not a number (in facet 1," },
        { "damaged, then the file ends", "solid A\n" + AsciiFacet (0) + Replaced (AsciiFacet (1), "vertex 1", "vertex 1x"), { 1 },
          "STL: solid 1 'A' (ASCII): the file ends before \"endsolid\"" },
    };
    for (const auto& aCase : aCases) {
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        const Read            aRead = ReadStream (aCase.myData);
        EXPECT_TRUE (aRead.myRead) << aCase.myWhat;
        EXPECT_EQ (aRead.mySummary.myTriangles, aCase.myTriangles) << aCase.myWhat;
        EXPECT_EQ (aLog.Count (aCase.myError), 1u) << aCase.myWhat << "\n" << aLog.All();
        EXPECT_EQ (aLog.Count ("other facet(s) are kept"), 1u) << aCase.myWhat << "\n" << aLog.All();
    }
}

TEST (STL_ReaderTest, LongWordsAndLines)
{
    // 1 << 20 is 1048576 characters, far more than a fixed line or word buffer would be expected
    // to hold.
    const std::string aLong (1 << 20, 'w');
    // A name line of 1 MB, and keywords in upper case: read, not cut and
    // not overrun.
    const std::string aFacet = "FACET NORMAL 0 0 1\n OUTER LOOP\n  VERTEX 0 0 0\n  Vertex 1 0 0\n  vertex 0 1 0\n ENDLOOP\nENDFACET\n";
    const Read aRead = ReadStream ("solid " + aLong + "\n" + aFacet + "endsolid\n");
    EXPECT_TRUE (aRead.myRead);
    EXPECT_EQ (aRead.mySummary.myTotal, 1u);
    ASSERT_EQ (aRead.mySummary.myNames.size(), 1u);
    // The length is compared rather than the text, which shows that nothing was cut and keeps a
    // failure from printing two megabytes.
    EXPECT_EQ (aRead.mySummary.myNames[0].size(), aLong.size());
    // A 1 MB word in place of "vertex" costs the only facet; the reason
    // quotes only its start.
    {
        VeltoTest::LogCapture aLog;
        EXPECT_FALSE (ReadStream ("solid a\n" + Replaced (AsciiFacet (0), "vertex", aLong) + "endsolid\n").myRead);
        // The closing quote directly after 64 letters pins the place where the quoted word is cut.
        // The log shown on failure is limited to 400 characters for the same reason.
        EXPECT_EQ (aLog.Count ("\"" + std::string (64, 'w') + "\" stands where \"vertex\" is expected"), 1u) << aLog.All().substr (0, 400);
    }
    // A 1 MB word where a number stands costs its facet; the next is read.
    const Read aBad = ReadStream ("solid a\nfacet normal " + aLong + " 0 0\n" + AsciiFacet (0) + "endsolid\n");
    // The damaged facet consists of its normal line only, so the next "facet" arrives where its
    // loop should begin, and reading picks up from there.
    EXPECT_TRUE (aBad.myRead);
    EXPECT_EQ (aBad.mySummary.myTotal, 1u);
}

TEST (STL_ReaderTest, NonFiniteFacetsAreLeftOut)
{
    std::string anAscii = "solid a\n" + AsciiFacet (0) + AsciiFacet (1) + "endsolid\n";
    // Facet 0 holds "vertex 1 0 0" as its second vertex and facet 1 holds it as its first. The
    // search finds the one in facet 0, so that facet gets the nan and the next replacement puts
    // inf into facet 1. Each facet is thus spoiled by one number.
    anAscii.replace (anAscii.find ("vertex 1 0 0"), 12, "vertex nan 0 0");
    anAscii.replace (anAscii.find ("vertex 2 0 0"), 12, "vertex 2 inf 0");
    std::string aBinary = BinaryHeader ("b", 3) + BinaryFacet (0) + BinaryFacet (std::numeric_limits<float>::infinity())
                        + BinaryFacet (std::numeric_limits<float>::quiet_NaN());
    // In the ASCII case both facets of solid "a" are dropped and the one counted comes from solid
    // "b", so a solid emptied by bad numbers does not end the reading as one without facets does.
    // In the mile case 1e305 * 1609344 is about 1.6e311, beyond the largest double of about
    // 1.8e308, which is why the check has to come after scaling.
    const struct
    {
        const char*           myWhat;
        std::string           myData;
        velto::Base_LengthUnit myUnit;
        size_t                myFacets;
    } aCases[] = {
        { "ASCII", anAscii + AsciiSolid ("b", 1), velto::Base_LU_Millimeter, 1 },
        { "binary", aBinary, velto::Base_LU_Millimeter, 1 },
        // Finite in the file, beyond double once scaled.
        { "scaled beyond range", "solid a\n" + AsciiFacet (1e305) + AsciiFacet (0) + "endsolid\n", velto::Base_LU_Mile, 1 },
    };
    for (const auto& aCase : aCases) {
        VeltoTest::LogCapture aLog;
        const Read            aRead = ReadStream (aCase.myData, aCase.myUnit);
        EXPECT_EQ (aRead.mySummary.myTotal, aCase.myFacets) << aCase.myWhat;
        // One message covers all the facets a solid lost this way: two are dropped in the ASCII
        // and binary cases, yet a single match is expected.
        EXPECT_EQ (aLog.Count ("not finite"), 1u) << aCase.myWhat << "\n" << aLog.All();
    }
}

// A file cut at every byte, and a few hostile starts: never a crash or a
// hang, and a part only from whole facets.
TEST (STL_ReaderTest, CutAndHostileStreams)
{
    const std::string anAscii  = AsciiSolid ("A", 2) + AsciiSolid ("B", 1);
    const std::string aBinary  = BinarySolid ("A", 2) + BinarySolid ("B", 1);
    for (const std::string* aData : { &anAscii, &aBinary }) {
        // Both ends are included, so the empty stream and the undamaged data are tried along with
        // each cut between them.
        for (size_t aLength = 0; aLength <= aData->size(); ++aLength) {
            const Read aRead = ReadStream (aData->substr (0, aLength));
            // The data holds two solids, so a cut must not give rise to a third part.
            EXPECT_LE (aRead.mySummary.myNames.size(), 2u);
            // What can be read differs from cut to cut, so the check is only that reading and
            // transfer agree on whether there is anything to give.
            EXPECT_EQ (aRead.myRead, aRead.myTransferred);
        }
    }
    const std::string aBOM     = "\xEF\xBB\xBF" + AsciiSolid ("A", 1);
    // Each character is followed by a zero byte, which is how UTF-16 little-endian writes ASCII
    // text. The mark FF FE is put in front below.
    std::string       aUTF16;
    for (char c : AsciiSolid ("A", 1)) {
        aUTF16.push_back (c);
        aUTF16.push_back ('\0');
    }
    for (const std::string& aData : { aBOM, "\xFF\xFE" + aUTF16, std::string (100, '\0'), std::string (100, ' ') }) {
        const Read aRead = ReadStream (aData);
        EXPECT_EQ (aRead.myRead, aRead.myTransferred);
    }
}

// A path that does not exist has to make the read return false, and a transfer called afterwards
// on the same reader must return false too.
TEST (STL_ReaderTest, MissingFile)
{
    STL_Reader aReader;
    EXPECT_FALSE (aReader.ReadFile (velto::Base_UTF16String (VeltoTest::TempDir() + "/none.stl")));
    ModelData_Model aModel;
    EXPECT_FALSE (aReader.Transfer (aModel));
}

} // namespace STL_ReaderTest
