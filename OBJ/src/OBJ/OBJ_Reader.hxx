#ifndef _OBJ_Reader_HeaderFile
#define _OBJ_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <OBJ_ReaderParameters.hxx>

namespace velto {

//! Reads Wavefront OBJ files with the MTL material libraries they name:
//! every object or group with faces becomes a root part with one polygonal
//! representation (ReadFile, then Transfer).
class VELTO_EXPORT OBJ_Reader : public Base_Reader
{
public:
    //! A reader with default parameters (millimetres, grouping by layout).
    OBJ_Reader();

    const OBJ_ReaderParameters& Parameters() const;
    OBJ_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
