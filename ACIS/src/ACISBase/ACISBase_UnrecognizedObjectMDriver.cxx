/*
 * Creates an empty placeholder object and reports success without reading from the stream.
 */
#include <ACISBase_UnrecognizedObjectMDriver.hxx>

#include <ACISBase_UnrecognizedObject.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_UnrecognizedObjectMDriver, ACISBase_ACISObjectMDriver)

bool ACISBase_UnrecognizedObjectMDriver::Paste (const std::string&, std::istream&,
                                                const opencascade::handle<ACISBase_ACISObject>&,
                                                ACISBase_Parser&) const
{
    // The stream stays where it was, so the fields of the object, if any, are still ahead of the
    // caller.
    return true;
}

opencascade::handle<ACISBase_ACISObject> ACISBase_UnrecognizedObjectMDriver::NewEmpty() const
{
    return new ACISBase_UnrecognizedObject();
}

} // namespace internal
} // namespace velto
