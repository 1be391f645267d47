#ifndef _Base_AngleUnit_HeaderFile
#define _Base_AngleUnit_HeaderFile

namespace velto {

//! Angle units of files; the kit itself works in radians.
enum Base_AngleUnit
{
    Base_AU_Radian = 0,
    Base_AU_Degree
};

} // namespace velto

#endif
