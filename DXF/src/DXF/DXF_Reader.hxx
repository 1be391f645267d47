#ifndef _DXF_Reader_HeaderFile
#define _DXF_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <DXF_ReaderParameters.hxx>

namespace velto {

//! Reads DXF files: what assimp's DXF importer takes (faces, polylines,
//! blocks) and the ACIS solids embedded in the drawing (ReadFile, then
//! Transfer). Streams give the ACIS solids only.
class VELTO_EXPORT DXF_Reader : public Base_Reader
{
public:
    //! A reader with default parameters (millimetres).
    DXF_Reader();

    const DXF_ReaderParameters& Parameters() const;
    DXF_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
