/*
 * Writes an attribute record in the same field order in which its reader takes it: entity part,
 * next, previous, owner, flags. The links must already hold their entities, since those and not
 * the stored keys are passed to the formatter.
 */
#include <ACISBase_AttribWMDriver.hxx>

#include <ACISBase_Attrib.hxx>
#include <ACISBase_DataFormatter.hxx>
#include <ACISBase_Formatter.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_AttribWMDriver, ACISBase_EntityWMDriver)

const opencascade::handle<Standard_Type>& ACISBase_AttribWMDriver::SourceType() const
{
    return STANDARD_TYPE (ACISBase_Attrib);
}

bool ACISBase_AttribWMDriver::Paste (const opencascade::handle<Standard_Transient>& theObject,
                                     std::ostream& theStream, ACISBase_Formatter& theFormatter) const
{
    const ACISBase_Attrib* anAttrib = dynamic_cast<const ACISBase_Attrib*> (theObject.get());
    if (!anAttrib) {
        return false;
    }
    ACISBase_EntityWMDriver::Paste (theObject, theStream, theFormatter);
    theFormatter.FormatPointer (theStream, anAttrib->next.Entity());
    theFormatter.FormatPointer (theStream, anAttrib->previous.Entity());
    theFormatter.FormatPointer (theStream, anAttrib->owner.Entity());
    // The target version decides, not the version read: 1599 writes no flags, 1600 does.
    if (theFormatter.TargetVersion() > 1599) {
        theFormatter.DataFormatter()->FormatAttribFlags (anAttrib->flags, theStream);
    }
    // The stream's state also reflects failures in the writes above, whose own results are not
    // looked at.
    return theStream.good();
}

} // namespace internal
} // namespace velto
