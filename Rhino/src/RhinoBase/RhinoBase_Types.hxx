#ifndef _RhinoBase_Types_HeaderFile
#define _RhinoBase_Types_HeaderFile

#include <Base_Macro.hxx>

#include <array>
#include <cstdint>
#include <string>

namespace velto {
namespace internal {

//! Plain values of a 3dm file, as stored.
struct RhinoBase_Point
{
    double X = 0., Y = 0., Z = 0.;
};

struct RhinoBase_Interval
{
    double T0 = 0., T1 = 0.;
    double Length() const { return T1 - T0; }
};

struct RhinoBase_Plane
{
    RhinoBase_Point Origin, XAxis, YAxis, ZAxis;
    double          Equation[4] = {0., 0., 0., 0.};
};

//! Rows of a 4 x 4 matrix; the translation is in column 3.
struct RhinoBase_Xform
{
    double M[4][4] = {{1., 0., 0., 0.}, {0., 1., 0., 0.}, {0., 0., 1., 0.}, {0., 0., 0., 1.}};
};

//! R, G, B and A as stored; A 0 is opaque.
struct RhinoBase_Color
{
    uint8_t R = 0, G = 0, B = 0, A = 0;
};

//! A class or object id: u32, u16, u16 and 8 bytes.
struct VELTO_EXPORT RhinoBase_Uuid
{
    uint32_t Data1 = 0;
    uint16_t Data2 = 0, Data3 = 0;
    std::array<uint8_t, 8> Data4 {};

    bool IsNil() const;
    //! Upper-case "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX".
    std::string ToString() const;
    //! Parses the form above; a malformed text gives nil.
    static RhinoBase_Uuid FromString (const char* theText);

    bool operator== (const RhinoBase_Uuid& theOther) const
    {
        return Data1 == theOther.Data1 && Data2 == theOther.Data2 && Data3 == theOther.Data3 && Data4 == theOther.Data4;
    }
    bool operator!= (const RhinoBase_Uuid& theOther) const { return !(*this == theOther); }
    bool operator< (const RhinoBase_Uuid& theOther) const;
};

} // namespace internal
} // namespace velto

#endif
