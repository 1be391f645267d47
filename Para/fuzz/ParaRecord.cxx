// Fuzz target of the node-type drivers: the input picks a node type with a
// row, a version (150..31100) and a form, then gives one record. The record
// is read with that type's reader driver of the version, its references are
// resolved against a model of sample nodes, and it is written with the
// type's writer driver at the same version. What was written must read again
// to its end, and writing settles: the next write gives the same bytes (in
// the text form one write later, as a real of 16 digits may move to its
// nearest 16-digit text once).
//
// Input: byte 0 the type, bytes 1-2 the version, byte 3 the form (bit 0 set:
// text), then the record.
//
// Given -xt_make_seeds=<folder>, it writes there the sample record of every
// type at both ends of each of its layouts and at 13006 and 31001 when
// inside its window, in both forms, and exits.
//
//   python3 Para/fuzz/xt_seeds.py build/fuzz/fuzz <parse corpus> <record corpus>
//   build/fuzz/fuzz/fuzz_ParaRecord -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <ParaSchemaTest_Samples.hxx>

#include <Base_StreamBuffer.hxx>
#include <ParaBase_BinaryDataParser.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_NeutralBinaryDataFormatter.hxx>
#include <ParaBase_TextDataFormatter.hxx>
#include <ParaBase_TextDataParser.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velto::internal;

//! The node types with rows.
const std::vector<const ParaSchemaTest::TypeInfo*>& ParaRecordFuzz_Types()
{
    static const std::vector<const ParaSchemaTest::TypeInfo*> THE_TYPES = [] {
        std::vector<const ParaSchemaTest::TypeInfo*> aTypes;
        for (const ParaSchemaTest::TypeInfo& anInfo : ParaSchemaTest::Types()) {
            if (!anInfo.IsEmpty) {
                aTypes.push_back (&anInfo);
            }
        }
        return aTypes;
    }();
    return THE_TYPES;
}

//! Tags 1 to 40 hold a sample node of each type in turn; their own
//! references go to text nodes.
const ParaBase_Model& ParaRecordFuzz_Samples()
{
    static const std::shared_ptr<ParaBase_Model> THE_MODEL = [] {
        std::shared_ptr<ParaBase_Model>                    aModel = std::make_shared<ParaBase_Model>();
        static std::vector<opencascade::handle<ParaBase_Entity> > THE_POOL;
        const std::vector<const ParaSchemaTest::TypeInfo*>& aTypes = ParaRecordFuzz_Types();
        for (int aTag = 1; aTag <= 40; ++aTag) {
            const ParaSchemaTest::TypeInfo&      aType = *aTypes[static_cast<size_t> (aTag - 1) % aTypes.size()];
            opencascade::handle<ParaBase_Entity> aNode = aType.New();
            ParaSchemaTest::Fill                 aFill;
            aFill.Pool = [] (int) {
                opencascade::handle<ParaBase_Entity> aText = new CHAR_VALUES();
                aText->SetTag (1000 + static_cast<int> (THE_POOL.size()));
                THE_POOL.push_back (aText);
                return aText;
            };
            aType.FillSample (*aNode, aFill);
            aNode->SetTag (aTag);
            aModel->Append (aNode);
        }
        return aModel;
    }();
    return *THE_MODEL;
}

std::unique_ptr<ParaBase::DataParser> ParaRecordFuzz_Parser (bool theIsText, int theVersion, size_t theSize)
{
    std::unique_ptr<ParaBase::DataParser> aParser;
    if (theIsText) {
        aParser.reset (new ParaBase::TextDataParser());
    } else {
        aParser.reset (new ParaBase::BinaryDataParser (true));
    }
    aParser->SetSchemaId (theVersion);
    aParser->SetInputEnd (static_cast<long long> (theSize));
    return aParser;
}

//! The record read with the driver; null when the read failed.
opencascade::handle<ParaBase_Entity> ParaRecordFuzz_Read (const ParaBase_RMDriver& theDriver, const std::string& theRecord,
                                                          int theVersion, bool theIsText, bool* theIsAtEnd = nullptr)
{
    std::unique_ptr<ParaBase::DataParser> aParser = ParaRecordFuzz_Parser (theIsText, theVersion, theRecord.size());
    std::istringstream                    aStream (theRecord);
    opencascade::handle<ParaBase_Entity>  aNode = theDriver.NewEmpty();
    theDriver.Paste (aStream, *aParser, *aNode);
    if (aStream.fail()) {
        return nullptr;
    }
    if (theIsAtEnd) {
        // Text records may end in blanks or line ends the reader leaves.
        std::string aRest ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
        *theIsAtEnd = aRest.find_first_not_of (" \r\n") == std::string::npos;
    }
    return aNode;
}

std::string ParaRecordFuzz_Write (const ParaBase_WMDriver& theDriver, const opencascade::handle<ParaBase_Entity>& theNode,
                                  int theVersion, bool theIsText)
{
    std::unique_ptr<ParaBase::DataFormatter> aFormatter;
    if (theIsText) {
        aFormatter.reset (new ParaBase::TextDataFormatter());
    } else {
        aFormatter.reset (new ParaBase::NeutralBinaryDataFormatter());
    }
    Base_StreamBuffer aBuffer;
    theDriver.Paste (theNode, *aFormatter, aBuffer, theVersion);
    std::ostringstream aStream;
    aBuffer.Write (aStream);
    return aStream.str();
}

//! Reads the written record again and writes it once more.
std::string ParaRecordFuzz_Again (const ParaBase_RMDriver& theReader, const ParaBase_WMDriver& theWriter,
                                  const std::string& theRecord, int theVersion, bool theIsText)
{
    bool                                       isAtEnd = false;
    const opencascade::handle<ParaBase_Entity> aNode   = ParaRecordFuzz_Read (theReader, theRecord, theVersion, theIsText, &isAtEnd);
    if (aNode.IsNull() || !isAtEnd) {
        std::abort();
    }
    const std::string aBytes = ParaRecordFuzz_Write (theWriter, aNode, theVersion, theIsText);
    aNode->ClearReferences();
    return aBytes;
}

void ParaRecordFuzz_MakeSeeds (const std::string& theFolder)
{
    ParaBase_Helper::InitStatic();
    const std::vector<const ParaSchemaTest::TypeInfo*>& aTypes = ParaRecordFuzz_Types();
    for (size_t t = 0; t < aTypes.size(); ++t) {
        const ParaSchemaTest::TypeInfo& aType = *aTypes[t];
        // Both ends of every layout, where fields come and go.
        std::set<int> aVersions = {13006, 31001};
        for (int i = 0; i < aType.Table->NbLayouts; ++i) {
            aVersions.insert (aType.Table->Layouts[i].Lo);
            aVersions.insert (aType.Table->Layouts[i].Hi);
        }
        for (const int aVersion : aVersions) {
            if (!aType.Create (aVersion, false)) {
                continue;
            }
            for (const bool isText : {true, false}) {
                opencascade::handle<ParaBase_Entity>       aSample = aType.New();
                ParaSchemaTest::Fill                       aFill;
                aFill.Pool = [] (int k) { return ParaRecordFuzz_Samples().Find (1 + k % 40); };
                aType.FillSample (*aSample, aFill);
                std::string aRecord (4, '\0');
                aRecord[0] = static_cast<char> (t);
                aRecord[1] = static_cast<char> ((aVersion - 150) >> 8);
                aRecord[2] = static_cast<char> ((aVersion - 150) & 0xFF);
                aRecord[3] = isText ? 1 : 0;
                aRecord += ParaRecordFuzz_Write (**aType.WMDriver, aSample, aVersion, isText);
                std::ofstream aFile (theFolder + "/" + aType.Name + "-" + std::to_string (aVersion) + (isText ? ".t" : ".b"),
                                     std::ios::binary);
                aFile << aRecord;
                aSample->ClearReferences();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int* theArgc, char*** theArgv)
{
    const char* const aFlag = "-xt_make_seeds=";
    for (int i = 1; i < *theArgc; ++i) {
        if (std::strncmp ((*theArgv)[i], aFlag, std::strlen (aFlag)) == 0) {
            ParaRecordFuzz_MakeSeeds ((*theArgv)[i] + std::strlen (aFlag));
            std::exit (0);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize < 4) {
        return 0;
    }
    ParaBase_Helper::InitStatic();
    const std::vector<const ParaSchemaTest::TypeInfo*>& aTypes = ParaRecordFuzz_Types();
    const ParaSchemaTest::TypeInfo&                     aType  = *aTypes[theData[0] % aTypes.size()];
    const int  aVersion = 150 + ((theData[1] << 8) | theData[2]) % (31100 - 150 + 1);
    const bool isText   = (theData[3] & 1) != 0;
    const boost::intrusive_ptr<ParaBase_RMDriver> aReader = aType.Create (aVersion, false);
    if (!aReader) {
        return 0;
    }
    const ParaBase_WMDriver&  aWriter = **aType.WMDriver;
    const std::string         anInput (reinterpret_cast<const char*> (theData) + 4, theSize - 4);
    opencascade::handle<ParaBase_Entity> aNode = ParaRecordFuzz_Read (*aReader, anInput, aVersion, isText);
    if (aNode.IsNull()) {
        return 0;
    }
    aNode->ResolveReferences (ParaRecordFuzz_Samples());
    const std::string aFirst = ParaRecordFuzz_Write (aWriter, aNode, aVersion, isText);
    aNode->ClearReferences();
    const std::string aSecond = ParaRecordFuzz_Again (*aReader, aWriter, aFirst, aVersion, isText);
    if (isText) {
        if (ParaRecordFuzz_Again (*aReader, aWriter, aSecond, aVersion, isText) != aSecond) {
            std::abort();
        }
    } else if (aSecond != aFirst) {
        std::abort();
    }
    return 0;
}
