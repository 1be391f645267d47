// Fuzz target of the registry's driver sets: two bytes pick a schema version
// (also outside 150..31100, whose sets are empty), a third the form (bit 0
// set: text); the rest is a sequence of type codes, one byte each, every one
// followed by the record that the driver filed under it in that version's
// set reads. Reading stops at a code without a driver or a failed record.
// The nodes read are resolved against each other, written back with the
// writer table's drivers, and cleared.
//
//   build/fuzz/fuzz/fuzz_ParaRegistry -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <Base_DriverTable.hxx>
#include <Base_StreamBuffer.hxx>
#include <ParaBase_BinaryDataParser.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_NeutralBinaryDataFormatter.hxx>
#include <ParaBase_RMDriver.hxx>
#include <ParaBase_SchemaDriver.hxx>
#include <ParaBase_TextDataFormatter.hxx>
#include <ParaBase_TextDataParser.hxx>
#include <ParaBase_WMDriver.hxx>
#include <ParaMSchema.hxx>
#include <Para_Writer_Private.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    using namespace velto::internal;
    if (theSize < 3) {
        return 0;
    }
    ParaBase_Helper::InitStatic();
    const int  aVersion = ((theData[0] << 8) | theData[1]) % 32000;
    const bool isText   = (theData[2] & 1) != 0;
    ParaBase_SchemaDriver aSet;
    ParaMSchema::AddDrivers (aSet, aVersion, false);

    const std::string                     anInput (reinterpret_cast<const char*> (theData) + 3, theSize - 3);
    std::istringstream                    aStream (anInput);
    std::unique_ptr<ParaBase::DataParser> aParser;
    if (isText) {
        aParser.reset (new ParaBase::TextDataParser());
    } else {
        aParser.reset (new ParaBase::BinaryDataParser (true));
    }
    aParser->SetSchemaId (aVersion);
    aParser->SetInputEnd (static_cast<long long> (anInput.size()));

    ParaBase_Model aModel;
    for (size_t aCount = 0; aCount < anInput.size(); ++aCount) {
        const int aCode = aStream.get();
        boost::intrusive_ptr<ParaBase_RMDriver> aDriver;
        if (aCode == std::char_traits<char>::eof() || !aSet.FindDriver (aCode, aDriver)) {
            break;
        }
        const opencascade::handle<ParaBase_Entity> aNode = aDriver->NewEmpty();
        aDriver->Paste (aStream, *aParser, *aNode);
        if (aStream.fail()) {
            break;
        }
        aModel.Append (aNode);
    }

    Para_Writer_Private::DriverTable& aTable = Para_Writer_Private::GetDriverTable();
    std::unique_ptr<ParaBase::DataFormatter> aFormatter;
    if (isText) {
        aFormatter.reset (new ParaBase::TextDataFormatter());
    } else {
        aFormatter.reset (new ParaBase::NeutralBinaryDataFormatter());
    }
    for (int i = 1; i < aModel.Entities().Length(); ++i) {
        const opencascade::handle<ParaBase_Entity>& aNode = aModel.Entities().Value (i);
        if (aNode.IsNull()) {
            continue;
        }
        aNode->ResolveReferences (aModel);
        opencascade::handle<ParaBase_WMDriver> aWriter;
        if (aTable.Find (aNode->DynamicType(), aWriter)) {
            Base_StreamBuffer aBuffer;
            aWriter->Paste (aNode, *aFormatter, aBuffer, aVersion);
        }
    }
    return 0;
}
