/*
 * Holds a line type and a width scale factor as a plain value with exact equality. The accessors
 * hand out references to the fields, so callers write straight into the object. The hash header is
 * included at the end because it needs this class complete and includes this header back; the
 * guards end the cycle.
 */
#ifndef _ModelData_LineProperties_HeaderFile
#define _ModelData_LineProperties_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>

namespace velto {

//! Line style of curves and edges.
class VELTO_EXPORT ModelData_LineProperties
{
public:
    //! Numbered as the linetype values of X3D LineProperties.
    enum LineType : int32_t
    {
        // Numbering starts at 1, so a zeroed value names no line type.
        Solid                    = 1,
        Dashed                   = 2,
        Dotted                   = 3,
        DashedDotted             = 4,
        DashDotDot               = 5,
        Single                   = 6,
        SingleDot                = 7,
        DoubleArrow              = 8,
        StitchLine               = 9,
        ChainLine                = 10,
        CenterLine               = 11,
        HiddenLine               = 12,
        PhantomLine              = 13,
        BreakLine1               = 14,
        BreakLine2               = 15,
        UserSpecifiedDashPattern = 16
    };

    //! Solid, width scale factor 0.
    ModelData_LineProperties() : myType (Solid), myWidthScaleFactor (0.0f) {}

    // Writes are not checked: the enum is based on int32_t, so a value outside 1 to 16 is held,
    // compared and hashed like the others.
    LineType&       Type()       { return myType; }
    const LineType& Type() const { return myType; }

    float&       WidthScaleFactor()       { return myWidthScaleFactor; }
    const float& WidthScaleFactor() const { return myWidthScaleFactor; }

private:
    LineType myType;
    float    myWidthScaleFactor;
};

//! Equal types and exactly equal width scale factors.
VELTO_EXPORT bool operator== (const ModelData_LineProperties& theL1,
                              const ModelData_LineProperties& theL2);

inline bool operator!= (const ModelData_LineProperties& theL1,
                        const ModelData_LineProperties& theL2)
{
    return !(theL1 == theL2);
}

} // namespace velto

#include <ModelData_LinePropertiesHash.hxx>

#endif
