// Writing models back: a read file formatted again, the pipeline against
// the serial writer, and the layout of what the formatter writes.

#include <JTTest.hxx>

#include <JTBase_Compressor.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_MetaDataSegment.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_StringPropertyAtomElement.hxx>

#include <cstring>

using namespace velto::internal;

namespace {

//! The bytes of each segment of a file by segment id, from its TOC.
std::map<std::string, std::vector<char>> SegmentBytes (const std::string& thePath)
{
    // Keyed by the text form of the id, so two files can be compared segment by segment even if
    // their offsets differ. Each value is the raw slice from Offset to Offset + Length, segment
    // header included.
    std::map<std::string, std::vector<char>> aSegments;
    const JTTest::ReadResult                 aRead  = JTTest::Read (thePath);
    const std::vector<char>                  aBytes = JTTest::ReadBytes (thePath);
    for (const JTBase_TOCEntry& anEntry : aRead.TOC) {
        aSegments[anEntry.SegmentId.ToString()] =
            std::vector<char> (aBytes.begin() + static_cast<long> (anEntry.Offset), aBytes.begin() + static_cast<long> (anEntry.Offset + anEntry.Length));
    }
    return aSegments;
}

//! The inflated content of a zlib or LZMA compressed segment.
std::vector<char> Inflated (const std::vector<char>& theSegment)
{
    std::vector<char> anOut;
    std::string       anError;
    // The segment starts with a 16 byte id, a 4 byte type and a 4 byte length, then a 4 byte
    // compression flag and a 4 byte compressed length: 16 + 4 + 4 + 4 + 4 = 32. The algorithm byte
    // therefore sits at 32 and the compressed stream at 33. Callers must pass a segment that has
    // this compression header.
    int               anAlgorithm = static_cast<unsigned char> (theSegment[32]);
    EXPECT_TRUE (JTBase_Compressor::Inflate (theSegment.data() + 33, theSegment.size() - 33,
                                             static_cast<JTBase_CompressionLibType> (anAlgorithm), 1 << 30, anOut, anError))
        << anError;
    return anOut;
}

//! The elements of a scene graph payload (both lists), then the table.
std::vector<std::string> Elements (const std::vector<char>& thePayload)
{
    std::vector<std::string> anElements;
    size_t                   aPos = 0;
    // Each element starts with a 4 byte length that does not count itself, followed by its 16 byte
    // type id, so a step needs 20 bytes at hand and moves on by length + 4. A type id of sixteen
    // 0xff bytes ends a list, and the second one ends the loop. The end markers are kept as
    // entries of their own.
    for (int aLists = 0; aLists < 2 && aPos + 20 <= thePayload.size();) {
        int aLength = 0;
        std::memcpy (&aLength, thePayload.data() + aPos, 4);
        anElements.emplace_back (thePayload.data() + aPos, static_cast<size_t> (aLength) + 4);
        aLists += anElements.back().substr (4, 16) == std::string (16, '\xff') ? 1 : 0;
        aPos += static_cast<size_t> (aLength) + 4;
    }
    // Whatever follows the second end marker becomes the last entry, even when it is empty, so the
    // result has at least one string and a difference in the property table shows up as a
    // difference in that entry.
    anElements.emplace_back (thePayload.begin() + static_cast<long> (aPos), thePayload.end());
    return anElements;
}

//! A small model made in memory: a partition with a name, a meta data
//! segment and a shape LOD segment.
JTTest::ModelPtr MakeModel (int theVersion)
{
    JTTest::ModelPtr aModel = std::make_shared<JTBase_Model>();
    aModel->Header()->SetDefaults (theVersion);
    const JTBase_GUID aLSGId ("00000000-1111-2222-3333-444444444444");
    // The header names the scene graph segment by id, so this has to be the same id the segment
    // itself is built with below.
    aModel->Header()->LSGSegmentId = aLSGId;
    opencascade::handle<JTDS_LSG> anLSG = new JTDS_LSG (aLSGId, aModel);
    opencascade::handle<JTE_PartitionNodeElement> aRoot = new JTE_PartitionNodeElement (1);
    aRoot->FileName = "memory.jt";
    anLSG->GraphElements.push_back (aRoot);
    opencascade::handle<JTE_StringPropertyAtomElement> aKey   = new JTE_StringPropertyAtomElement (2);
    opencascade::handle<JTE_StringPropertyAtomElement> aValue = new JTE_StringPropertyAtomElement (3);
    aKey->Value   = "JT_PROP_NAME";
    aValue->Value = "Memory";
    anLSG->PropertyAtoms.push_back (aKey);
    anLSG->PropertyAtoms.push_back (aValue);
    // The braces need one common element type, hence the handles to the base class. Filling the
    // two lists above does not replace this call, which is made for each of the three elements.
    for (const opencascade::handle<JTBase_Element>& anElement : {opencascade::handle<JTBase_Element> (aRoot), opencascade::handle<JTBase_Element> (aKey), opencascade::handle<JTBase_Element> (aValue)}) {
        anLSG->InsertElement (anElement.get());
    }
    // Element 1, the partition, gets one property whose key is atom 2 and whose value is atom 3.
    // This is the link by which a name lookup for id 1 ends at "Memory".
    anLSG->PropertyTable.Append (1).emplace_back (2, 3);
    // The order of the three calls matters to the tests below: they expect the scene graph at
    // index 0 and the shape LOD segment at index 2 of the written file.
    aModel->AppendDataSegment (anLSG);
    aModel->AppendDataSegment (new JTDS_MetaDataSegment (JTBase_GUID ("00000000-1111-2222-3333-555555555555")));
    aModel->AppendDataSegment (new JTDS_ShapeLODSegment (JTBase_GUID ("00000000-1111-2222-3333-666666666666")));
    return aModel;
}

} // namespace

TEST (JTFile_Formatter, ConrodWrittenBackCopiesWhatItDidNotParse)
{
    const JTTest::ReadResult aRead = JTTest::Read (JTTest::ConrodPath());
    ASSERT_TRUE (aRead.IsRead);
    bool              isWritten = false;
    const std::string aPath     = JTTest::Write (*aRead.Model, "conrod.jt", isWritten);
    ASSERT_TRUE (isWritten);
    const JTTest::Structure aStructure = JTTest::CheckStructure (aPath, true);
    ASSERT_EQ (0, aStructure.Status) << aStructure.Output;

    const std::map<std::string, std::vector<char>> anOriginal = SegmentBytes (JTTest::ConrodPath());
    const std::map<std::string, std::vector<char>> aCopy      = SegmentBytes (aPath);
    ASSERT_EQ (anOriginal.size(), aCopy.size());
    int aCopied = 0;
    for (const std::pair<const std::string, std::vector<char>>& aSegment : anOriginal) {
        // This is the id of the scene graph segment, which is encoded anew and so compared by
        // content further down instead of byte for byte.
        if (aSegment.first == "5f1632d0-dfdf-11d7-8000-93c131e9c7d7") {
            continue;
        }
        EXPECT_EQ (aSegment.second, aCopy.at (aSegment.first)) << aSegment.first;
        ++aCopied;
    }
    // The count keeps the loop from passing with nothing compared: 17 copied segments and the
    // scene graph make 18 in the file.
    EXPECT_EQ (17, aCopied);
    // the scene graph goes through the writers and comes out as it came in,
    // element for element; transforms leave out entries within 1e-9 of the
    // identity (conrod stores translations of 8e-13)
    const std::vector<std::string> anIn  = Elements (Inflated (anOriginal.at ("5f1632d0-dfdf-11d7-8000-93c131e9c7d7")));
    const std::vector<std::string> anOut = Elements (Inflated (aCopy.at ("5f1632d0-dfdf-11d7-8000-93c131e9c7d7")));
    ASSERT_EQ (anIn.size(), anOut.size());
    // The length has to be given because the id holds a zero byte, at which a plain C string would
    // end after 10 bytes. The bytes are in file order, ready to be compared with the raw element.
    const std::string aTransform ("\x83\x10\xdd\x10\xc8\x2a\xd1\x11\x9b\x6b\x00\x80\xc7\xbb\x59\x97", 16);
    int               aChanged = 0;
    for (size_t i = 0; i < anIn.size(); ++i) {
        if (anIn[i] != anOut[i]) {
            ++aChanged;
            // Only transform elements may differ. The last entry is the property table and not an
            // element, so a change there fails this check as well.
            EXPECT_EQ (aTransform, anIn[i].substr (4, 16)) << "element " << i;
        }
    }
    EXPECT_LE (aChanged, 30);

    const JTTest::ReadResult aBack = JTTest::Read (aPath);
    ASSERT_TRUE (aBack.IsRead);
    const opencascade::handle<JTDS_LSG> anLSG = aRead.Model->LSG(), aBackLSG = aBack.Model->LSG();
    ASSERT_EQ (anLSG->GraphElements.size(), aBackLSG->GraphElements.size());
    for (size_t i = 0; i < anLSG->GraphElements.size(); ++i) {
        EXPECT_EQ (anLSG->GraphElements[i]->DynamicType(), aBackLSG->GraphElements[i]->DynamicType());
        EXPECT_EQ (anLSG->GraphElements[i]->ObjectId(), aBackLSG->GraphElements[i]->ObjectId());
        const JTE_GeometricTransformAttributeElement* aBefore = dynamic_cast<const JTE_GeometricTransformAttributeElement*> (anLSG->GraphElements[i].get());
        const JTE_GeometricTransformAttributeElement* anAfter = dynamic_cast<const JTE_GeometricTransformAttributeElement*> (aBackLSG->GraphElements[i].get());
        // For elements that are not transforms the casts give null and the loop body never runs. A
        // stored 8e-13 that was left out reads back as the identity's 0, which is well inside the
        // tolerance of 1e-9.
        for (int j = 0; aBefore && anAfter && j < 16; ++j) {
            EXPECT_NEAR (aBefore->Matrix[j], anAfter->Matrix[j], 1e-9);
        }
    }
    EXPECT_EQ (anLSG->PropertyAtoms.size(), aBackLSG->PropertyAtoms.size());
    EXPECT_EQ (anLSG->PropertyTable.ElementOrder(), aBackLSG->PropertyTable.ElementOrder());
    for (int anId : anLSG->PropertyTable.ElementOrder()) {
        EXPECT_EQ (anLSG->PropertyTable.Properties (anId), aBackLSG->PropertyTable.Properties (anId));
    }
}

TEST (JTFile_Formatter, ConcurrencyDoesNotChangeTheBytes)
{
    for (const std::string& aSource : {JTTest::ConrodPath(), JTTest::Fixture ("scene_1000_le"), JTTest::Fixture ("scene_905_be")}) {
        // Index 0 holds the file written with concurrent mode off, index 1 the one written with it
        // on.
        std::vector<char> aWritten[2];
        for (int aMode = 0; aMode < 2; ++aMode) {
            // Set before the read, so that reading, loading and writing of a pass all run in the
            // same mode. The model is read afresh in each pass because the loop below alters it.
            JTTest::BoolSetting      aConcurrency (velto::Base_Settings::Common_ConcurrentMode, aMode == 1);
            const JTTest::ReadResult aRead = JTTest::Read (aSource, aMode == 0);
            ASSERT_TRUE (aRead.IsRead) << aSource;
            // every segment loaded and marked changed goes through its writer
            for (JTBase_Model::EntityTable::Iterator anIt (aRead.Model->Entities()); anIt.More(); anIt.Next()) {
                // Segments left untouched could be copied from the source as they are, and equal
                // copies would say nothing about the writers. Entities of other types are passed
                // over.
                if (JTDS_SingleElementSegment* aSegment = dynamic_cast<JTDS_SingleElementSegment*> (anIt.Value().get())) {
                    aSegment->Load();
                    aSegment->SetModified();
                }
            }
            bool              isWritten = false;
            const std::string aPath     = JTTest::Write (*aRead.Model, "mode" + std::to_string (aMode) + ".jt", isWritten);
            ASSERT_TRUE (isWritten) << aSource;
            aWritten[aMode] = JTTest::ReadBytes (aPath);
            const JTTest::Structure aStructure = JTTest::CheckStructure (aPath, true);
            EXPECT_EQ (0, aStructure.Status) << aStructure.Output;
        }
        // Whole files are compared, so the order and offsets of the segments must match too, not
        // just their contents.
        EXPECT_EQ (aWritten[0], aWritten[1]) << aSource;
    }
}

TEST (JTFile_Formatter, LayoutOfWhatItWrites)
{
    struct Case
    {
        int  Version;
        int  HeaderSize;
        int  Algorithm;
    } aCases[] = {{905, 105, 2}, {1000, 109, 3}, {801, 105, 2}};
    // HeaderSize is where the table of contents begins, right after the header: 80 bytes of
    // version text, 1 for the byte order, 4 reserved, the table offset and a 16 byte id. With a 4
    // byte offset that gives 105, with the 8 byte offset of version 10 it gives 109.
    for (const Case& aCase : aCases) {
        const JTTest::ModelPtr aModel = MakeModel (aCase.Version);
        bool                   isWritten = false;
        const std::string aPath = JTTest::Write (*aModel, "memory" + std::to_string (aCase.Version) + ".jt", isWritten);
        ASSERT_TRUE (isWritten);
        const JTTest::Structure aStructure = JTTest::CheckStructure (aPath, true);
        ASSERT_EQ (0, aStructure.Status) << aStructure.Output;
        EXPECT_EQ (aCase.HeaderSize, aStructure.Number ("toc_offset"));
        EXPECT_EQ (3, aStructure.Number ("toc_entries"));
        EXPECT_NE (std::string::npos, aStructure.Segments[0].find ("flag=" + std::to_string (aCase.Algorithm)));
        EXPECT_NE (std::string::npos, aStructure.Segments[2].find ("type=6 ")) << "shape LOD segments carry no compression header";
        EXPECT_NE (std::string::npos, aStructure.Segments[2].find ("flag=-1"));

        const std::vector<char> aBytes = JTTest::ReadBytes (aPath);
        // The version number is split by 100: 905 gives "9.5", 1000 gives "10.0" and 801 gives
        // "8.1". The comparison stops at the opening bracket, so the text after it is left open.
        const std::string aStart = std::string ("Version ") + std::to_string (aCase.Version / 100) + "." + std::to_string (aCase.Version % 100)
                                 + " JT  CAD Tornavell 3.7.0 (";
        EXPECT_EQ (aStart, std::string (aBytes.data(), aStart.size()));
        // The last 5 of the 80 version bytes, 75 to 79, are fixed.
        EXPECT_EQ (std::string (" \n\r\n "), std::string (aBytes.data() + 75, 5));

        const JTTest::ReadResult aBack = JTTest::Read (aPath);
        ASSERT_TRUE (aBack.IsRead);
        TCollection_ExtendedString aName;
        EXPECT_TRUE (aBack.Model->LSG()->FindName (1, aName, false));
        EXPECT_TRUE (aName.IsEqual ("Memory"));
        // The file on disk is called memory905.jt or the like, so this name can only come from the
        // partition element.
        EXPECT_TRUE (aBack.Model->FileName().IsEqual ("memory.jt"));
    }
}

TEST (JTFile_Formatter, EndMarkerAndEmptyLists)
{
    JTTest::ModelPtr aModel = MakeModel (905);
    // Clearing the lists does not undo the InsertElement calls of MakeModel. The bytes expected
    // below hold none of those elements, so what is written has to follow the lists and the table.
    aModel->LSG()->GraphElements.clear();
    aModel->LSG()->PropertyAtoms.clear();
    aModel->LSG()->PropertyTable = JTDS_LSG::PropertyTable_type();
    std::ostringstream aStream;
    JTBase_Formatter   aFormatter;
    ASSERT_TRUE (aFormatter.Format (*aModel, aStream));
    // the scene graph of two end markers, I16 1 and I32 0
    const std::string aBytes = aStream.str();
    const JTBase_TOCEntry& anEntry = aFormatter.TOC()[0];
    std::vector<char>      anLSG (aBytes.begin() + static_cast<long> (anEntry.Offset), aBytes.begin() + static_cast<long> (anEntry.Offset + anEntry.Length));
    const std::vector<char> aContent = Inflated (anLSG);
    // The length is 16, counting just the type id that follows. Each marker takes 20 bytes, and
    // two of them with the 6 byte table make a payload of 46.
    std::string anEnd ("\x10\x00\x00\x00", 4);
    anEnd += std::string (16, '\xff');
    EXPECT_EQ (anEnd + anEnd + std::string ("\x01\x00\x00\x00\x00\x00", 6), std::string (aContent.begin(), aContent.end()));
}

TEST (JTFile_Formatter, FoldersOfTheTarget)
{
    const JTTest::ModelPtr aModel = MakeModel (905);
    const std::string      aBase  = VeltoTest::TempDir();
    JTBase_Formatter       aFormatter;
    // One missing folder at the end of the path is created, while two missing levels, as in a/b
    // below, make the call return false. The flag has the path decoded as UTF-8.
    EXPECT_TRUE (aFormatter.Format (*aModel, TCollection_ExtendedString ((aBase + "/new/file.jt").c_str(), Standard_True)));
    EXPECT_TRUE (std::ifstream (aBase + "/new/file.jt").good());
    EXPECT_FALSE (aFormatter.Format (*aModel, TCollection_ExtendedString ((aBase + "/a/b/file.jt").c_str(), Standard_True)));

    // a name without folder lands in the current folder
    char anOld[4096];
    ASSERT_NE (nullptr, getcwd (anOld, sizeof (anOld)));
    ASSERT_EQ (0, chdir (aBase.c_str()));
    // The current folder belongs to the whole process, so the result is kept and the old folder
    // restored before anything is checked. The same formatter is used again here after the failed
    // call above.
    const bool isWritten = aFormatter.Format (*aModel, TCollection_ExtendedString ("plain.jt"));
    EXPECT_EQ (0, chdir (anOld));
    EXPECT_TRUE (isWritten);
    EXPECT_TRUE (std::ifstream (aBase + "/plain.jt").good());
}
