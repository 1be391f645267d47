/*
 * Packs the four status flags into one byte and converts them from and to the decimal number of
 * the directory entry. The setters replace their own bits alone, so FromUInt can call them in any
 * order.
 */
#include <IGESBase_StatusNumber.hxx>

namespace velto {
namespace internal {

void IGESBase_StatusNumber::SetBlankStatus (IGESBase_BlankStatus theValue)
{
    Set (7, 0x1, static_cast<unsigned> (theValue));
}

void IGESBase_StatusNumber::SetSubordinateSwitch (IGESBase_SubordinateSwitch theValue)
{
    Set (5, 0x3, static_cast<unsigned> (theValue));
}

void IGESBase_StatusNumber::SetEntityUse (IGESBase_EntityUse theValue)
{
    Set (2, 0x7, static_cast<unsigned> (theValue));
}

void IGESBase_StatusNumber::SetHierarchy (IGESBase_Hierarchy theValue)
{
    Set (0, 0x3, static_cast<unsigned> (theValue));
}

void IGESBase_StatusNumber::FromUInt (uint32_t theValue)
{
    SetBlankStatus (IGESBase_BlankStatus ((theValue / 1000000u) % 2u));
    SetSubordinateSwitch (IGESBase_SubordinateSwitch ((theValue / 10000u) % 4u));
    // The two digits are cut out first because 100 is not a multiple of 8: 1030500 gives 10305,
    // then 5, while 10305 % 8 would give 1. The other moduli, 2 and 4, divide 100 and need no such
    // step.
    SetEntityUse (IGESBase_EntityUse (((theValue / 100u) % 100u) % 8u));
    SetHierarchy (IGESBase_Hierarchy (theValue % 4u));
}

uint32_t IGESBase_StatusNumber::ToUInt() const
{
    return static_cast<uint32_t> (BlankStatus()) * 1000000u
         + static_cast<uint32_t> (SubordinateSwitch()) * 10000u
         + static_cast<uint32_t> (EntityUse()) * 100u
         + static_cast<uint32_t> (Hierarchy());
}

} // namespace internal
} // namespace velto
