// The X3D reader on arbitrary bytes: from a stream through ReadFile and
// Transfer into a model. Any answer but a crash, a hang or a sanitizer
// report is fine.

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <X3D_Reader.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static const bool isQuiet = [] {
        velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
        return true;
    }();
    (void) isQuiet;
    std::istringstream             aStream (std::string (reinterpret_cast<const char*> (theData), theSize));
    velto::internal::X3D_Reader    aReader;
    velto::ModelData_Model         aModel;
    if (aReader.ReadFile (aStream)) {
        aReader.Transfer (aModel);
    }
    return 0;
}
