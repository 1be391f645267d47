// Damaged and hostile files, vanished files, and models that cannot be
// written as they are held: a clear false with the reason logged, never a
// crash, an exception out of the parser or a file reported written that no
// reader could read back.

#include <JTTest.hxx>

#include <JTBase_Compressor.hxx>
#include <JTBase_IStream.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_MetaDataSegment.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_PointSetShapeNodeElement.hxx>
#include <JTE_PropertyProxyMetaDataElement.hxx>
#include <JTE_UserDefinedPropertyAtomElement.hxx>

#include <Base_DecompressionBudget.hxx>
#include <Base_Debugger.hxx>
#include <Base_Settings.hxx>

#include <cstring>
#include <filesystem>

using namespace velto::internal;

namespace {

// Stores the value in the host's own byte order, so on a little-endian machine it lands as meant
// in the little-endian fixtures that are patched here. The vector is not grown: thePos + 4 must
// not pass its size.
void PutI32 (std::vector<char>& theBytes, size_t thePos, int theValue)
{
    // A copy by bytes, because the offsets used below, such as 81, 85 and 105, are not multiples
    // of four and a write through an int pointer there would be misaligned.
    std::memcpy (theBytes.data() + thePos, &theValue, 4);
}

//! Writes a copy of a fixture with some bytes changed; its path.
std::string Patched (const std::string& theFixture, const std::string& theName, const std::function<void (std::vector<char>&)>& thePatch)
{
    // The fixture is read whole and the patch works on the copy in memory, so the file on disk
    // stays as it is for the other tests.
    std::vector<char> aBytes = JTTest::ReadBytes (JTTest::Fixture (theFixture));
    thePatch (aBytes);
    // The name must be unique among the callers. DamagedHeadersAndTables writes its patched files
    // while its table is built, before the first one is read, so a second use of a name would
    // replace the earlier file.
    const std::string aPath = VeltoTest::TempDir() + "/" + theName + ".jt";
    JTTest::WriteBytes (aPath, aBytes);
    return aPath;
}

//! A model of a root partition in one segment.
JTTest::ModelPtr RootModel (int theVersion)
{
    JTTest::ModelPtr aModel = std::make_shared<JTBase_Model>();
    aModel->Header()->SetDefaults (theVersion);
    const JTBase_GUID anId ("00000000-1111-2222-3333-444444444444");
    // The header and the segment carry the same GUID; this ties the header's reference to the
    // scene graph appended below.
    aModel->Header()->LSGSegmentId = anId;
    opencascade::handle<JTDS_LSG> anLSG = new JTDS_LSG (anId, aModel);
    // The root takes object id 1, so nodes added by a test need other ids, as the point set with
    // id 2 in RecordsWrittenWheneverRead.
    opencascade::handle<JTE_PartitionNodeElement> aRoot = new JTE_PartitionNodeElement (1);
    // A node is entered both in GraphElements and through InsertElement. Tests that add a node of
    // their own to this model repeat both steps.
    anLSG->GraphElements.push_back (aRoot);
    anLSG->InsertElement (aRoot.get());
    aModel->AppendDataSegment (anLSG);
    return aModel;
}

//! Counts bytes without keeping them; every byte moves the position by
//! 16 MiB, so that a small model reaches the offsets of a huge file.
class StretchingBuffer : public std::streambuf
{
public:
    // One byte counts as 16777216, so the position reaches 2 GiB after 128 bytes and 4 GiB after
    // 256. The shift is done on a streamoff, not an int, to match the type the position is kept
    // in.
    static const std::streamoff Stretch = std::streamoff (1) << 24;

protected:
    // The buffer never sets up a put area, so a character put singly always arrives here and is
    // counted at once.
    int_type overflow (int_type theChar) override
    {
        myPos += Stretch;
        // A return of eof would tell the stream that the write failed; not_eof gives another value
        // even if eof itself was passed in.
        return traits_type::not_eof (theChar);
    }
    // Reports the whole block as written, so the stream stays good, and moves the position by the
    // stretched length: a block of 4 bytes moves it by 64 MiB.
    std::streamsize xsputn (const char*, std::streamsize theCount) override
    {
        myPos += theCount * Stretch;
        return theCount;
    }
    // Asking a stream for its position arrives here as offset 0 from the current place and returns
    // the stretched position. Seek offsets are not stretched themselves, so a position handed out
    // earlier leads back to the same place.
    pos_type seekoff (off_type theOff, std::ios_base::seekdir theDir, std::ios_base::openmode) override
    {
        if (theDir == std::ios_base::cur) {
            myPos += theOff;
        } else if (theDir == std::ios_base::beg) {
            myPos = theOff;
        } else {
            // No end is tracked, so a seek relative to it fails with -1, the value the stream
            // library takes for a failed seek.
            return pos_type (off_type (-1));
        }
        return pos_type (myPos);
    }
    // Takes the position unchanged, as it is already in the stretched units that seekoff returns.
    pos_type seekpos (pos_type thePos, std::ios_base::openmode) override
    {
        myPos = thePos;
        return thePos;
    }

private:
    // Position in stretched units, the only state of the buffer. It can also move back when a
    // writer returns to fill in an earlier field.
    std::streamoff myPos = 0;
};

//! A segment class no writer is registered for.
class StraySegment : public JTDS_SingleElementSegment
{
public:
    // The same number that the unknown_segment fixtures make the reader report as unrecognized.
    int  TypeId() const override { return 99; }
    bool IsCompressionSupported() const override { return false; }
    // Calls nothing on the visitor, so a visit ends without a callback for this segment.
    void Accept (JTBase_DataSegmentVisitor&) const override {}
};

} // namespace

// Pairs each broken file with a fragment of the message it must leave in the log. The read has to
// answer false without throwing, and a wrong reason fails the test just as a wrong result does.
TEST (JTFile_Faults, DamagedHeadersAndTables)
{
    struct Case
    {
        std::string Name;
        std::string Path;
        const char* Logged;
    };
    // Offset of the entry count of the table of contents. The two rows that overwrite it show
    // different refusals: -1 is caught by its sign, 0x7fffffff by the room that 2147483647 entries
    // would take.
    const size_t aTOC = 105;
    const std::vector<Case> aCases = {
        {"byte order 2", JTTest::Fixture ("byte_order_2"), "Invalid byte order 2"},
        {"ends inside the version text", JTTest::Fixture ("cut_50"), "ends inside its JT header"},
        {"ends inside the header", JTTest::Fixture ("cut_100"), "ends inside its JT header"},
        {"ends inside the TOC", JTTest::Fixture ("cut_110"), "passes the end of the file"},
        {"ends inside the TOC entries", JTTest::Fixture ("cut_130"), "passes the end of the file"},
        {"ends inside the scene graph", JTTest::Fixture ("cut_300"), "no logical scene graph segment"},
        {"negative TOC count", Patched ("scene_905_le", "negative", [&] (std::vector<char>& b) { PutI32 (b, aTOC, -1); }),
         "negative entry count"},
        {"TOC count beyond the file", Patched ("scene_905_le", "huge", [&] (std::vector<char>& b) { PutI32 (b, aTOC, 0x7fffffff); }),
         "passes the end of the file"},
        {"TOC offset beyond the file", Patched ("scene_905_le", "offset", [] (std::vector<char>& b) { PutI32 (b, 85, 1 << 30); }),
         "lies outside the file"},
        {"negative TOC offset", Patched ("scene_905_le", "negoffset", [] (std::vector<char>& b) { PutI32 (b, 85, -8); }),
         "lies outside the file"},
        {"empty field set", Patched ("scene_905_le", "empty", [] (std::vector<char>& b) { PutI32 (b, 81, 7); }), "empty field"},
        {"not a JT file", Patched ("scene_905_le", "text", [] (std::vector<char>& b) { b[0] = 'v'; }), "Not a JT file"},
        {"missing file", VeltoTest::TempDir() + "/none.jt", "Could not open"},
    };
    for (const Case& aCase : aCases) {
        // Damage must be noticed both with the file mapped into memory and without, as the bytes
        // are reached in different ways.
        for (bool isMapped : {true, false}) {
            VeltoTest::LogCapture aLog;
            // Starts as true: if the read throws, the assignment does not happen and the check for
            // false below fails too.
            bool                  isRead = true;
            EXPECT_NO_THROW (isRead = JTTest::Read (aCase.Path, true, isMapped).IsRead) << aCase.Name;
            EXPECT_FALSE (isRead) << aCase.Name;
            // Asks for at least one matching message, so a reason that is logged at more than one
            // level does not break the test.
            EXPECT_LE (1u, aLog.Count (aCase.Logged)) << aCase.Name << "\n" << aLog.All();
        }
    }
}

TEST (JTFile_Faults, DamagedSegments)
{
    // the compressed scene graph: the file cannot be read
    for (const char* aName : {"scene_905_le", "scene_1000_le"}) {
        // An XOR with a mask other than zero changes each of the forty bytes, whatever it held.
        // Bytes 300 to 339 lie inside the compressed scene graph of both files: it runs from 226
        // for 552 bytes, or from 242 for 536 bytes, and so ends at 778 in each.
        const std::string aPath = Patched (aName, std::string ("lsg_") + aName, [] (std::vector<char>& b) {
            for (size_t i = 300; i < 340; ++i) {
                b[i] = static_cast<char> (b[i] ^ 0x5a);
            }
        });
        VeltoTest::LogCapture aLog;
        EXPECT_FALSE (JTTest::Read (aPath).IsRead) << aName;
        EXPECT_LE (1u, aLog.Count ("Could not decompress data segment data")) << aLog.All();
        // the ERROR the user sees says why
        EXPECT_EQ (1u, aLog.Count (std::string ("could not be read: JT: the compressed data at byte ")));
        // Pins the whole position in the message. The compressed data start 33 bytes into the
        // segment in both versions, 226 - 193 and 242 - 209, and the text ends with the library
        // that refused them: zlib for the 905 file, xz for the 1000 one.
        EXPECT_EQ (1u, aLog.Count (std::string ("could not be read: JT: the compressed data at byte ")
                                   + (std::string (aName) == "scene_905_le" ? "226 (552 bytes, in the segment at byte 193): zlib: "
                                                                            : "242 (536 bytes, in the segment at byte 209): xz: ")))
            << aLog.All();
    }
    // an element that runs past its end fails the scene graph
    {
        VeltoTest::LogCapture aLog;
        EXPECT_FALSE (JTTest::Read (JTTest::Fixture ("overrun_lsg_905")).IsRead);
        EXPECT_EQ (1u, aLog.Count ("Failed to read an element of type 10dd106e-2ac8-11d1-9b6b-0080c7bb5997")) << aLog.All();
    }
    // ... and is left out of any other segment
    for (const char* aName : {"overrun_meta_905", "overrun_meta_1000"}) {
        const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture (aName));
        ASSERT_TRUE (aRead.IsRead) << aName;
        const opencascade::handle<JTDS_MetaDataSegment> aMeta =
            opencascade::handle<JTDS_MetaDataSegment>::DownCast (aRead.Model->DataSegment (JTBase_GUID ("a1b2c3d4-0003-11d1-9b6b-0080c7bb5997")));
        // The capture starts after the read, yet the failure is expected in it: the elements of
        // this segment are parsed when they are first asked for, not while the file is read.
        VeltoTest::LogCapture aLog;
        EXPECT_EQ (0, aMeta->NumberOfElements()) << aName;
        EXPECT_TRUE (aMeta->Element().IsNull()) << aName;
        EXPECT_LE (1u, aLog.Count ("Failed to read an element of type ce357247-38fb-11d1-a506-006097bdc6e1")) << aLog.All();
    }
    // a late-loaded segment whose data are corrupt yields no element
    const std::string aPath = Patched ("scene_905_le", "meta", [] (std::vector<char>& b) {
        // Thirty bytes, from 40 before the end up to 11 before it, fall into the meta data segment
        // of this fixture. The table and the scene graph stay whole, so the read succeeds and the
        // damage shows only on loading.
        for (size_t i = b.size() - 40; i < b.size() - 10; ++i) {
            b[i] = static_cast<char> (b[i] ^ 0x33);
        }
    });
    const JTTest::ReadResult aRead = JTTest::Read (aPath);
    ASSERT_TRUE (aRead.IsRead);
    const opencascade::handle<JTDS_MetaDataSegment> aMeta =
        opencascade::handle<JTDS_MetaDataSegment>::DownCast (aRead.Model->DataSegment (JTBase_GUID ("a1b2c3d4-0003-11d1-9b6b-0080c7bb5997")));
    ASSERT_FALSE (aMeta.IsNull());
    VeltoTest::LogCapture aLog;
    EXPECT_TRUE (aMeta->Element().IsNull());
    EXPECT_EQ (0, aMeta->NumberOfElements());
    EXPECT_TRUE (aMeta->Elements().empty());
    // A failed load must not pass for a loaded, empty segment. It stays unloaded and keeps its
    // late loading data with the owner set, unlike a segment that never belonged to a file, whose
    // owner is null.
    EXPECT_FALSE (aMeta->IsLoaded());
    EXPECT_TRUE (aMeta->LateLoadingData().Owner != nullptr);
    // More than one message is accepted, since several calls above ask for the elements of a
    // segment that cannot be loaded.
    EXPECT_LE (1u, aLog.Count ("Failed to load data segment a1b2c3d4-0003-11d1-9b6b-0080c7bb5997")) << aLog.All();
}

TEST (JTFile_Faults, InflationHasALimit)
{
    // 4194304 equal bytes pack into very little, so the size of the input says nothing about the
    // output. The limits of 1 MiB and 8 MiB below lie on either side of the true size.
    const std::string aZeros (4 << 20, '\0');
    for (JTBase_CompressionLibType aLibrary : {JTBase_CompressionLibType_Zlib, JTBase_CompressionLibType_LZMA}) {
        std::string aPacked;
        ASSERT_TRUE (JTBase_Compressor::Deflate (aZeros, aLibrary, aPacked));
        std::vector<char> anOut;
        std::string       anError;
        EXPECT_FALSE (JTBase_Compressor::Inflate (aPacked.data(), aPacked.size(), aLibrary, 1 << 20, anOut, anError));
        // The text must name the limit; a message about corrupt data would mean that a sound
        // stream was refused for the wrong reason.
        EXPECT_NE (std::string::npos, anError.find ("exceed")) << anError;
        // Emptied so that the size checked next comes from this call alone and not from what the
        // refused one left.
        anOut.clear();
        EXPECT_TRUE (JTBase_Compressor::Inflate (aPacked.data(), aPacked.size(), aLibrary, 8 << 20, anOut, anError));
        EXPECT_EQ (aZeros.size(), anOut.size());
        // cut short
        anOut.clear();
        // The limit is ample again, which leaves the missing half of the stream as the only reason
        // to fail. Output that was already inflated must not count as success.
        EXPECT_FALSE (JTBase_Compressor::Inflate (aPacked.data(), aPacked.size() / 2, aLibrary, 8 << 20, anOut, anError));
    }
    // Pins the constant to 1073741824 bytes; whoever changes it has to change this check as well.
    EXPECT_EQ (size_t (1) << 30, JTBase_IStream::MaxSectionSize);
}

TEST (JTFile_Faults, OneDecompressionBudgetPerFile)
{
    // the budget of the file, set small for the test: 0 leaves the default
    struct LimitScope
    {
        // The unit is MiB: the 64 passed below become the 67108864 bytes that the expected
        // messages quote.
        explicit LimitScope (int theMiB) { Set (theMiB); }
        // Runs also when an ASSERT leaves the test early, so the small budget does not stay in the
        // shared settings for later tests.
        ~LimitScope() { Set (0); }
        static void Set (int theMiB)
        {
            velto::Base_Settings::Default()->SetValue (static_cast<velto::Base_Settings::Id> (velto::internal::Base_DecompressionBudget::SettingId),
                                                       theMiB);
        }
    } aLimit (64);
    // Lets the script write the file and returns its path. Both numbers are part of the name, so
    // the two calls below do not overwrite each other's file. The check is an EXPECT because an
    // ASSERT returns without a value, which a lambda returning a string cannot do.
    auto aCrafted = [] (int theMiB, int theCopies) {
        const std::string aPath = VeltoTest::TempDir() + "/bomb_" + std::to_string (theMiB) + "_" + std::to_string (theCopies) + ".jt";
        std::string       anOutput;
        EXPECT_EQ (0, JTTest::RunTool ("jt_hostile.py", "bomb " + std::to_string (theMiB) + " " + std::to_string (theCopies) + " '" + aPath + "'",
                                       anOutput))
            << anOutput;
        return aPath;
    };
    // twenty table entries naming one segment of 8 MiB: read once, within the budget
    {
        VeltoTest::LogCapture    aLog;
        // Delayed loading is off, so the segments are inflated during the read itself. Charged per
        // table entry, 20 times 8 MiB would make 160 MiB and pass the budget of 64; charged once,
        // 8 MiB fit.
        const JTTest::ReadResult aRead = JTTest::Read (aCrafted (8, 20), false);
        EXPECT_TRUE (aRead.IsRead) << aLog.All();
        // The first of the twenty entries is read; each of the other nineteen is logged as a
        // repeat.
        EXPECT_EQ (19u, aLog.Count ("again; the segment is read once")) << aLog.All();
        EXPECT_EQ (0u, aLog.Count ("Could not decompress")) << aLog.All();
    }
    // one of 80 MiB passes it: refused, the stream and the sizes named
    {
        VeltoTest::LogCapture aLog;
        EXPECT_FALSE (JTTest::Read (aCrafted (80, 1), false).IsRead);
        // The prefix is expected once but the sizes twice: the reason appears in two messages, and
        // only one of them is the failure of the file. "0 are taken" shows that the stream was
        // refused before anything was charged.
        EXPECT_EQ (1u, aLog.Count ("could not be read: JT: the compressed data at byte 226 (")) << aLog.All();
        EXPECT_EQ (2u, aLog.Count ("bytes, in the segment at byte 193) would inflate to more than 67108864 bytes, where the file of ")) << aLog.All();
        EXPECT_EQ (2u, aLog.Count ("may expand to 67108864 bytes in all and 0 are taken; set VELTO_DECOMPRESSION_LIMIT_MB")) << aLog.All();
    }
    // segments loaded late, each after the file was closed and opened
    // again, take from the budget the file had: the third of 24 MiB is refused
    {
        const std::string aPath = VeltoTest::TempDir() + "/late_3_24.jt";
        std::string       anOutput;
        ASSERT_EQ (0, JTTest::RunTool ("jt_hostile.py", "late 3 24 '" + aPath + "'", anOutput)) << anOutput;
        const JTTest::ReadResult aRead = JTTest::Read (aPath, true);
        ASSERT_TRUE (aRead.IsRead);
        VeltoTest::LogCapture aLog;
        for (int i = 0; i < 3; ++i) {
            char anId[40];
            // Yields the groups 0100, 0101 and 0102 for the three segments, so they must match the
            // ids the script gives them. A GUID text has 36 characters and a terminator, which fit
            // into the 40.
            std::snprintf (anId, sizeof (anId), "a1b2c3d4-%04x-11d1-9b6b-0080c7bb5997", 0x100 + i);
            const opencascade::handle<JTBase_DataSegment> aSegment = aRead.Model->DataSegment (JTBase_GUID (anId));
            ASSERT_FALSE (aSegment.IsNull()) << anId;
            aSegment->Load();
            // The first two segments take 2 times 24 MiB, 50331648 bytes, and a third would make
            // 72 MiB against 64. The fragment stops after "503", which leaves room for a small
            // amount taken by other streams. The log is not reset between passes, so the counts
            // add up.
            EXPECT_EQ (i == 2 ? 1u : 0u, aLog.Count ("may expand to 67108864 bytes in all and 503")) << i << "\n" << aLog.All();
        }
    }
    // the buffer of a stream grows to its data, not by doubling past them
    const std::string aZeros ((4 << 20) + 100, '\0');
    std::string       aPacked;
    ASSERT_TRUE (JTBase_Compressor::Deflate (aZeros, JTBase_CompressionLibType_Zlib, aPacked));
    std::vector<char> anOut;
    std::string       anError;
    // The limit lies one byte above the data, 4194405 against 4194404. A buffer that doubled from
    // 4 MiB would reach 8388608 bytes, so the capacity checked below tells the two ways of growing
    // apart.
    ASSERT_TRUE (JTBase_Compressor::Inflate (aPacked.data(), aPacked.size(), JTBase_CompressionLibType_Zlib, aZeros.size() + 1, anOut, anError));
    EXPECT_EQ (aZeros.size(), anOut.size());
    EXPECT_GE (aZeros.size() + 1, anOut.capacity());

    // a large stream is measured before it is kept: refused past the limit
    // with nothing held, else held in a buffer of its size
    const std::string aLarge (size_t (32) << 20, '\0');
    for (JTBase_CompressionLibType aLibrary : {JTBase_CompressionLibType_Zlib, JTBase_CompressionLibType_LZMA}) {
        ASSERT_TRUE (JTBase_Compressor::Deflate (aLarge, aLibrary, aPacked));
        bool isOverLimit = false;
        // 32 MiB of data against a limit of 24. The flag lets a caller tell this refusal from
        // damaged data, for which the function returns false as well.
        EXPECT_FALSE (JTBase_Compressor::InflateExact (aPacked.data(), aPacked.size(), aLibrary, size_t (24) << 20, anOut, anError, isOverLimit));
        EXPECT_TRUE (isOverLimit);
        // On the first pass the vector comes in with the 4 MiB of the call above, so a capacity of
        // 0 means that the refused call also gave up the memory it was handed.
        EXPECT_EQ (0u, anOut.capacity());
        EXPECT_TRUE (JTBase_Compressor::InflateExact (aPacked.data(), aPacked.size(), aLibrary, size_t (40) << 20, anOut, anError, isOverLimit));
        EXPECT_FALSE (isOverLimit);
        EXPECT_EQ (aLarge.size(), anOut.size());
        // Equal to the size, not merely enough: the buffer is allocated once, after the stream has
        // been measured.
        EXPECT_EQ (aLarge.size(), anOut.capacity());
        // damage is not the limit
        aPacked[aPacked.size() / 2] = static_cast<char> (aPacked[aPacked.size() / 2] ^ 0x55);
        // With the byte changed above and the last eight cut off, the stream is broken in two
        // places, so it fails even if a decoder gets past the first. The limit of 40 MiB exceeds
        // the data, so the flag must stay false.
        aPacked.resize (aPacked.size() - 8);
        EXPECT_FALSE (JTBase_Compressor::InflateExact (aPacked.data(), aPacked.size(), aLibrary, size_t (40) << 20, anOut, anError, isOverLimit));
        EXPECT_FALSE (isOverLimit) << anError;
    }
}

TEST (JTFile_Faults, FileChangedOrGoneBeforeALateLoad)
{
    // Case 0 removes the file, cases 1 and 2 append to it; case 2 also reads it without mapping,
    // so the change has to be noticed in both ways of access.
    for (int aCase = 0; aCase < 3; ++aCase) {
        const std::string aPath = VeltoTest::TempDir() + "/late" + std::to_string (aCase) + ".jt";
        // Works on a copy under its own name, because the file is deleted or changed below.
        JTTest::WriteBytes (aPath, JTTest::ReadBytes (JTTest::Fixture ("scene_905_le")));
        const JTTest::ReadResult aRead = JTTest::Read (aPath, true, aCase != 2);
        ASSERT_TRUE (aRead.IsRead);
        if (aCase == 0) {
            std::filesystem::remove (aPath);
        } else {
            // The temporary stream closes at the end of the statement, so the bytes are in the
            // file before the segment is asked for. The old bytes keep their places, so the
            // refusal must come from noticing the change, not from data that fail to parse.
            std::ofstream (aPath, std::ios::app) << "more bytes";
        }
        VeltoTest::LogCapture aLog;
        const opencascade::handle<JTDS_MetaDataSegment> aMeta =
            opencascade::handle<JTDS_MetaDataSegment>::DownCast (aRead.Model->DataSegment (JTBase_GUID ("a1b2c3d4-0003-11d1-9b6b-0080c7bb5997")));
        EXPECT_TRUE (aMeta->Element().IsNull()) << aCase;
        EXPECT_LE (1u, aLog.Count (aCase == 0 ? "Could not open" : "has changed since it was read")) << aLog.All();
        // nor can it be copied into a new file
        bool isWritten = true;
        // The segment that could not be loaded still has its data only in the source file, so
        // writing the model needs that file too and must fail with it.
        JTTest::Write (*aRead.Model, "copy.jt", isWritten);
        EXPECT_FALSE (isWritten) << aCase;
    }
}

TEST (JTFile_Faults, WhatCannotBeWritten)
{
    struct Case
    {
        std::string                          Name;
        // Called once per pass, so each write gets a fresh model and nothing that one write leaves
        // behind reaches the next.
        std::function<JTTest::ModelPtr()>    Make;
        bool                                 IsWritten;
        // Fragment expected exactly once when the write is refused; not looked at in the rows that
        // succeed.
        const char*                          Logged;
    };
    const std::vector<Case> aCases = {
        {"a segment type without writer",
         [] {
             JTTest::ModelPtr aModel = RootModel (905);
             aModel->AppendDataSegment (new StraySegment());
             return aModel;
         },
         false, "no writer for data segment"},
        {"a JT 8 shape LOD written as 9.5",
         [] {
             JTTest::ModelPtr aModel = JTTest::Read (JTTest::ConrodPath()).Model;
             // Only the header moves to the new version; the shape LOD stays in the form it was
             // read in, and the writer has to notice the mismatch.
             aModel->Header()->SetDefaults (905);
             return aModel;
         },
         false, "cannot be written in version 905"},
        {"a 9.5 shape LOD written as 10.0",
         [] {
             JTTest::ModelPtr aModel = JTTest::Read (JTTest::Fixture ("scene_905_le")).Model;
             aModel->Header()->SetDefaults (1000);
             return aModel;
         },
         false, "cannot be written in version 1000"},
        {"a 9.5 shape LOD written as 9.0",
         [] {
             JTTest::ModelPtr aModel = JTTest::Read (JTTest::Fixture ("scene_905_le")).Model;
             // Within version 9 the same shape LOD is accepted, in contrast to the step to 10.0 in
             // the row above.
             aModel->Header()->SetDefaults (900);
             return aModel;
         },
         true, ""},
        {"a little-endian shape LOD written big-endian, from its decoded data",
         [] {
             JTTest::ModelPtr aModel = JTTest::Read (JTTest::Fixture ("scene_905_le")).Model;
             // Only the order in the header changes, from 0 to 1. The version stays, so the byte
             // order alone decides how the LOD is written.
             aModel->Header()->FormatData.ByteOrder = 1;
             return aModel;
         },
         true, ""},
        {"an unrecognized element, changed",
         [] {
             JTTest::ModelPtr aModel = JTTest::Read (JTTest::Fixture ("unknown_elements_905")).Model;
             JTDS_SingleElementSegment* aSegment =
                 dynamic_cast<JTDS_SingleElementSegment*> (aModel->DataSegment (JTBase_GUID ("a1b2c3d4-0004-11d1-9b6b-0080c7bb5997")).get());
             // Loaded first, so that the element is present, and then marked as changed. The mark
             // makes the difference: the next row writes the same file without it and succeeds,
             // since no element writer is needed there.
             aSegment->Load();
             aSegment->SetModified();
             return aModel;
         },
         false, "no writer for the element of type 00000000-0000-0000-0000-000000000000"},
        {"an unrecognized element, unchanged",
         [] { return JTTest::Read (JTTest::Fixture ("unknown_elements_905")).Model; }, true, ""},
        {"a user-defined atom in the other byte order",
         [] {
             JTTest::ModelPtr aModel = RootModel (905);
             aModel->Header()->FormatData.ByteOrder = 1;
             opencascade::handle<JTE_UserDefinedPropertyAtomElement> anAtom =
                 new JTE_UserDefinedPropertyAtomElement (JTBase_GUID ("fedcba98-7654-3210-fedc-ba9876543210"));
             // The payload is an opaque run of bytes. To swap it one would have to know the width
             // of its fields, so source order 0 under a header of order 1 is refused instead of
             // written wrongly.
             anAtom->RawData         = {1, 2, 3, 4};
             anAtom->SourceByteOrder = 0;
             opencascade::handle<JTDS_MetaDataSegment> aSegment = new JTDS_MetaDataSegment();
             aSegment->AddElement (anAtom);
             aModel->AppendDataSegment (aSegment);
             return aModel;
         },
         false, "cannot change its byte order"},
    };
    for (const Case& aCase : aCases) {
        for (bool isConcurrent : {true, false}) {
            // Each row runs with concurrent mode on and off; the result and the number of messages
            // must not depend on it.
            JTTest::BoolSetting aConcurrency (velto::Base_Settings::Common_ConcurrentMode, isConcurrent);
            const JTTest::ModelPtr aModel = aCase.Make();
            // Opened after the model is made, so messages from reading a fixture do not enter the
            // counts.
            VeltoTest::LogCapture  aLog;
            // Starts as the opposite of the expected answer, so the check passes only if the write
            // really sets it.
            bool                   isWritten = !aCase.IsWritten;
            const std::string      aPath     = JTTest::Write (*aModel, "model.jt", isWritten);
            EXPECT_EQ (aCase.IsWritten, isWritten) << aCase.Name;
            if (aCase.IsWritten) {
                // A write that reports success is held to it twice: by the structure check and by
                // reading the file back.
                const JTTest::Structure aStructure = JTTest::CheckStructure (aPath, true);
                EXPECT_EQ (0, aStructure.Status) << aCase.Name << aStructure.Output;
                EXPECT_TRUE (JTTest::Read (aPath).IsRead) << aCase.Name;
            } else {
                EXPECT_EQ (1u, aLog.Count ("Failed to write JT data")) << aCase.Name << "\n" << aLog.All();
                EXPECT_EQ (1u, aLog.Count (aCase.Logged)) << aCase.Name << "\n" << aLog.All();
            }
        }
    }
}

TEST (JTFile_Faults, OffsetsBeyondTwoGiB)
{
    JTTest::ModelPtr aModel = RootModel (905);
    // Four small segments besides the scene graph put enough bytes in front of the last one: 256
    // of them already count as 4 GiB.
    for (int i = 0; i < 4; ++i) {
        opencascade::handle<JTDS_MetaDataSegment> aSegment = new JTDS_MetaDataSegment();
        aSegment->AddElement (new JTE_PropertyProxyMetaDataElement (i + 10));
        aModel->AppendDataSegment (aSegment);
    }
    for (int aVersion : {905, 1000}) {
        // The same model is formatted twice, and only the version in its header changes between
        // the passes.
        aModel->Header()->SetDefaults (aVersion);
        StretchingBuffer      aBuffer;
        std::ostream          aStream (&aBuffer);
        VeltoTest::LogCapture aLog;
        JTBase_Formatter      aFormatter;
        const bool            isWritten = aFormatter.Format (*aModel, aStream);
        // Offsets take 64 bits from 10.0 on. In 9.5 the write has to be refused, as an offset cut
        // to 32 bits would point to a wrong place in the file.
        EXPECT_EQ (aVersion >= 1000, isWritten) << aVersion;
        if (aVersion < 1000) {
            EXPECT_EQ (1u, aLog.Count ("more than the 32-bit offsets")) << aLog.All();
        } else {
            // Shows that the successful pass really left the range, with a last offset above
            // 4294967296.
            EXPECT_GT (aFormatter.TOC().back().Offset, uint64_t (1) << 32);
        }
    }
}

TEST (JTFile_Faults, RecordsWrittenWheneverRead)
{
    // a point set node of 8.1 carries the binding record on both sides
    JTTest::ModelPtr aModel = RootModel (801);
    const opencascade::handle<JTDS_LSG> anLSG = aModel->LSG();
    opencascade::handle<JTE_PointSetShapeNodeElement> aPoints = new JTE_PointSetShapeNodeElement (2);
    // Were the record written but not read, or the other way round, the fields read after it would
    // come from the wrong bytes. The three values differ from each other, so a shift would show.
    aPoints->Binding81.ColorBinding           = 3;
    aPoints->QuantizationParameters.BitsPerColor = 6;
    aPoints->AreaFactor                       = 0.5f;
    anLSG->GraphElements.push_back (aPoints);
    anLSG->InsertElement (aPoints.get());
    // Besides the two registrations, the root must list the node as a child to make it part of the
    // tree.
    opencascade::handle<JTE_PartitionNodeElement>::DownCast (anLSG->GraphElements.front())->Children.push_back (JTBase_ElementRef (aPoints));

    // a proxy pair without value, or without a name, is left out
    opencascade::handle<JTE_PropertyProxyMetaDataElement> aProxy = new JTE_PropertyProxyMetaDataElement (5);
    // A default value holds the first alternative of the variant and stands for "no value". The
    // next pair has a value but an empty name, and the third has both.
    aProxy->Properties.emplace_back (TCollection_ExtendedString ("Nothing"), JTE_PropertyProxyMetaDataElement::ValueType());
    aProxy->Properties.emplace_back (TCollection_ExtendedString(), JTE_PropertyProxyMetaDataElement::ValueType (5));
    aProxy->Properties.emplace_back (TCollection_ExtendedString ("Kept"), JTE_PropertyProxyMetaDataElement::ValueType (7));
    opencascade::handle<JTDS_MetaDataSegment> aSegment = new JTDS_MetaDataSegment (JTBase_GUID ("00000000-1111-2222-3333-555555555555"));
    aSegment->AddElement (aProxy);
    aModel->AppendDataSegment (aSegment);

    bool              isWritten = false;
    const std::string aPath     = JTTest::Write (*aModel, "records.jt", isWritten);
    ASSERT_TRUE (isWritten);
    EXPECT_EQ (0, JTTest::CheckStructure (aPath, true).Status);
    const JTTest::ReadResult aBack = JTTest::Read (aPath);
    ASSERT_TRUE (aBack.IsRead);
    const opencascade::handle<JTE_PointSetShapeNodeElement> aRead =
        opencascade::handle<JTE_PointSetShapeNodeElement>::DownCast (aBack.Model->LSG()->Element (2));
    ASSERT_FALSE (aRead.IsNull());
    EXPECT_TRUE (aRead->HasBinding81);
    EXPECT_EQ (3, aRead->Binding81.ColorBinding);
    EXPECT_EQ (6, aRead->QuantizationParameters.BitsPerColor);
    EXPECT_EQ (0.5f, aRead->AreaFactor);
    const opencascade::handle<JTDS_MetaDataSegment> aMeta =
        opencascade::handle<JTDS_MetaDataSegment>::DownCast (aBack.Model->DataSegment (JTBase_GUID ("00000000-1111-2222-3333-555555555555")));
    const opencascade::handle<JTE_PropertyProxyMetaDataElement> aReadProxy = opencascade::handle<JTE_PropertyProxyMetaDataElement>::DownCast (aMeta->Element());
    ASSERT_FALSE (aReadProxy.IsNull());
    // Three pairs went in and one comes back. The structure check has passed by then, so leaving
    // two out did not upset the layout of the element.
    ASSERT_EQ (1u, aReadProxy->Properties.size());
    EXPECT_TRUE (aReadProxy->Properties.front().first.IsEqual ("Kept"));
    // Index 2 is the alternative an int selects, so both the type and the number survive; std::get
    // would throw for another type.
    EXPECT_EQ (7, std::get<2> (aReadProxy->Properties.front().second));
}

TEST (JTFile_Faults, EmptySegmentsAnswerWithoutThrowing)
{
    opencascade::handle<JTDS_MetaDataSegment> aSegment = new JTDS_MetaDataSegment();
    EXPECT_NO_THROW (EXPECT_TRUE (aSegment->Element().IsNull()));
    EXPECT_EQ (0, aSegment->NumberOfElements());
    EXPECT_TRUE (aSegment->Elements().empty());
    // The segment was made in memory and has no file behind it: the owner is null, so LateLoad has
    // nothing to fetch and answers false.
    EXPECT_TRUE (aSegment->LateLoadingData().Owner == nullptr);
    EXPECT_FALSE (aSegment->LateLoad());
    EXPECT_FALSE (aSegment->IsLoaded());
    opencascade::handle<JTBase_Element> anElement = new JTE_PropertyProxyMetaDataElement (1);
    aSegment->AddElement (anElement);
    // Adding an element is enough to count as loaded; no LateLoad has succeeded on this segment.
    EXPECT_TRUE (aSegment->IsLoaded());
    EXPECT_EQ (anElement, aSegment->Element());
    aSegment->AddElement (new JTE_PropertyProxyMetaDataElement (2));
    aSegment->AddElement (new JTE_PropertyProxyMetaDataElement (3));
    ASSERT_EQ (3, aSegment->NumberOfElements());
    // The elements keep the order in which they were added, so index 2 holds the one with id 3.
    EXPECT_EQ (3, aSegment->Elements()[2]->ObjectId());
}

TEST (JTFile_Faults, SegmentDumpsAreNamedByTheirGUID)
{
    Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
    // The debugger is one instance shared by the whole process, so its settings are kept here and
    // put back after the read.
    const int      aLevel    = aDebugger.myLevel;
    const bool     isSaving  = aDebugger.myIsSaving;
    char           anOld[4096];
    ASSERT_NE (nullptr, getcwd (anOld, sizeof (anOld)));
    const std::string aDir = VeltoTest::TempDir();
    // The output directory may be ".", so the test moves to its temporary directory to keep the
    // dump out of the place it was started from.
    ASSERT_EQ (0, chdir (aDir.c_str()));
    const std::string aFixture = JTTest::Fixture ("unknown_segment_905");
    aDebugger.myLevel    = 1;
    aDebugger.myIsSaving = true;
    const bool isRead    = JTTest::Read (aFixture).IsRead;
    // Settings and directory are put back before the result is checked, since an ASSERT that fails
    // further down would leave the test and pass them on to later ones.
    aDebugger.myLevel    = aLevel;
    aDebugger.myIsSaving = isSaving;
    EXPECT_EQ (0, chdir (anOld));
    EXPECT_TRUE (isRead);
    // A "." refers to the directory that was current during the read. That one has been left by
    // now, so its full path is used.
    const std::string aDump = std::string (aDebugger.Saver().OutputDirectory().c_str()) == "."
                                ? aDir + "/a1b2c3d4-0004-11d1-9b6b-0080c7bb5997"
                                : std::string (aDebugger.Saver().OutputDirectory().c_str()) + "/a1b2c3d4-0004-11d1-9b6b-0080c7bb5997";
    const std::vector<char> aBytes = JTTest::ReadBytes (aDump);
    ASSERT_EQ (32u, aBytes.size());
    EXPECT_EQ (std::vector<char> (8, '\0'), std::vector<char> (aBytes.end() - 8, aBytes.end()));
}
