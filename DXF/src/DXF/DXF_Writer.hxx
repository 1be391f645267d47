#ifndef _DXF_Writer_HeaderFile
#define _DXF_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <DXF_WriterParameters.hxx>

namespace velto {

//! Writes models as DXF R12 text: 3DFACEs and 3D polylines (Transfer,
//! then WriteFile). Streams are not written: the stream form returns false.
class VELTO_EXPORT DXF_Writer : public Base_Writer
{
public:
    //! A writer with default parameters (millimetres).
    DXF_Writer();

    const DXF_WriterParameters& Parameters() const;
    DXF_WriterParameters&       Parameters();
};

} // namespace velto

#endif
