#ifndef _BaseXDE_DocModelHelper_HeaderFile
#define _BaseXDE_DocModelHelper_HeaderFile

#include <Base_Macro.hxx>

#include <TDF_Label.hxx>
#include <XCAFDoc_ColorType.hxx>

class XCAFDoc_Color;

namespace velto {
namespace internal {

//! The colour label the shape label refers to for the colour kind
//! (XCAFDoc_ColorTool::GetColor); false when it refers to none.
VELTO_EXPORT bool XCAFDoc_ColorTool_GetColor (const TDF_Label& theLabel, XCAFDoc_ColorType theType, TDF_Label& theColorLabel);

//! Lookups on document labels.
class VELTO_EXPORT BaseXDE_DocModelHelper
{
public:
    //! The colour attribute of the label's generic colour, else of its
    //! surface colour, else of its curve colour (the first kind the label
    //! refers to); owned by the document. Null when none.
    static XCAFDoc_Color* Color (const TDF_Label& theLabel);
};

} // namespace internal
} // namespace velto

#endif
