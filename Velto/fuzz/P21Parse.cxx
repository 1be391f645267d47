// Fuzz target of the exchange-file parser: any bytes, as a whole file or as
// the records of a DATA section, through the test schema (typed entities,
// a complex-instance type and generic entities for every other keyword);
// what parses is formatted again, and the string codec reads the bytes too.
//
//   build/fuzz/fuzz/fuzz_P21Parse -max_total_time=600 <corpus folder>

#include <Velto/tests/common/P21TestSchema.hxx>

#include <P21Base_StringCodec.hxx>
#include <P21WM_Formatter.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize == 0) {
        return 0;
    }
    // The first byte chooses: a whole file, or records inside a DATA section.
    const bool isRecords = (theData[0] & 1) != 0;
    const bool isParallel = (theData[0] & 2) != 0;
    std::string aText (reinterpret_cast<const char*> (theData) + 1, theSize - 1);
    if (isRecords) {
        aText = "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n" + aText + "\nENDSEC;\nEND-ISO-10303-21;\n";
    }

    P21TestSchema::Schema aSchema;
    aSchema.AddUnknownKeywords (aText.data(), aText.size());
    std::shared_ptr<velto::internal::P21Base_Model> aModel = std::make_shared<velto::internal::P21Base_Model>();
    {
        velto::internal::P21RM_BaseParser aParser (aModel, &aSchema.Drivers, &aSchema.CombinedBases,
                                                   P21TestSchema::ReaderParameters (isParallel));
        aParser.Parse (aText.data(), aText.size());
    }
    std::ostringstream aStream;
    P21TestSchema::NewFormatter (P21TestSchema::WriterParameters (false, true))->Format (*aModel, aStream);

    // Records may reference each other in circles; break them so that the
    // leak check sees only what the framework itself loses.
    for (const velto::internal::P21Base_Model::Entry& anEntry : aModel->Entries()) {
        if (P21TestSchema::Entity* anEntity = dynamic_cast<P21TestSchema::Entity*> (anEntry.Entity.get())) {
            anEntity->ClearReferences();
        }
    }

    const velto::Base_UTF16String aDecoded = velto::internal::P21Base_StringCodec::Decode (aText.data(), aText.size());
    const velto::internal::P21Base_StringCodec::StringType anEncoded = velto::internal::P21Base_StringCodec::Encode (aDecoded);
    if (!(velto::internal::P21Base_StringCodec::Decode (anEncoded) == aDecoded)) {
        __builtin_trap(); // what the encoder writes must read back as itself
    }
    return 0;
}
