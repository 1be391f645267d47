// Bytes of any content as DXF text for the extractor of embedded ACIS
// data, object after object, and the extracted text for the ACIS reader:
// texts or a logged error, never a crash or a hang. Inputs without the
// marker get one, so that every run reaches the extraction.

#include <ACIS_Reader_Private.hxx>
#include <Base_Logger.hxx>
#include <DXFBase_Helper.hxx>
#include <DXFRM_ACISExtractor.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
    velto::internal::DXFBase_Helper::InitStatic();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    std::string aBytes (reinterpret_cast<const char*> (theData), theSize);
    if (aBytes.find ("AcDbModelerGeometry") == std::string::npos) {
        aBytes.insert (0, "100\nAcDbModelerGeometry\n 70\n1\n");
    }
    std::istringstream                               aStream (aBytes);
    const velto::internal::DXFRM_ACISExtractor       anExtractor;
    for (std::string aText = anExtractor.Extract (aStream); !aText.empty(); aText = anExtractor.Extract (aStream)) {
        velto::internal::ACIS_Reader_Private aReader;
        aReader.ReadMemory (aText.data(), aText.size());
    }
    return 0;
}
