#ifndef _ACISBase_SubTypeObjectMDriver_HeaderFile
#define _ACISBase_SubTypeObjectMDriver_HeaderFile

#include <ACISBase_ACISObjectMDriver.hxx>

namespace velto {
namespace internal {

//! The base of the readers of shareable inline objects.
class VELTO_EXPORT ACISBase_SubTypeObjectMDriver : public ACISBase_ACISObjectMDriver
{
public:
    DEFINE_STANDARD_RTTIEXT (ACISBase_SubTypeObjectMDriver, ACISBase_ACISObjectMDriver)
};

} // namespace internal
} // namespace velto

#endif
