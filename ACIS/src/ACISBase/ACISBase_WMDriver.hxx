#ifndef _ACISBase_WMDriver_HeaderFile
#define _ACISBase_WMDriver_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <ostream>

namespace velto {
namespace internal {

class ACISBase_Formatter;

//! Writes the fields of one class as SAT; the formatter adds the record
//! header and end.
class VELTO_EXPORT ACISBase_WMDriver : public Standard_Transient
{
public:
    //! The class the driver writes; derived classes without a driver of
    //! their own are written by it too.
    virtual const opencascade::handle<Standard_Type>& SourceType() const = 0;

    virtual bool Paste (const opencascade::handle<Standard_Transient>& theObject, std::ostream& theStream,
                        ACISBase_Formatter& theFormatter) const = 0;

    DEFINE_STANDARD_RTTIEXT (ACISBase_WMDriver, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
