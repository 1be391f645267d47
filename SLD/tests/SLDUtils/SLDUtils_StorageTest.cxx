// The two container kinds over fixtures of the script: every entry's bytes
// from both, the data-entry rule, the layout cases of the zip-like kind
// (its kind chosen by the first bytes, comments, duplicate names, blank
// signatures, records outside the file), the marker byte of streams and the
// export as a standard ZIP archive that Python's zipfile tests.

#include <SLDTest.hxx>
#include <SLDTestContainer.hxx>
#include <SLDTestImplode.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_CFBFReader.hxx>
#include <SLDUtils_BytesOwner.hxx>
#include <SLDUtils_CFBFStorage.hxx>
#include <SLDUtils_DataStorageHelper.hxx>
#include <SLDUtils_Storage.hxx>
#include <SLDUtils_ZipStorage.hxx>

#include <boost/iostreams/filter/zlib.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <random>

namespace {

namespace vi = velto::internal;
using SLDTest::Entry;
using SLDTest::Kind;

using SLDTest::Text;

std::unique_ptr<vi::SLDUtils_Storage> Open (const std::string& thePath)
{
    return vi::SLDUtils_Storage::CreateStorage (velto::Base_UTF16String (thePath));
}

const Kind THE_STORAGE_KINDS[] = { Kind::Zip, Kind::Compound };

TEST (SLDUtils_Storage, BothKindsGiveEveryEntry)
{
    const std::vector<Entry> anEntries = {
        { "swXmlContents/Features", "<swSolidWorks/>" },
        { "Contents/Config-0-Partition", SLDTest::SampleText (200000, 1) },
        { "Config-0-FeatureBodies/LocalBodies", SLDTest::SampleText (5000, 2) },
        { "Header2", std::string ("\0\1\2\3", 4) },
        { "Empty", "" },
        { "a/b/c/Deep", SLDTest::SampleText (70, 3) },
    };
    for (Kind aKind : THE_STORAGE_KINDS) {
        const std::string aPath = VeltoTest::TempDir() + "/every." + SLDTest::KindName (aKind);
        SLDTest::MakeContainer (aPath, aKind, anEntries);
        const std::unique_ptr<vi::SLDUtils_Storage> aStorage = Open (aPath);
        ASSERT_TRUE (aStorage);
        if (aKind == Kind::Zip) {
            EXPECT_TRUE (dynamic_cast<vi::SLDUtils_ZipStorage*> (aStorage.get()));
        } else {
            EXPECT_TRUE (dynamic_cast<vi::SLDUtils_CFBFStorage*> (aStorage.get()));
        }
        for (const Entry& anEntry : anEntries) {
            EXPECT_TRUE (aStorage->DoesExist (anEntry.Name)) << anEntry.Name;
            EXPECT_EQ (anEntry.Bytes, Text (aStorage->GetEntry (anEntry.Name))) << anEntry.Name;
        }
        EXPECT_FALSE (aStorage->DoesExist ("swXmlContents"));
        EXPECT_FALSE (aStorage->DoesExist ("Missing"));
        EXPECT_TRUE (aStorage->GetEntry ("Missing").empty());
        // The path forms of the two kinds open the same files.
        if (aKind == Kind::Zip) {
            EXPECT_EQ (anEntries[1].Bytes,
                       Text (vi::SLDUtils_ZipStorage::Create (velto::Base_UTF16String (aPath))->GetEntry (anEntries[1].Name)));
        } else {
            EXPECT_EQ (anEntries[1].Bytes,
                       Text (vi::SLDUtils_CFBFStorage::Create (velto::Base_UTF16String (aPath))->GetEntry (anEntries[1].Name)));
        }
    }
    // Deflate data stored with the zlib wrapper read the same.
    const std::string aWrapped = VeltoTest::TempDir() + "/wrapped.zip";
    SLDTest::MakeContainer (aWrapped, Kind::Zip, { { "Contents/Config-2-Partition", SLDTest::SampleText (30000, 4), "wrapped" } });
    EXPECT_EQ (SLDTest::SampleText (30000, 4), Text (Open (aWrapped)->GetEntry ("Contents/Config-2-Partition")));
}

TEST (SLDUtils_Storage, DataEntryRule)
{
    // Features plain and deflated: plain wins. KeyWords deflated and
    // imploded: deflated wins. ReplaceRef imploded only. The component tree
    // in no form.
    const std::vector<Entry> anEntries = {
        { "swXmlContents/Features", "plain features" },
        { "swXmlContents/Features", "deflated features", "zlb" },
        { "swXmlContents/KeyWords", "deflated keywords", "zlb" },
        { "swXmlContents/KeyWords", "imploded keywords", "zip" },
        { "SwDocMgrTempStorage/ReplaceRef", std::string ("\x01\x02\0imploded", 11), "zip" },
    };
    for (Kind aKind : THE_STORAGE_KINDS) {
        const std::string aPath = VeltoTest::TempDir() + "/rule." + SLDTest::KindName (aKind);
        SLDTest::MakeContainer (aPath, aKind, anEntries);
        const std::unique_ptr<vi::SLDUtils_Storage> aStorage = Open (aPath);
        EXPECT_EQ ("plain features", Text (vi::SLDUtils_DataStorageHelper::GetFeature (aStorage).Bytes()));
        EXPECT_EQ ("deflated keywords", Text (vi::SLDUtils_DataStorageHelper::GetNameReplaces (aStorage).Bytes()));
        EXPECT_EQ (std::string ("\x01\x02\0imploded", 11), Text (vi::SLDUtils_DataStorageHelper::GetPathReplaces (aStorage).Bytes()));
        EXPECT_TRUE (vi::SLDUtils_DataStorageHelper::GetProductStructure (aStorage).IsEmpty());
        // Only the helpers try the suffixed forms.
        EXPECT_TRUE (aStorage->GetEntry ("swXmlContents/KeyWords").empty());
        EXPECT_FALSE (aStorage->DoesExist ("SwDocMgrTempStorage/ReplaceRef"));
        EXPECT_TRUE (aStorage->DoesExist ("SwDocMgrTempStorage/ReplaceRef__Zip"));
    }
    // No storage at all gives nothing.
    EXPECT_TRUE (vi::SLDUtils_DataStorageHelper::GetFeature (std::unique_ptr<vi::SLDUtils_Storage>()).IsEmpty());
}

TEST (SLDUtils_Storage, ZipLayoutVariants)
{
    const std::string aFolder = VeltoTest::TempDir();
    const std::vector<Entry> anEntries = { { "First", "one" }, { "Second", SLDTest::SampleText (3000, 5) } };

    // A comment behind the end record is passed over; signatures are not read.
    SLDTest::MakeContainer (aFolder + "/comment.zip", Kind::Zip, anEntries, "--comment 'a comment that ends the file' --blank-signatures");
    std::unique_ptr<vi::SLDUtils_Storage> aStorage = Open (aFolder + "/comment.zip");
    EXPECT_EQ ("one", Text (aStorage->GetEntry ("First")));
    EXPECT_EQ (anEntries[1].Bytes, Text (aStorage->GetEntry ("Second")));

    // A name stored twice resolves to its first header.
    SLDTest::MakeContainer (aFolder + "/twice.zip", Kind::Zip, { { "Name", "first" }, { "Name", "second" } });
    EXPECT_EQ ("first", Text (Open (aFolder + "/twice.zip")->GetEntry ("Name")));

    // The compound signature decides, whatever follows: a zip-like file
    // whose first 8 bytes are the signature is a broken compound file.
    std::string aBytes = SLDTest::ReadFile (aFolder + "/comment.zip");
    aBytes.replace (0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    SLDTest::WriteFile (aFolder + "/signed.zip", aBytes);
    EXPECT_THROW (Open (aFolder + "/signed.zip"), vi::Base_CFBFReader::Base_CFBFReadingError);

    // A standard ZIP archive (no 8-byte prefix) is read with offsets from
    // byte 8: its end record no longer matches its directory.
    SLDTest::WriteFile (aFolder + "/standard.zip", SLDTest::ReadFile (aFolder + "/twice.zip").substr (8));
    EXPECT_THROW (Open (aFolder + "/standard.zip"), velto::BaseError_UnexpectedFormat);

    // An archive without entries.
    SLDTest::MakeContainer (aFolder + "/none.zip", Kind::Zip, {});
    aStorage = Open (aFolder + "/none.zip");
    EXPECT_FALSE (aStorage->DoesExist (""));
    EXPECT_TRUE (aStorage->GetEntry ("First").empty());

    // Files that cannot be mapped: missing, empty, a folder.
    SLDTest::WriteFile (aFolder + "/empty.zip", "");
    for (const char* aName : { "/missing.zip", "/empty.zip", "" }) {
        EXPECT_THROW (Open (aFolder + aName), std::ios_base::failure) << aName;
    }
}

//! The offsets of the first directory header and its local header in a
//! fixture of the script without a comment (file offsets).
struct ZipLayout
{
    size_t End, Directory, Local;

    explicit ZipLayout (const std::string& theBytes)
    {
        auto aU32 = [&theBytes] (size_t theAt) {
            uint32_t aValue = 0;
            std::memcpy (&aValue, theBytes.data() + theAt, 4);
            return static_cast<size_t> (aValue);
        };
        End       = theBytes.size() - 22;
        Directory = 8 + aU32 (End + 16);
        Local     = 8 + aU32 (Directory + 42);
    }
};

void Put32 (std::string& theBytes, size_t theAt, uint32_t theValue)
{
    std::memcpy (&theBytes[theAt], &theValue, 4);
}

void Put16 (std::string& theBytes, size_t theAt, uint16_t theValue)
{
    std::memcpy (&theBytes[theAt], &theValue, 2);
}

TEST (SLDUtils_ZipStorage, RecordsOutsideTheFileAreRefused)
{
    const std::string aFolder = VeltoTest::TempDir();
    SLDTest::MakeContainer (aFolder + "/good.zip", Kind::Zip, { { "Entry", SLDTest::SampleText (4000, 6) } });
    const std::string aGood = SLDTest::ReadFile (aFolder + "/good.zip");
    const ZipLayout   aLayout (aGood);

    // Where the refusal comes: at opening, when reading the entry, when
    // exporting (which takes the name length and the compressed size from
    // the directory header, reading takes them from the local header).
    enum Refusal
    {
        Open_,
        Read,
        Export,
        ReadAndExport
    };
    struct Case
    {
        const char*                        Name;
        std::function<void (std::string&)> Patch;
        Refusal                            Where;
    };
    const Case THE_CASES[] = {
        { "no end record", [] (std::string& theBytes) { theBytes.resize (theBytes.size() - 22); }, Open_ },
        { "shorter than an end record", [] (std::string& theBytes) { theBytes.resize (25); }, Open_ },
        { "more headers than the directory holds", [&] (std::string& theBytes) { Put16 (theBytes, aLayout.End + 10, 2); }, Open_ },
        { "a name running past the directory", [&] (std::string& theBytes) { Put16 (theBytes, aLayout.Directory + 28, 200); }, Open_ },
        { "a local header past the file", [&] (std::string& theBytes) { Put32 (theBytes, aLayout.Directory + 42, 0xFFFFFF00u); }, ReadAndExport },
        { "a local header at the very end", [&] (std::string& theBytes) { Put32 (theBytes, aLayout.Directory + 42, static_cast<uint32_t> (theBytes.size() - 8 - 29)); }, ReadAndExport },
        { "a local name past the file", [&] (std::string& theBytes) { Put16 (theBytes, aLayout.Local + 26, 0xFFFF); }, Read },
        { "compressed data past the file", [&] (std::string& theBytes) { Put32 (theBytes, aLayout.Local + 18, 0x7FFFFFFFu); }, Read },
        { "a directory size past the file", [&] (std::string& theBytes) { Put32 (theBytes, aLayout.Directory + 20, 0x7FFFFFFFu); }, Export },
    };
    for (const Case& aCase : THE_CASES) {
        std::string aBytes = aGood;
        aCase.Patch (aBytes);
        const std::string aPath = aFolder + "/patched.zip";
        SLDTest::WriteFile (aPath, aBytes);
        if (aCase.Where == Open_) {
            EXPECT_THROW (Open (aPath), velto::BaseError_UnexpectedFormat) << aCase.Name;
            continue;
        }
        const std::unique_ptr<vi::SLDUtils_Storage> aStorage = Open (aPath);
        EXPECT_TRUE (aStorage->DoesExist ("Entry")) << aCase.Name;
        if (aCase.Where == Export) {
            EXPECT_EQ (SLDTest::SampleText (4000, 6), Text (aStorage->GetEntry ("Entry"))) << aCase.Name;
        } else {
            EXPECT_THROW (aStorage->GetEntry ("Entry"), velto::BaseError_UnexpectedFormat) << aCase.Name;
        }
        const vi::SLDUtils_ZipStorage& aZip = static_cast<const vi::SLDUtils_ZipStorage&> (*aStorage);
        if (aCase.Where == Read) {
            EXPECT_NO_THROW (aZip.ExtractZip (aFolder + "/out.zip")) << aCase.Name;
        } else {
            EXPECT_THROW (aZip.ExtractZip (aFolder + "/out.zip"), velto::BaseError_UnexpectedFormat) << aCase.Name;
        }
    }

    // An uncompressed size of 4 GiB from a few bytes reserves what the
    // compressed bytes can yield, not what the field says.
    std::string aLying = aGood;
    Put32 (aLying, aLayout.Directory + 24, 0xFFFFFFFFu);
    SLDTest::WriteFile (aFolder + "/lying.zip", aLying);
    const vi::SLDUtils_Bytes anEntry = Open (aFolder + "/lying.zip")->GetEntry ("Entry");
    EXPECT_EQ (SLDTest::SampleText (4000, 6), Text (anEntry));
    EXPECT_LT (anEntry.capacity(), size_t (64) << 20);

    // Broken deflate data raise zlib's error.
    std::string aBroken = aGood;
    for (size_t i = aLayout.Local + 30 + 5; i < aLayout.Local + 30 + 25; ++i) {
        aBroken[i] = '\xFF';
    }
    SLDTest::WriteFile (aFolder + "/broken.zip", aBroken);
    EXPECT_THROW (Open (aFolder + "/broken.zip")->GetEntry ("Entry"), boost::iostreams::zlib_error);
}

TEST (SLDUtils_ZipStorage, ExtractZipGivesAStandardArchive)
{
    const std::string        aFolder   = VeltoTest::TempDir();
    const std::vector<Entry> anEntries = {
        { "swXmlContents/COMPINSTANCETREE", "<swSolidWorks></swSolidWorks>" },
        { "Contents/Config-0-Partition", SLDTest::SampleText (100000, 7) },
        { "Empty", "" },
    };
    SLDTest::MakeContainer (aFolder + "/part.zip", Kind::Zip, anEntries, "--blank-signatures");
    static_cast<vi::SLDUtils_ZipStorage&> (*Open (aFolder + "/part.zip")).ExtractZip (aFolder + "/standard.zip");
    EXPECT_EQ ("swXmlContents/COMPINSTANCETREE\t29\nContents/Config-0-Partition\t100000\nEmpty\t0\n",
               SLDTest::RunScript ("testzip '" + aFolder + "/standard.zip'"));

    // No entries: the end record alone, directory size and offset 0.
    SLDTest::MakeContainer (aFolder + "/none.zip", Kind::Zip, {});
    static_cast<vi::SLDUtils_ZipStorage&> (*Open (aFolder + "/none.zip")).ExtractZip (aFolder + "/none-standard.zip");
    const std::string anEnd = SLDTest::ReadFile (aFolder + "/none-standard.zip");
    ASSERT_EQ (22u, anEnd.size());
    EXPECT_EQ (std::string ("PK\x05\x06", 4), anEnd.substr (0, 4));
    EXPECT_EQ (std::string (8, '\0'), anEnd.substr (12, 8));

    // A path that cannot be opened gets nothing, and nothing is raised.
    EXPECT_NO_THROW (static_cast<vi::SLDUtils_ZipStorage&> (*Open (aFolder + "/part.zip")).ExtractZip (aFolder + "/no/such/folder.zip"));
}

TEST (SLDUtils_BytesOwner, StreamsSkipTheMarkerByte)
{
    struct Case
    {
        std::string Bytes, Text;
    };
    const Case THE_CASES[] = {
        { "\x86<a/>", "<a/>" },
        { "<a/>", "<a/>" },
        { "\x85<a/>", "\x85<a/>" },
        { "\x86", "" },
        { "", "" },
    };
    for (const Case& aCase : THE_CASES) {
        vi::SLDUtils_BytesOwner             anOwner (vi::SLDUtils_Bytes (aCase.Bytes.begin(), aCase.Bytes.end()));
        const std::unique_ptr<std::istream> aStream = anOwner.GetStream();
        const std::string aText ((std::istreambuf_iterator<char> (*aStream)), std::istreambuf_iterator<char>());
        EXPECT_EQ (aCase.Text, aText);
        // Seekable: back to the start of the text.
        aStream->clear();
        aStream->seekg (0);
        EXPECT_EQ (aCase.Text.empty() ? std::char_traits<char>::eof() : static_cast<unsigned char> (aCase.Text[0]), aStream->get());
    }
}

} // namespace
