/*
 * Finds a label's colour attribute by asking the kernel's colour tool for one colour kind after
 * another.
 */
#include <BaseXDE_DocModelHelper.hxx>

#include <XCAFDoc_Color.hxx>
#include <XCAFDoc_ColorTool.hxx>

namespace velto {
namespace internal {

bool XCAFDoc_ColorTool_GetColor (const TDF_Label& theLabel, XCAFDoc_ColorType theType, TDF_Label& theColorLabel)
{
    return XCAFDoc_ColorTool::GetColor (theLabel, theType, theColorLabel);
}

XCAFDoc_Color* BaseXDE_DocModelHelper::Color (const TDF_Label& theLabel)
{
    for (XCAFDoc_ColorType aType : { XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv }) {
        TDF_Label aColorLabel;
        if (XCAFDoc_ColorTool_GetColor (theLabel, aType, aColorLabel)) {
            Handle (XCAFDoc_Color) anAttribute;
            // The first kind with a colour label ends the search, even if that label carries no
            // colour attribute; the result is then null.
            return aColorLabel.FindAttribute (XCAFDoc_Color::GetID(), anAttribute) ? anAttribute.get() : nullptr;
        }
    }
    return nullptr;
}

} // namespace internal
} // namespace velto
