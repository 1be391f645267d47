#ifndef _Base_DebuggerSaveDriver_HeaderFile
#define _Base_DebuggerSaveDriver_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {
namespace internal {

class Base_DebuggerSaveDriver;
DEFINE_STANDARD_HANDLE (Base_DebuggerSaveDriver, Standard_Transient)

//! Writes objects of one kernel type (and its descendants) to files.
class VELTO_EXPORT Base_DebuggerSaveDriver : public Standard_Transient
{
public:
    //! The type whose objects the driver saves.
    virtual opencascade::handle<Standard_Type> SourceType() const = 0;

    //! Writes the object to files named after theName.
    virtual void Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName) const = 0;

    DEFINE_STANDARD_RTTIEXT (Base_DebuggerSaveDriver, Standard_Transient)
};

} // namespace internal
} // namespace velto

//! The entry a driver library exports, under this undecorated name: the
//! driver for a kernel type name, or a null handle.
typedef opencascade::handle<velto::internal::Base_DebuggerSaveDriver> (*velto_debug_save_factory_t) (const char* theTypeName);

#endif
