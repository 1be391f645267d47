#ifndef _ACISBase_SubTypeObjectWMDriver_HeaderFile
#define _ACISBase_SubTypeObjectWMDriver_HeaderFile

#include <ACISBase_WMDriver.hxx>

namespace velto {
namespace internal {

//! The base of the writers of shareable inline objects.
class VELTO_EXPORT ACISBase_SubTypeObjectWMDriver : public ACISBase_WMDriver
{
public:
    DEFINE_STANDARD_RTTIEXT (ACISBase_SubTypeObjectWMDriver, ACISBase_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
