/*
 * Holds the fill and hatch settings of an appearance as plain values. By default filled and
 * hatched are both on, with hatch style 1 in opaque white. The setters store what they are given
 * without a check, and the two flags do not affect each other.
 */
#ifndef _X3DShape_FillProperties_HeaderFile
#define _X3DShape_FillProperties_HeaderFile

#include <ModelData_Color.hxx>
#include <X3DShape_X3DAppearanceChildNode.hxx>

namespace velto {
namespace internal {

//! The X3D FillProperties node.
class VELTO_EXPORT X3DShape_FillProperties : public X3DShape_X3DAppearanceChildNode
{
public:
    // The colour gets its value here; the other members have theirs beside their declarations.
    X3DShape_FillProperties() : myHatchColor (1.f, 1.f, 1.f, 1.f) {}

    bool Filled() const                    { return myFilled; }
    const ModelData_Color& HatchColor() const { return myHatchColor; }
    bool Hatched() const                   { return myHatched; }
    int HatchStyle() const                 { return myHatchStyle; }

    void SetFilled (bool theValue)                      { myFilled = theValue; }
    void SetHatchColor (const ModelData_Color& theColor) { myHatchColor = theColor; }
    void SetHatched (bool theValue)                     { myHatched = theValue; }
    // Any int is accepted, so code that reads the style must cope with values it does not know.
    void SetHatchStyle (int theStyle)                   { myHatchStyle = theStyle; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DShape_FillProperties, X3DShape_X3DAppearanceChildNode)

private:
    bool            myFilled = true;
    ModelData_Color myHatchColor;
    bool            myHatched = true;
    int             myHatchStyle = 1;
};

} // namespace internal
} // namespace velto

#endif
