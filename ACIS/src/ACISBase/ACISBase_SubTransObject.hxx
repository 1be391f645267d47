#ifndef _ACISBase_SubTransObject_HeaderFile
#define _ACISBase_SubTransObject_HeaderFile

#include <ACISBase_SubTypeObject.hxx>

namespace velto {
namespace internal {

//! Marks the bases of the procedural curve, spline surface and
//! parameter-space curve families.
class VELTO_EXPORT ACISBase_SubTransObject : public ACISBase_SubTypeObject
{
public:
    DEFINE_STANDARD_RTTIEXT (ACISBase_SubTransObject, ACISBase_SubTypeObject)
};

} // namespace internal
} // namespace velto

#endif
