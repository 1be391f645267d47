#ifndef _P21Schema_ValueEntity_HeaderFile
#define _P21Schema_ValueEntity_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! What every value entity is, whatever its value: a typed or untyped value
//! that stands in place in a SELECT parameter, never a record of its own.
class VELTO_EXPORT P21Schema_TypedValue
{
};

//! The value part of a typed value ("LENGTH_MEASURE(2.5)") or of an
//! untyped value standing in a SELECT position.
template <typename T>
class P21Schema_ValueEntity : public P21Schema_TypedValue
{
public:
    P21Schema_ValueEntity() : myValue() {}

    const T& Value() const { return myValue; }
    T&       Value()       { return myValue; }

public:
    T myValue;
};

} // namespace internal
} // namespace velto

#endif
