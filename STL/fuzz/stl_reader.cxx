// STL streams of any content, ASCII and binary solids mixed: the reader must
// give parts or false, never crash, hang or allocate beyond the input.

#include <ModelData_Model.hxx>
#include <STL_Reader.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    std::istringstream aStream (std::string (reinterpret_cast<const char*> (theData), theSize));
    velto::STL_Reader  aReader;
    if (aReader.ReadFile (aStream)) {
        velto::ModelData_Model aModel;
        aReader.Transfer (aModel);
    }
    return 0;
}
