/*
 * Checks the compound-file reader against containers made by the gsf tool and by Base_CfbBuilder,
 * both intact and damaged. Bytes travel through a temporary file: a test builds or loads an image,
 * patches fields at fixed offsets, saves it under a name of its own and opens it with Create.
 * Damage shows at one of two moments, so OpenError collects the text raised by Create and
 * EntryError the text raised by GetEntry. Expected messages are composed from numbers read out of
 * the same image, because gsf decides where sectors and directory entries land. Tests that need
 * gsf are skipped when it cannot be run.
 */
#include <Base_CFBFReader.hxx>
#include <CFB_CompoundFileReader.hxx>

#include <Base_CfbBuilder.hxx>
#include <VeltoTest.hxx>

#include <boost/filesystem.hpp>

#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>

namespace Base_CFBFReaderTestTools {

// The same size and seed give the same bytes on each run, so a failure can be repeated. One
// generator draw is spent per byte, of which the cast keeps the low eight bits.
inline std::string Random (size_t theSize, unsigned theSeed)
{
    std::mt19937 aGen (theSeed);
    std::string  aBytes (theSize, '\0');
    for (char& c : aBytes) {
        c = static_cast<char> (aGen());
    }
    return aBytes;
}

// A second call with the same name overwrites the first file, hence the distinct names in the
// tests. The stream closes on return, which puts the bytes on disk before the reader opens the
// path.
inline std::string Save (const std::string& theName, const std::string& theBytes)
{
    const std::string aPath = VeltoTest::TempDir() + "/cfb-" + theName;
    std::ofstream     aFile (aPath, std::ios::binary);
    aFile.write (theBytes.data(), static_cast<std::streamsize> (theBytes.size()));
    return aPath;
}

// A path that cannot be opened gives an empty string, not an error.
inline std::string Load (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
}

// Passing c_str() means the text ends at its first NUL.
inline velto::Base_UTF16String U (const std::string& theText)
{
    return velto::Base_UTF16String (theText.c_str());
}

inline velto::internal::Base_CFBFReader::PathType P (const std::string& theText)
{
    return velto::internal::Base_CFBFReader::PathType (theText.c_str());
}

// Makes the bytes comparable with the std::string contents the tests keep.
inline std::string Str (const velto::internal::Base_CFBFReader::BytesType& theBytes)
{
    return std::string (theBytes.begin(), theBytes.end());
}

//! Message of the error Create raises for the bytes ("" when it opens).
inline std::string OpenError (const std::string& theName, const std::string& theBytes)
{
    // Only the reader's own error type is turned into text. Anything else, such as the
    // std::ios_base::failure for a missing file, passes through and fails the calling test.
    try {
        velto::internal::Base_CFBFReader::Create (U (Save (theName, theBytes)));
    } catch (const velto::internal::Base_CFBFReader::Base_CFBFReadingError& anEx) {
        return anEx.What().ToUTF8().Data();
    }
    return "";
}

//! The text of the damage reading the stream at thePath meets; empty when
//! it is read.
inline std::string EntryError (const velto::internal::Base_CFBFReader& theReader, const velto::internal::Base_CFBFReader::PathType& thePath)
{
    // The bytes read are dropped; only CFB::FileCorrupted becomes text. A path that does not exist
    // also gives "", since GetEntry returns no bytes for it instead of throwing.
    try {
        theReader.GetEntry (thePath);
    } catch (const CFB::FileCorrupted& anEx) {
        return anEx.what();
    }
    return "";
}

//! Offset of the 128-byte directory entry whose name is theName.
inline size_t FindEntry (const std::string& theFile, const std::string& theName)
{
    // Names are stored as UTF-16LE, so "top" becomes the eight bytes 74 00 6F 00 70 00 00 00. The
    // closing zero unit is part of the search, which keeps "top" from matching a longer name that
    // begins with it.
    std::string aName16;
    for (char c : theName) {
        aName16.push_back (c);
        aName16.push_back ('\0');
    }
    aName16 += std::string ("\0\0", 2);
    // Entries are 128 bytes long and sectors a multiple of that, so each entry starts at a
    // multiple of 128. The scan covers the whole file, not just the directory, and the first match
    // wins.
    for (size_t o = 0; o + 128 <= theFile.size(); o += 128) {
        if (theFile.compare (o, aName16.size(), aName16) == 0) {
            return o;
        }
    }
    return std::string::npos;
}

// Copies four bytes because the offset need not be aligned, in the host's byte order, as PutU32
// writes them. The offset is not checked: four bytes must follow it, so a result of FindEntry has
// to be compared with npos first.
inline uint32_t GetU32 (const std::string& theFile, size_t theOffset)
{
    uint32_t aValue;
    std::memcpy (&aValue, &theFile[theOffset], 4);
    return aValue;
}

} // namespace Base_CFBFReaderTestTools

//! A real container written by libgsf: a top-level stream, a storage with
//! two streams, and streams on both sides of the mini-stream cutoff.
class Base_CFBFReaderGsfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string aRoot = VeltoTest::TempDir() + "/cfb-gsf";
        // Clears what an earlier run left; an old test.ole would otherwise satisfy the exists()
        // check below even if gsf wrote nothing.
        boost::filesystem::remove_all (aRoot);
        boost::filesystem::create_directories (aRoot + "/src/Storage1");
        myTop   = "hello";
        // 4095 bytes is the largest size kept in the mini stream and 4096 the smallest kept in
        // regular sectors. The 70000 bytes of inner1 span 137 sectors of 512 bytes, enough for a
        // long chain.
        myMini  = Base_CFBFReaderTestTools::Random (4095, 1);
        myBig   = Base_CFBFReaderTestTools::Random (4096, 2);
        myInner = Base_CFBFReaderTestTools::Random (70000, 3);
        // Each temporary stream is destroyed at the end of its statement, so the files are
        // complete before gsf reads them.
        std::ofstream (aRoot + "/src/top", std::ios::binary) << myTop;
        std::ofstream (aRoot + "/src/mini", std::ios::binary) << myMini;
        std::ofstream (aRoot + "/src/big", std::ios::binary) << myBig;
        std::ofstream (aRoot + "/src/Storage1/inner1", std::ios::binary) << myInner;
        std::ofstream (aRoot + "/src/Storage1/inner2", std::ios::binary) << "abc";
        myPath = aRoot + "/test.ole";
        // Changing into src first lets the arguments be bare names, which become the paths inside
        // the container; absolute paths would not.
        const std::string aCmd = "cd '" + aRoot + "/src' && gsf createole '" + myPath + "' top mini big Storage1 >/dev/null 2>&1";
        // Skipping in SetUp also keeps the test body from running, so no test sees an empty
        // myFile.
        if (std::system (aCmd.c_str()) != 0 || !boost::filesystem::exists (myPath)) {
            GTEST_SKIP() << "gsf (libgsf-bin) is not available";
        }
        myFile = Base_CFBFReaderTestTools::Load (myPath);
    }

    // myPath names the intact container on disk and myFile holds its bytes; tests damage copies of
    // myFile. The others are the expected contents of the streams.
    std::string myPath, myFile, myTop, myMini, myBig, myInner;
};


TEST_F (Base_CFBFReaderGsfTest, ReadsRealContainer)
{
    using Base_CFBFReaderTestTools::P;
    std::unique_ptr<velto::internal::Base_CFBFReader> aReader =
        velto::internal::Base_CFBFReader::Create (Base_CFBFReaderTestTools::U (myPath));
    for (const char* aPath : { "top", "mini", "big", "Storage1/inner1", "Storage1/inner2" }) {
        EXPECT_TRUE (aReader->DoesExist (P (aPath))) << aPath;
    }
    EXPECT_FALSE (aReader->DoesExist (P ("Storage1"))); // storages hold no bytes
    // Lookup takes the full path from the root: inner1 is found only below Storage1.
    EXPECT_FALSE (aReader->DoesExist (P ("inner1")));
    EXPECT_EQ (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("top"))), myTop);
    EXPECT_EQ (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("mini"))), myMini); // from the mini stream
    EXPECT_EQ (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("big"))), myBig);   // regular sectors
    EXPECT_EQ (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("Storage1/inner1"))), myInner);
    EXPECT_EQ (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("Storage1/inner2"))), "abc");
    // A missing stream and an empty one both read as no bytes; DoesExist tells them apart.
    EXPECT_TRUE (aReader->GetEntry (P ("missing")).empty());

    // Reading from several threads at once.
    std::vector<std::thread> aThreads;
    // Threads only count mismatches here, and the check is made once on the main thread after they
    // finish.
    std::atomic<int>         aBad (0);
    for (int t = 0; t < 4; ++t) {
        // The threads use the reader, the counter and the fixture by reference, so they must be
        // joined before this scope ends.
        aThreads.emplace_back ([&]() {
            for (int i = 0; i < 20; ++i) {
                if (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("Storage1/inner1"))) != myInner) {
                    ++aBad;
                }
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (aBad.load(), 0);
}

TEST_F (Base_CFBFReaderGsfTest, CorruptContainers)
{
    using Base_CFBFReaderTestTools::P;
    // Every case below works on its own copy or cut of myFile, so damage does not add up from one
    // case to the next.
    const size_t anInner = Base_CFBFReaderTestTools::FindEntry (myFile, "inner1");
    const size_t aTop    = Base_CFBFReaderTestTools::FindEntry (myFile, "top");
    ASSERT_NE (anInner, std::string::npos);
    ASSERT_NE (aTop, std::string::npos);
    // Offset 116 of a directory entry holds the stream's first sector. Offset 76 of the header is
    // the first slot of the FAT sector list, so it names the sector with the FAT entries of
    // sectors 0 to 127.
    const uint32_t aStart    = Base_CFBFReaderTestTools::GetU32 (myFile, anInner + 116);
    const uint32_t aFirstFat = Base_CFBFReaderTestTools::GetU32 (myFile, 76);

    {
        // A sector chain that loops back on itself.
        std::string aBad = myFile;
        // The header fills the first 512 bytes, so sector n starts at (n + 1) * 512; sector 3, for
        // example, at byte 2048. Within the FAT sector the entry of aStart lies at aStart * 4,
        // which holds for aStart below 128. Storing aStart there makes the sector its own
        // successor.
        Base_CfbBuilder::PutU32 (aBad, (aFirstFat + 1) * 512 + aStart * 4, aStart);
        auto aReader = velto::internal::Base_CFBFReader::Create (Base_CFBFReaderTestTools::U (Base_CFBFReaderTestTools::Save ("loop.ole", aBad)));
        // rfind with position 0 tests for a prefix. The loop is met after a single sector, hence
        // 512 bytes, and the rest of the message is left unchecked.
        EXPECT_EQ (Base_CFBFReaderTestTools::EntryError (*aReader, P ("Storage1/inner1")).rfind (
                       "the stream \"inner1\" comes back to sector " + std::to_string (aStart) + " (at byte "
                           + std::to_string ((aStart + 1) * 512) + ") after 512 of its ",
                       0),
                   0u);
        EXPECT_EQ (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("top"))), myTop); // others still read
    }
    {
        // A size far beyond the file is refused before anything is allocated.
        std::string aBad = myFile;
        // Offset 120 of the entry is its 64-bit size; the value is 281474976710655 in decimal, as
        // the message prints it.
        Base_CfbBuilder::PutU64 (aBad, anInner + 120, 0x0000FFFFFFFFFFFFULL);
        auto aReader = velto::internal::Base_CFBFReader::Create (Base_CFBFReaderTestTools::U (Base_CFBFReaderTestTools::Save ("size.ole", aBad)));
        EXPECT_EQ (Base_CFBFReaderTestTools::EntryError (*aReader, P ("Storage1/inner1")),
                   "the stream \"inner1\" declares 281474976710655 bytes, more than the file's " + std::to_string (aBad.size()));
    }
    {
        // A chain that ends before the stream's bytes do.
        std::string aBad = myFile;
        // 0xFFFFFFFE marks the end of a chain. The first sector still counts, so the message
        // reports 512 bytes before the chain stops.
        Base_CfbBuilder::PutU32 (aBad, (aFirstFat + 1) * 512 + aStart * 4, 0xFFFFFFFE);
        auto aReader = velto::internal::Base_CFBFReader::Create (Base_CFBFReaderTestTools::U (Base_CFBFReaderTestTools::Save ("short.ole", aBad)));
        const std::string anError = Base_CFBFReaderTestTools::EntryError (*aReader, P ("Storage1/inner1"));
        // The text is checked in two pieces, leaving out the byte total between them and the
        // sector count after them.
        EXPECT_EQ (anError.rfind ("the stream \"inner1\" goes on to sector \"end of chain\" after 512 of its ", 0), 0u) << anError;
        EXPECT_NE (anError.find (" bytes: expected one of the file's "), std::string::npos) << anError;
    }
    {
        // A directory link back to an entry already visited.
        std::string    aBad   = myFile;
        // The root's child (offset 76) is the top of the tree of siblings. Both sibling links of
        // "top", at 68 and 72, are pointed back at it. The expected text relies on that child
        // being "big", which depends on how gsf arranges the tree.
        const uint32_t aChild = Base_CFBFReaderTestTools::GetU32 (aBad, Base_CFBFReaderTestTools::FindEntry (aBad, "Root Entry") + 76);
        Base_CfbBuilder::PutU32 (aBad, aTop + 68, aChild);
        Base_CfbBuilder::PutU32 (aBad, aTop + 72, aChild);
        EXPECT_EQ (Base_CFBFReaderTestTools::OpenError ("dirloop.ole", aBad),
                   "CFBF file corrupted: the directory entry at byte " + std::to_string (Base_CFBFReaderTestTools::FindEntry (aBad, "big"))
                       + " (\"big\") is linked to again: expected a tree, found a loop");
    }
    {
        // A sibling id that cannot lie in the file.
        std::string aBad = myFile;
        // 0x7FFFFFF0 is 2147483632. The limit in the message is the file size over 128, the most
        // entries that could fit if the file were nothing but directory.
        Base_CfbBuilder::PutU32 (aBad, aTop + 72, 0x7FFFFFF0);
        EXPECT_EQ (Base_CFBFReaderTestTools::OpenError ("farid.ole", aBad),
                   "CFBF file corrupted: directory entry 2147483632 is named, but a file of " + std::to_string (aBad.size())
                       + " bytes holds at most " + std::to_string (aBad.size() / 128) + " entries");
    }
    {
        std::string aBad = myFile;
        // Breaks the first byte of the signature. The 300-byte cut below is shorter than a header
        // and gives the same message, while 1024 bytes pass the signature but fall short of the
        // three sectors, 1536 bytes, a file needs.
        aBad[0]          = 'X';
        EXPECT_EQ (Base_CFBFReaderTestTools::OpenError ("sig.ole", aBad), "File is not CFBF: Wrong file format");
        EXPECT_EQ (Base_CFBFReaderTestTools::OpenError ("tiny.ole", myFile.substr (0, 300)), "File is not CFBF: Wrong file format");
        EXPECT_EQ (Base_CFBFReaderTestTools::OpenError ("1024.ole", myFile.substr (0, 1024)),
                   "CFBF file corrupted: the file holds 1024 bytes, fewer than the header, a FAT sector and a directory sector of 512 bytes "
                   "each need");
    }
    {
        std::string aBad = myFile;
        // Offset 48 holds the first directory sector, and 0xFFFFFFF0 prints as 4294967280. The
        // sector count (size - 1) / 512 leaves out the header and counts a partial last sector:
        // 1536 bytes give 2, 1537 give 3.
        Base_CfbBuilder::PutU32 (aBad, 48, 0xFFFFFFF0);
        EXPECT_EQ (Base_CFBFReaderTestTools::OpenError ("dirstart.ole", aBad),
                   "CFBF file corrupted: the header's first directory sector (at byte 48) is 4294967280: expected one of the file's "
                       + std::to_string ((aBad.size() - 1) / 512) + " sectors");
    }
    {
        // The mini stream: a chain of mini sectors that loops, a start past
        // the mini stream's sectors, a mini FAT the chain runs out of.
        const size_t   aMiniEntry   = Base_CFBFReaderTestTools::FindEntry (myFile, "mini");
        ASSERT_NE (aMiniEntry, std::string::npos);
        const uint32_t aMiniStart   = Base_CFBFReaderTestTools::GetU32 (myFile, aMiniEntry + 116);
        // Offset 60 of the header names the first mini FAT sector.
        const uint32_t aMiniFatStart = Base_CFBFReaderTestTools::GetU32 (myFile, 60);
        // One mini FAT sector holds 128 entries, so below this limit the entry patched by the
        // first case lies in that first sector.
        ASSERT_LT (aMiniStart, 128u);
        // One four-byte patch and the beginning of the error that reading "mini" must then give.
        struct Case { const char* myName; size_t myOffset; uint32_t myValue; std::string myError; };
        const std::string aMini = "the stream \"mini\" ";
        // Mini sectors are 64 bytes, so the loop is met after 64. The start 0x00FFFFF0, which is
        // 16777200, fails before any byte is read. Writing the end mark at offset 60 leaves a mini
        // FAT of no sectors, so even the first link cannot be looked up.
        const Case THE_CASES[] = {
            { "miniloop.ole", (aMiniFatStart + 1) * 512 + aMiniStart * 4, aMiniStart,
              aMini + "comes back to mini sector " + std::to_string (aMiniStart) + " after 64 of its " },
            { "minipast.ole", aMiniEntry + 116, 0x00FFFFF0, aMini + "goes on to mini sector 16777200 after 0 of its " },
            { "minifat.ole", 60, 0xFFFFFFFE, aMini + "needs the mini FAT entry of mini sector " + std::to_string (aMiniStart)
                                                 + ", but the mini FAT holds 0 sector(s)" },
        };
        for (const Case& c : THE_CASES) {
            std::string aBad = myFile;
            Base_CfbBuilder::PutU32 (aBad, c.myOffset, c.myValue);
            auto aReader = velto::internal::Base_CFBFReader::Create (Base_CFBFReaderTestTools::U (Base_CFBFReaderTestTools::Save (c.myName, aBad)));
            // Create accepts all three files; the damage is met only when "mini" is read. "big"
            // lies in regular sectors and needs no mini FAT, so it must still read in full.
            const std::string anError = Base_CFBFReaderTestTools::EntryError (*aReader, P ("mini"));
            EXPECT_EQ (anError.rfind (c.myError, 0), 0u) << c.myName << ": " << anError;
            EXPECT_EQ (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("big"))), myBig) << c.myName;
        }
    }
    {
        // Names without a terminator are read within their 32 units.
        std::string aBad = myFile;
        // Fills the whole 64-byte name field and leaves no zero unit. The length stored after it,
        // at offset 64, is not changed, yet all 32 characters are expected.
        for (size_t i = 0; i < 32; ++i) {
            Base_CfbBuilder::PutU16 (aBad, aTop + 2 * i, 'z');
        }
        auto aReader = velto::internal::Base_CFBFReader::Create (Base_CFBFReaderTestTools::U (Base_CFBFReaderTestTools::Save ("name.ole", aBad)));
        EXPECT_TRUE (aReader->DoesExist (P (std::string (32, 'z'))));
    }
}

TEST (Base_CFBFReaderTest, BuiltContainers)
{
    using Base_CFBFReaderTestTools::P;
    // The smallest version 3 file: header, one FAT sector, one directory sector.
    const std::string aSmallest = Base_CfbBuilder::Build ({});
    ASSERT_EQ (aSmallest.size(), 1536u);
    EXPECT_EQ (Base_CFBFReaderTestTools::OpenError ("min.ole", aSmallest), "");

    // 10000 bytes satisfy Build's minimum of 4096 and are no multiple of either sector size: 20
    // sectors of 512 bytes with 272 in the last, or 3 of 4096 with 1808 in the last.
    const std::string aData = Base_CFBFReaderTestTools::Random (10000, 5);
    for (int aVersion : { 3, 4 }) {
        const std::string aFile = Base_CfbBuilder::Build ({ { "Contents", aData }, { "Empty", "" } }, aVersion);
        auto aReader = velto::internal::Base_CFBFReader::Create (
            Base_CFBFReaderTestTools::U (Base_CFBFReaderTestTools::Save ("v" + std::to_string (aVersion) + ".ole", aFile)));
        EXPECT_EQ (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("Contents"))), aData);
        EXPECT_TRUE (aReader->DoesExist (P ("Empty")));
        EXPECT_TRUE (aReader->GetEntry (P ("Empty")).empty());
    }
    // A major version other than 3 means sectors of 4096 bytes, as version 4.
    std::string aFive = Base_CfbBuilder::Build ({ { "Contents", aData } }, 4);
    // Offset 26 is the major version; only the number changes, the layout stays that of version 4.
    Base_CfbBuilder::PutU16 (aFive, 26, 5);
    auto aFiveReader = velto::internal::Base_CFBFReader::Create (Base_CFBFReaderTestTools::U (Base_CFBFReaderTestTools::Save ("v5.ole", aFive)));
    EXPECT_EQ (Base_CFBFReaderTestTools::Str (aFiveReader->GetEntry (P ("Contents"))), aData);
    // A version 3 file marked with another major version is read with the
    // wrong sector size: refused, never read past its end.
    std::string aSeven = Base_CfbBuilder::Build ({ { "Contents", aData } }, 3);
    // The built file has 11776 bytes, under the three 4096-byte sectors demanded once the version
    // is not 3. Padding to 12288 gets it past that length check, so the refusal has to come from
    // what is found at the wrong offsets. The min keeps the subtraction from wrapping for a larger
    // file.
    aSeven.append (12288 - std::min<size_t> (aSeven.size(), 12288), '\0');
    Base_CfbBuilder::PutU16 (aSeven, 26, 7);
    EXPECT_NE (Base_CFBFReaderTestTools::OpenError ("v7.ole", aSeven), "");

    // A version 4 file shorter than three 4096-byte sectors is corrupted.
    EXPECT_EQ (Base_CFBFReaderTestTools::OpenError ("v4short.ole", Base_CfbBuilder::Build ({}, 4).substr (0, 12000)),
               "CFBF file corrupted: the file holds 12000 bytes, fewer than the header, a FAT sector and a directory sector of 4096 bytes "
               "each need");
}

TEST (Base_CFBFReaderTest, OpenFailures)
{
    // A file that cannot be opened is reported as an I/O failure, not as the reader's own error
    // type.
    EXPECT_THROW (velto::internal::Base_CFBFReader::Create (Base_CFBFReaderTestTools::U (VeltoTest::TempDir() + "/cfb-missing.ole")),
                  std::ios_base::failure);
    try {
        // This overload takes a mapping directly; a default-constructed one has no file open. The
        // message ends after the colon because there is no detail to add.
        velto::internal::Base_CFBFReader::Create (boost::iostreams::mapped_file_source());
        FAIL() << "no error";
    } catch (const velto::internal::Base_CFBFReader::Base_CFBFReadingError& anEx) {
        EXPECT_EQ (anEx.What(), Base_CFBFReaderTestTools::U ("Unknown CFBF reading error: "));
    }
}

// Past 109 FAT sectors (about 7 MB with 512-byte sectors) the FAT sectors
// are listed by the DIFAT chain; libgsf writes one for a 9 MB stream.
TEST (Base_CFBFReaderTest, RealContainerWithDifat)
{
    using Base_CFBFReaderTestTools::P;
    const std::string aRoot = VeltoTest::TempDir() + "/cfb-difat";
    boost::filesystem::remove_all (aRoot);
    boost::filesystem::create_directories (aRoot + "/src");
    // 9000000 bytes take 17579 sectors, which need at least 138 FAT sectors of 128 entries, well
    // past the 109 the header can list.
    const std::string aBig = Base_CFBFReaderTestTools::Random (9000000, 7);
    std::ofstream (aRoot + "/src/Contents", std::ios::binary) << aBig;
    std::ofstream (aRoot + "/src/small", std::ios::binary) << "small";
    const std::string aPath = aRoot + "/big.ole";
    const std::string aCmd  = "cd '" + aRoot + "/src' && gsf createole '" + aPath + "' Contents small >/dev/null 2>&1";
    if (std::system (aCmd.c_str()) != 0 || !boost::filesystem::exists (aPath)) {
        GTEST_SKIP() << "gsf (libgsf-bin) is not available";
    }
    const std::string aFile = Base_CFBFReaderTestTools::Load (aPath);
    // Offset 68 names the first DIFAT sector. Without one it holds the end mark 0xFFFFFFFE, which
    // the next check rejects, since the test would then prove nothing about the chain.
    const uint32_t    aDifat = Base_CFBFReaderTestTools::GetU32 (aFile, 68);
    ASSERT_LT (aDifat, 0xFFFFFFFAu) << "the container has no DIFAT sector";
    {
        auto aReader = velto::internal::Base_CFBFReader::Create (Base_CFBFReaderTestTools::U (aPath));
        // Comparing inside EXPECT_TRUE keeps the 9000000 bytes out of the failure message.
        EXPECT_TRUE (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("Contents"))) == aBig);
        EXPECT_EQ (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("small"))), "small");
    }
    {
        // A DIFAT chain that points back to itself: the FAT sectors it should
        // list are missing, so the big stream is corrupted; the rest reads.
        std::string aBad = aFile;
        // A DIFAT sector lists 127 FAT sectors and keeps the number of the next DIFAT sector in
        // its last four bytes, at 508. The cast makes the offset size_t arithmetic instead of
        // 32-bit.
        Base_CfbBuilder::PutU32 (aBad, (static_cast<size_t> (aDifat) + 1) * 512 + 508, aDifat);
        // Also blanks the first slot, which lists the 110th FAT sector, the one for sectors 13952
        // to 14079.
        Base_CfbBuilder::PutU32 (aBad, (static_cast<size_t> (aDifat) + 1) * 512, 0xFFFFFFFF);
        auto aReader = velto::internal::Base_CFBFReader::Create (
            Base_CFBFReaderTestTools::U (Base_CFBFReaderTestTools::Save ("difatloop.ole", aBad)));
        // Opening succeeds despite the loop; the error belongs to the stream whose chain cannot be
        // followed.
        EXPECT_THROW (aReader->GetEntry (P ("Contents")), CFB::FileCorrupted);
        EXPECT_EQ (Base_CFBFReaderTestTools::Str (aReader->GetEntry (P ("small"))), "small");
    }
}
