#ifndef _JTRWM_Cast_HeaderFile
#define _JTRWM_Cast_HeaderFile

#include <JTBase_DataError.hxx>
#include <JTBase_Element.hxx>

#include <string>

namespace velto {
namespace internal {

//! The element a read driver fills, as the driver's class.
template <typename T>
T& JTRWM_Cast (const opencascade::handle<JTBase_Element>& theElement)
{
    T* anElement = dynamic_cast<T*> (theElement.get());
    if (!anElement) {
        throw JTBase_DataError (std::string ("an element of the wrong class for the reader of ") + T::get_type_name());
    }
    return *anElement;
}

//! The element a write driver writes, as the driver's class.
template <typename T>
const T& JTRWM_WriteCast (const opencascade::handle<JTBase_Element>& theElement)
{
    const T* anElement = dynamic_cast<const T*> (theElement.get());
    if (!anElement) {
        throw JTBase_WriteError (std::string ("an element of the wrong class for the writer of ") + T::get_type_name());
    }
    return *anElement;
}

} // namespace internal
} // namespace velto

#endif
