// Bytes of any content as DXF text through the reader's reading of embedded
// ACIS data: the extractor, object after object, and the ACIS reader for
// each extracted text: solids or a logged error, never a crash or a hang. Inputs without the
// marker get one, so that every run reaches the extraction.

#include <Base_Logger.hxx>
#include <DXFBase_Helper.hxx>
#include <DXF_ReaderImpl.hxx>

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
    // The reader's own path: the extractor, then an ACIS reader per solid.
    std::istringstream              aStream (aBytes);
    velto::internal::DXF_ReaderImpl aReader;
    aReader.ReadFile (aStream);
    return 0;
}
