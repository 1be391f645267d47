/*
 * Declares a driver whose NewEmpty supplies a placeholder and whose Paste accepts it unread, so an
 * unknown inline type still yields an object.
 */
#ifndef _ACISBase_UnrecognizedObjectMDriver_HeaderFile
#define _ACISBase_UnrecognizedObjectMDriver_HeaderFile

#include <ACISBase_ACISObjectMDriver.hxx>

namespace velto {
namespace internal {

//! Makes an ACISBase_UnrecognizedObject and reads nothing.
class VELTO_EXPORT ACISBase_UnrecognizedObjectMDriver : public ACISBase_ACISObjectMDriver
{
public:
    // Consumes no fields: moving the stream past the object is left to the calling code.
    bool Paste (const std::string& theTypeName, std::istream& theStream,
                const opencascade::handle<ACISBase_ACISObject>& theObject, ACISBase_Parser& theParser) const override;
    opencascade::handle<ACISBase_ACISObject> NewEmpty() const override;

    DEFINE_STANDARD_RTTIEXT (ACISBase_UnrecognizedObjectMDriver, ACISBase_ACISObjectMDriver)
};

} // namespace internal
} // namespace velto

#endif
