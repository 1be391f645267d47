#ifndef _P21Schema_ValueEntity_HeaderFile
#define _P21Schema_ValueEntity_HeaderFile

namespace velto {
namespace internal {

//! The value part of a typed value ("LENGTH_MEASURE(2.5)") or of an
//! untyped value standing in a SELECT position.
template <typename T>
class P21Schema_ValueEntity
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
