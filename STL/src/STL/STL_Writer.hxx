#ifndef _STL_Writer_HeaderFile
#define _STL_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <STL_WriterParameters.hxx>

namespace velto {

//! Writes the model's triangles as STL, ASCII or binary, in one solid or in
//! one solid per shape; B-rep parts are meshed first (Transfer, then
//! WriteFile).
class VELTO_EXPORT STL_Writer : public Base_Writer
{
public:
    //! A writer with default parameters (ASCII, one solid, millimetres).
    STL_Writer();

    const STL_WriterParameters& Parameters() const;
    STL_WriterParameters&       Parameters();
};

} // namespace velto

#endif
