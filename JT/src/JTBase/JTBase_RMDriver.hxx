#ifndef _JTBase_RMDriver_HeaderFile
#define _JTBase_RMDriver_HeaderFile

#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! The root of the read drivers of T (an element or a segment handle).
//! Drivers hold no state; one shared instance serves every file.
template <typename T>
class JTBase_RMDriver : public Standard_Transient
{
public:
    //! A new, empty object of the driver's class.
    virtual T NewEmpty() const = 0;
};

} // namespace internal
} // namespace velto

#endif
