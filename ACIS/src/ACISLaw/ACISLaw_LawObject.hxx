#ifndef _ACISLaw_LawObject_HeaderFile
#define _ACISLaw_LawObject_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <istream>

namespace velto {
namespace internal {

class ACISBase_Parser;

//! The base of objects a law could be evaluated through; laws are kept
//! as their data only, so this one reads nothing.
class VELTO_EXPORT ACISLaw_LawObject : public Standard_Transient
{
public:
    ~ACISLaw_LawObject() override;

    virtual void Read (std::istream& theStream, ACISBase_Parser* theParser);

    DEFINE_STANDARD_RTTIEXT (ACISLaw_LawObject, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
