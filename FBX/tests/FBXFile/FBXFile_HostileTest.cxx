// Cut, corrupted and hostile files: a logged error and no scene, never a
// crash, a hang or an allocation the bytes do not justify.

#include <FBXSceneCompare.hxx>
#include <FBXTest.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <FBXRM_ArrayDecoder.hxx>
#include <FBXRM_BinaryReader.hxx>
#include <FBXWM_BinaryWriter.hxx>
#include <FBXWM_Formatter.hxx>
#include <FBX_WriterParameters.hxx>

#include <chrono>
#include <cstring>
#include <memory>
#include <sstream>

namespace FBXFile_HostileTest {

using namespace FBXTest;

// Feeds damaged input to Parse and checks that it gives no scene and logs the expected error, or
// that harmless damage leaves the scene intact. Most inputs start as a sound scene saved by
// Written, which are then cut short or patched at offsets found by RecordAt; others are built by
// hand. The offsets depend on the record head, 13 bytes before version 7500 and 25 from there on,
// so a patch has to use the head size of the version it was written with. A log capture is opened
// before the parse it watches.
std::string Written (FBXBase_Model& theModel, velto::FBX_WriterParameters::Version theVersion, bool theIsText)
{
    velto::FBX_WriterParameters aParameters;
    aParameters.FBXVersion() = theVersion;
    aParameters.IsText()     = theIsText;
    const std::string aPath  = VeltoTest::TempDir() + "/scene.fbx";
    // An EXPECT rather than an ASSERT, because a fatal assertion returns without a value and
    // cannot be used in a function that returns a string.
    EXPECT_TRUE (FBXWM_Formatter (velto::Base_ProgressStatus(), &aParameters)
                     .Format (velto::Base_UTF16String (aPath.c_str()), theModel, FBXWM_Formatter::FBX));
    return ReadBytes (aPath);
}

//! Offset of a binary record's head, found by its name.
size_t RecordAt (const std::string& theBytes, const std::string& theName, size_t theHead)
{
    // The length byte in front of the name is part of the search, so the tail of a longer name
    // does not match. The first match in the file is taken.
    const size_t aName = theBytes.find (std::string (1, static_cast<char> (theName.size())) + theName);
    // The length byte is the last byte of the head, so the head starts theHead - 1 bytes earlier:
    // 12 for the narrow layout, 24 for the wide one.
    return aName == std::string::npos ? aName : aName - (theHead - 1);
}

TEST (FBXFile_HostileTest, CutAtEveryByte)
{
    const std::shared_ptr<FBXBase_Model> aModel = MakeScene (3);
    VeltoTest::LogCapture                aLog (velto::Base_Logger::FATAL);
    for (const velto::FBX_WriterParameters::Version aVersion : { velto::FBX_WriterParameters::FBX_2014, velto::FBX_WriterParameters::FBX_2016 }) {
        const std::string aBytes = Written (*aModel, aVersion, false);
        // The uncut file must parse, or the failures below would say nothing about the cuts.
        ASSERT_TRUE (Parse (aBytes));
        for (size_t aCut = 0; aCut < aBytes.size(); ++aCut) {
            // Even and odd cuts pass different values for the second argument of Parse, so both
            // settings are exercised without doubling the run.
            ASSERT_FALSE (Parse (aBytes.substr (0, aCut), aCut % 2 == 0)) << "binary " << aVersion << " cut at " << aCut;
        }
    }
    // Text has no footer: every cut before the Connections block is closed
    // fails; what follows it (the takes) is not needed.
    const std::string aText = Written (*aModel, velto::FBX_WriterParameters::FBX_2014, true);
    ASSERT_TRUE (Parse (aText));
    // Nested closing braces are indented, so the first brace alone at the start of a line after
    // Connections closes that block. Adding 2 lands just behind the brace, and the longest cut
    // tried, one byte less, still lacks it.
    const size_t aConnectionsEnd = aText.find ("\n}\n", aText.find ("\nConnections:")) + 2;
    for (size_t aCut = 0; aCut < aConnectionsEnd; ++aCut) {
        ASSERT_FALSE (Parse (aText.substr (0, aCut))) << "text cut at " << aCut;
    }
}

TEST (FBXFile_HostileTest, CorruptedBinaryRecords)
{
    const std::shared_ptr<FBXBase_Model> aModel = MakeScene();
    struct Case
    {
        const char* myWhat;
        velto::FBX_WriterParameters::Version myVersion;
        // A plain function pointer is enough since the lambdas capture nothing. The bytes come by
        // value, so each case patches its own copy; the second argument is the head size.
        std::string (*myCorrupt) (std::string, size_t);
        const char* myError;
    };
    const Case THE_CASES[] = {
        { "end offset backwards", velto::FBX_WriterParameters::FBX_2014,
          [] (std::string b, size_t) { b[27] = 10, b[28] = b[29] = b[30] = 0; return b; }, "a record ends outside its parent" },
        { "end offset past the parent", velto::FBX_WriterParameters::FBX_2016,
          [] (std::string b, size_t theHead) {
              // The first record starts at byte 27, after 23 bytes of magic and 4 of version, and
              // its end offset is the first field. The child gets that end plus one, the smallest
              // possible overrun of its parent. Eight bytes are copied because this version has
              // wide fields.
              const size_t aChild = RecordAt (b, "FBXHeaderVersion", theHead);
              uint64_t     anEnd  = 0;
              std::memcpy (&anEnd, &b[27], 8);
              anEnd += 1;
              std::memcpy (&b[aChild], &anEnd, 8);
              return b;
          },
          "a record ends outside its parent" },
        { "array far longer than its deflated bytes", velto::FBX_WriterParameters::FBX_2014,
          [] (std::string b, size_t theHead) {
              // The head and the 18 letters of the name lead to the type code of the array. From
              // there the element count is at +1, the encoding at +5, the byte count at +9 and the
              // data at +13; the cases below use the same layout.
              const size_t aValues = RecordAt (b, "PolygonVertexIndex", theHead) + theHead + 18;
              // The byte count stays as it was, so the claim can be refused by comparing the two
              // numbers, before memory for 400 million elements is asked for.
              const uint32_t aCount = 400000000;
              std::memcpy (&b[aValues + 1], &aCount, 4);
              return b;
          },
          "more elements than its compressed bytes can hold" },
        { "array one element longer than it inflates to", velto::FBX_WriterParameters::FBX_2016,
          [] (std::string b, size_t theHead) {
              const size_t aValues = RecordAt (b, "PolygonVertexIndex", theHead) + theHead + 18;
              uint32_t     aCount  = 0;
              std::memcpy (&aCount, &b[aValues + 1], 4);
              // The deflated data stay intact and now yield one element less than declared, so the
              // mismatch shows when they are inflated.
              ++aCount;
              std::memcpy (&b[aValues + 1], &aCount, 4);
              return b;
          },
          "inflates to fewer bytes than its declared length" },
        { "array one element shorter than it inflates to", velto::FBX_WriterParameters::FBX_2014,
          [] (std::string b, size_t theHead) {
              const size_t aValues = RecordAt (b, "PolygonVertexIndex", theHead) + theHead + 18;
              uint32_t     aCount  = 0;
              std::memcpy (&aCount, &b[aValues + 1], 4);
              // The opposite mismatch: the data go on after the declared length is filled.
              --aCount;
              std::memcpy (&b[aValues + 1], &aCount, 4);
              return b;
          },
          "inflates to more than its declared length" },
        { "deflated bytes corrupt", velto::FBX_WriterParameters::FBX_2014,
          [] (std::string b, size_t theHead) {
              const size_t aValues = RecordAt (b, "PolygonVertexIndex", theHead) + theHead + 18;
              for (size_t k = 0; k < 8; ++k) {
                  // The 2 skips the zlib header, which stays valid. The low three bits of 0xff
                  // then announce a last block of the reserved type 3, so inflating fails at the
                  // first block.
                  b[aValues + 13 + 2 + k] = static_cast<char> (0xff);
              }
              return b;
          },
          "deflated data" },
        { "unknown array encoding", velto::FBX_WriterParameters::FBX_2014,
          [] (std::string b, size_t theHead) {
              const size_t aValues = RecordAt (b, "PolygonVertexIndex", theHead) + theHead + 18;
              b[aValues + 5]       = 2;
              return b;
          },
          "unknown encoding 2" },
        { "null record holding data", velto::FBX_WriterParameters::FBX_2014,
          [] (std::string b, size_t theHead) {
              // The null record closing the time stamp's list ends it.
              uint32_t anEnd = 0;
              std::memcpy (&anEnd, &b[RecordAt (b, "CreationTimeStamp", theHead)], 4);
              // The closing null record takes up the last 13 bytes before the end offset. Its byte
              // 5 belongs to the value count, behind the 4 bytes of a zero end offset, so the head
              // still looks like a null record but is no longer all zeros.
              b[anEnd - theHead + 5] = 1;
              return b;
          },
          "null record holds data" },
        { "old version", velto::FBX_WriterParameters::FBX_2014,
          [] (std::string b, size_t theHead) {
              // The name has 10 letters, so this is the type code of the value, and the number
              // itself follows one byte later.
              const size_t   aValue   = RecordAt (b, "FBXVersion", theHead) + theHead + 10;
              const int32_t  anOld    = 6100;
              std::memcpy (&b[aValue + 1], &anOld, 4);
              return b;
          },
          "files of version 6100 are not read" },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const size_t      aHead   = aCase.myVersion >= velto::FBX_WriterParameters::FBX_2016 ? 25 : 13;
        const std::string aBytes  = aCase.myCorrupt (Written (*aModel, aCase.myVersion, false), aHead);
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        EXPECT_FALSE (Parse (aBytes));
        // Exactly one match: the cause is reported, and reported once.
        EXPECT_EQ (aLog.Count (aCase.myError), 1u) << aLog.All();
    }
}

TEST (FBXFile_HostileTest, UnknownValueTypeSkipsOnlyItsRecordsValues)
{
    // A value type the format does not define, in a record the scene does
    // not need: the rest of that record's values go, the scene stays.
    const std::shared_ptr<FBXBase_Model> aModel = MakeScene();
    for (const velto::FBX_WriterParameters::Version aVersion : { velto::FBX_WriterParameters::FBX_2014, velto::FBX_WriterParameters::FBX_2016 }) {
        SCOPED_TRACE (aVersion);
        const size_t aHead  = aVersion >= velto::FBX_WriterParameters::FBX_2016 ? 25 : 13;
        std::string  aBytes = Written (*aModel, aVersion, false);
        // The name has 16 letters, so this overwrites the type code of the first value. 'Z' is 90,
        // the number the warning must name. An unknown code does not tell how long its value is,
        // so later values of the record cannot be located, while the head still gives the end of
        // the record.
        aBytes[RecordAt (aBytes, "FBXHeaderVersion", aHead) + aHead + 16] = 'Z';
        VeltoTest::LogCapture                aLog (velto::Base_Logger::WARNING);
        const std::shared_ptr<FBXBase_Model> aRead = Parse (aBytes);
        ASSERT_TRUE (aRead) << aLog.All();
        EXPECT_EQ (aLog.Count ("record \"FBXHeaderVersion\" holds a value of the unknown type code 90"), 1u) << aLog.All();
        EXPECT_EQ (Summary (*aRead), Summary (*aModel));
    }
}

TEST (FBXFile_HostileTest, NestingAHundredThousandDeep)
{
    const size_t THE_DEPTH = 100000;
    // Binary: each record holds the next and a null record closes it.
    std::string aBinary ("Kaydara FBX Binary  \0\x1a\0", 23);
    const uint32_t aVersion = 7400;
    aBinary.append (reinterpret_cast<const char*> (&aVersion), 4);
    const size_t aStart = aBinary.size();
    // Each level takes 14 bytes on the way in, a 13-byte head and a one-letter name, and 13 on the
    // way out for its null record.
    const size_t aTotal = THE_DEPTH * (14 + 13);
    for (size_t i = 0; i < THE_DEPTH; ++i) {
        // Each record ends 13 bytes before its parent, leaving room for the null record that
        // closes the parent. The offsets are consistent at every level, so the depth is the only
        // thing to object to. The innermost one starts at aStart + 1399986 and ends 27 bytes
        // later, just its own 14 and 13.
        const uint32_t anEnd = static_cast<uint32_t> (aStart + aTotal - i * 13);
        aBinary.append (reinterpret_cast<const char*> (&anEnd), 4);
        aBinary.append (8, '\0');
        // The literal is split because the hex escape would otherwise take the A as another digit
        // and give a single byte.
        aBinary.append ("\x01" "A", 2);
    }
    // One null record for each level and one more for the top-level list.
    aBinary.append (THE_DEPTH * 13 + 13, '\0');
    aBinary.append (160, '\0');
    aBinary.append ("\xf8\x5a\x8c\x6a\xde\xf5\xd9\x7e\xec\xe9\x0c\xe3\x75\x8f\x29\x0b", 16);
    // Text: blocks in blocks.
    std::string aText = "FBXHeaderExtension:  {\n\tFBXVersion: 7400\n}\n";
    for (size_t i = 0; i < THE_DEPTH; ++i) {
        aText += "A: {\n";
    }
    // Every block is closed, so the text is refused for its depth and not for a missing brace.
    aText += std::string (THE_DEPTH, '}');
    for (const std::string& aBytes : { aBinary, aText }) {
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        EXPECT_FALSE (Parse (aBytes));
        EXPECT_EQ (aLog.Count ("nested deeper than 64 levels"), 1u) << aLog.All();
    }
}

TEST (FBXFile_HostileTest, NotFbxAtAll)
{
    // Strings with embedded zeros are given their length, or they would end at the first zero. The
    // second input is the magic without its last byte; the last two are well-formed text, one
    // without a version and one with version 6100.
    const std::string THE_INPUTS[] = {
        std::string(),
        std::string ("Kaydara FBX Binary  \0\x1a", 22),
        "v 1 2 3\nf 1 2 3\n",
        "solid cube\nendsolid\n",
        std::string ("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        "Objects:  {\n}\nConnections:  {\n}\n",
        "FBXHeaderExtension:  {\n\tFBXVersion: 6100\n}\nObjects:  {\n}\nConnections:  {\n}\n",
    };
    for (const std::string& anInput : THE_INPUTS) {
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        EXPECT_FALSE (Parse (anInput)) << anInput;
        // One line for each input, so a rejected file neither fails silently nor sets off a chain
        // of follow-up errors.
        EXPECT_EQ (aLog.Lines().size(), 1u) << anInput << "\n" << aLog.All();
    }
}

// Arrays the scene never reads (animation curves here, 320 MiB of
// deflated zeros in a file of a few megabytes, past the file's budget of
// 256 MiB) are left compressed: the scene reads as it does without them,
// within the budget, instead of the file being refused.
TEST (FBXFile_HostileTest, ArraysTheSceneDoesNotReadStayCompressed)
{
    const std::shared_ptr<FBXBase_Model> aScene = MakeScene();
    const std::string                    aPlain = Written (*aScene, velto::FBX_WriterParameters::FBX_2014, false);
    FBXBase_Record                       aRoot;
    FBXRM_BinaryReader                   aReader (aPlain.data(), aPlain.size());
    ASSERT_TRUE (aReader.Read (aRoot, [] (double) { return true; }));
    FBXRM_ArrayDecoder::Decode (aRoot, false);
    FBXBase_Record* anObjects = aRoot.Find ("Objects");
    ASSERT_TRUE (anObjects);
    const size_t                 aCount = size_t (1) << 23; // 64 MiB of doubles
    // The trailing parentheses set the elements to zero. One buffer serves the five curves and is
    // passed as a bare pointer, so it has to live until the write below is done.
    const std::unique_ptr<double[]> aZeros (new double[aCount]());
    for (int i = 0; i < 5; ++i) {
        FBXBase_Record& aCurve = anObjects->Add (std::string ("AnimationCurve"));
        // The ids differ for each curve. The length of 20 counts the zero byte inside the text (9
        // + 2 + 9), and the literal is split so that the hex escape does not swallow the A.
        aCurve.Values() = { FBXBase_Value::Integer (FBXBase_Value::Int64, 900000 + i), FBXBase_Value::Text (std::string ("AnimCurve\x00\x01" "AnimCurve", 20)),
                            FBXBase_Value::Text (std::string()) };
        aCurve.Add (std::string ("KeyValueFloat")).Values().push_back (FBXBase_Value::ArrayView (FBXBase_Value::DoubleArray, aZeros.get(), aCount));
    }
    std::ostringstream aCurves;
    ASSERT_TRUE (FBXWM_BinaryWriter (7400, true).Write (aRoot, aCurves, [] (double) { return true; }));
    // Checks the test itself: 5 * 64 MiB is 335544320 bytes, and if the budget allowed that much,
    // a successful read would not show that the curves were left compressed.
    ASSERT_GT (5 * aCount * sizeof (double), Base_DecompressionBudget::DefaultLimit (aCurves.str().size()));

    VeltoTest::LogCapture                aLog (velto::Base_Logger::ERROR);
    const std::shared_ptr<FBXBase_Model> aRead = Parse (aCurves.str());
    ASSERT_TRUE (aRead) << aLog.All();
    const std::shared_ptr<FBXBase_Model> aBaseline = Parse (aPlain);
    ASSERT_TRUE (aBaseline);
    // The baseline is the same scene after its own write and read, so the added curves are the one
    // difference between the two inputs.
    EXPECT_EQ (SceneCompare::Difference (*aBaseline, *aRead), "");
    EXPECT_EQ (aLog.All(), "");
}

} // namespace FBXFile_HostileTest
