#ifndef _IGESBase_StatusNumber_HeaderFile
#define _IGESBase_StatusNumber_HeaderFile

#include <Base_Macro.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Digits of the blank status.
enum IGESBase_BlankStatus
{
    IGESBase_BlankStatus_Visible = 0,
    IGESBase_BlankStatus_Blanked = 1
};

//! Digits of the subordinate entity switch.
enum IGESBase_SubordinateSwitch
{
    IGESBase_SubordinateSwitch_Independent          = 0,
    IGESBase_SubordinateSwitch_PhysicallyDependent  = 1,
    IGESBase_SubordinateSwitch_LogicallyDependent   = 2,
    IGESBase_SubordinateSwitch_BothDependent        = 3
};

//! Digits of the entity use flag.
enum IGESBase_EntityUse
{
    IGESBase_EntityUse_Geometry             = 0,
    IGESBase_EntityUse_Annotation           = 1,
    IGESBase_EntityUse_Definition           = 2,
    IGESBase_EntityUse_Other                = 3,
    IGESBase_EntityUse_LogicalOrPositional  = 4,
    IGESBase_EntityUse_Parametric2D         = 5,
    IGESBase_EntityUse_ConstructionGeometry = 6
};

//! Digits of the hierarchy flag.
enum IGESBase_Hierarchy
{
    IGESBase_Hierarchy_GlobalTopDown = 0,
    IGESBase_Hierarchy_GlobalDefer   = 1,
    IGESBase_Hierarchy_UseProperty   = 2
};

//! The status number of a Directory Entry (field 9) in one byte: blank
//! status in bit 7, subordinate switch in bits 6-5, entity use in bits 4-2,
//! hierarchy in bits 1-0.
class VELTO_EXPORT IGESBase_StatusNumber
{
public:
    IGESBase_StatusNumber() : myValue (0) {}

    void SetBlankStatus (IGESBase_BlankStatus theValue);
    void SetSubordinateSwitch (IGESBase_SubordinateSwitch theValue);
    void SetEntityUse (IGESBase_EntityUse theValue);
    void SetHierarchy (IGESBase_Hierarchy theValue);

    IGESBase_BlankStatus       BlankStatus() const       { return IGESBase_BlankStatus ((myValue >> 7) & 0x1); }
    IGESBase_SubordinateSwitch SubordinateSwitch() const { return IGESBase_SubordinateSwitch ((myValue >> 5) & 0x3); }
    IGESBase_EntityUse         EntityUse() const         { return IGESBase_EntityUse ((myValue >> 2) & 0x7); }
    IGESBase_Hierarchy         Hierarchy() const         { return IGESBase_Hierarchy (myValue & 0x3); }

    //! Splits the eight digits of field 9 (two per flag).
    void FromUInt (uint32_t theValue);

    //! The eight digits of field 9 as a number (00010001 is 10001).
    uint32_t ToUInt() const;

    uint8_t Value() const { return myValue; }

    bool operator== (const IGESBase_StatusNumber& theOther) const { return myValue == theOther.myValue; }
    bool operator!= (const IGESBase_StatusNumber& theOther) const { return myValue != theOther.myValue; }

private:
    void Set (unsigned theShift, unsigned theMask, unsigned theValue)
    {
        myValue = static_cast<uint8_t> ((myValue & ~(theMask << theShift)) | ((theValue & theMask) << theShift));
    }

private:
    uint8_t myValue;
};

} // namespace internal
} // namespace velto

#endif
