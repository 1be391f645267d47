/*
 * Adds the fields shared by geometry entities to a record, after those of the base driver, with
 * the target version deciding which appear.
 */
#include <ACISWMGeom_GeomEntityDriver.hxx>

#include <ACISBase_DataFormatter.hxx>
#include <ACISBase_Formatter.hxx>
#include <ACISGeom_GeomEntity.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISWMGeom_GeomEntityDriver, ACISBase_EntityWMDriver)

bool ACISWMGeom_GeomEntityDriver::Paste (const opencascade::handle<Standard_Transient>& theObject,
                                         std::ostream& theStream, ACISBase_Formatter& theFormatter) const
{
    // A null object or one of another type ends here, before anything reaches the stream.
    const ACISGeom_GeomEntity* anEntity = dynamic_cast<const ACISGeom_GeomEntity*> (theObject.get());
    if (!anEntity) {
        return false;
    }
    ACISBase_EntityWMDriver::Paste (theObject, theStream, theFormatter);
    const int aVersion = theFormatter.TargetVersion();
    // The integer must precede the pointer: target 1100 gets both, 900 the pointer alone, 600
    // neither.
    if (aVersion >= 1100) {
        theFormatter.DataFormatter()->FormatInteger (theStream, anEntity->integer1100);
    }
    if (aVersion >= 700) {
        theFormatter.FormatPointer (theStream, anEntity->pattern.Entity());
    }
    return theStream.good();
}

} // namespace internal
} // namespace velto
