#include <ACISBase_EntityWMDriver.hxx>

#include <ACISBase_Attrib.hxx>
#include <ACISBase_DataFormatter.hxx>
#include <ACISBase_Formatter.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_EntityWMDriver, ACISBase_WMDriver)

bool ACISBase_EntityWMDriver::Paste (const opencascade::handle<Standard_Transient>& theObject,
                                     std::ostream& theStream, ACISBase_Formatter& theFormatter) const
{
    const ACISBase_Entity* anEntity = dynamic_cast<const ACISBase_Entity*> (theObject.get());
    if (!anEntity) {
        return false;
    }
    theFormatter.FormatPointer (theStream, anEntity->attribute.Entity());
    if (theFormatter.TargetVersion() > 699) {
        theFormatter.DataFormatter()->FormatInteger (theStream, anEntity->integer700);
    }
    return theStream.good();
}

} // namespace internal
} // namespace velto
