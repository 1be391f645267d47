#ifndef _ParaBase_Types_HeaderFile
#define _ParaBase_Types_HeaderFile

#include <Base_Allocator.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {
namespace ParaBase {

//! The value XT files store for an unset real: a real or the first bound of
//! an interval or vector equal to it means "unset".
inline constexpr double THE_NULL_REAL = -3.14158e13;

//! An XT interval: two reals.
struct Interval
{
    double Low  = 0.;
    double High = 0.;

    bool operator== (const Interval& theOther) const { return Low == theOther.Low && High == theOther.High; }
    bool operator!= (const Interval& theOther) const { return !(*this == theOther); }
};

//! An XT vector (or point): three reals.
struct Vector
{
    double X = 0.;
    double Y = 0.;
    double Z = 0.;

    bool operator== (const Vector& theOther) const
    {
        return X == theOther.X && Y == theOther.Y && Z == theOther.Z;
    }
    bool operator!= (const Vector& theOther) const { return !(*this == theOther); }
};

//! An XT box: three intervals.
struct Box
{
    Interval X;
    Interval Y;
    Interval Z;

    bool operator== (const Box& theOther) const { return X == theOther.X && Y == theOther.Y && Z == theOther.Z; }
    bool operator!= (const Box& theOther) const { return !(*this == theOther); }
};

} // namespace ParaBase

//! Texts of the node types: byte strings of a known length (NUL allowed).
typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char> > ParaBase_String;

//! The growable arrays of the node types.
template <typename T>
using ParaBase_Vector = std::vector<T, Base_Allocator<T> >;

} // namespace internal
} // namespace velto

#endif
