#ifndef _JTBase_Units_HeaderFile
#define _JTBase_Units_HeaderFile

namespace velto {
namespace internal {

//! The JT length units; Unknown stands for a units text that names none.
enum JTBase_Units : int
{
    JTBase_Units_Millimeters = 0,
    JTBase_Units_Centimeters = 1,
    JTBase_Units_Meters      = 2,
    JTBase_Units_Inches      = 3,
    JTBase_Units_Feet        = 4,
    JTBase_Units_Yards       = 5,
    JTBase_Units_Micrometers = 6,
    JTBase_Units_Decimeters  = 7,
    JTBase_Units_Kilometers  = 8,
    JTBase_Units_Mils        = 9,
    JTBase_Units_Miles       = 10,
    JTBase_Units_Unknown     = 11
};

} // namespace internal
} // namespace velto

#endif
