#include <ACISBase_ACISObjectMDriver.hxx>

#include <ACISBase_DataParser.hxx>
#include <ACISBase_Parser.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_ACISObjectMDriver, Standard_Transient)

void ACISBase_ACISObjectMDriver::ParseASMVersion (const std::string& theTypeName, std::istream& theStream,
                                                  ACISBase_Parser& theParser, bool theEarly)
{
    const int anOriginal = theParser.OriginalVersion();
    if (anOriginal < (theEarly ? 20000 : 21500) || theTypeName.find ('_') == std::string::npos) {
        return;
    }
    int aDropped = 0;
    theParser.DataParser()->ParseLong (theStream, aDropped);
}

} // namespace internal
} // namespace velto
