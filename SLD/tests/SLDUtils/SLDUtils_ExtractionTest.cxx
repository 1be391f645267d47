// The XT data of a part file: partitions of chunks (zlib-wrapped and raw
// deflate, a chunk of size 0 ending the list) holding the real box file,
// local-body records merged in record order into a partition that starts
// with a WORLD, and the layouts that must give a part without geometry
// instead of a read outside the entry.

#include <SLDTest.hxx>
#include <SLDTestContainer.hxx>
#include <SLDTestDocument.hxx>

#include <SLDTestXT.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_Settings.hxx>
#include <ParaSchema_AllTypes.hxx>
#include <Para_Reader_Private.hxx>
#include <SLDBase_Helper.hxx>
#include <SLDUtils_ParasolidExtractor.hxx>
#include <SLD_ReaderParameters.hxx>

#include <boost/iostreams/filter/zlib.hpp>

#include <gtest/gtest.h>
#include <zlib.h>

#include <sstream>

namespace {

namespace vi = velto::internal;
using SLDTest::Kind;

using SLDTest::Chunk;
using SLDTest::Le32;

//! A local-body record: its header (3 bytes, k, 1 byte, k 16-bit
//! characters and 4 bytes, 26 bytes), its chunks and the 8 zero bytes.
std::string LocalBody (const std::string& theChunks)
{
    return std::string ("\x01\x02\x03", 3) + "\x02" + "\x09" + std::string ("B\0d\0", 4) + "WXYZ" + std::string (26, '\x7F') + theChunks
         + std::string (8, '\0');
}

std::shared_ptr<vi::ParaBase_Model> ReadXT (const std::string& theText)
{
    std::istringstream                  aStream (theText);
    std::shared_ptr<vi::ParaBase_Model> aModel;
    EXPECT_TRUE (vi::Para_Reader_Private::ReadFile (aStream, aModel, false, velto::Base_ProgressStatus()));
    return aModel;
}

//! The nodes of a model (its table may have empty slots).
int NbNodes (const vi::ParaBase_Model& theModel)
{
    int aCount = 0;
    for (int i = 1; i < theModel.Entities().Length(); ++i) {
        aCount += theModel.Entities().Value (i).IsNull() ? 0 : 1;
    }
    return aCount;
}

//! A part container of both kinds from its entries.
std::unique_ptr<vi::SLDUtils_Storage> Part (Kind theKind, const std::vector<SLDTest::Entry>& theEntries, const std::string& theName = "part")
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theName + "." + SLDTest::KindName (theKind);
    SLDTest::MakeContainer (aPath, theKind, theEntries);
    return vi::SLDUtils_Storage::CreateStorage (velto::Base_UTF16String (aPath));
}

const char* const THE_FEATURES = "<swSolidWorks><swConfigurationList>"
                                 "<swConfiguration swMostRecentConfiguration=\"NO\" swID=\"1\"/>"
                                 "<swConfiguration swMostRecentConfiguration=\"YES\" swID=\"0\"/>"
                                 "</swConfigurationList></swSolidWorks>";

TEST (SLDUtils_ParasolidExtractor, BoxPartition)
{
    VELTO_REQUIRE_DATA (ParaTest::RealFilePath());
    const std::string aBox = ParaTest::ReadFile (ParaTest::RealFilePath());
    ASSERT_GT (aBox.size(), 3000u);
    const std::string aPartition = SLDTest::Partition (aBox);
    const std::shared_ptr<vi::ParaBase_Model> aRaw = ReadXT (aBox);
    ASSERT_TRUE (aRaw);
    vi::SLDBase_Helper::InitStatic();
    for (Kind aKind : { Kind::Zip, Kind::Compound }) {
        vi::SLDUtils_ParasolidExtractor anExtractor (
            Part (aKind, { { "Contents/Config-0-Partition", aPartition }, { "swXmlContents/Features", THE_FEATURES } }));
        EXPECT_EQ (aBox, SLDTest::Text (anExtractor.ExtractOne (0)));
        EXPECT_TRUE (anExtractor.ExtractOne (1).empty());
        EXPECT_TRUE (anExtractor.ExtractExternalBodies (0).empty());
        // -1 is the configuration marked most recent: 0.
        for (int anId : { -1, 0 }) {
            const std::shared_ptr<vi::ParaBase_Model> aModel = anExtractor.ExtractModel (velto::SLD_ReaderParameters(), anId);
            ASSERT_TRUE (aModel) << anId;
            EXPECT_EQ (aRaw->NbSlots(), aModel->NbSlots());
            EXPECT_EQ (ParaTest::Write (aRaw, vi::ParaBase_Formatter::FileFormat_Text), ParaTest::Write (aModel, vi::ParaBase_Formatter::FileFormat_Text));
        }
        EXPECT_FALSE (anExtractor.ExtractModel (velto::SLD_ReaderParameters(), 1));
    }
}

TEST (SLDUtils_ParasolidExtractor, PartitionLayouts)
{
    const std::string aText = "T51 : TRANSMIT FILE, or rather some text that is no XT at all";
    struct Case
    {
        const char* Name;
        std::string Partition;
        int         Outcome; //!< 0 the text, 1 nothing, 2 format error, 3 zlib error
    };
    std::string aShortChunk = std::string (20, '\0') + Chunk (aText, true);
    aShortChunk.resize (aShortChunk.size() - 3);
    std::string aBroken = std::string (20, '\0') + Chunk (aText, true);
    aBroken.back() ^= 0x5A; // the checksum of the zlib wrapper
    const Case THE_CASES[] = {
        { "20 bytes exactly", std::string (20, '\0'), 1 },
        { "shorter than its header", std::string (19, '\0'), 2 },
        { "ends at the entry's end", std::string (20, '\0') + Chunk (aText, false), 0 },
        { "a size-0 chunk first", std::string (20, '\0') + Le32 (0) + Le32 (1000) + Chunk (aText, true), 1 },
        { "a chunk header cut short", std::string (20, '\0') + Chunk (aText, true) + Le32 (5), 2 },
        { "compressed data past the entry", aShortChunk, 2 },
        { "a lying size of 4 GiB", std::string (20, '\0') + Le32 (0xFFFFFFFFu) + Chunk (aText, true).substr (4), 0 },
        { "broken deflate data", aBroken, 3 },
    };
    for (const Case& aCase : THE_CASES) {
        vi::SLDUtils_ParasolidExtractor anExtractor (Part (Kind::Compound, { { "Contents/Config-3-Partition", aCase.Partition } }, "layout"));
        switch (aCase.Outcome) {
        case 0: {
            const vi::SLDUtils_Bytes aBytes = anExtractor.ExtractOne (3);
            EXPECT_EQ (aText, SLDTest::Text (aBytes)) << aCase.Name;
            EXPECT_LT (aBytes.capacity(), size_t (1) << 20) << aCase.Name;
            break;
        }
        case 1:
            EXPECT_TRUE (anExtractor.ExtractOne (3).empty()) << aCase.Name;
            break;
        case 2:
            EXPECT_THROW (anExtractor.ExtractOne (3), velto::BaseError_UnexpectedFormat) << aCase.Name;
            break;
        default:
            EXPECT_THROW (anExtractor.ExtractOne (3), boost::iostreams::zlib_error) << aCase.Name;
        }
        // None of them is XT: no model, and nothing raised.
        EXPECT_FALSE (anExtractor.ExtractModel (velto::SLD_ReaderParameters(), 3)) << aCase.Name;
    }
}

TEST (SLDUtils_ParasolidExtractor, LocalBodiesMergeInRecordOrder)
{
    VELTO_REQUIRE_DATA (ParaTest::RealFilePath());
    const std::string aBox = ParaTest::ReadFile (ParaTest::RealFilePath());

    // The partition: a WORLD and nothing else. A second body: one BODY node
    // of type 3, told apart by its highest node id.
    const std::string aPartitionText = SLDTest::WorldText ({});
    ASSERT_FALSE (aPartitionText.empty());
    std::shared_ptr<vi::ParaBase_Model> aSmallModel = std::make_shared<vi::ParaBase_Model> (30);
    opencascade::handle<vi::BODY>       aSmall      = new vi::BODY();
    aSmall->SetTag (1);
    aSmall->body_type       = 3;
    aSmall->highest_node_id = 4242;
    aSmallModel->Bind (1, aSmall);
    const std::string aSmallText = ParaTest::Write (aSmallModel, vi::ParaBase_Formatter::FileFormat_Text);
    ASSERT_FALSE (aSmallText.empty());

    // Records: the box in two chunks with a chunk of no data between; text
    // that is no XT; the small body; a record of no data at all.
    const std::string aBodies = std::string ("LBOD", 4) + LocalBody (Chunk (aBox.substr (0, 2000), true) + Le32 (0) + Le32 (9) + Chunk (aBox.substr (2000), false))
                              + LocalBody (Chunk ("not a transmit file", true)) + LocalBody (Chunk (aSmallText, false))
                              + LocalBody (Le32 (0) + Le32 (0));
    const std::string aPartition = std::string (20, '\0') + Chunk (aPartitionText, true) + Le32 (0) + Le32 (0);
    vi::SLDBase_Helper::InitStatic();
    for (Kind aKind : { Kind::Zip, Kind::Compound }) {
        vi::SLDUtils_ParasolidExtractor anExtractor (Part (
            aKind, { { "Contents/Config-0-Partition", aPartition }, { "Config-0-FeatureBodies/LocalBodies", aBodies }, { "swXmlContents/Features", THE_FEATURES } }));
        const std::vector<vi::SLDUtils_Bytes> aStreams = anExtractor.ExtractExternalBodies (0);
        ASSERT_EQ (4u, aStreams.size());
        EXPECT_EQ (aBox, SLDTest::Text (aStreams[0]));
        EXPECT_EQ ("not a transmit file", SLDTest::Text (aStreams[1]));
        EXPECT_EQ (aSmallText, SLDTest::Text (aStreams[2]));
        EXPECT_TRUE (aStreams[3].empty());

        const std::shared_ptr<vi::ParaBase_Model> aModel = anExtractor.ExtractModel (velto::SLD_ReaderParameters(), -1);
        ASSERT_TRUE (aModel);
        const opencascade::handle<vi::WORLD> aRead = opencascade::handle<vi::WORLD>::DownCast (aModel->Find (1));
        ASSERT_FALSE (aRead.IsNull());
        const opencascade::handle<vi::BODY> aFirst = opencascade::handle<vi::BODY>::DownCast (aRead->body.Entity());
        ASSERT_FALSE (aFirst.IsNull());
        EXPECT_EQ (ReadXT (aBox)->Find (1)->DynamicType(), aFirst->DynamicType());
        EXPECT_NE (4242, aFirst->highest_node_id);
        const opencascade::handle<vi::BODY> aSecond = opencascade::handle<vi::BODY>::DownCast (aFirst->next.Entity());
        ASSERT_FALSE (aSecond.IsNull());
        EXPECT_EQ (4242, aSecond->highest_node_id);
        EXPECT_TRUE (aSecond->next.IsEmpty());
        EXPECT_EQ (ReadXT (aPartitionText)->NbSlots() + NbNodes (*ReadXT (aBox)) + NbNodes (*ReadXT (aSmallText)), aModel->NbSlots());
    }

    // A record cut short, or a chunk list without its 8 zero bytes: no model.
    for (const std::string& aBad : { aBodies.substr (0, aBodies.size() - 1), aBodies + "\x01\x02\x03" }) {
        vi::SLDUtils_ParasolidExtractor anExtractor (
            Part (Kind::Compound, { { "Contents/Config-0-Partition", aPartition }, { "Config-0-FeatureBodies/LocalBodies", aBad } }, "cut"));
        EXPECT_THROW (anExtractor.ExtractExternalBodies (0), velto::BaseError_UnexpectedFormat);
        EXPECT_FALSE (anExtractor.ExtractModel (velto::SLD_ReaderParameters(), 0));
    }
}

} // namespace

namespace {

TEST (SLDUtils_ParasolidExtractor, OneDecompressionBudgetPerFile)
{
    // three records of 24 MiB each in a part of a few KB: together past a
    // budget of 64 MiB for the file, though each stays below it
    const std::string aZeros (24 << 20, '\0');
    const std::string aBodies = std::string ("LBOD", 4) + LocalBody (Chunk (aZeros, true)) + LocalBody (Chunk (aZeros, true)) + LocalBody (Chunk (aZeros, false));
    const std::string aPartition = std::string (20, '\0') + Chunk (SLDTest::WorldText ({}), true) + Le32 (0) + Le32 (0);
    const auto        aSetLimit  = [] (int theMiB) {
        velto::Base_Settings::Default()->SetValue (static_cast<velto::Base_Settings::Id> (vi::Base_DecompressionBudget::SettingId), theMiB);
    };
    vi::SLDBase_Helper::InitStatic();
    for (Kind aKind : { Kind::Zip, Kind::Compound }) {
        const std::vector<SLDTest::Entry> anEntries = { { "Contents/Config-0-Partition", aPartition },
                                                        { "Config-0-FeatureBodies/LocalBodies", aBodies } };
        EXPECT_EQ (3u, vi::SLDUtils_ParasolidExtractor (Part (aKind, anEntries, "bodies")).ExtractExternalBodies (0).size());
        aSetLimit (64);
        vi::SLDUtils_ParasolidExtractor anExtractor (Part (aKind, anEntries, "bodies"));
        aSetLimit (0);
        try {
            anExtractor.ExtractExternalBodies (0);
            ADD_FAILURE() << "the third record is inflated";
        } catch (const std::length_error& anError) {
            const std::string aText = anError.what();
            EXPECT_NE (std::string::npos, aText.find ("SolidWorks: a Parasolid chunk of 'Config-0-FeatureBodies/LocalBodies' would inflate to more than "))
                << aText;
            EXPECT_NE (std::string::npos, aText.find ("may expand to 67108864 bytes in all and 50")) << aText;
        }
    }
}

} // namespace
