#ifndef _JTBase_WMDriver_HeaderFile
#define _JTBase_WMDriver_HeaderFile

#include <Standard_Transient.hxx>

#include <ostream>

namespace velto {
namespace internal {

class JTBase_Formatter;

//! The root of the write drivers of T (an element or a segment handle).
template <typename T>
class JTBase_WMDriver : public Standard_Transient
{
public:
    virtual void Paste (const T& theObject, const JTBase_Formatter& theFormatter, std::ostream& theStream) const = 0;
};

} // namespace internal
} // namespace velto

#endif
