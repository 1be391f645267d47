#ifndef _Base_LengthUnit_HeaderFile
#define _Base_LengthUnit_HeaderFile

namespace velto {

//! Length units of files; the kit itself works in millimetres.
enum Base_LengthUnit
{
    Base_LU_Millimeter = 0,
    Base_LU_Centimeter,
    Base_LU_Meter,
    Base_LU_Inch,
    Base_LU_Foot,
    Base_LU_Yard,
    Base_LU_Micrometer,
    Base_LU_Decimeter,
    Base_LU_Kilometer,
    Base_LU_Mil,
    Base_LU_Mile
};

} // namespace velto

#endif
