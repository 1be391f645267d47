#ifndef _ACISBase_SubTypeObject_HeaderFile
#define _ACISBase_SubTypeObject_HeaderFile

#include <ACISBase_ACISObject.hxx>

namespace velto {
namespace internal {

//! An object stored inline in another record, between braces in SAT, that a
//! later record may share by referring back to it ("ref" and its number).
class VELTO_EXPORT ACISBase_SubTypeObject : public ACISBase_ACISObject
{
public:
    //! Visits nothing.
    void Accept (ACISBase_EntityVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (ACISBase_SubTypeObject, ACISBase_ACISObject)
};

} // namespace internal
} // namespace velto

#endif
