#ifndef _Rhino_Writer_HeaderFile
#define _Rhino_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <Rhino_WriterParameters.hxx>

namespace velto {

//! Writes models as Rhino 3dm files of versions 2 to 8: Transfer converts
//! the model, WriteFile writes the file (through a temporary sibling that
//! replaces the target only when all was written).
class VELTO_EXPORT Rhino_Writer : public Base_Writer
{
public:
    Rhino_Writer();

    const Rhino_WriterParameters& Parameters() const;
    Rhino_WriterParameters&       Parameters();
};

} // namespace velto

#endif
