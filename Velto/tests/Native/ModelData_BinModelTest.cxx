// The native binary form: saving, opening, lazy payloads, old versions and
// damaged files.
#include "ModelData_NativeTestModel.hxx"

#include <ModelData_BinModelFormatter.hxx>
#include <ModelData_BinModelParser.hxx>
#include <ModelData_DelayedDataBuffer.hxx>
#include <ModelData_WriterParameters.hxx>

#include <Base_IFStream.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>

#include <VeltoLogCapture.hxx>
#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace ModelData_BinModelTestTools {

using namespace velto;
using velto::internal::ModelData_FileModel;

// Names are not made unique per test: second.vlt, for example, is used by two of the tests below.
// A test has to write its file before it reads it and can't count on a name being free.
std::string Path (const std::string& theName)
{
    return VeltoTest::TempDir() + "/" + theName;
}

// Binary mode keeps line ends untranslated, so the length of the string is the file size and an
// index into it is a file offset. A file that can't be opened gives an empty string, which callers
// notice from the size or comparison that follows.
std::string ReadBytes (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aFile), std::istreambuf_iterator<char>());
}

// Truncates and rewrites the file under its existing name, which lets
// AFailedLoadDoesNotSpoilLaterLoads shorten a file that a stream still holds open. Write errors
// are not reported to the caller.
void WriteBytes (const std::string& thePath, const std::string& theBytes)
{
    std::ofstream aFile (thePath, std::ios::binary | std::ios::trunc);
    aFile.write (theBytes.data(), static_cast<std::streamsize> (theBytes.size()));
}

// Hands back the result of Save instead of asserting on it, because gtest's ASSERT macros need a
// function that returns void. The caller then picks ASSERT_TRUE or EXPECT_FALSE.
bool SaveBinary (const ModelData_Model& theModel, const std::string& thePath)
{
    return theModel.Save (Base_UTF16String (thePath.c_str()), ModelData_Model::Binary);
}

// Uses memcpy because the fields are not aligned: the time, for instance, starts at byte 85. The
// value is taken in the byte order of the host. Nothing compares theOffset + sizeof (T) with the
// size of the string, so the caller has to know that the bytes exist.
template <typename T>
T ValueAt (const std::string& theBytes, size_t theOffset)
{
    T aValue;
    std::memcpy (&aValue, theBytes.data() + theOffset, sizeof (T));
    return aValue;
}

//! Offset of the partition directory's count in a file whose model name
//! has theNameLength UTF-16 units.
size_t DirectoryOffset (size_t theNameLength)
{
    // The constant covers all that lies before the count except the units of the model name. That
    // includes other texts with a length of their own, so a change in one of them moves it too. A
    // name of 5 units puts the count at 183 + 10 = 193.
    return 183 + 2 * theNameLength; // right after the header
}

TEST (ModelData_BinModelTest, SaveThenOpenGivesAnEqualModel)
{
    ModelData_NativeTestModel::Sample aSample;
    const std::string aPath = Path ("sample.vlt");
    ASSERT_TRUE (SaveBinary (aSample.myModel, aPath));

    ModelData_Model aRead;
    ASSERT_TRUE (aRead.Open (Base_UTF16String (aPath.c_str())));
    const std::string anExpected = ModelData_NativeTestModel::Dump (aSample.myModel);
    EXPECT_EQ (ModelData_NativeTestModel::Dump (aRead), anExpected);
    // The meshed part came back as a provider: it meshes on first use.
    EXPECT_NE (anExpected.find ("meshed cylinder"), std::string::npos);
    // These searches guard the comparison of the two dumps. Two texts that both left out solids or
    // GUIDs would still be equal, so the expected text must be shown to contain them.
    EXPECT_NE (anExpected.find ("body volume=6"), std::string::npos);
    EXPECT_NE (anExpected.find ("guid=set"), std::string::npos);

    // Saving what was read gives the same model again.
    const std::string aSecond = Path ("again.vlt");
    // The second save goes to another path because aRead can still draw payloads from the first
    // file, which must not be overwritten while it is being read.
    ASSERT_TRUE (SaveBinary (aRead, aSecond));
    ModelData_Model aReread;
    ASSERT_TRUE (aReread.Open (Base_UTF16String (aSecond.c_str())));
    EXPECT_EQ (ModelData_NativeTestModel::Dump (aReread), anExpected);
}

TEST (ModelData_BinModelTest, XmlToBinaryToXmlKeepsTheModel)
{
    ModelData_NativeTestModel::Sample aSample;
    const std::string anExpected = ModelData_NativeTestModel::Dump (aSample.myModel);
    // The model that one step reads is what the next step saves, so a loss in either format
    // carries on to the end. Each step is compared with the dump of the first model, not with that
    // of the step before, so small changes can't add up unseen.
    const struct { ModelData_Model::FileFormatType myFormat; const char* myName; } aSteps[] = {
        { ModelData_Model::XML, "first.xml" }, { ModelData_Model::Binary, "second.vlt" }, { ModelData_Model::XML, "third.xml" }
    };
    ModelData_Model aCurrent = aSample.myModel;
    for (const auto& aStep : aSteps) {
        const std::string aPath = Path (aStep.myName);
        ASSERT_TRUE (aCurrent.Save (Base_UTF16String (aPath.c_str()), aStep.myFormat)) << aStep.myName;
        ModelData_Model aRead;
        ASSERT_TRUE (aRead.Open (Base_UTF16String (aPath.c_str()))) << aStep.myName;
        EXPECT_EQ (ModelData_NativeTestModel::Dump (aRead), anExpected) << aStep.myName;
        aCurrent = aRead;
    }
}

TEST (ModelData_BinModelTest, EmptyModelLayout)
{
    const std::string aName = "empty";
    const std::string aPath = Path ("empty.vlt");
    ASSERT_TRUE (SaveBinary (ModelData_Model (Base_UTF16String (aName.c_str())), aPath));
    const std::string aBytes = ReadBytes (aPath);
    // 183 bytes of header, 4 for the directory count and 80 for its ten offsets make 267. Eight
    // empty partitions of 6 bytes add 48, and the scene graph has 4 more for its empty list of
    // roots: 319, plus 10 for the name "empty". The check also makes the unchecked reads below
    // stay inside the string.
    ASSERT_EQ (aBytes.size(), 319 + 2 * aName.size());
    EXPECT_EQ (aBytes.substr (0, 80), std::string ("CAD Tornavell Model") + std::string (60, ' ') + "\n");
    EXPECT_EQ (ValueAt<int32_t> (aBytes, 80), 510);

    const size_t aDirectory = DirectoryOffset (aName.size());
    ASSERT_EQ (ValueAt<int32_t> (aBytes, aDirectory), 10);
    int64_t aPrevious = 0;
    for (int aSlot = 0; aSlot < 10; ++aSlot) {
        // The slots follow the 4-byte count and hold 8 bytes each, so slot 3 is at aDirectory +
        // 28.
        const int64_t anOffset = ValueAt<int64_t> (aBytes, aDirectory + 4 + 8 * static_cast<size_t> (aSlot));
        // An offset of 0 means that the file has no such partition. These two are left out when
        // they are empty, while the others are written with a count of 0.
        if (aSlot == ModelData_FileModel::PMITables || aSlot == ModelData_FileModel::Textures) {
            EXPECT_EQ (anOffset, 0) << aSlot;
            continue;
        }
        EXPECT_GT (anOffset, 0) << aSlot;
        // A partition opens with a 2-byte number, 1 here, and a 4-byte record count.
        // OldFile::Partition writes the same two fields.
        EXPECT_EQ (ValueAt<int16_t> (aBytes, static_cast<size_t> (anOffset)), 1) << aSlot;
        EXPECT_EQ (ValueAt<int32_t> (aBytes, static_cast<size_t> (anOffset) + 2), 0) << aSlot;
        aPrevious = std::max (aPrevious, anOffset);
    }
    // The scene graph lies last but one, before the layers.
    const int64_t aSceneGraph = ValueAt<int64_t> (aBytes, aDirectory + 4 + 8 * ModelData_FileModel::SceneGraphElements);
    const int64_t aLayers = ValueAt<int64_t> (aBytes, aDirectory + 4 + 8 * ModelData_FileModel::Layers);
    // The empty scene graph takes 2 + 4 bytes like the others and 4 more for the length of its
    // root list, hence 10. The next check uses the greatest offset seen in the loop to prove that
    // no partition starts after the layers.
    EXPECT_EQ (aLayers, aSceneGraph + 10);
    EXPECT_EQ (aPrevious, aLayers);

    ModelData_Model aRead;
    ASSERT_TRUE (aRead.Open (Base_UTF16String (aPath.c_str())));
    EXPECT_EQ (aRead.Name(), Base_UTF16String (aName.c_str()));
    EXPECT_TRUE (aRead.IsEmpty());
}

TEST (ModelData_BinModelTest, DeterministicWritesAreByteIdentical)
{
    ModelData_NativeTestModel::Sample aSample;
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    // The settings object is shared by the whole process. The flag is therefore reset before
    // ASSERT_TRUE looks at the result: a failed ASSERT leaves the function at once and would
    // otherwise leave the flag set for later tests.
    aSettings->SetValue (Base_Settings::Writer_DeterministicWrite, true);
    const std::string aFirst = Path ("first.vlt"), aSecond = Path ("second.vlt");
    const bool isSaved = SaveBinary (aSample.myModel, aFirst) && SaveBinary (aSample.myModel, aSecond);
    aSettings->SetValue (Base_Settings::Writer_DeterministicWrite, false);
    ASSERT_TRUE (isSaved);
    const std::string aBytes = ReadBytes (aFirst);
    EXPECT_EQ (aBytes, ReadBytes (aSecond));
    // The time comes after the signature, the 4-byte version and one more byte, at offset 85. A
    // deterministic write stores -1 there, as two real times could differ between the saves; the
    // ordinary save further down must store a positive time.
    const size_t aTime = 80 + 4 + 1;
    EXPECT_EQ (ValueAt<int64_t> (aBytes, aTime), -1);

    ASSERT_TRUE (SaveBinary (aSample.myModel, aFirst));
    EXPECT_GT (ValueAt<int64_t> (ReadBytes (aFirst), aTime), 0);
}

TEST (ModelData_BinModelTest, PayloadsLoadLazilyFromAnyThread)
{
    ModelData_Model aModel (Base_UTF16String ("many"));
    const int aCount = 24;
    for (int i = 0; i < aCount; ++i) {
        // Box i has a 1 by 1 base and height 1 + i, so its volume equals its height. Together with
        // the name i and the "height" property, this lets a thread tell whether it got the payload
        // of the right part.
        ModelData_Part aPart (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1. + i).Shape()),
                              Base_UTF16String (std::to_string (i).c_str()));
        // The inner parentheses force an expression. Without them the line could be parsed as the
        // declaration of a function named aTable.
        ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
        aTable.Add (Base_UTF16String ("height"), 1. + i);
        aPart.AddProperties (aTable);
        aModel.AddRoot (aPart);
    }
    const std::string aPath = Path ("many.vlt");
    ASSERT_TRUE (SaveBinary (aModel, aPath));

    std::vector<ModelData_Part> aParts;
    {
        ModelData_Model aRead;
        ASSERT_TRUE (aRead.Open (Base_UTF16String (aPath.c_str())));
        ModelData_Model::ElementIterator aRoots (aRead);
        while (aRoots.HasNext()) {
            // The cast relies on the model having parts as its roots, which the loop above
            // ensures. The copies in aParts are what outlives aRead and the iterator.
            aParts.push_back (static_cast<const ModelData_Part&> (aRoots.Next()));
        }
    }
    // The model is gone: the parts' payloads still come from the open file.
    ASSERT_EQ (aParts.size(), static_cast<size_t> (aCount));
    std::atomic<int> aFailures (0);
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([&aParts, &aFailures, t]() {
            // Threads 0 and 2 walk the even parts and threads 1 and 3 the odd ones, starting at
            // their own number. Parts 0 and 1 are loaded by one thread each and the rest by two,
            // so both different payloads and the same payload are requested at the same time.
            for (size_t i = static_cast<size_t> (t); i < aParts.size(); i += 2) {
                const int aHeight = std::stoi (aParts[i].Name().ToUTF8().Data()) + 1;
                const ModelData_BodyList& aBodies = aParts[i].BRepRepresentation().Get();
                GProp_GProps aProps;
                if (aBodies.Size() == 1) {
                    BRepGProp::VolumeProperties (static_cast<const TopoDS_Shape&> (aBodies.Element (0)), aProps);
                }
                double aValue = 0.;
                aParts[i].Properties().FindProperty (Base_UTF16String ("height"), aValue, true);
                // Worker threads just count failures in an atomic, and the main thread checks the
                // sum after the joins. The body count is tested first, so a part without a body
                // counts as one failure.
                if (aBodies.Size() != 1 || std::fabs (aProps.Mass() - aHeight) > 1e-9 || aValue != aHeight) {
                    ++aFailures;
                }
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (aFailures.load(), 0);
}

TEST (ModelData_BinModelTest, AFailedLoadDoesNotSpoilLaterLoads)
{
    ModelData_Model aModel;
    for (double aHeight : { 1., 2., 3. }) {
        aModel.AddRoot (ModelData_Part (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., aHeight).Shape()), Base_UTF16String ("p")));
    }
    const std::string aPath = Path ("three.vlt");
    ASSERT_TRUE (SaveBinary (aModel, aPath));

    // The parser is driven by hand to reach the payload buffers. The order matters: ParseHeader
    // yields the version, SetVersion passes it on, and then Parse can read the records. Parse
    // fills in buffers whose Create loads the bytes.
    const auto aStream = std::make_shared<internal::Base_IFStream> (Base_UTF16String (aPath.c_str()), false);
    internal::ModelData_BinModelParser aParser (Base_UTF16String ("."), aStream);
    int aVersion = -1;
    ModelData_FileModel::Header aHeader;
    ASSERT_TRUE (aParser.ParseHeader (aVersion, aHeader));
    aParser.SetVersion (aVersion);
    internal::ModelData_ModelParser::BRepRecords aBReps;
    aParser.Parse (aBReps, Base_ProgressStatus());
    ASSERT_EQ (aBReps.size(), 3u);
    auto aLast = std::dynamic_pointer_cast<internal::ModelData_DelayedDataBuffer> (aBReps[2].second.Data);
    ASSERT_TRUE (aLast);
    // Loaded before the cut so that there is something to compare with afterwards.
    const std::string aFirstBytes = aBReps[0].second.Data->Create();
    ASSERT_FALSE (aFirstBytes.empty());

    // The file is cut inside the last payload while it is open: its load
    // reads short, and the loads after it must still work.
    const std::string aBytes = ReadBytes (aPath);
    // Position is the file offset of the payload, so 10 of its bytes remain. The two other
    // payloads have to lie before it for the later loads to succeed.
    WriteBytes (aPath, aBytes.substr (0, static_cast<size_t> (aLast->Position()) + 10));
    EXPECT_TRUE (aLast->Create().empty());
    EXPECT_EQ (aBReps[0].second.Data->Create(), aFirstBytes);
    EXPECT_EQ (aBReps[1].second.Data->Create().empty(), false);
}

//! Builds binary files of older versions by hand.
class OldFile
{
public:
    explicit OldFile (int theVersion) : myVersion (theVersion) {}

    template <typename T>
    void Put (T theValue)
    {
        // The width in the file is the width of T, which is why callers cast their literals: Put
        // (1) would write an int where the format wants a single byte. Bytes go out in host order,
        // as ValueAt reads them.
        myBytes.append (reinterpret_cast<const char*> (&theValue), sizeof (T));
    }
    void Text (const std::string& theAscii)
    {
        // The length counts UTF-16 units, not bytes: "red" becomes 4 + 3 * 2 = 10 bytes. Widening
        // each char is right for ASCII and would not convert other encodings.
        Put (static_cast<int32_t> (theAscii.size()));
        for (char aChar : theAscii) {
            Put (static_cast<uint16_t> (aChar));
        }
    }
    void List (const std::vector<int32_t>& theList)
    {
        Put (static_cast<int32_t> (theList.size()));
        for (int32_t aValue : theList) {
            Put (aValue);
        }
    }
    void Object (int32_t theIndex, const std::string& theName)
    {
        Put (theIndex);
        Text (theName);
        // From 505 on an object carries a GUID after its name, led by a byte of 1. Its bytes run
        // from theIndex + 1 to theIndex + 16, so object 4 gets 5 to 20, and the indices used here
        // can't give a nil GUID.
        if (myVersion >= 505) {
            Put (static_cast<uint8_t> (1));
            for (int i = 0; i < 16; ++i) {
                Put (static_cast<uint8_t> (theIndex + i + 1));
            }
        }
    }
    void Attributes (int32_t theAppearance, const std::vector<int32_t>& theLayers)
    {
        Put (theAppearance);
        Put (static_cast<int32_t> (-1));
        // From 507 on an element lists its layers. Up to 506 the layer record lists its elements
        // instead, which OldVersionFile writes at its end.
        if (myVersion >= 507) {
            List (theLayers);
        }
    }
    void Header()
    {
        // 79 padded characters, the line feed and the terminating null need 81 bytes; the append
        // takes 80 and leaves the null out.
        char aSignature[81];
        std::snprintf (aSignature, sizeof (aSignature), "%-79s\n", "CAD Tornavell Model");
        myBytes.append (aSignature, 80);
        Put (static_cast<int32_t> (myVersion));
        Put (static_cast<uint8_t> (0));
        Put (static_cast<int64_t> (12345));
        Text ("old writer");
        Text ("old model");
        List (std::vector<int32_t> (10, 0));
        // Points at the first slot, past the count that is written next. With the two texts used
        // here, the count is at 183, the slots start at 187 and the first partition at 267.
        myDirectory = myBytes.size() + 4;
        Put (static_cast<int32_t> (10));
        for (int i = 0; i < 10; ++i) {
            Put (static_cast<int64_t> (0));
        }
    }
    //! Opens a partition of n records; records then call Record() first.
    void Partition (int theSlot, int theCount)
    {
        // The directory slot is patched once the offset is known. Positions are kept as offsets,
        // not pointers, because appending can move the string's storage.
        SetAt (myDirectory + 8 * static_cast<size_t> (theSlot), static_cast<int64_t> (myBytes.size()));
        Put (static_cast<int16_t> (1));
        Put (static_cast<int32_t> (theCount));
        myTable = myBytes.size();
        // Reserves the offset table with zeros, and Record fills one entry per call. More calls
        // than theCount would overwrite the records that follow the table.
        myBytes.append (8 * static_cast<size_t> (theCount), '\0');
        myRecord = 0;
    }
    void Record()
    {
        SetAt (myTable + 8 * myRecord++, static_cast<int64_t> (myBytes.size()));
    }
    template <typename T>
    void SetAt (size_t theOffset, T theValue)
    {
        std::memcpy (&myBytes[theOffset], &theValue, sizeof (T));
    }

    int         myVersion;
    std::string myBytes;
    size_t      myDirectory = 0;
    size_t      myTable = 0;
    size_t      myRecord = 0;
};

//! A file of the version with a colour, a material, an appearance, a layer
//! and a part that uses the appearance and belongs to the layer.
std::string OldVersionFile (int theVersion)
{
    OldFile aFile (theVersion);
    aFile.Header();
    // Indices are shared across partitions: colour 0, materials 1 and 2, appearance 3, part 4 and
    // layer 5. The references below use these numbers.
    aFile.Partition (ModelData_FileModel::Colors, 1);
    aFile.Record();
    aFile.Object (0, "red");
    for (float aValue : { 1.f, 0.f, 0.f, 1.f }) {
        aFile.Put (aValue);
    }
    aFile.Partition (ModelData_FileModel::Materials, 2);
    for (int i = 1; i <= 2; ++i) {
        aFile.Record();
        aFile.Object (i, "material");
        for (int k = 0; k < 16; ++k) {
            aFile.Put (0.5f);
        }
        // Shininess is 0.25 for the first material and 0.5 for the second, so the test can tell
        // which of them the appearance got.
        aFile.Put (0.25f * i);
        if (theVersion == 506 || theVersion == 507) {
            aFile.Text ("dropped");
        }
    }
    aFile.Partition (ModelData_FileModel::Appearances, 1);
    aFile.Record();
    aFile.Object (3, "look");
    aFile.Put (static_cast<uint8_t> (0));
    // The colour is index 0 and the material index 2, the second one.
    aFile.Put (static_cast<int32_t> (0));
    aFile.Put (static_cast<int32_t> (2));
    aFile.Partition (ModelData_FileModel::SceneGraphElements, 1);
    // The list of roots stands between the offset table and the first record, so it is written
    // before Record is called.
    aFile.List ({ 4 });
    aFile.Record();
    aFile.Put (static_cast<uint8_t> (1));
    aFile.List ({});
    aFile.Object (4, "part");
    aFile.Attributes (3, { 5 });
    aFile.Partition (ModelData_FileModel::Layers, 1);
    aFile.Record();
    aFile.Object (5, "layer");
    aFile.Put (static_cast<uint8_t> (1));
    if (theVersion <= 506) {
        aFile.List ({ 4 });
    }
    return aFile.myBytes;
}

TEST (ModelData_BinModelTest, VersionsFrom401To510Open)
{
    // 400 and 511 lie just outside the accepted range. The accepted versions include those at
    // which OldFile or OldVersionFile changes its layout: 505, 506, 507 and 508.
    const struct { int myVersion; bool myIsRead; } aCases[] = {
        { 400, false }, { 401, true }, { 504, true }, { 505, true }, { 506, true },
        { 507, true }, { 508, true }, { 510, true }, { 511, false }
    };
    for (const auto& aCase : aCases) {
        const std::string aPath = Path ("v" + std::to_string (aCase.myVersion) + ".vlt");
        WriteBytes (aPath, OldVersionFile (aCase.myVersion));
        ModelData_Model aModel;
        ASSERT_EQ (aModel.Open (Base_UTF16String (aPath.c_str())), aCase.myIsRead) << aCase.myVersion;
        if (!aCase.myIsRead) {
            continue;
        }
        EXPECT_EQ (aModel.Name(), Base_UTF16String ("old model"));
        ModelData_Model::ElementIterator aRoots (aModel);
        ASSERT_TRUE (aRoots.HasNext()) << aCase.myVersion;
        const ModelData_SceneGraphElement& aPart = aRoots.Next();
        EXPECT_EQ (aPart.Name(), Base_UTF16String ("part"));
        EXPECT_EQ (aPart.Impl()->Guid().is_nil(), aCase.myVersion < 505) << aCase.myVersion;
        const ModelData_Appearance anAppearance = aPart.Appearance();
        ASSERT_FALSE (anAppearance.IsNull()) << aCase.myVersion;
        EXPECT_EQ (anAppearance.GenericColor().Get(), ModelData_Color (1.f, 0.f, 0.f));
        // The second material lies behind the first one's extra text in 506 and 507.
        EXPECT_EQ (anAppearance.Material().Value().Shininess(), 0.5f) << aCase.myVersion;
        ModelData_Model::LayerIterator aLayers (aModel);
        ASSERT_TRUE (aLayers.HasNext()) << aCase.myVersion;
        // Must hold whichever side of the membership the version stores.
        EXPECT_TRUE (aLayers.Next().Find (aPart)) << aCase.myVersion;
    }
}

TEST (ModelData_BinModelTest, DamagedRecordsAreDroppedAlone)
{
    // A colour whose name has a negative length is dropped; the next colour
    // is read from its own offset.
    OldFile aFile (510);
    aFile.Header();
    aFile.Partition (ModelData_FileModel::Colors, 2);
    aFile.Record();
    aFile.Put (static_cast<int32_t> (0));
    // The record ends after the bad length, so a reader that went on from here would run into the
    // bytes of "green". The offset table is what leads it to the next record.
    aFile.Put (static_cast<int32_t> (-5));
    aFile.Record();
    aFile.Object (1, "green");
    for (float aValue : { 0.f, 1.f, 0.f, 1.f }) {
        aFile.Put (aValue);
    }
    const std::string aPath = Path ("damaged.vlt");
    WriteBytes (aPath, aFile.myBytes);
    const auto aStream = std::make_shared<internal::Base_IFStream> (Base_UTF16String (aPath.c_str()), false);
    internal::ModelData_BinModelParser aParser (Base_UTF16String ("."), aStream);
    int aVersion = -1;
    ModelData_FileModel::Header aHeader;
    ASSERT_TRUE (aParser.ParseHeader (aVersion, aHeader));
    aParser.SetVersion (aVersion);
    internal::ModelData_ModelParser::ColorRecords aColors;
    aParser.Parse (aColors);
    ASSERT_EQ (aColors.size(), 1u);
    EXPECT_EQ (aColors[0].first.Name(), Base_UTF16String ("green"));
    EXPECT_EQ (aColors[0].second.Index, 1);
}

TEST (ModelData_BinModelTest, ForeignAndTruncatedFilesFailCleanly)
{
    const std::string aPath = Path ("foreign.vlt");
    // Three ways of being foreign: shorter than the signature, text of another format, and long
    // enough for a header but without the signature.
    for (const std::string& aContent : { std::string ("abc"), std::string ("solid cube\nfacet normal 0 0 1\nendsolid\n"),
                                         std::string (400, '\0') }) {
        WriteBytes (aPath, aContent);
        ModelData_Model aModel;
        EXPECT_FALSE (aModel.Open (Base_UTF16String (aPath.c_str()))) << aContent.size();
    }

    // A file cut anywhere is truncated: it fails to open, with a message
    // that says so once the header is there.
    ModelData_NativeTestModel::Sample aSample;
    const std::string aGood = Path ("good.vlt");
    ASSERT_TRUE (SaveBinary (aSample.myModel, aGood));
    const std::string aBytes = ReadBytes (aGood);
    const size_t aSignature = 80;
    // Steps by one byte up to 144, which covers the signature and the first header fields, and
    // then by about 1/300 of the file to bound the run time. A file of 30000 bytes is then cut
    // every 100 bytes. The full length is not reached here and is opened separately below.
    for (size_t aCut = 0; aCut < aBytes.size(); aCut += aCut < aSignature + 64 ? 1 : std::max<size_t> (1, aBytes.size() / 300)) {
        WriteBytes (aPath, aBytes.substr (0, aCut));
        VeltoTest::LogCapture aLog;
        ModelData_Model       aModel;
        EXPECT_FALSE (aModel.Open (Base_UTF16String (aPath.c_str()))) << "cut at " << aCut << " of " << aBytes.size();
        if (aCut >= aSignature) {
            EXPECT_GE (aLog.Count ("truncated"), 1u) << "cut at " << aCut << " of " << aBytes.size();
        }
    }
    ModelData_Model aWhole;
    EXPECT_TRUE (aWhole.Open (Base_UTF16String (aGood.c_str())));
}

// Record tables that would have one record read many times, or read
// outside its section, are refused; a record cut short at the end of the
// file, also in the text that versions 506 and 507 keep after a material,
// makes the file truncated.
TEST (ModelData_BinModelTest, HostileRecordTablesAreRefused)
{
    enum Fault { None, Repeated, BeforeTable, InNextSection, Overlapping, CutInDroppedText, SectionBeyondEnd };
    struct Case { Fault myFault; int myVersion; bool myIsRead; };
    const Case THE_CASES[] = {
        { None, 510, true }, { Repeated, 510, false }, { BeforeTable, 510, false }, { InNextSection, 510, false },
        { Overlapping, 510, false }, { None, 506, true }, { CutInDroppedText, 506, false },
        { CutInDroppedText, 507, false }, { SectionBeyondEnd, 510, false },
    };
    for (const Case& c : THE_CASES) {
        OldFile aFile (c.myVersion);
        aFile.Header();
        // In the Repeated case entries 2 to 999 point at the first record. Its 200-unit name makes
        // it 441 bytes long, so following the table would read those bytes 999 times from a small
        // file.
        const int aCount = c.myFault == Repeated ? 1000 : 2;
        aFile.Partition (ModelData_FileModel::Colors, aCount);
        // Saved now because the next call of Partition sets myTable to the materials' table.
        const size_t aColorTable = aFile.myTable;
        aFile.Record();
        aFile.Object (0, std::string (200, 'n'));
        for (float aValue : { 1.f, 0.f, 0.f, 1.f }) {
            aFile.Put (aValue);
        }
        const int64_t aFirstRecord = ValueAt<int64_t> (aFile.myBytes, aColorTable);
        aFile.Record();
        aFile.Object (1, "blue");
        for (float aValue : { 0.f, 0.f, 1.f, 1.f }) {
            aFile.Put (aValue);
        }
        for (int i = 2; i < aCount; ++i) {
            aFile.SetAt (aColorTable + 8 * static_cast<size_t> (i), aFirstRecord);
        }
        aFile.Partition (ModelData_FileModel::Materials, 1);
        aFile.Record();
        aFile.Object (2, "material");
        // The 16 colour values and the shininess, written as one run.
        for (int k = 0; k < 17; ++k) {
            aFile.Put (0.5f);
        }
        if (c.myVersion == 506 || c.myVersion == 507) {
            aFile.Text ("dropped");
        }
        switch (c.myFault) {
            // Entry 1 is aimed at the start of the table itself, where no record can begin.
            case BeforeTable: aFile.SetAt (aColorTable + 8, static_cast<int64_t> (aColorTable)); break;
            case InNextSection:
                // myTable belongs to the materials by now, so the second colour is aimed at the
                // material's record.
                aFile.SetAt (aColorTable + 8, ValueAt<int64_t> (aFile.myBytes, aFile.myTable)); break;
            case Overlapping: aFile.SetAt (aColorTable + 8, aFirstRecord + 1); break;
            // "dropped" ends the file and takes 14 bytes after its length, so cutting 6 removes
            // its last three units and leaves the material's own values whole.
            case CutInDroppedText: aFile.myBytes.resize (aFile.myBytes.size() - 6); break;
            case SectionBeyondEnd:
                // The file has no layers and their slot was 0. An offset one past the file size
                // turns that into a section that can't exist.
                aFile.SetAt (aFile.myDirectory + 8 * ModelData_FileModel::Layers, static_cast<int64_t> (aFile.myBytes.size() + 1));
                break;
            default: break;
        }
        const std::string aPath = Path ("hostile.vlt");
        WriteBytes (aPath, aFile.myBytes);
        ModelData_Model aModel;
        EXPECT_EQ (aModel.Open (Base_UTF16String (aPath.c_str())), c.myIsRead) << c.myFault << " " << c.myVersion;
    }
}

TEST (ModelData_BinModelTest, WriteErrorsFailTheSave)
{
    ModelData_NativeTestModel::Sample aSample;
    EXPECT_FALSE (SaveBinary (aSample.myModel, Path ("no/such/dir/model.vlt")));
    // Where this Linux device exists, it can be opened but refuses data with a "no space" error.
    // The failure then comes from writing, not from opening as in the case above.
    std::ifstream aFull ("/dev/full");
    if (aFull.good()) {
        EXPECT_FALSE (SaveBinary (aSample.myModel, "/dev/full"));
    }
}

} // namespace ModelData_BinModelTestTools
