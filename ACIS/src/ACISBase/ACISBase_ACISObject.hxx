#ifndef _ACISBase_ACISObject_HeaderFile
#define _ACISBase_ACISObject_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <string>

namespace velto {
namespace internal {

class ACISBase_EntityVisitor;

//! Every object an ACIS file stores: numbered records (entities) and the
//! objects written inline inside them.
class VELTO_EXPORT ACISBase_ACISObject : public Standard_Transient
{
public:
    //! The SAT type name of the object's class.
    virtual const std::string& SaveType() const = 0;

    //! The class's own type name joined by "-" to the cumulative name of its
    //! nearest named base.
    virtual const std::string& CumulativeSaveType() const;

    //! Empty: the chain of type names ends below this class.
    static const std::string& GetCumulativeSaveType();

    //! The visit hook: calls the visitor's operation of the object's class.
    virtual void Accept (ACISBase_EntityVisitor& theVisitor) const = 0;

    DEFINE_STANDARD_RTTIEXT (ACISBase_ACISObject, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
