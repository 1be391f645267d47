#ifndef _ACISBase_SubTypeObjectGDriver_HeaderFile
#define _ACISBase_SubTypeObjectGDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

namespace velto {
namespace internal {

//! The base of the reader's converters of inline shareable objects.
class VELTO_EXPORT ACISBase_SubTypeObjectGDriver : public ACISBase_ACISObjectGDriver
{
};

} // namespace internal
} // namespace velto

#endif
