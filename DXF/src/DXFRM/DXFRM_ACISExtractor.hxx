#ifndef _DXFRM_ACISExtractor_HeaderFile
#define _DXFRM_ACISExtractor_HeaderFile

#include <Base_Macro.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

//! Cuts the ACIS data of "AcDbModelerGeometry" objects out of DXF text:
//! after the marker and its two version lines, every group code 1 or 3
//! line is copied as read (codes are right-aligned, their blanks stay)
//! with its value line, a carriage return at a line's end dropped. The
//! first other group code ends the object.
class VELTO_EXPORT DXFRM_ACISExtractor
{
public:
    //! The next object's text from where the stream stands, leaving the
    //! stream after it: calling again gives the following object. Empty
    //! when no marker follows.
    std::string Extract (std::istream& theStream) const;
};

} // namespace internal
} // namespace velto

#endif
